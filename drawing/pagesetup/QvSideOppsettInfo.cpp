#include "drawing/pagesetup/QvSideOppsettInfo.h"

#include "framework/document/QmtDocument.h"
#include "framework/project/QmtProject.h"
#include "framework/run/BlankeRecord.h"
#include "framework/run/KjoringRecord.h"
#include "framework/run/SkriftRecord.h"
#include "framework/settings/ProjectIniFile.h"
#include "framework/undo/QvUndoList.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/File.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNCREATE(CQvSideOppsettInfo, CQvPropertyInfo)

namespace {

bool IsBlankLineCount(long long nCount)
{
    return nCount >= 0 && nCount <= CQvSideOppsettInfo::kMaxBlankLines;
}

// The fields the working copy shares with the run record.
using Info = CQvSideOppsettInfo;
using Run = CKjoringRecord;
constexpr std::pair<float Info::*, float Run::*> kRunFloats[] = {
    {&Info::m_fTopMargin, &Run::m_fTopMargin},   {&Info::m_fBottomMargin, &Run::m_fBottomMargin},
    {&Info::m_fLeftMargin, &Run::m_fLeftMargin}, {&Info::m_fRightMargin, &Run::m_fRightMargin},
    {&Info::m_fPenWidth1, &Run::m_fPenWidth1},
};
constexpr std::pair<CString Info::*, CString Run::*> kRunTexts[] = {
    {&Info::m_strPageNumberPrefix, &Run::m_strPagenoPrefix},
    {&Info::m_strDocumentFirstPage, &Run::m_strDocumentFirstPage},
    {&Info::m_strProjectFirstPage, &Run::m_strProjectFirstPage},
    {&Info::m_strSignature, &Run::m_strSignature},
    {&Info::m_strLastPageText, &Run::m_strLastPageText},
    {&Info::m_strProjectHeading, &Run::m_strProjectHeading},
    {&Info::m_strDocumentHeading, &Run::m_strDocumentHeading},
    {&Info::m_strFooterText, &Run::m_strFooterText},
};

} // namespace

CQvSideOppsettInfo::CQvSideOppsettInfo() = default;
CQvSideOppsettInfo::~CQvSideOppsettInfo() = default;

CKjoringRecord* CQvSideOppsettInfo::Run() const
{
    CQmtDocument* pDocument = GetDocument();
    return pDocument ? dynamic_cast<CKjoringRecord*>(pDocument->GetRootRecord()) : nullptr;
}

void CQvSideOppsettInfo::SetOption(DWORD dwBits, BOOL bSet)
{
    if (bSet)
        m_dwOptions |= dwBits;
    else
        m_dwOptions &= ~dwBits;
}

int CQvSideOppsettInfo::HasOption(DWORD dwBits) const
{
    return (m_dwOptions & dwBits) ? 1 : 0;
}

QvFontEntry* CQvSideOppsettInfo::GetFontEntry(int n) const
{
    return n >= 0 && n < int(m_fonts.size()) ? m_fonts[std::size_t(n)].get() : nullptr;
}

void CQvSideOppsettInfo::AddFontEntry(const QvFontEntry& entry)
{
    m_fonts.push_back(std::make_unique<QvFontEntry>(entry));
}

void CQvSideOppsettInfo::AddBlankLineCount(int nCount)
{
    m_blankLines.push_back(WORD(std::clamp(nCount, 0, kMaxBlankLines)));
}

int CQvSideOppsettInfo::GetBlankLineCount(int n) const
{
    return n >= 0 && n < int(m_blankLines.size()) ? m_blankLines[std::size_t(n)] : 0;
}

BOOL CQvSideOppsettInfo::SetBlankLineCount(int n, int nCount)
{
    if (n < 0 || n >= int(m_blankLines.size()) || !IsBlankLineCount(nCount))
        return FALSE;
    m_blankLines[std::size_t(n)] = WORD(nCount);
    return TRUE;
}

int CQvSideOppsettInfo::Load()
{
    CKjoringRecord* pRun = Run();
    if (!pRun)
        return 0;
    for (const auto& [pInfo, pField] : kRunFloats)
        this->*pInfo = pRun->*pField;
    for (const auto& [pInfo, pField] : kRunTexts)
        this->*pInfo = pRun->*pField;
    m_nFirstPage = pRun->m_nPagenoStart;
    m_dwOptions = DWORD(pRun->m_nPageLayoutFlag);

    m_fonts.clear();
    CQvRecordList& fonts = pRun->GetFontList();
    for (POSITION pos = fonts.GetHeadPosition(); pos;) {
        auto* pFont = dynamic_cast<CSkriftRecord*>(fonts.GetNextRecord(pos));
        if (!pFont)
            continue;
        QvFontEntry entry;
        pFont->GetLogFont(entry.font, entry.nSize, entry.nColour);
        AddFontEntry(entry);
    }
    m_blankLines.clear();
    CQvRecordList& forms = pRun->GetFormList();
    for (POSITION pos = forms.GetHeadPosition(); pos;)
        if (auto* pForm = dynamic_cast<CBlankeRecord*>(forms.GetNextRecord(pos)))
            AddBlankLineCount(pForm->m_nBlankLines);
    return 1;
}

int CQvSideOppsettInfo::Apply()
{
    CKjoringRecord* pRun = Run();
    if (!pRun)
        return 0;
    // Stored directly: the page set-up is no undoable action.
    for (const auto& [pInfo, pField] : kRunFloats)
        pRun->*pField = this->*pInfo;
    for (const auto& [pInfo, pField] : kRunTexts)
        pRun->*pField = this->*pInfo;
    pRun->m_nPagenoStart = m_nFirstPage;
    pRun->m_nPageLayoutFlag = LONG(m_dwOptions);

    CQvRecordList& fonts = pRun->GetFontList();
    std::size_t i = 0;
    for (POSITION pos = fonts.GetHeadPosition(); pos && i < m_fonts.size();) {
        if (auto* pFont = dynamic_cast<CSkriftRecord*>(fonts.GetNextRecord(pos))) {
            pFont->SetLogFont(m_fonts[i]->font, m_fonts[i]->nSize, m_fonts[i]->nColour);
            ++i;
        }
    }
    m_fonts.clear();
    CQvRecordList& forms = pRun->GetFormList();
    i = 0;
    for (POSITION pos = forms.GetHeadPosition(); pos && i < m_blankLines.size();) {
        if (auto* pForm = dynamic_cast<CBlankeRecord*>(forms.GetNextRecord(pos))) {
            pForm->m_nBlankLines = m_blankLines[i];
            ++i;
        }
    }
    m_blankLines.clear();

    CQmtDocument* pDocument = GetDocument();
    pDocument->SetModifiedFlag(TRUE);
    // An undo of an earlier action must not take the document back to
    // "not modified": the change above is in no action.
    if (CQvUndoList* pUndo = pDocument->GetUndoList())
        pUndo->OnDocumentSaved();
    return 1;
}

int CQvSideOppsettInfo::LoadFromProjectSettings(CProjectIniFile& settings)
{
    m_fTopMargin = float(settings.GetTopMargin());
    m_fBottomMargin = float(settings.GetBottomMargin());
    m_fLeftMargin = float(settings.GetLeftMargin());
    m_fRightMargin = float(settings.GetRightMargin());
    m_fPenWidth1 = float(settings.GetPenWidth1());
    m_nFirstPage = settings.GetPagenoStart();
    settings.GetPagenoPrefix(m_strPageNumberPrefix);
    m_dwOptions = DWORD(settings.GetFlag());
    settings.GetFirstPageText(m_strProjectFirstPage);
    settings.GetInitials(m_strSignature);
    settings.GetLastPageText(m_strLastPageText);
    settings.GetHeaderText(m_strProjectHeading);
    settings.GetFooterText(m_strFooterText);
    // The settings fill the entries the working copy has.
    const int nFonts = std::min(settings.GetFontCount(), GetFontEntryCount());
    for (int n = 0; n < nFonts; ++n) {
        QvFontEntry& entry = *m_fonts[std::size_t(n)];
        settings.GetFont(n, entry.font, entry.nSize, entry.nColour);
    }
    // A count no page could hold is refused: the entry keeps its value.
    const int nBlanks = std::min(settings.GetBlankLinesCount(), GetBlankLineTypes());
    for (int n = 0; n < nBlanks; ++n)
        SetBlankLineCount(n, settings.GetBlankLines(n));
    return 1;
}

int CQvSideOppsettInfo::SaveToProjectSettings(CProjectIniFile& settings)
{
    BOOL ok = settings.SetTopMargin(m_fTopMargin);
    ok &= settings.SetBottomMargin(m_fBottomMargin);
    ok &= settings.SetLeftMargin(m_fLeftMargin);
    ok &= settings.SetRightMargin(m_fRightMargin);
    ok &= settings.SetPenWidth1(m_fPenWidth1);
    ok &= settings.SetPagenoStart(m_nFirstPage);
    ok &= settings.SetPagenoPrefix(m_strPageNumberPrefix);
    ok &= settings.SetFlag(int(m_dwOptions));
    ok &= settings.SetFirstPageText(m_strProjectFirstPage);
    ok &= settings.SetInitials(m_strSignature);
    ok &= settings.SetLastPageText(m_strLastPageText);
    ok &= settings.SetHeaderText(m_strProjectHeading);
    ok &= settings.SetFooterText(m_strFooterText);
    for (int n = 0; n < GetFontEntryCount(); ++n)
        ok &= settings.SetFont(n, m_fonts[std::size_t(n)]->font, m_fonts[std::size_t(n)]->nSize,
                               m_fonts[std::size_t(n)]->nColour);
    for (int n = 0; n < GetBlankLineTypes(); ++n)
        ok &= settings.SetBlankLines(n, m_blankLines[std::size_t(n)]);
    return ok ? 1 : 0;
}

BOOL CQvSideOppsettInfo::LoadStandard()
{
    CProjectIniFile settings;
    settings.SetRegistryFlag(TRUE);
    return LoadFromProjectSettings(settings);
}

BOOL CQvSideOppsettInfo::SaveStandard()
{
    CProjectIniFile settings;
    settings.SetRegistryFlag(TRUE);
    return SaveToProjectSettings(settings) && settings.Flush();
}

BOOL CQvSideOppsettInfo::LoadTemplate(const char* pszPath)
{
    // A file that cannot be read loads nothing, not the defaults.
    CFile probe;
    if (!pszPath || !*pszPath || !probe.Open(pszPath, CFile::modeRead)) {
        ShowFormattedMessage(IDS_CANNOT_OPEN_FILE, 0, pszPath ? pszPath : "");
        return FALSE;
    }
    probe.Close();
    CQmtProject project(pszPath);
    return project.GetSettingsFile() && LoadFromProjectSettings(*project.GetSettingsFile());
}

BOOL CQvSideOppsettInfo::SaveTemplate(const char* pszPath)
{
    CQmtProject project(pszPath);
    CProjectIniFile* pSettings = project.GetSettingsFile();
    if (!pSettings || !project.InitSettingsFile() || !SaveToProjectSettings(*pSettings) || !pSettings->Flush()) {
        ShowFormattedMessage(IDS_CANNOT_OPEN_FILE, 0, pszPath ? pszPath : "");
        return FALSE;
    }
    return TRUE;
}
