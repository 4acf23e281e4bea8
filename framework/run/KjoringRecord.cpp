/*
 * Moves the print settings of a document's root record between the project settings, the members
 * and the file. LoadDefaultsFromIni fills the members and both lists for a new run. For a file,
 * DoFieldExchange binds the members to their field ids, CreateChildRecord supplies the right class
 * of record for each list, and OnLoaded completes the links and the tree. GetFormatFlags and
 * IsFieldInFile work as a pair to admit older files.
 */
#include "framework/run/KjoringRecord.h"

#include "framework/app/QvAppInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/run/BlankeRecord.h"
#include "framework/run/SkriftRecord.h"
#include "framework/settings/ProjectIniFile.h"
#include "framework/util/FrameworkUtil.h"

#include <algorithm>

IMPLEMENT_SERIAL(CKjoringRecord, CQvRecord, VERSIONABLE_SCHEMA | 510)

CKjoringRecord::CKjoringRecord() = default;

CKjoringRecord::~CKjoringRecord()
{
    // Another run may be the root by now, and its reference must stay. Without the release the
    // document would keep pointing to a destroyed record.
    CQmtDocument* pDocument = GetDocument();
    if (pDocument && pDocument->GetRootRecord() == this)
        pDocument->ReleaseRootRecord();
}

void CKjoringRecord::OnInitNew()
{
    CQvRecord::OnInitNew();
    m_fontList.SetDeletedByOwner(FALSE);
    m_formList.SetDeletedByOwner(FALSE);
    AddSubList(&m_fontList);
    AddSubList(&m_formList);
}

BOOL CKjoringRecord::GetFormatFlags(DWORD& rFlags)
{
    if (!CQvRecord::GetFormatFlags(rFlags))
        return FALSE;
    // A file of version 604 gets the flag, and IsFieldInFile then answers no for fields 31 and 32;
    // from 605 on the flags stay as the base class set them.
    if (GetFileVersion() < kProjectTextsVersion)
        rFlags |= QVFF_OPTIONALFIELDS;
    return TRUE;
}

BOOL CKjoringRecord::IsFieldInFile(int nFieldId)
{
    if (nFieldId == F_PROJECTHEADING || nFieldId == F_PROJECTFIRSTPAGE)
        return GetFileVersion() >= kProjectTextsVersion;
    return TRUE;
}

void CKjoringRecord::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    ExchangeLong(pDX, &CKjoringRecord::m_nPageLayoutFlag, F_PAGELAYOUTFLAG, 0, 0, nullptr, 0, 0, 0, 0, 0);
    float CKjoringRecord::*const floats[] = {&CKjoringRecord::m_fTopMargin,  &CKjoringRecord::m_fBottomMargin,
                                            &CKjoringRecord::m_fLeftMargin, &CKjoringRecord::m_fRightMargin,
                                            &CKjoringRecord::m_fPenWidth1,  &CKjoringRecord::m_fPenWidth2};
    // The array follows the order of the ids: index 0 is field 1 and index 5 is field 6, so a
    // change to one must be matched in the other.
    for (int i = 0; i < 6; ++i)
        ExchangeFloat(pDX, floats[i], F_TOPMARGIN + i, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeInt(pDX, &CKjoringRecord::m_nPagenoStart, F_PAGENOSTART, 0, 0, nullptr, 0, 0, 0, 0, 0);
    // Each text carries its own id, because the ids jump from 13 to 31 and cannot be counted up
    // like those of the floats.
    const std::pair<int, CString CKjoringRecord::*> texts[] = {
        {F_PAGENOPREFIX, &CKjoringRecord::m_strPagenoPrefix},
        {F_SIGNATURE, &CKjoringRecord::m_strSignature},
        {F_DOCUMENTHEADING, &CKjoringRecord::m_strDocumentHeading},
        {F_FOOTERTEXT, &CKjoringRecord::m_strFooterText},
        {F_DOCUMENTFIRSTPAGE, &CKjoringRecord::m_strDocumentFirstPage},
        {F_LASTPAGETEXT, &CKjoringRecord::m_strLastPageText},
        {F_PROJECTHEADING, &CKjoringRecord::m_strProjectHeading},
        {F_PROJECTFIRSTPAGE, &CKjoringRecord::m_strProjectFirstPage},
    };
    for (const auto& [nId, pMember] : texts)
        ExchangeString(pDX, pMember, nId, 0, 0, nullptr);
}

CQvRecord* CKjoringRecord::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // The list alone decides the class; the kind value and the field id are not used. A derived
    // run with further lists gets nullptr for them from here.
    if (pList == &m_fontList)
        return new CSkriftRecord;
    if (pList == &m_formList)
        return new CBlankeRecord;
    return nullptr;
}

void CKjoringRecord::OnLoaded(const char* pszPathName)
{
    ResolveAllPointers();
    AttachTree();
}

void CKjoringRecord::DetachRun()
{
    Detach();
}

void CKjoringRecord::GetVersionText(CString& rText)
{
    rText = CQvAppInfo::Get().GetNormDescription();
}

// Font and form records are appended and the lists are not emptied first, so a second call would
// add another set behind the first.
void CKjoringRecord::LoadDefaultsFromIni()
{
    CProjectIniFile project;

    m_nPageLayoutFlag = project.GetFlag();
    m_fTopMargin = float(project.GetTopMargin());
    m_fBottomMargin = float(project.GetBottomMargin());
    m_fLeftMargin = float(project.GetLeftMargin());
    m_fRightMargin = float(project.GetRightMargin());
    // The project settings hold one pen width for both.
    m_fPenWidth1 = float(project.GetPenWidth1());
    m_fPenWidth2 = m_fPenWidth1;
    m_nPagenoStart = project.GetPagenoStart();
    project.GetPagenoPrefix(m_strPagenoPrefix);
    m_strSignature = CQvAppInfo::Get().GetUserInitials();
    if (m_strSignature.IsEmpty())
        project.GetInitials(m_strSignature);
    m_strDocumentHeading.Empty();
    project.GetFooterText(m_strFooterText);
    m_strDocumentFirstPage.Empty();
    project.GetLastPageText(m_strLastPageText);
    project.GetHeaderText(m_strProjectHeading);
    project.GetFirstPageText(m_strProjectFirstPage);

    // Counts from the settings are bounded by the tables of defaults; every
    // run gets at least the seven text types of the printout.
    constexpr int kMinimumTypes = 7;
    // With a count of 3, fonts 0 to 2 come from the settings and 3 to 6 from the defaults. A
    // negative count becomes 0, which leaves seven defaults.
    const int nFonts = std::clamp(project.GetFontCount(), 0, CProjectIniFile::kFontTypes);
    for (int i = 0; i < std::max(nFonts, kMinimumTypes); ++i) {
        LOGFONT font;
        int nSize = 0;
        LONG nColour = 0;
        // A size that is still 0 after these branches is raised to 1 by the limits in SetLogFont.
        if (i < nFonts)
            project.GetFont(i, font, nSize, nColour);
        else if (!CProjectIniFile::GetDefaultFont(i, font, nSize, nColour))
            InitDefaultLogFont(font);
        auto* pFont = new CSkriftRecord;
        m_fontList.AddTail(pFont);
        pFont->SetLogFont(font, nSize, nColour);
    }
    const int nForms = std::clamp(project.GetBlankLinesCount(), 0, CProjectIniFile::kBlankLineTypes);
    for (int i = 0; i < std::max(nForms, kMinimumTypes); ++i) {
        auto* pForm = new CBlankeRecord;
        m_formList.AddTail(pForm);
        pForm->SetFieldInt(i < nForms ? project.GetBlankLines(i) : CProjectIniFile::GetDefaultBlankLines(i),
                           CBlankeRecord::F_BLANKLINES);
    }
}
