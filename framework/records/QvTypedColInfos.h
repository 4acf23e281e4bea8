#pragma once
// The column infos of the field types: CQvByteColInfo, CQvBoolColInfo,
// CQvIntColInfo, CQvLongColInfo, CQvFloatColInfo, CQvStringColInfo and
// CQvPtrColInfo, plus CQvDoubleColInfo and CQvTimeColInfo, which only bind
// the member (double and time fields have no default and no limits).

#include "framework/records/QvNumColInfo.h"

class CQvByteColInfo : public CQvNumColInfoT<BYTE> {
    DECLARE_DYNAMIC(CQvByteColInfo)
public:
    explicit CQvByteColInfo(Member member) : CQvNumColInfoT(QVT_BYTE, member, "%i") {}
    QV_NUMCOLINFO_GROUP(Byte, BYTE)
};

class CQvIntColInfo : public CQvNumColInfoT<int> {
    DECLARE_DYNAMIC(CQvIntColInfo)
public:
    explicit CQvIntColInfo(Member member) : CQvNumColInfoT(QVT_INT, member, "%i") {}
    QV_NUMCOLINFO_GROUP(Int, int)
};

// A long is a signed 32-bit value like an int; only its format differs.
class CQvLongColInfo : public CQvNumColInfoT<int> {
    DECLARE_DYNAMIC(CQvLongColInfo)
public:
    explicit CQvLongColInfo(Member member) : CQvNumColInfoT(QVT_LONG, member, "%li") {}
    QV_NUMCOLINFO_GROUP(Long, LONG)
};

class CQvFloatColInfo : public CQvNumColInfoT<float> {
    DECLARE_DYNAMIC(CQvFloatColInfo)
public:
    explicit CQvFloatColInfo(Member member) : CQvNumColInfoT(QVT_FLOAT, member, "%f") {}
    QV_NUMCOLINFO_GROUP(Float, float)
};

class CQvBoolColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvBoolColInfo)
public:
    explicit CQvBoolColInfo(Member member) : CQvColInfo(QVT_BOOL, member) {}
    BOOL GetDefaultBool() const override { return m_bDefault; }
    BOOL GetEffectiveDefaultBool() const override { return HasDefault() ? m_bDefault : FALSE; }
    void SetDefaultBool(BOOL bDefault) override
    {
        m_bDefault = bDefault;
        NoteInfoChange();
    }

private:
    BOOL m_bDefault = FALSE;
};

// The limits text is "%u,%s": the flags, then the default text, which is
// the whole rest of the value.
class CQvStringColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvStringColInfo)
public:
    explicit CQvStringColInfo(Member member) : CQvColInfo(QVT_STRING, member) {}
    CString GetDefaultString() const override { return m_strDefault; }
    CString GetEffectiveDefaultString() const override { return HasDefault() ? m_strDefault : CString(); }
    void SetDefaultString(const char* pszDefault) override
    {
        m_strDefault = pszDefault;
        NoteInfoChange();
    }
    void SetLimitsText(const char* pszText) override;
    void GetLimitsText(CString& rText) const override;

private:
    CString m_strDefault;
};

class CQvPtrColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvPtrColInfo)
public:
    explicit CQvPtrColInfo(Member member) : CQvColInfo(QVT_RECORD, member) {}
};

class CQvDoubleColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvDoubleColInfo)
public:
    explicit CQvDoubleColInfo(Member member) : CQvColInfo(QVT_DOUBLE, member) {}
};

class CQvTimeColInfo : public CQvColInfo {
    DECLARE_DYNAMIC(CQvTimeColInfo)
public:
    explicit CQvTimeColInfo(Member member) : CQvColInfo(QVT_TIME, member) {}
};
