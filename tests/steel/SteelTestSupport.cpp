/*
 * Builds profile-table trees and cross-section points for the steel tests, and compares what
 * profiles compute, write and read back. A document creates and initialises its root before
 * groups, holders and profiles go in, and the record classes choose a child's type by the list
 * that asks for it. A point takes its forces first, then has its corners written, and only then
 * gives a class or utilisations. The table text helpers share one pair of in-memory archive
 * functions. The open-table lookup rests on a single file-level pointer.
 */
#include "tests/steel/SteelTestSupport.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfil.h"

#include <cmath>
#include <cstdint>
#include <numbers>

IMPLEMENT_SERIAL(CSteelTestHolder, CProLibProfilTabellHolder, VERSIONABLE_SCHEMA | 510)

void CSteelTestHolder::DoFieldExchange(CQvDataExchange* pDX)
{
    CProLibProfilTabellHolder::DoFieldExchange(pDX);
    ExchangeBool(pDX, &CSteelTestHolder::m_bRolled, fldRolled, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &CSteelTestHolder::m_bHotFinished, fldHotFinished, QVF_DEFAULT, 0, FALSE);
}

IMPLEMENT_SERIAL(CSteelTestRoot, CProLibProfilKjoringRec, VERSIONABLE_SCHEMA | 0x208)

BOOL CSteelTestRoot::IsGroupCodeRejected(const char* pszGroupCode)
{
    // Find gives a position, so a match at the very start is 0 and must count as a rejection too.
    return CString(pszGroupCode).Find("AVVIS") >= 0;
}

CQvRecord* CSteelTestRoot::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // Only the root's own group list gets the test group, and only with the switch on; other lists
    // keep the base class's choice.
    if (bCodeGroups && pList == GetGroupList())
        return new CSteelCodeGroup;
    return CProLibProfilKjoringRec::CreateChildRecord(pList, nKindValue, nFieldId);
}

IMPLEMENT_SERIAL(CSteelCodeGroup, CProLibProfilGruppeHolder, VERSIONABLE_SCHEMA | 510)

BOOL CSteelCodeGroup::SetCode(const char* pszCode)
{
    SetFieldString(pszCode, fldCode);
    SetFieldString(CString("Gruppe ") + pszCode, fldName);
    return TRUE;
}

CQvRecord* CSteelCodeGroup::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // Lists other than the table list get no child at all; the base class is not asked.
    return pList == GetTableList() ? new CSteelCodeHolder : nullptr;
}

IMPLEMENT_SERIAL(CSteelCodeHolder, CProLibProfilTabellHolder, VERSIONABLE_SCHEMA | 510)

BOOL CSteelCodeHolder::SetCode(const char* pszCode)
{
    const CString strCode = pszCode;
    SetFieldString(strCode, fldCode);
    // Without a slash ReverseFind gives -1, so Mid starts at 0 and the whole code becomes the
    // name. "A/B/C" gives "C".
    SetFieldString(strCode.Mid(strCode.ReverseFind('/') + 1), fldName);
    return TRUE;
}

CQvRecord* CSteelCodeHolder::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    const auto* pRoot = dynamic_cast<CSteelTestRoot*>(CProLibProfilKjoringRec::OfRecord(this));
    // The profile class is known only to a CSteelTestRoot. Under another root, without a class
    // set, or for another list, the base class decides.
    if (pList != GetTable() || !pRoot || !pRoot->pProfilClass)
        return CProLibProfilTabellHolder::CreateChildRecord(pList, nKindValue, nFieldId);
    return dynamic_cast<CQvRecord*>(pRoot->pProfilClass->CreateObject());
}

IMPLEMENT_DYNCREATE(CStalTableDocument, CQmtDocument)

CStalTableDocument::CStalTableDocument()
{
    SetRootRecord(new CStalProfilKjoringRec);
    GetRootRecord()->OnInitNew();
}

IMPLEMENT_DYNCREATE(CSteelRootDocument, CQmtDocument)

CSteelRootDocument::CSteelRootDocument()
{
    SetRootRecord(new CSteelTestRoot);
    GetRootRecord()->OnInitNew();
}

IMPLEMENT_DYNCREATE(CSteelTableDocument, CQmtDocument)

CSteelTableDocument::CSteelTableDocument(int nOrigin, bool bRolled, bool bHotFinished)
{
    SetRootRecord(new CProLibProfilKjoringRec);
    // Root() casts whatever root record is set, so it can be called only after SetRootRecord.
    CProLibProfilKjoringRec* pRoot = Root();
    pRoot->OnInitNew();
    pRoot->SetFieldInt(nOrigin, CProLibProfilKjoringRec::fldOrigin);
    CQvRecordList* pGroups = pRoot->GetGroupList();
    auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(pGroups->GetRecordAt(pGroups->AddTail()));
    // The pointer is kept because Holder() and Table() reach the table through it without walking
    // the tree.
    m_pHolder = new CSteelTestHolder;
    pGroup->GetTableList()->AddTail(m_pHolder);
    m_pHolder->SetFieldBool(bRolled, CSteelTestHolder::fldRolled);
    m_pHolder->SetFieldBool(bHotFinished, CSteelTestHolder::fldHotFinished);
}

CProLibProfilKjoringRec* CSteelTableDocument::Root() const
{
    return static_cast<CProLibProfilKjoringRec*>(GetRootRecord());
}

CProLibProfilTabell* CSteelTableDocument::Table() const
{
    return m_pHolder->GetTable();
}

CSteelTestPoint::CSteelTestPoint()
{
    result.OnInitNew();
    // The link lets code that is handed only the force record find the point result.
    force.SetFieldRecord(&result, CStaalKapSnittRec::fldPointResult);
    material.ApplyFieldDefaults();
    material.SetFieldInt(CStaalMatQvRec::kGradeUnknown, CStaalMatQvRec::fldGrade);
    material.SetFieldFloat(235.0f, CStaalMatQvRec::fldYield);
}

void CSteelTestPoint::SetForces(const SSectionForces& forces)
{
    // The order must follow the consecutive field ids from fldN. kBending has its 100 at index 2,
    // so it lands in fldN + 2 as my.
    const double values[] = {forces.n, forces.mz, forces.my, forces.vz, forces.vy, forces.t};
    for (int i = 0; i < 6; ++i)
        force.SetFieldFloat(float(values[i]), CStaalKapSnittRec::fldN + i);
}

CHjorneSpenning* CSteelTestPoint::Corner(int nCorner)
{
    // Null means either that there is no such corner or that the record there is of another type.
    return dynamic_cast<CHjorneSpenning*>(Corners()->GetAt(nCorner));
}

double CSteelTestPoint::Component(int nCorner, int nFieldId)
{
    CQvRecord* pCorner = Corners()->GetAt(nCorner);
    // -1e30 lies far outside real stresses, so a missing corner fails a comparison instead of
    // passing as zero stress.
    return pCorner ? pCorner->GetFieldFloat(nFieldId) : -1e30;
}

bool CSteelTestPoint::WriteCorners(CStlProfil& rProfil, int nClass)
{
    return rProfil.WriteCornerStresses(&force, &result, Corners(), nClass);
}

int CSteelTestPoint::Classify(CStlProfil& rProfil)
{
    if (!WriteCorners(rProfil))
        return -1;
    return rProfil.GetSectionClass(&force, &material, nullptr);
}

bool CSteelTestPoint::Check(CStlProfil& rProfil, int nClass, double dFd)
{
    // Both utilisation steps come after the corners are written for the same class; if that fails,
    // neither is run.
    if (!WriteCorners(rProfil, nClass))
        return false;
    rProfil.ComponentUtilisations(&force, &result, dFd, nClass);
    rProfil.InteractionUtilisation(&force, &result, dFd, nClass);
    return true;
}

void StoreAsComputed(CStlProfil& rProfil)
{
    for (const CStlProfil::SSectionValue& value : rProfil.ComputedSectionValues())
        rProfil.SetFieldFloat(float(value.dValue), value.nFieldId);
    // Derived values come last so that they are computed with the section values just stored.
    rProfil.ComputeDerivedValues();
}

void ExpectWithin(double dActual, double dCatalogue, double dPercent, const char* pszWhat)
{
    // The tolerance is relative: 50 at 2 per cent allows a difference of 1. fabs keeps it positive
    // for negative values, and a catalogue value of 0 demands an exact match.
    EXPECT_NEAR(dActual, dCatalogue, std::fabs(dCatalogue) * dPercent / 100.0) << pszWhat;
}

void ExpectCatalogue(CQvRecord& rRecord, std::span<const SCatalogueColumn> columns,
                     std::initializer_list<double> values, double dPercent)
{
    // Equal counts keep pValue from running past the list. A failed assertion leaves this helper
    // only; the calling test goes on.
    ASSERT_EQ(columns.size(), values.size());
    const double* pValue = values.begin();
    // The factor brings the catalogue value to the field's unit: 53.8 cm2 times 1e-4 is compared
    // as 5.38e-3.
    for (const SCatalogueColumn& column : columns)
        ExpectWithin(rRecord.GetFieldFloat(column.nFieldId), *pValue++ * column.dToField, dPercent, column.pszWhat);
}

double FlexuralTorsionalLoad(CStlProfil& rProfil, const SCoupledSection& section, double E, double G, double L)
{
    const double k = std::numbers::pi / L;
    // Squared polar radius of gyration about the shear centre: the centroidal part plus the offset
    // squared.
    const double i0sq = (section.Iy + section.Iz) / section.A + section.z0 * section.z0;
    const double Nt = (k * k * E * rProfil.GetWarpingConstant() + G * rProfil.GetTorsionConstant()) / i0sq;
    const double Nb = k * k * E * section.Ib;
    const double a = 1 - section.z0 * section.z0 / i0sq;
    // Smaller root of a N^2 - (Nt + Nb) N + Nt Nb = 0. With Nt = Nb = 300 and a = 0.75 it is (600
    // - 300) / 1.5 = 200, below either load alone. With z0 = 0, a is 1 and the root is simply the
    // lesser of Nt and Nb.
    return ((Nt + Nb) - std::sqrt((Nt + Nb) * (Nt + Nb) - 4 * a * Nt * Nb)) / (2 * a);
}

std::string ArchiveBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        // The archive buffers its output, so it is closed and gone before the file's length is
        // taken.
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    std::string bytes(std::size_t(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

BOOL ReadArchiveBytes(const std::string& bytes, const std::function<BOOL(CArchive&)>& read)
{
    CMemFile file;
    file.Write(bytes.data(), UINT(bytes.size()));
    // Writing leaves the position at the end; without the seek the archive would find nothing to
    // load.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    return read(ar);
}

void SetFileVersion(std::string& rBytes, int nVersion)
{
    // The header holds the version added to a fixed base, so 616 is stored as 1234568506. The four
    // bytes are overwritten in place, in the machine's byte order, and the rest keeps its
    // position.
    const std::int32_t nNumber = 1234567890 + nVersion;
    rBytes.replace(0, 4, reinterpret_cast<const char*>(&nNumber), 4);
}

bool EraseMemberLoadList(std::string& rBytes, const char* pszMemberClass)
{
    // Ten bytes make one empty list: four for the limit, four for the owner flag and two zero
    // bytes for the count.
    std::string emptyList(10, '\0');
    const std::int32_t nMax = 2147483647, nOwned = 1;
    emptyList.replace(0, 4, reinterpret_cast<const char*>(&nMax), 4);
    emptyList.replace(4, 4, reinterpret_cast<const char*>(&nOwned), 4);
    std::string fiveEmpty;
    for (int i = 0; i < 5; ++i)
        fiveEmpty += emptyList;
    // The search starts at the class name, so an equal run earlier in the file is passed over. If
    // the name is absent, the inner find gives npos, the outer one does too, and the bytes stay
    // unchanged.
    const std::size_t at = rBytes.find(fiveEmpty, rBytes.find(pszMemberClass));
    if (at == std::string::npos)
        return false;
    // Four lists of ten bytes stay, so the fifth starts 40 bytes into the run.
    rBytes.erase(at + 4 * emptyList.size(), emptyList.size());
    return true;
}

std::string WriteTableText(CProLibProfilKjoringRec& rRoot)
{
    return ArchiveBytes([&rRoot](CArchive& ar) { EXPECT_TRUE(rRoot.WriteAsciiFile(ar)); });
}

BOOL ReadTableText(CProLibProfilKjoringRec& rRoot, const std::string& text)
{
    return ReadArchiveBytes(text, [&rRoot](CArchive& ar) { return rRoot.ReadAsciiFile(ar); });
}

CString TableLineValues(const CString& strLine)
{
    int nStart = 0;
    // Each round moves just past the next semicolon; -1 marks a line that ran out and ends the
    // loop. "a;b;c;d;e;f;g;1;2" gives "1;2", and a line with fewer than seven semicolons gives an
    // empty string.
    for (int i = 0; i < 7 && nStart >= 0; ++i) {
        const int nSemicolon = strLine.Find(';', nStart);
        nStart = nSemicolon < 0 ? -1 : nSemicolon + 1;
    }
    return nStart < 0 ? CString() : strLine.Mid(nStart);
}

void ExpectSameFields(CQvRecord& rActual, CQvRecord& rExpected, int nFirstField, int nEndField, double dRelative)
{
    for (int nFieldId = nFirstField; nFieldId < nEndField; ++nFieldId) {
        CString strActual, strExpected;
        rActual.FormatField(strActual, nFieldId, 0, 0);
        rExpected.FormatField(strExpected, nFieldId, 0, 0);
        // Equal text settles a field without comparing numbers, which also covers fields that hold
        // no number. Only differing text goes on to the tolerance, which is zero when the expected
        // value is 0.
        if (strActual == strExpected)
            continue;
        const double dExpected = rExpected.GetFieldFloat(nFieldId);
        EXPECT_NEAR(rActual.GetFieldFloat(nFieldId), dExpected, dRelative * std::fabs(dExpected))
            << "field " << nFieldId << ": " << strActual << " for " << strExpected;
    }
}

void ExpectTableLineRoundTrip(CStlProfil& rWritten, CStlProfil& rRead, int nFirstField, int nEndField,
                              double dRelative)
{
    // If the line is refused, the assertion returns here and the fields are not compared.
    ASSERT_TRUE(rRead.ReadTableLine(TableLineValues(rWritten.WriteTableLine())));
    ExpectSameFields(rRead, rWritten, nFirstField, nEndField, dRelative);
}

void EnterValues(CQvRecord& rRecord, std::initializer_list<std::pair<int, double>> values)
{
    // The first refused value ends the loop, so the values after it are not entered.
    for (const auto& [nFieldId, dValue] : values)
        ASSERT_TRUE(rRecord.PutFieldFloat(float(dValue), kTyped, nullptr, nFieldId)) << "field " << nFieldId;
}

std::string Repeated(const char* pszPiece, int n)
{
    // The count is of pieces, not bytes: a two-byte character repeated 3 times gives 6 bytes. Zero
    // or a negative n gives an empty text.
    std::string text;
    for (int i = 0; i < n; ++i)
        text += pszPiece;
    return text;
}

namespace {

// The finder receives only the profile to look for, so the table has to be kept here. All scopes
// share it, and a scope's end sets it to null instead of restoring an earlier table.
CProLibProfilTabell* g_pOpenTable = nullptr;

CProLibProfil* FindInOpenTable(CProLibProfil* pCopy)
{
    // With no table the position starts as null and the loop is skipped. The first equal profile
    // wins; records of other types are passed over.
    for (POSITION pos = g_pOpenTable ? g_pOpenTable->GetHeadPosition() : nullptr; pos;)
        if (auto* pProfil = dynamic_cast<CProLibProfil*>(g_pOpenTable->GetNextRecord(pos));
            pProfil && pProfil->IsEqualProfil(pCopy))
            return pProfil;
    return nullptr;
}

} // namespace

COpenTableScope::COpenTableScope(CProLibProfilTabell* pTable)
{
    // The table is in place before the finder is installed, and the destructor takes them down in
    // reverse order.
    g_pOpenTable = pTable;
    CProLibProfil::SetOpenTablesFinder(FindInOpenTable);
}

COpenTableScope::~COpenTableScope()
{
    CProLibProfil::SetOpenTablesFinder(nullptr);
    g_pOpenTable = nullptr;
}

void COpenTableScope::Use(CProLibProfilTabell* pTable)
{
    // Only the table changes; the finder stays the one the scope installed, so the switch matters
    // only while a scope is alive.
    g_pOpenTable = pTable;
}

int CountShownMessages(const CScriptedResponder& rResponder, UINT nStringId)
{
    // Whole texts are compared, so a message with values filled into it does not match its string.
    const CString text = AfxLoadString(nStringId);
    int nCount = 0;
    for (const CMessageBoxRequest& request : rResponder.GetRequests())
        nCount += request.text == text ? 1 : 0;
    return nCount;
}

void StoreIProfilRow(CQvRecord& rProfil, const SIProfilRow& row)
{
    // The 17 values go to consecutive fields, the last one to 3 + 16 = 19. The row's name is not
    // stored.
    int nFieldId = 3;
    for (const double value : row.values)
        rProfil.SetFieldFloat(float(value), nFieldId++);
}

// Position decides the field: the second value of HEA 200, 5.380e-003, goes to field 4 as its
// area. Lengths are in metres, so its height of 190 mm stands as 0.190.
const SIProfilRow kHeaTestRows[3] = {
    {"HEA 200", {1.1361, 5.380e-003, 1.105e-003, 42.30, 0.190, 0.200, 0.0100, 0.0180, 0.0065, 3.692e-005, 1.336e-005, 3.886e-004, 1.336e-004, 4.295e-004, 2.038e-004, 2.098e-007, 1.080e-007}},
    {"HEA 220", {1.2551, 6.430e-003, 1.316e-003, 50.50, 0.210, 0.220, 0.0110, 0.0180, 0.0070, 5.410e-005, 1.955e-005, 5.152e-004, 1.777e-004, 5.685e-004, 2.706e-004, 2.846e-007, 1.930e-007}},
    {"HEA 240", {1.3689, 7.680e-003, 1.545e-003, 60.30, 0.230, 0.240, 0.0120, 0.0210, 0.0075, 7.763e-005, 2.769e-005, 6.751e-004, 2.307e-004, 7.446e-004, 3.517e-004, 4.155e-007, 3.280e-007}},
};
