// The framework document: opening damaged and hostile files, deep and
// large documents, failed saves, the save question, the commands with their
// menu texts, the calculation run and the messages the views see.
#include "TestProgram.h"

#include "framework/binding/QvMessages.h"
#include "framework/records/QvUserCancelException.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/LargeStack.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CopyWithBytesAfterEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <pthread.h>
#include <sys/resource.h>

namespace {

int CountFiles(const std::string& dir)
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}

class QmtDocumentTest : public testing::Test {
protected:
    CTestProgram program;

    // A changed document's save is refused with the one message: the file
    // keeps the bytes it had, the document stays changed, and no other
    // file is left beside it.
    void ExpectSaveRefused(CProgDocument& document, const std::string& path, const Bytes& before,
                           const CString& message)
    {
        document.SetComment("Endret");
        document.SetModifiedFlag(TRUE);
        program.responder.ClearRecords();

        EXPECT_TRUE(document.OnCommand(ID_FILE_SAVE));
        EXPECT_EQ(ReadFileBytes(path), before);
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(program.responder.GetTexts(), std::vector<CString>{message});
        EXPECT_EQ(CountFiles(program.dir.path()), 1);
    }
    // The mended document saves, and the file opens again.
    DocumentPtr ExpectSavedAndOpened(DocumentPtr pDocument, const std::string& path, const Bytes& before)
    {
        EXPECT_TRUE(pDocument->OnCommand(ID_FILE_SAVE));
        EXPECT_FALSE(pDocument->IsModified());
        EXPECT_NE(ReadFileBytes(path), before);
        pDocument.reset(); // an open file would only be brought to the front
        DocumentPtr pRead(program.Open(path));
        EXPECT_TRUE(pRead);
        return pRead;
    }
};

// A chain of records inside records, nDepth levels deep, under the list.
void AddChain(CQvRecordList& list, int nDepth)
{
    CLargeStack::Run([&] {
        CQvRecordList* pList = &list;
        for (int i = 0; i < nDepth; ++i) {
            auto* pEntry = new CProgEntry;
            pList->AddTail(pEntry);
            pList = &pEntry->m_children;
        }
    });
}

// Runs fn on a thread of its own with a stack of 1 MB, and waits for it.
void RunOnSmallStack(const std::function<void()>& fn)
{
    pthread_attr_t attributes;
    ASSERT_EQ(::pthread_attr_init(&attributes), 0);
    ASSERT_EQ(::pthread_attr_setstacksize(&attributes, std::size_t(1) << 20), 0);
    pthread_t thread;
    const auto run = [](void* pFn) -> void* {
        (*static_cast<const std::function<void()>*>(pFn))();
        return nullptr;
    };
    ASSERT_EQ(::pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&fn)), 0);
    ::pthread_join(thread, nullptr);
    ::pthread_attr_destroy(&attributes);
}

// Every truncation of a document is refused with one message, and leaves
// no document and nothing of what was read (the leak checker watches).
TEST_F(QmtDocumentTest, EveryTruncationIsRefusedCleanly)
{
    DocumentPtr(program.MakeSample("a.qvh"));
    const Bytes whole = ReadFileBytes(program.dir / "a.qvh");
    const std::string path = program.dir / "cut.qvh";
    for (std::size_t n = 0; n < whole.size(); ++n) {
        WriteFileBytes(path, whole.substr(0, n));
        program.responder.ClearRecords();
        ASSERT_FALSE(program.Open(path)) << n;
        ASSERT_EQ(program.responder.GetCount(), 1) << n;
        const CString text = program.responder.GetLast().text;
        EXPECT_TRUE(text == "Dette er ikke en VANTO fil." || text.Find(kArchiveError) == 0) << n << ": " << text;
    }
    EXPECT_TRUE(program.docTemplate.GetDocuments().empty());
}

// Damaged bytes anywhere: the open succeeds or is refused with a message,
// never a crash or a leak.
TEST_F(QmtDocumentTest, MutatedFilesNeverCrash)
{
    DocumentPtr(program.MakeSample("a.qvh"));
    const Bytes whole = ReadFileBytes(program.dir / "a.qvh");
    const std::string path = program.dir / "mutated.qvh";
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    int nOpened = 0;
    for (int i = 0; i < 400; ++i) {
        Bytes bytes = whole;
        for (int n = 1 + int(next() % 3); n > 0; --n)
            bytes[next() % bytes.size()] = char(next() >> 24);
        WriteFileBytes(path, bytes);
        program.responder.ClearRecords();
        program.responder.SetFallbackAnswer(IDNO);
        if (DocumentPtr pDocument{program.Open(path)})
            ++nOpened;
        else
            EXPECT_GE(program.responder.GetCount(), 1) << i;
    }
    EXPECT_TRUE(program.docTemplate.GetDocuments().empty());
    EXPECT_GT(nOpened, 0);
    EXPECT_LT(nOpened, 400);
}

// Ownership read from a file must be a tree: a record in two lists, or a
// record that owns itself, is a bad file.
TEST_F(QmtDocumentTest, ARecordOwnedTwiceIsABadFile)
{
    for (const bool bCycle : {false, true}) {
        DocumentPtr pDocument(program.MakeSample("a.qvh"));
        auto* pFirst = static_cast<CProgEntry*>(pDocument->Entries().GetAt(0));
        CAliasList& list = bCycle ? pFirst->m_children : pDocument->Run()->m_others;
        list.pWriteAs = &pDocument->Entries();
        const std::string path = program.dir / "bad.qvh";
        ASSERT_TRUE(pDocument->OnSaveDocument(path.c_str()));
        list.pWriteAs = nullptr;

        program.responder.ClearRecords();
        EXPECT_FALSE(program.Open(path));
        EXPECT_EQ(program.responder.GetTexts(), std::vector<CString>{kArchiveError + "Ugyldig fil format."});
    }
}

// A document ends with its root record: bytes after it, one or thousands,
// make a bad file of which nothing stays; the whole file still opens.
TEST_F(QmtDocumentTest, BytesAfterTheEndMakeABadFile)
{
    DocumentPtr(program.MakeSample("a.qvh"));
    for (const std::size_t nExtra : {std::size_t(1), std::size_t(5000)}) {
        const std::filesystem::path path = CopyWithBytesAfterEnd(program.dir / "a.qvh", nExtra);
        program.responder.ClearRecords();
        EXPECT_FALSE(program.Open(path)) << nExtra;
        EXPECT_EQ(program.responder.GetTexts(), std::vector<CString>{kArchiveError + "Ugyldig fil format."}) << nExtra;
    }
    EXPECT_TRUE(program.docTemplate.GetDocuments().empty());
    DocumentPtr pWhole(program.Open(program.dir / "a.qvh"));
    ASSERT_TRUE(pWhole);
    EXPECT_EQ(pWhole->Entries().GetCount(), 2);
}

// 4096 levels of records inside records are read and written on a large
// stack, and deleted without running out of stack.
TEST_F(QmtDocumentTest, ADocument4096LevelsDeep)
{
    const std::string path = program.dir / "deep.qvh";
    {
        DocumentPtr pDocument(program.NewDocument());
        AddChain(pDocument->Entries(), CArchive::kMaxObjectDepth);
        ASSERT_TRUE(pDocument->OnSaveDocument(path.c_str()));
    }
    DocumentPtr pCopy(program.Open(path));
    ASSERT_TRUE(pCopy);
    int nDepth = 0;
    for (CQvRecordList* pList = &pCopy->Entries(); pList->GetCount() == 1; ++nDepth)
        pList = &static_cast<CProgEntry*>(pList->GetAt(0))->m_children;
    EXPECT_EQ(nDepth, CArchive::kMaxObjectDepth);
}

// Such a tree taken out of its list on a thread of small stack is
// detached and deleted: the levels beyond the first ones go on a large
// stack.
TEST_F(QmtDocumentTest, A4096LevelsDeepTreeRemovedOnASmallStack)
{
    DocumentPtr pDocument(program.NewDocument());
    AddChain(pDocument->Entries(), CArchive::kMaxObjectDepth);
    AddChain(pDocument->Entries(), 1);
    RunOnSmallStack([&] { pDocument->Entries().RemoveAt(0, 0, nullptr); });
    ASSERT_EQ(pDocument->Entries().GetCount(), 1);
    EXPECT_EQ(static_cast<CProgEntry*>(pDocument->Entries().GetAt(0))->m_children.GetCount(), 0);
}

// 500 records, each pointing at the next: the first pointer writes the
// whole chain inside itself.
TEST_F(QmtDocumentTest, FiveHundredChainedRecords)
{
    constexpr int kCount = 500;
    const std::string path = program.dir / "chain.qvh";
    {
        DocumentPtr pDocument(program.NewDocument());
        CProgEntry* pPrevious = nullptr;
        for (int i = 0; i < kCount; ++i) {
            auto* pEntry = new CProgEntry;
            pDocument->Entries().AddTail(pEntry);
            pEntry->SetFieldInt(i, CProgEntry::F_INT);
            if (pPrevious)
                pPrevious->SetFieldRecord(pEntry, CProgEntry::F_REF);
            pPrevious = pEntry;
        }
        ASSERT_TRUE(pDocument->OnSaveDocument(path.c_str()));
    }
    DocumentPtr pCopy(program.Open(path));
    ASSERT_TRUE(pCopy);
    ASSERT_EQ(pCopy->Entries().GetCount(), kCount);
    for (int i = 0; i < kCount; ++i) {
        auto* pEntry = static_cast<CProgEntry*>(pCopy->Entries().GetAt(i));
        EXPECT_EQ(pEntry->m_int, i);
        EXPECT_EQ(pEntry->GetFieldRecord(CProgEntry::F_REF), i + 1 < kCount ? pCopy->Entries().GetAt(i + 1) : nullptr);
        EXPECT_EQ(pEntry->GetRefCount(), i > 0 ? 1 : 0);
    }
}

// A failed save keeps the old file, leaves the document modified and its
// header unstamped, and says why.
TEST_F(QmtDocumentTest, AFailedSaveKeepsTheOldFile)
{
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    const std::string path = program.dir / "a.qvh";
    pDocument->SetPathName(path.c_str());
    const Bytes before = ReadFileBytes(path);
    const CTime saved = pDocument->GetSavedTime();
    pDocument->SetComment("Endret");
    pDocument->SetModifiedFlag(TRUE);
    pDocument->bFailWhileWriting = true;

    EXPECT_TRUE(pDocument->OnCommand(ID_FILE_SAVE));
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_TRUE(pDocument->IsModified());
    EXPECT_EQ(pDocument->GetSavedTime(), saved);
    EXPECT_EQ(program.responder.GetTexts(), std::vector<CString>{"Feil har oppstått ved fil I/O.\nDisken er full."});
    EXPECT_EQ(CountFiles(program.dir.path()), 1); // no temporary file left
    EXPECT_EQ(CQvDataSource::GetDocumentMode(), QV_MODE_NORMAL);
}

// A document whose records link to a record outside its tree (a pointer
// field of a record of the tree, or a record that names a list of the tree
// without standing in it and links into the tree) would write a file that
// no reader takes: it is not saved, the old file stays, and the user is
// told why. Without the link it saves and opens again.
TEST_F(QmtDocumentTest, ALinkOutOfTheTreeIsNotSavedAndTheOldFileStays)
{
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    const std::string path = program.dir / "a.qvh";
    pDocument->SetPathName(path.c_str());
    const Bytes before = ReadFileBytes(path);
    auto* pEntry = static_cast<CProgEntry*>(pDocument->Entries().GetAt(0));
    for (const bool bBackReference : {false, true}) {
        SCOPED_TRACE(bBackReference ? "back reference" : "pointer field");
        CProgEntry outside;
        CQvRecord* pReferrer = bBackReference ? static_cast<CQvRecord*>(&outside) : pEntry;
        if (bBackReference)
            outside.SetOwnerList(&pDocument->Entries());
        pReferrer->SetFieldRecord(bBackReference ? static_cast<CQvRecord*>(pEntry) : &outside, CProgEntry::F_REF);
        ExpectSaveRefused(*pDocument, path, before,
                          "Dokumentet inneholder en post som ligger utenfor dokumentets struktur. "
                          "Dokumentet ble ikke lagret.");
        pReferrer->SetFieldRecord(nullptr, CProgEntry::F_REF);
        outside.SetOwnerList(nullptr);
    }
    ExpectSavedAndOpened(std::move(pDocument), path, before);
}

// A document with a number that the reader of its field refuses (not
// finite, or outside the field's fixed limits) would write a file that no
// reader takes: it is not saved, the old file stays, and the message is
// the reader's, naming the field. With the number mended it saves and
// opens again.
TEST_F(QmtDocumentTest, ANumberTheReaderRefusesIsNotSavedAndTheOldFileStays)
{
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    const std::string path = program.dir / "a.qvh";
    pDocument->SetPathName(path.c_str());
    const Bytes before = ReadFileBytes(path);
    auto* pEntry = static_cast<CProgEntry*>(pDocument->Entries().GetAt(1));
    struct SCase {
        const char* pszWhat;
        void (*spoil)(CProgEntry&);
        const char* pszField;
    };
    const SCase cases[] = {
        {"float inf", [](CProgEntry& r) { r.m_float = std::numeric_limits<float>::infinity(); }, "4"},
        {"float NaN", [](CProgEntry& r) { r.m_float = std::numeric_limits<float>::quiet_NaN(); }, "4"},
        {"double -inf", [](CProgEntry& r) { r.m_double = -std::numeric_limits<double>::infinity(); }, "5"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        c.spoil(*pEntry);
        ExpectSaveRefused(*pDocument, path, before,
                          kArchiveError + "Ugyldig fil format.\nFelt " + c.pszField
                              + " i CProgEntry har en verdi som ikke er et tall eller som ligger utenfor "
                                "feltets grenser.");
        pEntry->m_float = 1.5f;
        pEntry->m_double = 2.5;
    }
    const DocumentPtr pRead = ExpectSavedAndOpened(std::move(pDocument), path, before);
    ASSERT_TRUE(pRead);
    EXPECT_EQ(static_cast<CProgEntry*>(pRead->Entries().GetAt(1))->m_float, 1.5f);
}

// A save cut off half way (the program killed, here by the file-size limit
// the system enforces) keeps the old file and leaves nothing else behind.
TEST_F(QmtDocumentTest, ASaveKilledHalfWayKeepsTheOldFileAndLeavesNoOther)
{
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    const std::string path = program.dir / "a.qvh";
    const Bytes before = ReadFileBytes(path);
    pDocument->SetComment("Endret");
    const pid_t saver = ChildProcess::Start([&] {
        const rlimit noCore{0, 0}, halfTheFile{16, 16};
        ASSERT_EQ(::setrlimit(RLIMIT_CORE, &noCore), 0);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &halfTheFile), 0);
        pDocument->OnSaveDocument(path.c_str());
        ADD_FAILURE() << "the save ran to its end";
    });
    EXPECT_EQ(ChildProcess::Wait(saver), -1); // killed
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(CountFiles(program.dir.path()), 1);
}

// A save of a hard-linked document stopped at any moment, as a kill stops
// it, then an open under either name: the document opens whole, or it does
// not read and the copy from before the save is offered with its name; Yes
// opens the copy, whole, under its own name, and No opens nothing.
TEST_F(QmtDocumentTest, AHardLinkedDocumentSaveStoppedAnywhereOpensWhole)
{
    using Step = CAtomicFileWriter::Step;
    struct Stop {};
    const std::string path = program.dir / "a.qvh";
    const std::string link = program.dir / "b.qvh";
    const std::string copy = program.dir / "a.før-lagring.qvh";
    // Big enough for several blocks of the writer.
    const auto addEntries = [](CProgDocument& document, int nFrom, int nCount) {
        for (int i = nFrom; i < nFrom + nCount; ++i) {
            auto* pEntry = new CProgEntry;
            document.Entries().AddTail(pEntry);
            FillEntry(pEntry, i);
        }
    };
    const struct {
        Step step;
        bool bOffered; // the target does not read: the copy is offered
        const char* pszComment; // of the document opened
    } cases[] = {
        {Step::copyMade, false, "Gammel"},    {Step::copyWriting, false, "Gammel"},
        {Step::copySynced, false, "Gammel"},  {Step::targetCut, true, "Gammel"},
        {Step::targetWriting, true, "Gammel"}, {Step::targetSynced, false, "Ny"},
        {Step::copyRemoved, false, "Ny"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.step));
        {
            DocumentPtr pDocument(program.NewDocument());
            addEntries(*pDocument, 0, 3000);
            pDocument->SetComment("Gammel");
            ASSERT_TRUE(pDocument->OnSaveDocument(path.c_str()));
            ASSERT_GT(ReadFileBytes(path).size(), 2u * 65536);
            std::filesystem::create_hard_link(path, link);
            pDocument->SetComment("Ny");
            addEntries(*pDocument, 3000, 100);
            const auto previous = CAtomicFileWriter::SetStepHook([&](Step step) {
                if (step == c.step)
                    throw Stop{};
            });
            EXPECT_THROW(pDocument->OnSaveDocument(path.c_str()), Stop);
            CAtomicFileWriter::SetStepHook(previous);
        }
        for (const std::string& name : {path, link}) {
            SCOPED_TRACE(name);
            program.responder.ClearRecords();
            if (c.bOffered)
                program.responder.Script({IDOK, IDYES});
            DocumentPtr pOpened(program.Open(name));
            ASSERT_TRUE(pOpened);
            EXPECT_EQ(pOpened->GetComment(), c.pszComment);
            EXPECT_EQ(pOpened->Entries().GetCount(), c.pszComment == std::string("Ny") ? 3100 : 3000);
            if (!c.bOffered) {
                EXPECT_EQ(program.responder.GetCount(), 0);
                continue;
            }
            EXPECT_EQ(program.responder.GetPendingAnswers(), 0);
            EXPECT_EQ(pOpened->GetPathName(), CString(copy));
            ASSERT_EQ(program.responder.GetCount(), 2);
            EXPECT_EQ(program.responder.GetTexts()[1],
                      CString(name) + " kunne ikke leses.\nEn lagring av den ble ikke fullført. Kopien fra før "
                                      "lagringen ligger ved siden av den: a.før-lagring.qvh\nVil du åpne kopien?");
            EXPECT_EQ(program.responder.GetLast().GetButtons(), UINT(MB_YESNO));
        }
        if (c.bOffered) {
            program.responder.Script({IDOK, IDNO});
            EXPECT_EQ(program.Open(path), nullptr);
            EXPECT_EQ(program.responder.GetPendingAnswers(), 0);
        }
        for (const std::string& name : {path, link, copy})
            std::filesystem::remove(name);
    }
}

// The save question never touches the history; only a real close ends it.
TEST_F(QmtDocumentTest, SaveModifiedKeepsTheHistory)
{
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    auto* pEntry = static_cast<CProgEntry*>(pDocument->Entries().GetAt(0));
    CQvUndoList& undo = *pDocument->GetUndoList();
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    pEntry->SetFieldInt(42, CProgEntry::F_INT);
    undo.EndAction();
    ASSERT_TRUE(pDocument->IsModified());

    struct Case {
        int answer;
        bool bFailSave;
        BOOL expected;
    };
    for (const Case& c : {Case{IDCANCEL, false, FALSE}, Case{IDNO, false, TRUE}, Case{IDYES, true, FALSE}}) {
        program.responder.Script({c.answer});
        pDocument->bFailWhileWriting = c.bFailSave;
        EXPECT_EQ(pDocument->SaveModified(), c.expected) << c.answer;
        EXPECT_EQ(undo.GetUndoCount(), 1);
    }
    EXPECT_EQ(program.responder.GetRequests()[0].text, "Vil du lagre endringene i qvdok1?");
    EXPECT_EQ(program.responder.GetRequests()[0].GetButtons(), UINT(MB_YESNOCANCEL));

    // Yes for a document without a path asks for one; cancelling that keeps the document open.
    pDocument->bFailWhileWriting = false;
    program.responder.Script({IDYES});
    EXPECT_FALSE(pDocument->SaveModified());
    program.app.savePath = (program.dir / "named.qvh").c_str();
    program.responder.Script({IDYES});
    EXPECT_TRUE(pDocument->SaveModified());
    EXPECT_FALSE(pDocument->IsModified());
    EXPECT_EQ(pDocument->GetTitle(), "named.qvh");
    EXPECT_EQ(program.app.recentFiles.back(), program.app.savePath);
}

TEST_F(QmtDocumentTest, CommandStatesAndMenuTexts)
{
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    const auto state = [&](UINT nID) {
        CRecordingCmdUI ui(nID);
        EXPECT_TRUE(pDocument->OnUpdateCommand(&ui));
        return std::make_pair(ui.enabled, ui.text);
    };
    pDocument->SetModifiedFlag(FALSE);
    EXPECT_EQ(state(ID_FILE_SAVE).first, FALSE);
    EXPECT_EQ(state(ID_FILE_SAVE_AS).first, TRUE);
    EXPECT_EQ(state(ID_EDIT_UNDO), std::make_pair(BOOL(FALSE), CString("Kan ikke Angre\tCtrl+Z")));
    EXPECT_EQ(state(ID_EDIT_REDO), std::make_pair(BOOL(FALSE), CString("Kan ikke Gjenopprett\tCtrl+Y")));

    CQvUndoList& undo = *pDocument->GetUndoList();
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    static_cast<CProgEntry*>(pDocument->Entries().GetAt(0))->SetFieldInt(42, CProgEntry::F_INT);
    undo.EndAction();
    EXPECT_EQ(state(ID_FILE_SAVE).first, TRUE);
    EXPECT_EQ(state(ID_EDIT_UNDO), std::make_pair(BOOL(TRUE), CString("Angre Skrive data\tCtrl+Z")));
    pDocument->OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(state(ID_EDIT_REDO),
              std::make_pair(BOOL(TRUE), CString("Gjenopprett Skrive data\tCtrl+Y")));
    EXPECT_FALSE(pDocument->OnCommand(ID_FILE_PRINT_SETUP)); // not one of the document's
}

// The messages and hints a view sees around undo and redo.
TEST_F(QmtDocumentTest, UndoAndRedoAreBracketedForTheViews)
{
    DocumentPtr pDocument(program.MakeSample("a.qvh"));
    CLogView view;
    view.SetDocument(pDocument.get());
    CQvUndoList& undo = *pDocument->GetUndoList();
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    auto* pEntry = static_cast<CProgEntry*>(pDocument->Entries().GetAt(0));
    pEntry->SetFieldInt(42, CProgEntry::F_INT);
    undo.EndAction();

    const std::vector<std::string> expected{"m802c/0", "h8031", "m802d/1", "m802b/0"};
    pDocument->OnEditUndo();
    EXPECT_EQ(pEntry->m_int, -1);
    EXPECT_EQ(view.log, expected);
    view.log.clear();
    pDocument->OnEditRedo();
    EXPECT_EQ(pEntry->m_int, 42);
    EXPECT_EQ(view.log, expected);
    view.SetDocument(nullptr);
}

// The calculation command in every cancel setting, with a calculation that
// succeeds, throws or is cancelled: failures never count as success, every
// guard is released, and the results of a failed run are cleared.
TEST_F(QmtDocumentTest, CalculationInEveryCancelSetting)
{
    enum Kind { succeeds, throws, cancelled };
    for (const int nSetting : {0, 1, 2}) {
        for (const Kind kind : {succeeds, throws, cancelled}) {
            SCOPED_TRACE(testing::Message() << "setting " << nSetting << ", kind " << kind);
            DocumentPtr pDocument(program.MakeSample("a.qvh"));
            CLogView view;
            view.SetDocument(pDocument.get());
            program.app.cancelSetting = nSetting;
            program.app.log.clear();
            // The section results outlive a failed run; the statics results go.
            constexpr DWORD kKept = CQmtDocument::kSectionResults;
            constexpr DWORD kCleared = CQmtDocument::kStaticsResults;
            pDocument->SetCalcStatus(kKept);
            view.log.clear();
            auto* pEntry = static_cast<CProgEntry*>(pDocument->Entries().GetAt(0));
            pDocument->calculate = [&] {
                EXPECT_TRUE(pDocument->IsCalcRunning());
                EXPECT_EQ(pDocument->GetUndoList()->GetActionLock(), 1);
                EXPECT_EQ(CQvRecord::GetCalcProgressWindow() != nullptr, nSetting != 0);
                pDocument->SetCalcStatus(kKept | kCleared);
                if (kind == throws)
                    AfxThrowFileException(CFileException::hardIO);
                if (kind == cancelled) {
                    if (nSetting == 0)
                        throw CQvUserCancelException();
                    CQvRecord::RequestCalcCancel();
                    pEntry->SetFieldInt(1, CProgEntry::F_INT); // the next change notices the cancel
                }
                return 7;
            };

            pDocument->OnCommand(ID_CALCULATION);

            const CQmtDocument::CalcOutcome outcome = kind == succeeds ? CQmtDocument::calcSucceeded
                                                      : kind == throws ? CQmtDocument::calcFailed
                                                                       : CQmtDocument::calcCancelled;
            ASSERT_EQ(pDocument->done.size(), 1u);
            EXPECT_EQ(pDocument->done[0], std::make_pair(kind == succeeds ? 7 : 0, outcome));
            EXPECT_EQ(pDocument->GetCalcStatus(), kind == succeeds ? kKept | kCleared : kKept);
            std::vector<std::string> viewLog{"m8022/0", "m8016/3", "m802d/1"};
            if (kind != succeeds)
                viewLog.insert(viewLog.end(), {"m8016/1", "m802d/1"});
            viewLog.insert(viewLog.end(), {"m8023/0", "m8003/0"});
            EXPECT_EQ(view.log, viewLog);
            std::vector<std::string> appLog{"status " + std::to_string(IDS_CALCULATING)};
            if (nSetting != 0)
                appLog.insert(appLog.end(), {"disable", nSetting == 1 ? "dialog without cancel" : "dialog with cancel",
                                             "dialog destroyed", "enable", "focus"});
            // The status text tells how the run ended.
            const UINT nEnd = kind == succeeds ? IDS_CALCULATION_DONE
                              : kind == throws ? IDS_CALCULATION_FAILED
                                               : IDS_CALCULATION_CANCELLED;
            appLog.emplace_back("status " + std::to_string(nEnd));
            EXPECT_EQ(program.app.log, appLog);
            EXPECT_FALSE(pDocument->IsCalcRunning());
            EXPECT_EQ(pDocument->GetUndoList()->GetActionLock(), 0);
            EXPECT_EQ(pDocument->GetUndoList()->GetItemLock(), 0);
            EXPECT_EQ(program.app.waitDepth, 0);
            EXPECT_EQ(CQvRecord::GetCalcProgressWindow(), nullptr);
            EXPECT_EQ(program.responder.GetCount(), 0);
            view.SetDocument(nullptr);
        }
    }
}

// Without the focus in the dialog the main window does not take it; the
// user hears the end of the run instead.
TEST_F(QmtDocumentTest, CalculationBeepsWhenTheDialogHadNoFocus)
{
    DocumentPtr pDocument(program.NewDocument());
    program.app.cancelSetting = 2;
    program.app.dialogHasFocus = FALSE;
    pDocument->RunCalculation();
    EXPECT_EQ(program.responder.GetBeepCount(), 1);
    EXPECT_EQ(std::count(program.app.log.begin(), program.app.log.end(), "focus"), 0);
}

// Cancelling without a Cancel button asks first: the data may be left
// inconsistent.
TEST_F(QmtDocumentTest, CancellingTheCalculationDialog)
{
    CTestCalcWindow without(program.app, FALSE);
    program.responder.Script({IDNO, IDYES});
    EXPECT_FALSE(without.OnCancelRequest());
    EXPECT_FALSE(CQvRecord::IsCalcCancelRequested());
    EXPECT_TRUE(without.OnCancelRequest());
    EXPECT_TRUE(CQvRecord::IsCalcCancelRequested());
    EXPECT_EQ(program.responder.GetCount(), 2);
    EXPECT_EQ(program.responder.GetLast().text.Find("Datafilen blir korrupt"), 0);

    CQvRecord::SetCalcProgressWindow(nullptr); // clears the request
    CTestCalcWindow with(program.app, TRUE);
    EXPECT_TRUE(with.OnCancelRequest());
    EXPECT_TRUE(CQvRecord::IsCalcCancelRequested());
    EXPECT_EQ(program.responder.GetCount(), 2);
    CQvRecord::SetCalcProgressWindow(nullptr);
}

TEST_F(QmtDocumentTest, ACheckWarningIsShownOncePerIndex)
{
    DocumentPtr pDocument(program.NewDocument());
    pDocument->ShowCheckWarning(1, TRUE, 5);
    pDocument->ShowCheckWarning(1, TRUE, 5);
    pDocument->ShowCheckWarning(1, FALSE, 6);
    pDocument->ShowCheckWarning(2, TRUE, 5); // no message for this bit
    pDocument->ShowCheckWarning(1, TRUE, -1);
    ASSERT_EQ(program.responder.GetCount(), 2);
    EXPECT_EQ(program.responder.GetRequests()[0].GetIcon(), UINT(MB_ICONERROR));
    EXPECT_EQ(program.responder.GetRequests()[1].GetIcon(), UINT(MB_ICONINFORMATION));
    pDocument->ClearShownWarnings();
    pDocument->ShowCheckWarning(1, TRUE, 5);
    EXPECT_EQ(program.responder.GetCount(), 3);
}

TEST_F(QmtDocumentTest, TheTemplateNamesNewDocumentsAndOpensFiles)
{
    DocumentPtr pFirst(program.NewDocument());
    DocumentPtr pSecond(program.NewDocument());
    EXPECT_EQ(pFirst->GetTitle(), "qvdok1");
    EXPECT_EQ(pSecond->GetTitle(), "qvdok2");
    EXPECT_FALSE(pFirst->IsModified());
    EXPECT_EQ(program.docTemplate.GetDocuments().size(), 2u);

    pFirst->SetComment("x");
    const std::string path = program.dir / "a.qvh";
    ASSERT_TRUE(pFirst->OnSaveDocument(path.c_str()));
    DocumentPtr pOpened(program.Open(path));
    ASSERT_TRUE(pOpened);
    EXPECT_EQ(pOpened->GetPathName(), CString(path));
    EXPECT_EQ(pOpened->GetTitle(), "a.qvh");
    EXPECT_EQ(program.app.recentFiles, std::vector<CString>{CString(path)});
    EXPECT_FALSE(pOpened->IsModified());
    EXPECT_EQ(program.app.waitDepth, 0);

    CString text;
    EXPECT_TRUE(program.docTemplate.GetDocString(text, CQvMultiDocTemplate::filterExt));
    EXPECT_EQ(text, ".qvh");
    EXPECT_TRUE(program.docTemplate.GetDocString(text, CQvMultiDocTemplate::regFileTypeId));
    EXPECT_EQ(text, "VantoModul17");
    CQvMultiDocTemplate second(101, RUNTIME_CLASS(CProgDocument), nullptr, nullptr);
    EXPECT_FALSE(second.GetDocString(text, CQvMultiDocTemplate::docName));
}

// A file named relative to the current folder (from the command line) is
// kept and listed among the recent files by its full path, which finds it
// from elsewhere too.
TEST_F(QmtDocumentTest, ARelativeNameIsKeptAsTheFullPath)
{
    DocumentPtr pFirst(program.NewDocument());
    const std::string path = program.dir / "a.qvh";
    ASSERT_TRUE(pFirst->OnSaveDocument(path.c_str()));
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(program.dir.path());
    DocumentPtr pOpened(program.Open("./a.qvh"));
    std::filesystem::current_path(before);
    ASSERT_TRUE(pOpened);
    EXPECT_EQ(pOpened->GetPathName(), CString(path));
    EXPECT_EQ(pOpened->GetTitle(), "a.qvh");
    EXPECT_EQ(program.app.recentFiles, std::vector<CString>{CString(path)});
}

TEST_F(QmtDocumentTest, ClosingDeletesTheDocument)
{
    CProgDocument* pDocument = program.MakeSample("a.qvh");
    pDocument->SetModifiedFlag(FALSE);
    pDocument->OnCommand(ID_FILE_CLOSE);
    EXPECT_TRUE(program.docTemplate.GetDocuments().empty());
    EXPECT_EQ(CQvDataSource::GetDocumentMode(), QV_MODE_NORMAL);
}

} // namespace
