#pragma once
// CQvColInfo: one field of a record class: its type, where it lives in the
// record, its flags and calculation tag, and through the typed subclasses
// its printf format, default and limits.
//
// The typed operations come in one group per value type; each subclass
// answers only its own group, every other group answers 0 (or an empty
// text) and ignores what it is given.

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordPtr.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <variant>

class CQvRecord;

// The operations of one number group, with the answers of a class that has
// no such values.
#define QV_COLINFO_NUMBER_GROUP(Name, T)                  \
    virtual T GetDefault##Name() const { return T(); }            \
    virtual T GetEffectiveDefault##Name() const { return T(); }   \
    virtual T GetMin##Name() const { return T(); }                \
    virtual T GetMax##Name() const { return T(); }                \
    virtual T GetFixedMin##Name() const { return T(); }           \
    virtual T GetFixedMax##Name() const { return T(); }           \
    virtual T GetUserMin##Name() const { return T(); }            \
    virtual T GetUserMax##Name() const { return T(); }            \
    virtual void SetDefault##Name(T) {}                           \
    virtual void SetFixedMin##Name(T) {}                          \
    virtual void SetFixedMax##Name(T) {}                          \
    virtual void SetUserMin##Name(T) {}                           \
    virtual void SetUserMax##Name(T) {}                           \
    virtual BOOL TestLimits##Name(T) const { return FALSE; }

class CQvColInfo : public CObject {
    DECLARE_DYNAMIC(CQvColInfo)
public:
    // Where the value lives: a member of the record class, reached from any
    // record of the class. Bool, int and long fields share the 32-bit slot.
    using Member = std::variant<std::monostate, BYTE CQvRecord::*, int CQvRecord::*, float CQvRecord::*,
                                double CQvRecord::*, CString CQvRecord::*, CTime CQvRecord::*,
                                CQvRecordPtr CQvRecord::*>;

    CQvColInfo(int nType, Member member) : m_nType(short(nType)), m_member(member) {}

    BOOL HasDefault() const { return (m_wFlags & QVF_DEFAULT) != 0; }
    BOOL HasFixedMin() const { return (m_wFlags & QVF_FIXEDMIN) != 0; }
    BOOL HasFixedMax() const { return (m_wFlags & QVF_FIXEDMAX) != 0; }
    BOOL HasUserMin() const { return (m_wFlags & QVF_USERMIN) != 0; }
    BOOL HasUserMax() const { return (m_wFlags & QVF_USERMAX) != 0; }
    // Takes 0x01, 0x08 and 0x10 from the flags, keeps the other bits.
    void UpdateUserFlags(WORD wFlags)
    {
        m_wFlags = WORD((m_wFlags & ~QVF_USERFLAGS) | (wFlags & QVF_USERFLAGS));
        NoteInfoChange();
    }

    int GetType() const { return m_nType; }
    const Member& GetMember() const { return m_member; }
    // Counts the changes of any column info's flags, tag, default or
    // limits: what a record info derives from its column infos holds while
    // the count stays.
    static unsigned long long InfoChangeCount() { return s_nInfoChanges; }
    WORD GetFlags() const { return m_wFlags; }
    void SetFlags(WORD wFlags)
    {
        m_wFlags = wFlags;
        NoteInfoChange();
    }
    short GetCalcTag() const { return m_nCalcTag; }
    void SetCalcTag(short nTag)
    {
        m_nCalcTag = nTag;
        NoteInfoChange();
    }

    // The storage of the field in a record of the class, or null when the
    // member is not of type T.
    template <class T>
    T* GetValuePtr(CQvRecord* pRecord) const
    {
        const auto* pMember = std::get_if<T CQvRecord::*>(&m_member);
        return pMember && pRecord ? &(pRecord->**pMember) : nullptr;
    }

    // Whether a number read from a file or the clipboard may stand in the
    // field: it must be finite and within the field's fixed limits (the
    // user's limits, and limits that depend on other fields, are the input
    // check's); a result field may also hold its type's "not computed"
    // value. Every number type fits a double exactly.
    BOOL IsReadableNumber(double value) const;
    // The fixed limits alone; no limits here.
    virtual BOOL TestFixedLimits(double value) const { return TRUE; }

    // The user's settings of the field as one text, and back; nothing for
    // fields without limits. An empty text changes nothing.
    virtual void SetLimitsText(const char* pszText) {}
    virtual void GetLimitsText(CString& rText) const { rText.Empty(); }
    // The printf format of the value; empty for fields without one.
    virtual CString GetFormat() const { return CString(); }
    // The format for registration; none stands for the type's default.
    virtual void SetFormat(const char* pszFormat) {}

    QV_COLINFO_NUMBER_GROUP(Byte, BYTE)
    virtual BOOL GetDefaultBool() const { return FALSE; }
    virtual BOOL GetEffectiveDefaultBool() const { return FALSE; }
    virtual void SetDefaultBool(BOOL) {}
    QV_COLINFO_NUMBER_GROUP(Int, int)
    QV_COLINFO_NUMBER_GROUP(Long, LONG)
    QV_COLINFO_NUMBER_GROUP(Float, float)
    QV_COLINFO_NUMBER_GROUP(Double, double)
    virtual CString GetDefaultString() const { return CString(); }
    virtual CString GetEffectiveDefaultString() const { return CString(); }
    virtual void SetDefaultString(const char*) {}
    virtual CTime GetDefaultTime() const { return CTime(); }
    virtual CTime GetEffectiveDefaultTime() const { return CTime(); }
    virtual void SetDefaultTime(CTime) {}

protected:
    static void NoteInfoChange() { ++s_nInfoChanges; }

    short m_nType;
    WORD m_wFlags = 0;
    short m_nCalcTag = 0;
    Member m_member;

private:
    static inline unsigned long long s_nInfoChanges = 1;
};
