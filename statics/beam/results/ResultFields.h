#pragma once
// What the continuous beam's result records share: their float fields
// registered from one table of members (from field 1 on, "%.1f", some
// signed), the envelope start values, and the accompanying values of a
// combination or extreme record: list 1266, one record per extreme field,
// holding the simultaneous values of the alternative that gave it.

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/QvOwnedLists.h"

#include <functional>
#include <initializer_list>

class CArchive;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;

// Envelope start values: sections, nodes and displacements; support and
// span forces.
constexpr float kEnvelopeStart = 1e19f;
constexpr float kSupportEnvelopeStart = 1e20f;
// Units of the combination records: kN from N, kNm from Nmm.
constexpr double kForceUnit = 1e3;
constexpr double kMomentUnit = 1e6;

// Registers the first nCount members as fields 1, 2, ...; the ids of
// signedIds get the sign flag; a null format is the field type's own.
template <class R>
void ExchangeResultFloats(CQvDataExchange* pDX, float R::* const* members, std::size_t nCount,
                          std::initializer_list<int> signedIds, const char* pszFormat = "%.1f")
{
    for (std::size_t i = 0; i < nCount; ++i) {
        const int nFieldId = int(i) + 1;
        WORD wFlags = QVF_DEFAULT;
        for (const int nSigned : signedIds)
            if (nSigned == nFieldId)
                wFlags |= QVF_NEGATED;
        ExchangeFloat(pDX, members[i], nFieldId, wFlags, 0, pszFormat, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

// Registers all the members as fields 1, 2, ...
template <class R, std::size_t N>
void ExchangeResultFloats(CQvDataExchange* pDX, float R::* const (&members)[N], std::initializer_list<int> signedIds,
                          const char* pszFormat = "%.1f")
{
    ExchangeResultFloats(pDX, members, N, signedIds, pszFormat);
}

// The format check of a record whose files of the sibling planar program
// lack some fields: such a file is read field by field; another file newer
// than the program is refused.
BOOL ApplySiblingFormat(CQvRecord* pRecord, DWORD& rFlags);
// FALSE for the fields nFirst..nLast in a file of the sibling program.
BOOL IsInSiblingFile(CQvRecord* pRecord, int nFieldId, int nFirst, int nLast);

// The envelope records of the sibling planar program store 32-bit values
// that this program does not keep, after some fields: such a file is read
// with field notices, and SkipSiblingValues passes over them.
struct SSiblingSkip {
    int nAfterField;
    int nValues;
};
// Other files: those older than nFirstFullVersion take dwOldFlags, those
// newer than the program are refused.
BOOL ApplySiblingSkips(CQvRecord* pRecord, DWORD& rFlags, int nFirstFullVersion = 0, DWORD dwOldFlags = 0);
void SkipSiblingValues(CQvRecord* pRecord, CArchive& ar, int nFieldId, std::initializer_list<SSiblingSkip> skips);

// Fields first..last := value (as SetFieldFloats sets them, in blocks).
void SetResultFields(CQvRecord* pRecord, int nFirst, int nLast, float value);
// Odd fields of first..last := -start, even ones := +start (the same).
void SetEnvelopeStart(CQvRecord* pRecord, int nFirst, int nLast, float start);

// The accompanying values of an envelope record (list 1266).
class CAccompanyingValues {
public:
    // Makes the list (from the run record) for the owner.
    void Create(CQvRecord* pOwner);
    CQvRecordList* GetList() const { return m_lists.Find(kListId); }
    BOOL Owns(const CQvRecordList* pList) const { return pList && pList == GetList(); }
    // The list for its id, else none.
    CQvRecordList* Find(int nListId) const { return nListId == kListId ? GetList() : nullptr; }
    // The list is not in a file of the sibling planar program.
    BOOL IsLeftOut(CQvRecord* pOwner, CQvDataSource* pList) const;
    // Appends empty records until there are n.
    void Fill(int n);
    // Record k (from 1), or none.
    CQvRecord* Get(int k) const;
    // Record k takes the values (fields 1..n) and refers to nothing.
    void Write(int k, std::initializer_list<float> values);
    // Record k takes the other record's fields.
    void CopyFrom(int k, CQvRecord* pOther);

    static constexpr int kListId = 1266;

private:
    CQvOwnedLists m_lists;
};

// For each pair (maximum 2j - 1, minimum 2j) of fields 1..nFields: a larger
// maximum or smaller minimum of the source replaces the target's, and the
// target's accompanying record takes the source's record of that field.
void UpdateEnvelopePairs(CQvRecord* pTarget, CAccompanyingValues& values, CQvRecord* pSource, int nFields,
                         const std::function<CQvRecord*(int)>& sourceValue);
