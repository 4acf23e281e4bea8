#pragma once
// CQvRecordInfo: the field table of one record class, filled once by the
// class's DoFieldExchange: field id -> column info, the registration order
// and the pointer fields. The map is walked in the word map's order, which
// is the order of the fields in a file.

#include "framework/records/QvColInfo.h"
#include "platform/core/Array.h"
#include "platform/core/MapWordToPtr.h"
#include "platform/core/Object.h"

#include <memory>
#include <optional>
#include <vector>

class CQvRecord;

class CQvRecordInfo : public CObject {
    DECLARE_DYNAMIC(CQvRecordInfo)
public:
    explicit CQvRecordInfo(const CRuntimeClass* pRecordClass);
    ~CQvRecordInfo() override;
    CQvRecordInfo(const CQvRecordInfo&) = delete;
    CQvRecordInfo& operator=(const CQvRecordInfo&) = delete;

    const CRuntimeClass* GetRecordClass() const { return m_pRecordClass; }
    // Each registered id counts once, at its first registration's place.
    int GetFieldCount() const { return m_nFieldCount; }
    // Fields whose (last registered) calculation tag is not 0.
    int GetResultFieldCount() const { return m_nResultFieldCount; }
    WORD GetCalcTags() const { return m_wCalcTags; }
    WORD GetInfoFlags() const { return m_wInfoFlags; }
    void SetInfoFlags(WORD wFlags) { m_wInfoFlags = wFlags; }
    const CWordArray& GetRegistrationOrder() const { return m_order; }
    const CWordArray& GetPointerFields() const { return m_pointerFields; }
    // The field id at a registration position.
    int GetFieldIdAt(int nPosition) const { return m_order[nPosition]; }
    const CMapWordToOb& GetColumns() const { return m_columns; }

    // Every typed access asks this: the small ids (all that the records
    // use) are an index, the rest a search of the map.
    CQvColInfo* LookupColInfo(int nFieldId) const
    {
        if (nFieldId >= 0 && nFieldId < kIndexedIds)
            return std::size_t(nFieldId) < m_byId.size() ? m_byId[std::size_t(nFieldId)] : nullptr;
        return LookupInMap(nFieldId);
    }
    CString GetFormatOf(int nFieldId) const;
    float GetEffectiveDefaultFloat(int nFieldId) const;
    CString GetEffectiveDefaultString(int nFieldId) const;
    // Every field of types 0 to 7 takes its effective default. The number
    // defaults are worked out once, until a column info changes.
    void ApplyDefaults(CQvRecord* pRecord) const;

    // A run of fields as a block of floats is written to it
    // (CQvRecord::SetFieldFloats): each field's float member (none where
    // the field is not a float), whether a field written has no
    // calculation tag, and the untagged float fields that the status mask
    // asks for, in order. Worked out once per run, until a column info
    // changes.
    struct SFloatRun {
        int nFirst = 0;
        int nCount = 0;
        std::vector<float CQvRecord::*> members;
        bool bWritesUntagged = false;
        std::vector<int> maskFields;
    };
    // A writer writes one run after the other, most often the same again:
    // the last run found is asked first.
    const SFloatRun& FloatRun(int nFirst, int nCount) const
    {
        if (m_pLastRun && m_pLastRun->nFirst == nFirst && m_pLastRun->nCount == nCount
            && m_nFloatRunsAt == CQvColInfo::InfoChangeCount())
            return *m_pLastRun;
        return FindFloatRun(nFirst, nCount);
    }

    // The fields of a record in file order, which is the walk of the column
    // map: byte 1 byte; bool, int, long, float 4; double 8; string and time
    // as the archive writes them; a pointer as CQvRecordPtr writes it, after
    // its index was taken from the list of the record referred to. Reading
    // follows the record's format flags: 16-bit bool and int fields, fields
    // that the file lacks (their effective default), OnFieldSerialized.
    // A field whose number no file could bring in (IsReadableNumber of its
    // column info) ends the reading with the archive exception bad index,
    // whose detail names the field.
    void WriteFields(CArchive& ar, CQvRecord* pRecord) const;
    void ReadFields(CArchive& ar, CQvRecord* pRecord) const;

    // The number a byte, int, long, float or double field of the record
    // holds; none for the other types.
    static std::optional<double> NumberOf(const CQvColInfo* pCol, CQvRecord* pRecord);
    // The first field of the record, in file order, whose number no file
    // could bring in; with bInputsOnly result fields are passed over. -1
    // when every field holds.
    int FindUnreadableField(CQvRecord* pRecord, BOOL bInputsOnly) const;
    // "Felt <id> i <class>: ..." for such a field.
    CString DescribeUnreadableField(int nFieldId) const;

    // Registration (through the Exchange calls). A new id gets the column
    // info made by makeColInfo; an id registered before keeps its column
    // info, type and member. Answers the column info, whose flags and tag
    // are set; the caller sets format, default and limits.
    template <class F>
    CQvColInfo* Register(int nFieldId, WORD wFlags, short nCalcTag, F makeColInfo)
    {
        CQvColInfo* pCol = LookupColInfo(nFieldId);
        if (!pCol) {
            pCol = makeColInfo();
            AddColInfo(WORD(nFieldId), pCol);
        }
        UpdateColInfo(pCol, wFlags, nCalcTag);
        return pCol;
    }

    // The user's limits: section "Grenser:" and the class name, key "Felt"
    // and the field id.
    void GetLimitsSection(CString& rSection) const;
    void GetLimitsKey(int nFieldId, CString& rKey) const;
    // Reads the stored limits of every field that has limits.
    void LoadLimits();
    void SaveLimits(int nFieldId) const;

private:
    static constexpr int kIndexedIds = 1024;

    CQvColInfo* LookupInMap(int nFieldId) const;
    static void ApplyDefault(const CQvColInfo* pCol, CQvRecord* pRecord);
    static void WriteField(CArchive& ar, const CQvColInfo* pCol, CQvRecord* pRecord);
    static void ReadField(CArchive& ar, const CQvColInfo* pCol, CQvRecord* pRecord, DWORD dwFormatFlags);

    void AddColInfo(WORD wFieldId, CQvColInfo* pCol);
    void UpdateColInfo(CQvColInfo* pCol, WORD wFlags, short nCalcTag);

    int m_nFieldCount = 0;
    int m_nResultFieldCount = 0;
    WORD m_wCalcTags = 0;
    WORD m_wInfoFlags = 0;
    const CRuntimeClass* m_pRecordClass;
    CMapWordToOb m_columns; // owns its column infos
    CWordArray m_order;
    CWordArray m_pointerFields;
    // The column infos of the ids below kIndexedIds by id (not owned).
    std::vector<CQvColInfo*> m_byId;

    // A field's effective default, in registration order: a number held as
    // its member's type, with the member itself, so that storing it reads
    // nothing but this entry; a text or time taken from the column info.
    struct SFieldDefault {
        const CQvColInfo* pCol;
        // What is stored: the number's type, else a text or time (QVT_STRING,
        // QVT_TIME), else nothing (pointers).
        int nStore;
        union {
            BYTE CQvRecord::* byte;
            int CQvRecord::* integer;
            float CQvRecord::* single;
            double CQvRecord::* real;
        } member;
        union {
            BYTE byte;
            int integer;
            float single;
            double real;
        } value;
    };
    const std::vector<SFieldDefault>& FieldDefaults() const;
    // The number defaults as a record holds them: the bytes of the span of
    // the record they cover, and the runs of bytes a default covers, so
    // that storing them is one copy per run (the order of registration
    // decides where two fields share bytes); the text and time defaults
    // stored one by one. Worked out with the defaults, at the first record.
    struct SDefaultImage {
        std::ptrdiff_t nBase = 0;
        std::vector<unsigned char> bytes;
        std::vector<std::pair<std::size_t, std::size_t>> runs; // from nBase, length
        std::vector<std::size_t> others; // indexes of m_defaults
    };
    void BuildDefaultImage(const CQvRecord* pRecord) const;
    mutable SDefaultImage m_image;
    mutable unsigned long long m_nImageAt = 0;
    static SFieldDefault DefaultOf(const CQvColInfo* pCol);
    static void StoreDefault(const SFieldDefault& field, CQvRecord* pRecord);
    mutable std::vector<SFieldDefault> m_defaults;
    // The change count of the column infos the defaults were worked out
    // at; 0 for none.
    mutable unsigned long long m_nDefaultsAt = 0;
    const SFloatRun& FindFloatRun(int nFirst, int nCount) const;
    mutable std::vector<std::unique_ptr<SFloatRun>> m_floatRuns;
    mutable const SFloatRun* m_pLastRun = nullptr;
    mutable unsigned long long m_nFloatRunsAt = 0;
    // Runs worked out before a change: kept, so that a run in use (a
    // writer that lets pending input run) stays whatever that input does.
    mutable std::vector<std::unique_ptr<SFloatRun>> m_retiredRuns;
};
