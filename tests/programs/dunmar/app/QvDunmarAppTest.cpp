// The start of the steel beam program: its type, extension, format and
// settings key, its name in the main window and the about item, the
// command of a new steel run disabled; a start-up step that fails named to
// the user. A new run through File New; a saved run reads back to the
// same bytes and stays the program's own document (never converted); a
// damaged run is refused.
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/AppProfile.h"
#include "platform/core/StringTable.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiTest.h"
#include "programs/kelvra/frame/MainFrame.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/programs/kelvra/FloatingBarSteps.h"
#include "tests/support/CopyWithBytesAfterEnd.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

const CResourceModule& QvDunmarResources();

namespace {

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<char> Bytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

TEST_F(DunmarAppTest, TheProgramsTypeExtensionAndFormat)
{
    EXPECT_EQ(m_app.GetProgramType(), kDunmarProgramType);
    // The program object it started with is Dunmar's: the vertical plane
    // by its own solution and its envelopes, its steel limit states counted
    // as serviceability ones.
    const CBeamProgram& program = m_app.GetBeamProgram();
    EXPECT_TRUE(program.HasVerticalLayouts() && program.GetPlaneCount() == 1);
    EXPECT_EQ(program.GetSolver(), CBeamProgram::solverPlanar);
    EXPECT_EQ(program.GetEnvelopeRule(), CBeamProgram::ruleGroups);
    for (const int nState : {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY, QV_COMB_FIRE, QV_COMB_STEEL, QV_COMB_STEELDISPL})
        EXPECT_EQ(program.IsServiceability(nState), nState != QV_COMB_ULTIMATE && nState != QV_COMB_FIRE) << nState;
    CString extension;
    m_app.GetFileExtension(extension, TRUE);
    EXPECT_EQ(extension, ".qvb");
    EXPECT_EQ(m_app.GetFormatVersion(), 622);
    EXPECT_TRUE(m_app.IsOwnProgramType(kDunmarProgramType));
    EXPECT_TRUE(m_app.IsOwnProgramType(71)) << "the profile tables";
    EXPECT_FALSE(m_app.IsOwnProgramType(17)) << "Kelvra's documents are Kelvra's";
}

// The program's texts lie over the beam/column program's on purpose; the
// tables below them give every id one text, so that no message shows
// another's words.
TEST_F(DunmarAppTest, NoTwoTablesBelowTheProgramsGiveAnIdTwoTexts)
{
    std::map<UINT, std::string> texts;
    std::vector<std::string> clashes;
    for (const CResourceModule* pModule : CStringTable::GetModules()) {
        if (pModule == &QvDunmarResources())
            continue;
        for (std::size_t n = 0; n < pModule->m_nStrings; ++n) {
            const QvStringEntry& entry = pModule->m_strings[n];
            const auto [it, bNew] = texts.emplace(entry.id, entry.text);
            if (!bNew && it->second != entry.text)
                clashes.push_back(std::to_string(entry.id) + ": " + it->second + " / " + entry.text);
        }
    }
    EXPECT_GT(texts.size(), 1000U);
    EXPECT_TRUE(clashes.empty()) << ::testing::PrintToString(clashes);
}

TEST_F(DunmarAppTest, StartsUnderItsOwnNameAndKey)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_boxes.GetCount(), 0) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
    EXPECT_EQ(CAppProfile::GetRegistryKey(), "Software\\XRB\\VANTO\\Kestin\\Dunmar_32");
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(Main()->IsWindowVisible());
    EXPECT_EQ(std::string(Main()->GetWindowText()).rfind("Dunmar", 0), 0U) << Main()->GetWindowText();
    EXPECT_TRUE(Contains(MenuStates('h'), "&Om Dunmar..."));
    EXPECT_TRUE(Contains(MenuStates('m'), "-St&ålbjelke")) << "a steel run is Kelvra's command";
    EXPECT_EQ(m_app.GetProfilDocs().size(), 1U);
    // The graphic input has no segments, hinges, normal forces or
    // supports with releases.
    auto* pMain = dynamic_cast<CMainFrame*>(Main());
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->GetGraphicsBar().GetCount(), 18);
    for (const UINT nID : {2024U, 2025U, 2032U, 2034U, 2035U, 2036U})
        EXPECT_LT(pMain->GetGraphicsBar().CommandToIndex(nID), 0) << nID;
    EXPECT_GE(pMain->GetGraphicsBar().CommandToIndex(2023U), 0) << "the standard section";
}

// The graphic input bar floated and hidden from the tool bars' context menu
// comes back from it.
TEST_F(DunmarAppTest, AHiddenFloatingBarComesBackFromTheContextMenu)
{
    ASSERT_TRUE(Start());
    auto* pMain = dynamic_cast<CMainFrame*>(Main());
    ASSERT_NE(pMain, nullptr);
    HideAndShowTheFloatingGraphicsBar(pMain);
}

TEST_F(DunmarAppTest, AFailedStepIsNamedBeforeTheProgramEnds)
{
    const struct {
        CDunmarTestApp::EFailure failure;
        UINT nMessage;
    } cases[] = {
        {CDunmarTestApp::failTemplates, IDS_BEAM_START_TEMPLATES},
        {CDunmarTestApp::failMainFrame, IDS_BEAM_START_MAINFRAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMessage);
        m_boxes.ClearRecords();
        m_app.failure = c.failure;
        EXPECT_FALSE(m_app.InitInstance());
        EXPECT_EQ(Shown(), (std::vector<std::string>{Text(c.nMessage)}));
        m_app.CloseWindows();
    }
}

// File New asks for the model; the steel run takes the program's type.
TEST_F(DunmarAppTest, FileNewMakesASteelRunOfTheProgram)
{
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    CQvVuradeelkDoc* pDocument = Document();
    ASSERT_NE(pDocument, nullptr);
    EXPECT_EQ(pDocument->GetSteelRun()->GetProgramKind(), EProgramKind::steel);
    EXPECT_EQ(pDocument->GetProgramType(), kDunmarProgramType);
    EXPECT_EQ(std::string(pDocument->GetTitle()), "Dimensjonering av zedavereda");
    const std::vector<std::string> texts = TreeTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Dimensjonering av zedavereda");
    EXPECT_FALSE(pDocument->IsModified());
}

// What is saved reads back and saves to the same bytes but for the time of
// the save; the document read is the program's own: not converted, its
// name and type kept.
TEST_F(DunmarAppTest, ASavedRunReadsBackToTheSameBytesAsItsOwn)
{
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    ASSERT_NE(Document(), nullptr);
    Choose('r', "&Nytt lasttilfelle");
    const std::filesystem::path first = Dir() / "first.qvb";
    const std::filesystem::path second = Dir() / "second.qvb";
    ASSERT_TRUE(Document()->DoSave(first.c_str()));
    Document()->OnCloseDocument();
    CUiTest::ProcessEvents();

    auto* pDocument = dynamic_cast<CQvVuradeelkDoc*>(m_app.OpenDocumentFile(first.c_str()));
    ASSERT_NE(pDocument, nullptr) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
    EXPECT_EQ(pDocument->GetProgramType(), kDunmarProgramType);
    EXPECT_EQ(pDocument->GetProgramMatch(), CQvDocument::matchOwn) << "never converted";
    EXPECT_TRUE(pDocument->GetConvertedFrom().IsEmpty());
    EXPECT_EQ(std::filesystem::path(pDocument->GetPathName().c_str()), first);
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

// The program's runs carry program type 11 in their header, as every
// run saved by the program did: a run saved now holds 11 there, and a run
// with 11 written there opens as the program's own, not converted, and
// saves with 11 again.
TEST_F(DunmarAppTest, ARunCarryingProgramType11OnDiskIsItsOwn)
{
    constexpr std::int32_t kStoredType = 11;
    // The header: the number, the marker (a length byte and its
    // characters), then the program type.
    const auto typeOnDisk = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        file.seekg(4);
        const int nMarker = file.get();
        file.seekg(5 + nMarker);
        std::int32_t nType = -1;
        file.read(reinterpret_cast<char*>(&nType), sizeof nType);
        return file ? nType : -1;
    };
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    ASSERT_NE(Document(), nullptr);
    Choose('r', "&Nytt lasttilfelle");
    const int nCases = Document()->GetSteelRun()->List(QVL_LOADCASES)->GetCount();
    const std::filesystem::path path = Dir() / "type11.qvb";
    ASSERT_TRUE(Document()->DoSave(path.c_str()));
    Document()->OnCloseDocument();
    CUiTest::ProcessEvents();
    EXPECT_EQ(typeOnDisk(path), kStoredType);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(4);
        const int nMarker = file.get();
        file.seekp(5 + nMarker);
        file.write(reinterpret_cast<const char*>(&kStoredType), sizeof kStoredType);
    }

    auto* pDocument = dynamic_cast<CQvVuradeelkDoc*>(m_app.OpenDocumentFile(path.c_str()));
    ASSERT_NE(pDocument, nullptr) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
    EXPECT_EQ(pDocument->GetProgramType(), kStoredType);
    EXPECT_EQ(pDocument->GetProgramMatch(), CQvDocument::matchOwn);
    EXPECT_TRUE(pDocument->GetConvertedFrom().IsEmpty());
    EXPECT_EQ(std::filesystem::path(pDocument->GetPathName().c_str()), path);
    EXPECT_EQ(pDocument->GetSteelRun()->GetProgramKind(), EProgramKind::steel);
    EXPECT_EQ(pDocument->GetSteelRun()->List(QVL_LOADCASES)->GetCount(), nCases);
    const std::filesystem::path again = Dir() / "again.qvb";
    ASSERT_TRUE(pDocument->DoSave(again.c_str()));
    EXPECT_EQ(typeOnDisk(again), kStoredType);
}

// A damaged run is refused as a file of an invalid format, and no document
// is left: a run whose settings, printout and material are gone, and a
// whole run with 5000 bytes after its end. The whole run still opens.
TEST_F(DunmarAppTest, ADamagedRunIsRefusedAndTheWholeOneOpens)
{
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    ASSERT_NE(Document(), nullptr);
    const std::filesystem::path whole = Dir() / "whole.qvb";
    ASSERT_TRUE(Document()->DoSave(whole.c_str()));
    for (const int nListId : {QVL_CALCSETTINGS, QVL_PRINTSETTINGS, QVL_MATERIALS})
        Document()->GetSteelRun()->List(nListId)->RemoveAll();
    const std::filesystem::path empty = Dir() / "empty.qvb";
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
