// The steel beam/column document: saving empties the undo lists only once
// the file is written; a saved run reads back to the same bytes; the
// sibling beam program's documents of format 615 convert into this
// program's beside the original, those of 616 are refused as the sibling's
// files; the open dialog offers this program's runs first; a damaged run
// is refused; a pasted geometry whose profile is in no open table brings
// the table question.
#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "platform/core/StringTable.h"
#include "programs/kelvra/example/VuraDeelkExample.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometryviews/ProfilGeomKBGrafView.h"
#include "steel/geometryviews/StalGeometriKBView.h"
#include "framework/records/QvFieldFlags.h"
#include "steel/tables/ProLibGeomQvRec.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"
#include "tests/support/CopyWithBytesAfterEnd.h"
#include "tests/support/FormSteps.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

std::vector<char> Bytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

class KelvraDocTest : public KelvraAppTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Choose('m', "St&ålbjelke");
        ASSERT_NE(Document(), nullptr);
    }
    CQvRecordList* List(int nListId) const { return Document()->GetSteelRun()->List(nListId); }
    // A new cross-section geometry of the run linked to the first profile of
    // the standard table.
    CStalGeomKBRec* AddTableGeometry()
    {
        auto* pList = dynamic_cast<CStaalGeomKBList*>(List(QVL_GEOMETRIES));
        if (!pList)
            return nullptr;
        pList->NewGeometry();
        CStalGeomKBInfo info;
        info.SetRecord(dynamic_cast<CStalGeomKBRec*>(pList->GetAt(pList->GetCount() - 1)));
        CProLibProfil* pProfil = m_app.GetProfilDocs().front()->GetTableRoot()->GetFirstProfilOfGroup(0);
        EXPECT_TRUE(pProfil && info.ApplyProfil(pProfil));
        return dynamic_cast<CStalGeomKBRec*>(pList->GetAt(pList->GetCount() - 1));
    }
    // The run saved, closed, opened and saved again: the same bytes but for
    // the time of the save in the header. The opened document stays.
    void ExpectSameBytesAfterReading()
    {
        const std::filesystem::path first = Dir() / "first.qvh";
        const std::filesystem::path second = Dir() / "second.qvh";
        ASSERT_TRUE(Document()->DoSave(first.c_str()));
        Document()->OnCloseDocument();
        CUiTest::ProcessEvents();

        auto* pDocument = dynamic_cast<CQvVuradeelkDoc*>(m_app.OpenDocumentFile(first.c_str()));
        ASSERT_NE(pDocument, nullptr) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
        EXPECT_EQ(pDocument->GetSteelRun()->GetProgramKind(), EProgramKind::steel);
        CUiTest::Sleep(1100);
        ASSERT_TRUE(pDocument->DoSave(second.c_str()));

        const std::vector<char> a = Bytes(first);
        const std::vector<char> b = Bytes(second);
        ASSERT_EQ(a.size(), b.size());
        std::vector<std::size_t> differing;
        for (std::size_t n = 0; n < a.size(); ++n)
            if (a[n] != b[n])
                differing.push_back(n);
        ASSERT_FALSE(differing.empty()) << "the time of the save";
        EXPECT_LT(differing.back() - differing.front(), 8U) << "only the time of the save differs";
        EXPECT_LT(differing.back(), 128U) << "in the header";
    }
    // A run of the sibling beam program of the format given, in a folder
    // whose name ends in the sibling's extension: an empty run written in
    // that format, its header then naming the sibling program.
    std::filesystem::path WriteSiblingRun(int nVersion)
    {
        const std::filesystem::path folder = Dir() / "gamle.qvb";
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / "BEAM.QVB";
        CQvVuradeelkDoc* pDocument = Document();
        pDocument->SetFileVersion(nVersion);
        EXPECT_TRUE(pDocument->OnSaveDocument(path.c_str()));
        pDocument->OnCloseDocument();
        CUiTest::ProcessEvents();
        // The header: the number, the marker (a length byte and its
        // characters), then the program type.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(4);
        const int nMarker = file.get();
        const std::int32_t nType = kDunmarProgramType;
        file.seekp(5 + nMarker);
        file.write(reinterpret_cast<const char*>(&nType), sizeof nType);
        return path;
    }
};

// The undo and redo lists are emptied by a save that wrote the file, not by
// one that failed.
TEST_F(KelvraDocTest, ASaveEmptiesTheUndoListsOnlyWhenItSucceeds)
{
    Choose('r', "&Nytt lasttilfelle");
    CQvUndoList* pUndo = Document()->GetUndoList();
    ASSERT_EQ(pUndo->GetUndoCount(), 1);
    EXPECT_FALSE(Document()->OnSaveDocument((Dir() / "mangler" / "run.qvh").c_str()));
    EXPECT_EQ(pUndo->GetUndoCount(), 1);
    m_boxes.ClearRecords();
    EXPECT_TRUE(Document()->DoSave((Dir() / "run.qvh").c_str()));
    EXPECT_EQ(pUndo->GetUndoCount(), 0);
    EXPECT_EQ(pUndo->GetRedoCount(), 0);
}

// What is saved reads back and saves to the same bytes, but for the time
// of the save in the header: a run of input alone, and a calculated run
// with combinations and the results of the statics and the member checks.
TEST_F(KelvraDocTest, ASavedRunReadsBackToTheSameBytes)
{
    ASSERT_NE(AddTableGeometry(), nullptr);
    Choose('r', "&Nytt lasttilfelle");
    ExpectSameBytesAfterReading();
}

TEST_F(KelvraDocTest, ACalculatedRunReadsBackToTheSameBytes)
{
    ASSERT_TRUE(CVuraDeelkExample::Make(*Document()));
    ASSERT_GT(List(QVL_COMBINATIONS)->GetCount(), 2);
    ExpectSameBytesAfterReading();
    EXPECT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U);
}

// The sibling program's runs of formats before 616 are read as this
// program's; once read, the run takes this program's type and a name with
// its extension beside the original (the folder keeps its name), the first
// save asks before it replaces a file of that name, and the original stays
// as it was. (The records read the sibling's layout themselves; here the
// document is given the header and the path as a load gives them.)
TEST_F(KelvraDocTest, ASiblingRunOf615ConvertsBesideTheOriginal)
{
    const std::filesystem::path original = WriteSiblingRun(615);
    const std::vector<char> before = Bytes(original);
    const std::filesystem::path converted = original.parent_path() / "BEAM.qvh";
    {
        std::ofstream existing(converted);
        existing << "annen fil";
    }
    Choose('m', "St&ålbjelke");
    CQvVuradeelkDoc* pDocument = Document();
    ASSERT_NE(pDocument, nullptr);
    pDocument->SetProgramType(kDunmarProgramType);
    for (const int nVersion : {614, 615, 616, 622}) {
        pDocument->SetFileVersion(nVersion);
        EXPECT_EQ(pDocument->CanOpenProgramFile(), nVersion < 616) << nVersion;
        EXPECT_EQ(pDocument->GetProgramMatch(), CQvDocument::matchSibling);
    }
    pDocument->SetFileVersion(615);
    pDocument->SetPathName(original.c_str());
    EXPECT_EQ(std::filesystem::path(pDocument->GetPathName().c_str()), converted);
    EXPECT_EQ(pDocument->GetProgramType(), CQvVuradeelkApp::kProgramType);
    EXPECT_EQ(pDocument->GetProgramMatch(), CQvDocument::matchOwn);

    m_boxes.Script({IDNO});
    EXPECT_FALSE(pDocument->DoFileSave());
    ASSERT_EQ(m_boxes.GetCount(), 1);
    EXPECT_NE(Shown().front().find("BEAM.qvh"), std::string::npos) << Shown().front();
    EXPECT_EQ(Bytes(converted), (std::vector<char>{'a', 'n', 'n', 'e', 'n', ' ', 'f', 'i', 'l'}));

    m_boxes.Script({IDYES});
    EXPECT_TRUE(pDocument->DoFileSave());
    EXPECT_EQ(m_boxes.GetCount(), 2);
    EXPECT_EQ(Bytes(original), before) << "the sibling's file is not written";
    EXPECT_GT(Bytes(converted).size(), 100U);
    EXPECT_TRUE(pDocument->DoFileSave());
    EXPECT_EQ(m_boxes.GetCount(), 2) << "a later save asks no more";

    // Any other final extension keeps the name and gains this program's.
    pDocument->SetProgramType(kDunmarProgramType);
    pDocument->SetPathName((Dir() / "gamle.qvb" / "BEAM.dat").c_str());
    EXPECT_EQ(std::filesystem::path(pDocument->GetPathName().c_str()), Dir() / "gamle.qvb" / "BEAM.dat.qvh");
}

// The sibling's runs of 616 and later, the current 622 among them.
TEST_F(KelvraDocTest, ASiblingRunOf616OrLaterIsRefused)
{
    for (const int nVersion : {616, 622}) {
        SCOPED_TRACE(nVersion);
        if (!Document())
            Choose('m', "St&ålbjelke");
        const std::filesystem::path original = WriteSiblingRun(nVersion);
        m_boxes.ClearRecords();
        EXPECT_EQ(m_app.OpenDocumentFile(original.c_str()), nullptr);
        EXPECT_GE(m_boxes.GetCount(), 1) << "the failed open is told";
        EXPECT_EQ(m_app.GetMainTemplate()->GetDocuments().size(), 0U);
    }
}

// "Åpne..." offers this program's runs first, then the family's documents,
// then all files. A run of the sibling program that this one does not
// convert, chosen there, is told as that program's file, not as a fault
// of the file.
TEST_F(KelvraDocTest, OpenOffersOwnRunsFirstAndTellsWhoseTheSiblingsRunIs)
{
    const std::filesystem::path sibling = WriteSiblingRun(CQvVuradeelkApp::kFormatVersion);
    m_boxes.ClearRecords();
    std::vector<std::vector<CString>> offered;
    m_dialogs.Script([&offered, &sibling](CDialog& dialog) {
        if (auto* pFiles = dynamic_cast<CFileDialog*>(&dialog))
            for (const CFileFilter& filter : pFiles->GetFilters())
                offered.push_back(filter.patterns);
        return formsteps::ChooseFile(dialog, sibling.string());
    });
    Choose('f', "&Åpne...\tCtrl+O");
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
    EXPECT_EQ(offered, (std::vector<std::vector<CString>>{{"*.qvh"}, {"*.qv?"}, {"*.*"}}));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Denne filen er generert av Zedavereda, og kan bare åpnes der."});
    EXPECT_EQ(m_app.GetMainTemplate()->GetDocuments().size(), 0U);
}

// A damaged run is refused as a file of an invalid format, and no document
// is left: a run whose settings, printout and material are gone, and a
// whole run with 5000 bytes after its end. The whole run still opens.
TEST_F(KelvraDocTest, ADamagedRunIsRefusedAndTheWholeOneOpens)
{
    const std::filesystem::path whole = Dir() / "whole.qvh";
    ASSERT_TRUE(Document()->DoSave(whole.c_str()));
    for (const int nListId : {QVL_CALCSETTINGS, QVL_PRINTSETTINGS, QVL_MATERIALS})
        List(nListId)->RemoveAll();
    const std::filesystem::path empty = Dir() / "empty.qvh";
    ASSERT_TRUE(Document()->OnSaveDocument(empty.c_str()));
    Document()->SetModifiedFlag(FALSE);
    Document()->OnCloseDocument();
    CUiTest::ProcessEvents();
    for (const std::filesystem::path& damaged : {empty, CopyWithBytesAfterEnd(whole, 5000)}) {
        SCOPED_TRACE(damaged.filename());
        m_boxes.ClearRecords();
        EXPECT_EQ(m_app.OpenDocumentFile(damaged.c_str()), nullptr);
        EXPECT_EQ(Shown(), std::vector<std::string>{Text(IDS_ARCHIVE_ERROR) + "\n" + Text(IDS_ARCHIVE_CAUSE_BAD_INDEX)});
        EXPECT_EQ(m_app.GetMainTemplate()->GetDocuments().size(), 0U);
    }
    EXPECT_NE(m_app.OpenDocumentFile(whole.c_str()), nullptr);
}

// A geometry pasted with a profile that no open table holds brings the
// question whether to look for another table, then the warning.
TEST_F(KelvraDocTest, APastedProfileInNoOpenTableBringsTheTableQuestion)
{
    CStalGeomKBRec* pGeometry = AddTableGeometry();
    ASSERT_NE(pGeometry, nullptr);
    CProLibProfil* pCopy = pGeometry->GetProfil();
    ASSERT_NE(pCopy, nullptr);
    pCopy->SetFieldString("IPE 999", CProLibProfil::fldName);
    ASSERT_TRUE(Tree()->SelectSourceItem(pGeometry, 0));
    Tree()->OnEditCopy();
    // Another name, so that the pasted geometry's name is free.
    pGeometry->SetFieldString("Drager", CTGeomQvRec::fldName);
    m_boxes.ClearRecords();
    m_boxes.Script({IDNO});
    const int nGeometries = List(QVL_GEOMETRIES)->GetCount();
    Tree()->OnEditPaste();
    EXPECT_EQ(List(QVL_GEOMETRIES)->GetCount(), nGeometries + 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{Text(IDS_PROLIB_PROFILES_QUESTION), Text(IDS_PROLIB_PROFILES_WARNING)}));
}

// A geometry's node shows the geometry form above the profile's graphic,
// which turns with the geometry's rotation.
TEST_F(KelvraDocTest, TheGeometryFormShowsTheTurnedProfile)
{
    CStalGeomKBRec* pGeometry = AddTableGeometry();
    ASSERT_NE(pGeometry, nullptr);
    ASSERT_TRUE(Tree()->SelectSourceItem(pGeometry, 0));
    CUiTest::ProcessEvents();
    ASSERT_NE(Frame()->GetAlfaView(), nullptr);
    EXPECT_TRUE(Frame()->GetAlfaView()->IsKindOf(RUNTIME_CLASS(CStalGeometriKBView)));
    CWnd* pGraphic = Frame()->GetGraphicView();
    ASSERT_NE(pGraphic, nullptr);
    EXPECT_TRUE(pGraphic->IsKindOf(RUNTIME_CLASS(CProfilGeomKBGrafView)));
    EXPECT_TRUE(CUiTest::PaintsDuring(pGraphic, [pGeometry] {
        pGeometry->PutFieldInt(1, QVP_VALIDATEAFTER, nullptr, CProLibGeomQvRec::fldOrientation);
    }));
    CUiTest::ProcessEvents();
    std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
    EXPECT_TRUE(
        CUiTest::SaveScreenshot(m_app.m_pMainWnd, (std::string(QV_TEST_OUTPUT_DIR) + "/kelvra_geometry.png").c_str()));
}

// While the steel results are valid the tree shows "Utnyttelser" with the
// combinations' checks (the combinations ticked); without them the branch
// goes.
TEST_F(KelvraDocTest, UtilisationFollowsTheSteelResults)
{
    Choose('r', "Ny &kombinasjon");
    CQvRecordList* pCombinations = List(QVL_COMBINATIONS);
    ASSERT_EQ(pCombinations->GetCount(), 1);
    pCombinations->GetAt(0)->SetFieldInt(QV_COMB_ULTIMATE, CKombQvRec::fldType);
    pCombinations->GetAt(0)->SetFieldString("ULS", CKombQvRec::fldName);
    const auto has = [this](const std::string& text) {
        const std::vector<std::string> texts = TreeTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    Document()->SetCalcStatus(CQmtDocument::kStaticsResults);
    EXPECT_TRUE(has("  Statikkresultater"));
    EXPECT_FALSE(has("  Utnyttelser"));

    Document()->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
    const std::vector<std::string> texts = TreeTexts();
    const auto at = std::find(texts.begin(), texts.end(), "  Utnyttelser");
    ASSERT_NE(at, texts.end()) << ::testing::PrintToString(texts);
    ASSERT_GE(texts.end() - at, 3);
    EXPECT_EQ(*(at + 1), "    Enkeltkombinasjoner");
    EXPECT_EQ(*(at + 2), "      ULS");
    EXPECT_NE(Document()->GetUtilisationView(), nullptr);

    Document()->SetCalcStatus(0);
    EXPECT_FALSE(has("  Utnyttelser"));
    EXPECT_EQ(Document()->GetUtilisationView(), nullptr);
}
