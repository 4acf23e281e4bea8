/*
 * Sets up the steel application and sees to it that the needed profile tables are open.
 * AddDocTemplates installs the steel table template, through which later tables are created.
 * EnsureStandardTable, EnsureProfilesInTables and NewWeldedProfil look at the open tables first
 * and turn to files or the user only when those do not do. The path helpers find the files, and
 * TellOtherTables passes the showing or closing of one table on to the rest.
 */
#include "steel/app/QvStalWinApp.h"

#include "framework/app/QmtWinApp.h"
#include "framework/settings/QvIniFile.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/ClipboardFormat.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibBasisDoc.h"
#include "steel/app/QvProfilMDTemplate.h"
#include "steel/app/QvStalProfilDoc.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/StalProfilShape.h"
#include "steel/views/ProLibProfil3WaySplitter.h"
#include "steel/views/ProLibProfil_ListView.h"
#include "steel/views/QvStalProfilTreeCView.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CQvStalWinApp, CQvProLibWinApp)

// The steel programs' graphic colours (red, green, blue).
const std::array<COLORREF, CQvStalWinApp::kSteelColourCount> CQvStalWinApp::kSteelColours = {
    RGB(192, 192, 192), RGB(192, 192, 192), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(128, 128, 128),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(128, 128, 128),
    RGB(192, 192, 192), RGB(128, 0, 128),   RGB(128, 0, 128),   RGB(128, 0, 128),   RGB(128, 0, 128),
    RGB(128, 64, 0),    RGB(128, 64, 0),    RGB(0, 0, 255),     RGB(255, 0, 0),     RGB(255, 128, 128),
    RGB(255, 0, 0),     RGB(0, 0, 255),     RGB(128, 64, 0),    RGB(255, 0, 0),     RGB(255, 255, 128),
    RGB(255, 255, 128), RGB(255, 128, 0),   RGB(192, 192, 192), RGB(0, 0, 0),
};

namespace {

// The colours that the application's colour queries answer.
enum : int { colourGrid = 0, colourExceedance = 19, colourHighlight = 23, colourHelp = 24, colourResults = 25 };

// A file name of the string table in the folder; the string's leading
// separator (the original's "\\") is the folder's.
CString InFolder(const CString& strFolder, UINT nNameId)
{
    CString strName = AfxLoadString(nNameId);
    strName.TrimLeft("\\/");
    if (strFolder.IsEmpty())
        return strName;
    // Adds a separator only where the folder lacks one: "C:\Prog" and "\a.spr" give
    // "C:\Prog/a.spr", while "C:\Prog\" gives "C:\Prog\a.spr". An empty folder leaves the bare
    // name, which is relative to the current directory.
    return PathUtil::IsSeparator(strFolder[strFolder.GetLength() - 1]) ? strFolder + strName : strFolder + "/" + strName;
}

} // namespace

CQvStalWinApp::CQvStalWinApp(int nProgramType, int nNormId, int nFlags, BOOL bBeamModel)
    : CQvProLibWinApp(nProgramType, nNormId, nFlags, bBeamModel)
{
    m_nColourCount = kSteelColourCount;
    const auto& formats = CStalProfilShapes::ClipboardFormats();
    // Bounded by both arrays, so a format list of another length cannot write past m_tableFormats;
    // entries left over stay 0. Windows gives the same number for the same name in every running
    // program, which lets them exchange tables.
    for (std::size_t i = 0; i < formats.size() && i < m_tableFormats.size(); ++i)
        m_tableFormats[i] = RegisterClipboardFormat(formats[i]);
}

COLORREF CQvStalWinApp::GetColor(int nIndex)
{
    // Valid indexes are 0 to 28; 23 gives red, while -1 or 29 gives 0, which is black.
    return nIndex >= 0 && nIndex < kSteelColourCount ? kSteelColours[std::size_t(nIndex)] : 0;
}

COLORREF CQvStalWinApp::GetGridColour()
{
    // GetColor is virtual, so a derived class that overrides it also changes the value passed here
    // and in the four queries below.
    return GraphicColour(colourGrid, GetColor(colourGrid));
}

COLORREF CQvStalWinApp::GetExceedanceColour()
{
    return GraphicColour(colourExceedance, GetColor(colourExceedance));
}

COLORREF CQvStalWinApp::GetHighlightColour()
{
    return GraphicColour(colourHighlight, GetColor(colourHighlight));
}

COLORREF CQvStalWinApp::GetHelpWindowColour()
{
    return GraphicColour(colourHelp, GetColor(colourHelp));
}

COLORREF CQvStalWinApp::GetResultFieldColour()
{
    return GraphicColour(colourResults, GetColor(colourResults));
}

BOOL CQvStalWinApp::IsOwnProgramType(int nProgramType) const
{
    return nProgramType == CProLibProfilKjoringRec::kProgramType || CQvProLibWinApp::IsOwnProgramType(nProgramType);
}

void CQvStalWinApp::GetProfilDocName(CString& rText)
{
    rText = AfxLoadString(IDS_PROLIB_DOC_STEM);
}

void CQvStalWinApp::GetProfilFilterBase(CString& rText)
{
    rText = AfxLoadString(IDS_PROLIB_TYPE_NAME);
}

void CQvStalWinApp::GetProfilExtension(CString& rText)
{
    rText = CProLibProfilKjoringRec::kArchiveExtension;
}

BOOL CQvStalWinApp::AddDocTemplates()
{
    // The base's templates come first; if they fail, no steel template is set.
    if (!CQvProLibWinApp::AddDocTemplates())
        return FALSE;
    RegisterProfilViews();
    // The document class must derive from CQvProLibProfilDoc, because the template's
    // OpenNewDocumentFile refuses any other.
    SetProfilTemplate(std::make_unique<CQvProfilMDTemplate>(IDR_PROLIB_TABLE, RUNTIME_CLASS(CQvStalProfilDoc),
                                                            RUNTIME_CLASS(CProLibProfil3WaySplitter),
                                                            RUNTIME_CLASS(CQvStalProfilTreeCView)));
    return TRUE;
}

CString CQvStalWinApp::GetStandardTablePath() const
{
    return InFolder(GetModuleDirectory(), IDS_PROLIB_STANDARD_FILE);
}

CQvProLibProfilDoc* CQvStalWinApp::GetFirstSteelTable() const
{
    for (CQvProLibProfilDoc* pDocument : GetProfilDocs())
        if (dynamic_cast<CQvStalProfilDoc*>(pDocument))
            return pDocument;
    return nullptr;
}

BOOL CQvStalWinApp::EnsureStandardTable()
{
    const std::vector<CQvProLibProfilDoc*> tables = GetProfilDocs();
    CQvProLibProfilDoc* pFound = tables.empty() ? nullptr : tables.front();
    if (!pFound) {
        const CString path = GetStandardTablePath();
        // Reached only when no table is open at all; a missing file leaves pFound null.
        if (CQvIniFile::FileExistsIn(path, nullptr)) {
            pFound = dynamic_cast<CQvProLibProfilDoc*>(OpenProfilTable(path));
            ShowProfilDoc(pFound);
        }
    }
    // The cast of a null pointer is null, so a missing or failed standard table goes on to the
    // question, as does a table of another type.
    if (dynamic_cast<CQvStalProfilDoc*>(pFound))
        return TRUE;
    if (AfxMessageBox(IDS_PROLIB_NO_TABLE_QUESTION, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        OnOpenProfilTable();
        // The open command returns nothing here, so the open documents are searched to learn
        // whether the user picked a steel table. After a cancelled dialog the warning follows.
        if (GetFirstSteelTable())
            return TRUE;
    }
    AfxMessageBox(IDS_PROLIB_NO_TABLE_WARNING, MB_OK | MB_ICONWARNING);
    return FALSE;
}

BOOL CQvStalWinApp::CheckProfiles(CDocument* pDocument)
{
    if (pDocument) {
        auto* pModel = dynamic_cast<CQvProLibBasisDoc*>(pDocument);
        // A document that is not a profile-library model has no profiles to look for and passes.
        return !pModel || pModel->AreProfilesInOpenTables();
    }
    CQvMultiDocTemplate* pModels = GetModelTemplate();
    // Each model is checked by a call with that model, and the first failure ends the loop. With
    // no model template or no open model the answer is TRUE.
    for (CQvDocument* pModel : pModels ? pModels->GetDocuments() : std::vector<CQvDocument*>{})
        if (!CheckProfiles(pModel))
            return FALSE;
    return TRUE;
}

CString CQvStalWinApp::GetOwnTableFile() const
{
    CString path = const_cast<CQvStalWinApp*>(this)->GetRecentOwnTables().GetFirst();
    // A recent table that is already open was part of the check that failed, so opening it again
    // would add nothing; the file in the start folder is tried instead.
    if (path.IsEmpty() || !CQvIniFile::FileExistsIn(path, nullptr) || IsProfilFileOpen(path))
        path = InFolder(GetStartDirectory(), IDS_PROLIB_OWN_FILE);
    // Tested again because the path may now be the fallback, which can itself be missing or open.
    return CQvIniFile::FileExistsIn(path, nullptr) && !IsProfilFileOpen(path) ? path : CString();
}

BOOL CQvStalWinApp::EnsureProfilesInTables(CDocument* pDocument)
{
    // A check that opens a table must not check again meanwhile.
    if (m_bCheckInProgress)
        return TRUE;
    // Held until the function returns by whichever way. A nested call meanwhile answers TRUE
    // without looking at the profiles, so that answer is no proof that they were found.
    const CValueScope<BOOL> checking(m_bCheckInProgress, TRUE);
    if (CheckProfiles(pDocument))
        return TRUE;
    const CString path = GetOwnTableFile();
    if (!path.IsEmpty()) {
        ShowProfilDoc(OpenProfilTable(path));
        // Every attempt to open a table is followed by a new check, and the first that succeeds
        // skips the remaining questions.
        if (CheckProfiles(pDocument))
            return TRUE;
    }
    if (AfxMessageBox(IDS_PROLIB_PROFILES_QUESTION, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        OnOpenProfilTable();
        if (CheckProfiles(pDocument))
            return TRUE;
    }
    AfxMessageBox(IDS_PROLIB_PROFILES_WARNING, MB_OK | MB_ICONWARNING);
    return CheckProfiles(pDocument);
}

CProLibProfil* CQvStalWinApp::NewWeldedProfil()
{
    CQvProLibProfilDoc* pTable = nullptr;
    for (CQvProLibProfilDoc* pDocument : GetProfilDocs())
        if (pDocument->GetTableRoot() && pDocument->GetTableRoot()->IsWeldedTable()) {
            pTable = pDocument;
            break;
        }
    if (!pTable) {
        const CString path = GetOwnTableFile();
        // Tried only when no welded table is open; if the file does not open, pTable stays null
        // and a new table is made below.
        if (!path.IsEmpty())
            pTable = dynamic_cast<CQvProLibProfilDoc*>(OpenProfilTable(path));
    }
    // A null path makes the template create an untitled table instead of reading a file.
    if (!pTable && GetProfilTemplate())
        pTable = dynamic_cast<CQvProLibProfilDoc*>(GetProfilTemplate()->OpenDocumentFile(nullptr, TRUE));
    if (!pTable)
        return nullptr;
    ShowProfilDoc(pTable);
    return pTable->NewProfil();
}

void CQvStalWinApp::TellOtherTables(CDocument* pDocument, LPARAM lHint)
{
    // The null sender means that no view is left out. The table concerned goes along as the hint
    // object, so the views can tell which one it is.
    for (CQvProLibProfilDoc* pOther : GetProfilDocs())
        if (pOther != pDocument)
            pOther->UpdateAllViews(nullptr, lHint, pDocument);
}

BOOL CQvStalWinApp::ShowProfilDoc(CDocument* pDocument)
{
    const BOOL bShown = CQvProLibWinApp::ShowProfilDoc(pDocument);
    // Sent only when the base has shown the document, so the other tables do not react to a failed
    // attempt.
    if (bShown)
        TellOtherTables(pDocument, kHintTableShown);
    return bShown;
}

BOOL CQvStalWinApp::OnProfilDocClosing(CDocument* pDocument)
{
    const BOOL bTold = CQvProLibWinApp::OnProfilDocClosing(pDocument);
    if (bTold)
        TellOtherTables(pDocument, kHintTableClosing);
    return bTold;
}
