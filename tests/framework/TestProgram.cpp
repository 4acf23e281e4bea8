/*
 * Gives the document tests their records, their document and their sample content. The template
 * creates a CProgDocument, whose root is a CProgRun. That run hands out CProgEntry records for its
 * two lists, and each DoFieldExchange ties field ids to members. CTestProgram opens documents
 * through its template, and MakeSample fills one with FillEntry and saves it. Three classes bend
 * the writing on purpose: CAliasList, COldRun and CProgDocument with its failure flag.
 */
#include "TestProgram.h"

#include "platform/core/Archive.h"

#include <cstdint>

// The records carry a schema because they go through archives as objects; the document needs only
// dynamic creation, by which the template makes it from its runtime class.
IMPLEMENT_SERIAL(CProgEntry, CQvRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CProgRun, CKjoringRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(COldRun, CProgRun, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_DYNCREATE(CProgDocument, CQmtDocument)

std::unique_ptr<CQvCalcWindow> CTestAppInfo::CreateCalcDialog(BOOL bCancelAllowed)
{
    // The dialog keeps a reference to this application and logs its own destruction there, so the
    // application must outlive it.
    return std::make_unique<CTestCalcWindow>(*this, bCancelAllowed);
}

// Loading, and storing with pWriteAs unset, take the base class's path.
void CAliasList::Serialize(CArchive& ar)
{
    if (!ar.IsStoring() || !pWriteAs) {
        CQvRecordList::Serialize(ar);
        return;
    }
    // The header must match the base list's layout, since the base class reads it back. The
    // maximum is this list's own, while the count and the records come from pWriteAs.
    ar << std::int32_t(GetMaxCount()) << std::int32_t(0);
    ar.WriteCount(DWORD(pWriteAs->GetCount()));
    for (POSITION pos = pWriteAs->GetHeadPosition(); pos;)
        ar.WriteObject(pWriteAs->GetNextRecord(pos));
}

void CProgEntry::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeByte(pDX, &CProgEntry::m_byte, F_BYTE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeBool(pDX, &CProgEntry::m_bool, F_BOOL, 0, 0, FALSE);
    ExchangeInt(pDX, &CProgEntry::m_int, F_INT, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeLong(pDX, &CProgEntry::m_long, F_LONG, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CProgEntry::m_float, F_FLOAT, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeDouble(pDX, &CProgEntry::m_double, F_DOUBLE, 0, 0);
    ExchangeString(pDX, &CProgEntry::m_name, F_NAME, 0, 0, nullptr);
    ExchangeTime(pDX, &CProgEntry::m_time, F_TIME, 0, 0);
    ExchangeRecord(pDX, &CProgEntry::m_ref, F_REF, 0);
}

// The base run sets up first, so its lists come before these two.
void CProgRun::OnInitNew()
{
    CKjoringRecord::OnInitNew();
    AddSubList(&m_entries);
    AddSubList(&m_others);
}

BOOL CProgRun::GetFormatFlags(DWORD& rFlags)
{
    // With the default program version 622, a file of 623 is refused here, while 622 goes on to
    // the base check.
    if (GetFileVersion() > CQvAppInfo::Get().GetFormatVersion())
        return FALSE;
    return CKjoringRecord::GetFormatFlags(rFlags);
}

CQvRecord* CProgRun::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    if (pList == &m_entries || pList == &m_others)
        return new CProgEntry;
    // Lists of the framework's run still get their own record classes.
    return CKjoringRecord::CreateChildRecord(pList, nKindValue, nFieldId);
}

void COldRun::DoFieldExchange(CQvDataExchange* pDX)
{
    // The fields of the run up to field 13, without 31 and 32.
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    // Each field is registered here because the inherited exchange would bring in the two omitted
    // texts as well.
    ExchangeLong(pDX, &COldRun::m_nPageLayoutFlag, F_PAGELAYOUTFLAG, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &COldRun::m_fTopMargin, F_TOPMARGIN, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &COldRun::m_fBottomMargin, F_BOTTOMMARGIN, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &COldRun::m_fLeftMargin, F_LEFTMARGIN, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &COldRun::m_fRightMargin, F_RIGHTMARGIN, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &COldRun::m_fPenWidth1, F_PENWIDTH1, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &COldRun::m_fPenWidth2, F_PENWIDTH2, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeInt(pDX, &COldRun::m_nPagenoStart, F_PAGENOSTART, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeString(pDX, &COldRun::m_strPagenoPrefix, F_PAGENOPREFIX, 0, 0, nullptr);
    ExchangeString(pDX, &COldRun::m_strSignature, F_SIGNATURE, 0, 0, nullptr);
    ExchangeString(pDX, &COldRun::m_strDocumentHeading, F_DOCUMENTHEADING, 0, 0, nullptr);
    ExchangeString(pDX, &COldRun::m_strFooterText, F_FOOTERTEXT, 0, 0, nullptr);
    ExchangeString(pDX, &COldRun::m_strDocumentFirstPage, F_DOCUMENTFIRSTPAGE, 0, 0, nullptr);
    ExchangeString(pDX, &COldRun::m_strLastPageText, F_LASTPAGETEXT, 0, 0, nullptr);
}

void CProgDocument::Serialize(CArchive& ar)
{
    CQmtDocument::Serialize(ar);
    // Throws only after the whole document has gone to the archive, so a test meets a save that
    // fails late. Loading is unaffected.
    if (ar.IsStoring() && bFailWhileWriting)
        AfxThrowFileException(CFileException::diskFull, -1, ar.GetFile()->GetFilePath());
}

CProgDocument* CTestProgram::NewDocument()
{
    return static_cast<CProgDocument*>(docTemplate.OpenDocumentFile(nullptr));
}

CProgDocument* CTestProgram::Open(const std::string& path)
{
    return static_cast<CProgDocument*>(docTemplate.OpenDocumentFile(path.c_str()));
}

CProgDocument* CTestProgram::MakeSample(const std::string& name)
{
    CProgDocument* pDocument = NewDocument();
    auto* pFirst = new CProgEntry;
    auto* pSecond = new CProgEntry;
    pDocument->Entries().AddTail(pFirst);
    pDocument->Entries().AddTail(pSecond);
    FillEntry(pFirst, 1);
    FillEntry(pSecond, 2);
    // FillEntry leaves F_REF alone, so the link is set here, once both entries are in the list.
    pFirst->SetFieldRecord(pSecond, CProgEntry::F_REF);
    pDocument->SetComment("Prøve");
    pDocument->OnSaveDocument((dir / name).c_str());
    return pDocument;
}

// Seed 2 gives byte 2, bool 0, int -2, long 200000, float 3.0, double 0.2 and a name ending in 2.
// Seeds from 0 to 255 keep the byte equal to the seed.
void FillEntry(CProgEntry* pEntry, int nSeed)
{
    pEntry->SetFieldByte(BYTE(nSeed), CProgEntry::F_BYTE);
    pEntry->SetFieldBool(nSeed % 2, CProgEntry::F_BOOL);
    pEntry->SetFieldInt(-nSeed, CProgEntry::F_INT);
    pEntry->SetFieldLong(100000 * nSeed, CProgEntry::F_LONG);
    pEntry->SetFieldFloat(1.5f * float(nSeed), CProgEntry::F_FLOAT);
    pEntry->SetFieldDouble(0.1 * nSeed, CProgEntry::F_DOUBLE);
    CString name;
    name.Format("Bjelke æøå %d", nSeed);
    pEntry->SetFieldString(name, CProgEntry::F_NAME);
    pEntry->SetFieldTime(CTime(std::time_t(1000000000 + nSeed)), CProgEntry::F_TIME);
}
