#pragma once
// COleDataSource: data offered under one or more registered clipboard
// formats, put on the clipboard or dragged. Each format carries one block
// of bytes.
// COleDataObject: data read from the clipboard or from a drop; a block is
// taken only up to a given size, so a foreign program cannot make us read
// without bound.

#include "platform/core/WinTypes.h"

#include <map>
#include <memory>
#include <vector>

class CWnd;
struct QvOleAccess;

using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;

class COleDataSource {
public:
    COleDataSource() = default;
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    // Offers the bytes under the format (a registered one); a later block
    // of the same format replaces the earlier.
    void CacheGlobalData(UINT nFormat, std::vector<BYTE> bytes);
    BOOL HasFormat(UINT nFormat) const { return m_blocks.count(nFormat) != 0; }
    const std::vector<BYTE>* GetBlock(UINT nFormat) const;
    std::vector<UINT> GetFormats() const;

    // Puts the data on the clipboard (replacing what was there).
    void SetClipboard() const;
    // Runs a drag from the window with the effects allowed; the effect the
    // drop target chose (DROPEFFECT_NONE when refused or cancelled).
    DROPEFFECT DoDragDrop(CWnd* pSourceWnd, DROPEFFECT dwEffects = DROPEFFECT_COPY) const;

private:
    friend struct QvOleAccess;
    std::map<UINT, std::vector<BYTE>> m_blocks;
};

class COleDataObject {
public:
    COleDataObject();
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // Reads from the clipboard from now on; FALSE when there is none.
    BOOL AttachClipboard();
    // Reads the data of a data source of this program (a copy is taken).
    void AttachSource(const COleDataSource& source);
    void Release();

    BOOL IsDataAvailable(UINT nFormat) const;
    // The block of the format, when there is one of at most nMaxBytes;
    // FALSE (and an empty block) otherwise.
    BOOL GetData(UINT nFormat, std::vector<BYTE>& rBytes, size_t nMaxBytes) const;

private:
    friend struct QvOleAccess;
    struct Data;
    std::unique_ptr<Data> m_pData;
};
