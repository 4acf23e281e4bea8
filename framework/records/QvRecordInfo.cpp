/*
 * Holds the column infos of one record class and does the work that runs over its fields: default
 * values, archive reading and writing, number checks and the user's stored limits. Registration
 * enters a new id in the map, the index of small ids and the order list together, and voids what
 * was worked out from the earlier set of fields. The defaults and float runs are worked out on
 * first use inside const methods and carry the column infos' change count as a stamp; another
 * count means they are built again. Archive methods walk the map, while defaults and limits follow
 * the registration order, which decides the outcome where two fields share bytes.
 */
#include "framework/records/QvRecordInfo.h"

#include "framework/settings/AppUserFile.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

IMPLEMENT_DYNAMIC(CQvRecordInfo, CObject)

namespace {

// Longest limits value taken from the settings.
constexpr int kMaxLimitsChars = 100;

} // namespace

CQvRecordInfo::CQvRecordInfo(const CRuntimeClass* pRecordClass) : m_pRecordClass(pRecordClass)
{
}

CQvRecordInfo::~CQvRecordInfo()
{
    // The map owns the column infos, so they are deleted from here alone; m_byId holds the same
    // pointers for the small ids and must not delete them a second time.
    for (POSITION pos = m_columns.GetStartPosition(); pos;) {
        WORD wId = 0;
        CObject* pCol = nullptr;
        m_columns.GetNextAssoc(pos, wId, pCol);
        delete pCol;
    }
    m_columns.RemoveAll();
}

CQvColInfo* CQvRecordInfo::LookupInMap(int nFieldId) const
{
    // The range is tested before the cast to WORD, which would otherwise fold a large id onto a
    // registered one: 65541 would be looked up as 5.
    if (nFieldId < 0 || nFieldId > 0xFFFF)
        return nullptr;
    CObject* pCol = nullptr;
    return m_columns.Lookup(WORD(nFieldId), pCol) ? static_cast<CQvColInfo*>(pCol) : nullptr;
}

// Called by Register for an id that has no column info yet, which keeps the order list and the
// field count free of duplicates. Ownership of pCol passes to the map.
void CQvRecordInfo::AddColInfo(WORD wFieldId, CQvColInfo* pCol)
{
    m_columns.SetAt(wFieldId, pCol);
    // The index grows only as far as the highest small id seen, with null in the gaps: after ids 3
    // and 7 it has 8 entries, and a look-up of 5 answers null. Ids from kIndexedIds on are found
    // through the map.
    if (wFieldId < kIndexedIds) {
        if (m_byId.size() <= wFieldId)
            m_byId.resize(std::size_t(wFieldId) + 1, nullptr);
        m_byId[wFieldId] = pCol;
    }
    m_order.Add(wFieldId);
    // A new field need not move the column infos' change count, so the stamps are cleared here;
    // without this the next record would get defaults, or a writer a float run, that lack the
    // field.
    m_nDefaultsAt = 0;
    m_nFloatRunsAt = 0;
    ++m_nFieldCount;
    if (pCol->GetType() == QVT_RECORD)
        m_pointerFields.Add(wFieldId);
}

void CQvRecordInfo::UpdateColInfo(CQvColInfo* pCol, WORD wFlags, short nCalcTag)
{
    // Compares with the old tag, so it must come before SetCalcTag. Only a change between zero and
    // non-zero counts: tag 0 to 3 adds one, 3 to 5 changes nothing, 5 to 0 takes one off.
    if ((pCol->GetCalcTag() != 0) != (nCalcTag != 0))
        m_nResultFieldCount += nCalcTag != 0 ? 1 : -1;
    pCol->SetFlags(wFlags);
    pCol->SetCalcTag(nCalcTag);
    // Tags are gathered bit by bit and none is taken out again: a field registered with 1 and
    // later with 4 leaves both bits set.
    m_wCalcTags = WORD(m_wCalcTags | WORD(nCalcTag));
}

CString CQvRecordInfo::GetFormatOf(int nFieldId) const
{
    const CQvColInfo* pCol = LookupColInfo(nFieldId);
    return pCol ? pCol->GetFormat() : CString();
}

// An id that is not registered gives 0, which a caller can't tell from a real default of 0.
float CQvRecordInfo::GetEffectiveDefaultFloat(int nFieldId) const
{
    const CQvColInfo* pCol = LookupColInfo(nFieldId);
    return pCol ? pCol->GetEffectiveDefaultFloat() : 0.0f;
}

CString CQvRecordInfo::GetEffectiveDefaultString(int nFieldId) const
{
    const CQvColInfo* pCol = LookupColInfo(nFieldId);
    return pCol ? pCol->GetEffectiveDefaultString() : CString();
}

CQvRecordInfo::SFieldDefault CQvRecordInfo::DefaultOf(const CQvColInfo* pCol)
{
    // A store type of -1 matches no case of StoreDefault or BuildDefaultImage, so an entry left
    // like this writes nothing.
    SFieldDefault field{pCol, -1, {}, {}};
    // Takes the member pointer only if the column info holds one of exactly the union's type, and
    // only then sets the store type. A number field without such a member therefore stays at -1
    // and its record value is left alone, rather than written through an unset pointer.
    const auto take = [&](auto CQvRecord::*&rMember) {
        using Member = std::remove_reference_t<decltype(rMember)>;
        if (const auto* pMember = std::get_if<Member>(&pCol->GetMember())) {
            rMember = *pMember;
            field.nStore = pCol->GetType();
        }
    };
    switch (pCol->GetType()) {
    case QVT_BYTE:
        take(field.member.byte);
        field.value.byte = pCol->GetEffectiveDefaultByte();
        break;
    case QVT_BOOL:
        take(field.member.integer);
        field.value.integer = pCol->GetEffectiveDefaultBool();
        break;
    case QVT_INT:
        take(field.member.integer);
        field.value.integer = pCol->GetEffectiveDefaultInt();
        break;
    case QVT_LONG:
        take(field.member.integer);
        field.value.integer = pCol->GetEffectiveDefaultLong();
        break;
    case QVT_FLOAT:
        take(field.member.single);
        field.value.single = pCol->GetEffectiveDefaultFloat();
        break;
    case QVT_DOUBLE:
        take(field.member.real);
        field.value.real = pCol->GetEffectiveDefaultDouble();
        break;
    case QVT_STRING:
    case QVT_TIME:
        field.nStore = pCol->GetType(); // taken as it is stored
        break;
    default:
        break; // pointers keep their value
    }
    return field;
}

// The store type selects which union part is read, so it must be the one DefaultOf filled. Texts
// and times are fetched from the column info at the moment of storing.
void CQvRecordInfo::StoreDefault(const SFieldDefault& field, CQvRecord* pRecord)
{
    switch (field.nStore) {
    case QVT_BYTE:
        pRecord->*field.member.byte = field.value.byte;
        break;
    case QVT_BOOL:
    case QVT_INT:
    case QVT_LONG:
        pRecord->*field.member.integer = field.value.integer;
        break;
    case QVT_FLOAT:
        pRecord->*field.member.single = field.value.single;
        break;
    case QVT_DOUBLE:
        pRecord->*field.member.real = field.value.real;
        break;
    case QVT_STRING:
        *field.pCol->GetValuePtr<CString>(pRecord) = field.pCol->GetEffectiveDefaultString();
        break;
    case QVT_TIME:
        *field.pCol->GetValuePtr<CTime>(pRecord) = field.pCol->GetEffectiveDefaultTime();
        break;
    default:
        break;
    }
}

void CQvRecordInfo::ApplyDefault(const CQvColInfo* pCol, CQvRecord* pRecord)
{
    StoreDefault(DefaultOf(pCol), pRecord);
}

const std::vector<CQvRecordInfo::SFieldDefault>& CQvRecordInfo::FieldDefaults() const
{
    // A matching stamp means that no column info changed and no field was added since the list was
    // built, as AddColInfo sets the stamp to 0.
    if (m_nDefaultsAt == CQvColInfo::InfoChangeCount())
        return m_defaults;
    m_defaults.clear();
    m_defaults.reserve(std::size_t(m_order.GetSize()));
    for (const WORD wId : m_order)
        m_defaults.push_back(DefaultOf(LookupColInfo(wId)));
    m_nDefaultsAt = CQvColInfo::InfoChangeCount();
    return m_defaults;
}

// Slow path of FloatRun: looks through the runs known for the present change count, else builds
// one. With fields 10 to 12, where 10 is an untagged float, 11 is not registered and 12 is a
// tagged float, both with float members, members holds 10's member, null and 12's member,
// maskFields holds 10, and bWritesUntagged is true.
const CQvRecordInfo::SFloatRun& CQvRecordInfo::FindFloatRun(int nFirst, int nCount) const
{
    if (m_nFloatRunsAt != CQvColInfo::InfoChangeCount()) {
        // The runs are moved rather than destroyed because callers hold references to them, and
        // m_pLastRun may still point to one until this call sets it again.
        for (std::unique_ptr<SFloatRun>& pRun : m_floatRuns)
            m_retiredRuns.push_back(std::move(pRun));
        m_floatRuns.clear();
        m_nFloatRunsAt = CQvColInfo::InfoChangeCount();
    }
    for (const std::unique_ptr<SFloatRun>& pRun : m_floatRuns)
        if (pRun->nFirst == nFirst && pRun->nCount == nCount)
            return *(m_pLastRun = pRun.get());
    auto pRun = std::make_unique<SFloatRun>();
    pRun->nFirst = nFirst;
    pRun->nCount = nCount;
    for (int i = 0; i < nCount; ++i) {
        const int nFieldId = nFirst + i;
        const CQvColInfo* pCol = LookupColInfo(nFieldId);
        float CQvRecord::* member = nullptr;
        if (pCol && pCol->GetType() != QVT_FLOAT)
            ASSERT(!"typed access to a field of another type");
        if (pCol && pCol->GetType() == QVT_FLOAT) {
            if (const auto* pMember = std::get_if<float CQvRecord::*>(&pCol->GetMember()))
                member = *pMember;
            // An untagged float field enters the mask list even if it has no float member;
            // bWritesUntagged needs the member as well.
            if (pCol->GetCalcTag() == 0) {
                pRun->maskFields.push_back(nFieldId);
                pRun->bWritesUntagged = pRun->bWritesUntagged || member != nullptr;
            }
        }
        // Pushed for each position, null included, so that entry i belongs to field nFirst + i.
        pRun->members.push_back(member);
    }
    // Each run has its own allocation, so growth of the vector leaves earlier references and
    // m_pLastRun valid.
    m_floatRuns.push_back(std::move(pRun));
    return *(m_pLastRun = m_floatRuns.back().get());
}

namespace {

// Where a number default lands in the record, and its bytes.
struct SPlacedNumber {
    std::ptrdiff_t nOffset;
    std::size_t nSize;
    const void* pValue;
};

} // namespace

// Uses the given record only to measure where each member lies, not for its values. The offsets
// then serve the other records, so the record must be of the class this table describes.
void CQvRecordInfo::BuildDefaultImage(const CQvRecord* pRecord) const
{
    const std::vector<SFieldDefault>& defaults = FieldDefaults();
    const auto* pBase = reinterpret_cast<const unsigned char*>(pRecord);
    const auto offsetOf = [&](const auto& rMember) {
        return reinterpret_cast<const unsigned char*>(&rMember) - pBase;
    };
    // The entries point to values inside m_defaults, which must not be rebuilt before the bytes
    // are copied below.
    std::vector<SPlacedNumber> numbers;
    SDefaultImage image;
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const SFieldDefault& field = defaults[i];
        switch (field.nStore) {
        case QVT_BYTE:
            numbers.push_back({offsetOf(pRecord->*field.member.byte), sizeof(BYTE), &field.value.byte});
            break;
        case QVT_BOOL:
        case QVT_INT:
        case QVT_LONG:
            numbers.push_back({offsetOf(pRecord->*field.member.integer), sizeof(int), &field.value.integer});
            break;
        case QVT_FLOAT:
            numbers.push_back({offsetOf(pRecord->*field.member.single), sizeof(float), &field.value.single});
            break;
        case QVT_DOUBLE:
            numbers.push_back({offsetOf(pRecord->*field.member.real), sizeof(double), &field.value.real});
            break;
        case QVT_STRING:
        case QVT_TIME:
            image.others.push_back(i);
            break;
        default:
            break;
        }
    }
    // Without number defaults the image keeps base 0 and no runs, and ApplyDefaults copies
    // nothing. Otherwise the span goes from the lowest offset to the highest end: a float at 8 and
    // an int at 16 give base 8 and 12 bytes.
    if (!numbers.empty()) {
        std::ptrdiff_t nFirst = numbers.front().nOffset;
        std::ptrdiff_t nEnd = nFirst;
        for (const SPlacedNumber& number : numbers) {
            nFirst = std::min(nFirst, number.nOffset);
            nEnd = std::max(nEnd, number.nOffset + std::ptrdiff_t(number.nSize));
        }
        image.nBase = nFirst;
        image.bytes.assign(std::size_t(nEnd - nFirst), 0);
        // Marks which bytes belong to a default. The others are zero filler in the image, and
        // copying them would wipe whatever the record keeps between its fields.
        std::vector<bool> covered(image.bytes.size(), false);
        // In registration order, as the defaults are stored one by one.
        for (const SPlacedNumber& number : numbers) {
            const std::size_t nAt = std::size_t(number.nOffset - nFirst);
            std::memcpy(image.bytes.data() + nAt, number.pValue, number.nSize);
            std::fill_n(covered.begin() + std::ptrdiff_t(nAt), number.nSize, true);
        }
        // Joins neighbouring covered bytes into runs. For a float at 8 and an int at 16 the runs
        // are (0, 4) and (8, 4), and the record's bytes 12 to 15 stay untouched.
        for (std::size_t i = 0; i < covered.size();) {
            if (!covered[i]) {
                ++i;
                continue;
            }
            const std::size_t nStart = i;
            while (i < covered.size() && covered[i])
                ++i;
            image.runs.emplace_back(nStart, i - nStart);
        }
    }
    m_image = std::move(image);
    // Takes the stamp of the defaults the image was made from, which lets ApplyDefaults tell when
    // the two no longer belong together.
    m_nImageAt = m_nDefaultsAt;
}

void CQvRecordInfo::ApplyDefaults(CQvRecord* pRecord) const
{
    // The first test catches a changed column info, the second a field added since, which clears
    // only the defaults' stamp. The image's indexes into m_defaults hold only while both stamps
    // agree.
    if (m_nImageAt != CQvColInfo::InfoChangeCount() || m_nDefaultsAt != m_nImageAt)
        BuildDefaultImage(pRecord);
    auto* pBytes = reinterpret_cast<unsigned char*>(pRecord) + m_image.nBase;
    for (const auto& [nAt, nLength] : m_image.runs)
        std::memcpy(pBytes + nAt, m_image.bytes.data() + nAt, nLength);
    for (const std::size_t i : m_image.others)
        StoreDefault(m_defaults[i], pRecord);
}

// Bool, int and long go out as 32 bits. No field id is written, so the bytes can only be told
// apart by reading them in the same order and with the same types.
void CQvRecordInfo::WriteField(CArchive& ar, const CQvColInfo* pCol, CQvRecord* pRecord)
{
    switch (pCol->GetType()) {
    case QVT_BYTE:
        ar << *pCol->GetValuePtr<BYTE>(pRecord);
        break;
    case QVT_BOOL:
    case QVT_INT:
    case QVT_LONG:
        ar << std::int32_t(*pCol->GetValuePtr<int>(pRecord));
        break;
    case QVT_FLOAT:
        ar << *pCol->GetValuePtr<float>(pRecord);
        break;
    case QVT_DOUBLE:
        ar << *pCol->GetValuePtr<double>(pRecord);
        break;
    case QVT_STRING:
        ar << *pCol->GetValuePtr<CString>(pRecord);
        break;
    case QVT_TIME:
        ar << *pCol->GetValuePtr<CTime>(pRecord);
        break;
    default: {
        CQvRecordPtr* pPtr = pCol->GetValuePtr<CQvRecordPtr>(pRecord);
        // The index is refreshed from the record's present place in its list, as records may have
        // moved since it was last set. With no record linked, the index goes out as it stands.
        if (pPtr->m_pRecord)
            pPtr->m_nIndex = pPtr->m_pRecord->GetListIndex();
        pPtr->Serialize(ar);
        break;
    }
    }
}

void CQvRecordInfo::ReadField(CArchive& ar, const CQvColInfo* pCol, CQvRecord* pRecord, DWORD dwFormatFlags)
{
    switch (pCol->GetType()) {
    case QVT_BYTE:
        ar >> *pCol->GetValuePtr<BYTE>(pRecord);
        break;
    case QVT_BOOL:
    case QVT_INT:
        // Only bool and int have a 16-bit form; long is 32 bits in either format. The signed type
        // keeps negative values: the bytes FF FF become -1, not 65535.
        if (dwFormatFlags & QVFF_16BIT) {
            std::int16_t n = 0;
            ar >> n;
            *pCol->GetValuePtr<int>(pRecord) = n;
            break;
        }
        [[fallthrough]];
    case QVT_LONG: {
        std::int32_t n = 0;
        ar >> n;
        *pCol->GetValuePtr<int>(pRecord) = n;
        break;
    }
    case QVT_FLOAT:
        ar >> *pCol->GetValuePtr<float>(pRecord);
        break;
    case QVT_DOUBLE:
        ar >> *pCol->GetValuePtr<double>(pRecord);
        break;
    case QVT_STRING:
        ar >> *pCol->GetValuePtr<CString>(pRecord);
        break;
    case QVT_TIME:
        ar >> *pCol->GetValuePtr<CTime>(pRecord);
        break;
    default:
        pCol->GetValuePtr<CQvRecordPtr>(pRecord)->Serialize(ar);
        // A link read into a record that already sits in a list changes that list's content, so
        // the list is told; a record outside a list has nobody to tell.
        if (CQvRecordList* pList = pRecord->GetList())
            pList->OnContentChanged();
        break;
    }
}

void CQvRecordInfo::WriteFields(CArchive& ar, CQvRecord* pRecord) const
{
    for (POSITION pos = m_columns.GetStartPosition(); pos;) {
        WORD wId = 0;
        CObject* pCol = nullptr;
        m_columns.GetNextAssoc(pos, wId, pCol);
        WriteField(ar, static_cast<const CQvColInfo*>(pCol), pRecord);
    }
}

// Bool has no case here and gives no number, so the checks built on this let it pass, like texts,
// times and pointers.
std::optional<double> CQvRecordInfo::NumberOf(const CQvColInfo* pCol, CQvRecord* pRecord)
{
    switch (pCol->GetType()) {
    case QVT_BYTE:
        return *pCol->GetValuePtr<BYTE>(pRecord);
    case QVT_INT:
    case QVT_LONG:
        return *pCol->GetValuePtr<int>(pRecord);
    case QVT_FLOAT:
        return *pCol->GetValuePtr<float>(pRecord);
    case QVT_DOUBLE:
        return *pCol->GetValuePtr<double>(pRecord);
    default:
        return std::nullopt;
    }
}

namespace {

bool HoldsReadableNumber(const CQvColInfo* pCol, CQvRecord* pRecord)
{
    const std::optional<double> value = CQvRecordInfo::NumberOf(pCol, pRecord);
    return !value || pCol->IsReadableNumber(*value);
}

} // namespace

int CQvRecordInfo::FindUnreadableField(CQvRecord* pRecord, BOOL bInputsOnly) const
{
    for (POSITION pos = m_columns.GetStartPosition(); pos;) {
        WORD wId = 0;
        CObject* pObject = nullptr;
        m_columns.GetNextAssoc(pos, wId, pObject);
        const auto* pCol = static_cast<const CQvColInfo*>(pObject);
        // Result fields are those with a calculation tag other than 0; bInputsOnly skips them
        // before their value is looked at.
        if ((!bInputsOnly || pCol->GetCalcTag() == 0) && !HoldsReadableNumber(pCol, pRecord))
            return wId;
    }
    return -1;
}

// The field id fills the first place of the resource text and the class name the second, which
// stays empty if the table has no record class.
CString CQvRecordInfo::DescribeUnreadableField(int nFieldId) const
{
    CString strField;
    strField.Format("%d", nFieldId);
    CString strText;
    AfxFormatString2(strText, IDS_FIELD_VALUE_REFUSED, strField,
                     m_pRecordClass ? m_pRecordClass->m_lpszClassName : "");
    return strText;
}

void CQvRecordInfo::ReadFields(CArchive& ar, CQvRecord* pRecord) const
{
    const DWORD dwFlags = pRecord->GetReadFormatFlags(ar);
    // A class without columns still gets one notice, with 0xFFFF in place of a field id, since the
    // loop below would give it none.
    if ((dwFlags & QVFF_FIELDNOTICES) && m_columns.IsEmpty()) {
        pRecord->OnFieldSerialized(0xFFFF, ar);
        return;
    }
    for (POSITION pos = m_columns.GetStartPosition(); pos;) {
        WORD wId = 0;
        CObject* pCol = nullptr;
        m_columns.GetNextAssoc(pos, wId, pCol);
        // A field the file lacks must not consume bytes, or every later field would be read from
        // the wrong place.
        if (!(dwFlags & QVFF_OPTIONALFIELDS) || pRecord->IsFieldInFile(wId)) {
            ReadField(ar, static_cast<const CQvColInfo*>(pCol), pRecord, dwFlags);
            // The value is already in the record when it is checked, so after the exception the
            // record holds the refused number and the fields read before it, while the later ones
            // were not reached. Defaults are not checked.
            if (!HoldsReadableNumber(static_cast<const CQvColInfo*>(pCol), pRecord)) {
                CArchiveException error(CArchiveException::badIndex);
                error.m_strDetail = DescribeUnreadableField(wId);
                throw error;
            }
        } else
            ApplyDefault(static_cast<const CQvColInfo*>(pCol), pRecord);
        // Comes after the field has its value, read or default, so the record can rely on it, and
        // before the next field is taken from the archive.
        if (dwFlags & QVFF_FIELDNOTICES)
            pRecord->OnFieldSerialized(wId, ar);
    }
}

// Loading and saving both build their section and key here and in GetLimitsKey, so a change to
// either text leaves limits already stored unfound. Field 12 has the key "Felt12".
void CQvRecordInfo::GetLimitsSection(CString& rSection) const
{
    rSection = CString("Grenser:") + (m_pRecordClass ? m_pRecordClass->m_lpszClassName : "");
}

void CQvRecordInfo::GetLimitsKey(int nFieldId, CString& rKey) const
{
    rKey.Format("Felt%d", nFieldId);
}

void CQvRecordInfo::LoadLimits()
{
    CAppUserFile userFile;
    CString section;
    GetLimitsSection(section);
    for (const WORD wId : m_order) {
        CQvColInfo* pCol = LookupColInfo(wId);
        if (pCol->GetType() == QVT_RECORD)
            continue;
        CString key;
        GetLimitsKey(wId, key);
        CString value;
        userFile.GetPrivateString(section, key, nullptr, value, kMaxLimitsChars);
        // An empty answer counts as nothing stored and leaves the limits from the registration in
        // force.
        if (!value.IsEmpty())
            pCol->SetLimitsText(value);
    }
}

// Writes the limits of one field as text in the form LoadLimits hands back to SetLimitsText; an id
// that is not registered writes nothing.
void CQvRecordInfo::SaveLimits(int nFieldId) const
{
    const CQvColInfo* pCol = LookupColInfo(nFieldId);
    if (!pCol)
        return;
    CString section;
    CString key;
    CString value;
    GetLimitsSection(section);
    GetLimitsKey(nFieldId, key);
    pCol->GetLimitsText(value);
    CAppUserFile().WriteString(section, key, value);
}
