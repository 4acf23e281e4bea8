#pragma once
// Helpers of the print-file tests: expected bytes built operand by operand,
// and the bytes of a memory print file.

#include "drawing/QvPrintFile.h"
#include "platform/core/MemFile.h"

#include <bit>
#include <cstdint>
#include <string>

class PrintBytes {
public:
    PrintBytes& I(std::int32_t v)
    {
        const std::uint32_t u = std::uint32_t(v);
        for (int i = 0; i < 4; ++i)
            m_bytes += char((u >> (8 * i)) & 0xFF);
        return *this;
    }
    PrintBytes& F(float v) { return I(std::bit_cast<std::int32_t>(v)); }
    PrintBytes& B(unsigned char v)
    {
        m_bytes += char(v);
        return *this;
    }
    // A string operand: the length with its 0 byte, the bytes, the 0 byte.
    PrintBytes& S(const std::string& text)
    {
        I(std::int32_t(text.size() + 1));
        m_bytes += text;
        m_bytes += '\0';
        return *this;
    }
    PrintBytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // A point entry: 4 reserved bytes, x, y.
    PrintBytes& P(float x, float y) { return I(0).F(x).F(y); }
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

inline std::string PrintFileBytes(const CQvPrintFile& file)
{
    const auto* pMem = dynamic_cast<const CMemFile*>(file.GetFile());
    return pMem ? std::string(pMem->Bytes()) : std::string();
}
