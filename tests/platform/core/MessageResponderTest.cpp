// The message boxes without a window: button sets and answers, the scripted
// responder and its scopes, texts from the string table, boxes from other threads.
#include "platform/core/MessageResponder.h"
#include "platform/core/Exception.h"
#include "platform/core/LargeStack.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Puts the application title back, whatever a test set.
class AppNameScope {
public:
    explicit AppNameScope(const char* pszTitle) : m_old(AfxGetAppName()) { AfxSetAppName(pszTitle); }
    ~AppNameScope() { AfxSetAppName(m_old); }
    AppNameScope(const AppNameScope&) = delete;
    AppNameScope& operator=(const AppNameScope&) = delete;

private:
    CString m_old;
};

struct BoxCase {
    UINT type;
    int firstAnswer;
    int defaultAnswer;
    int declineAnswer;
};

const BoxCase kBoxes[] = {
    {MB_OK, IDOK, IDOK, IDOK},
    {MB_OK | MB_DEFBUTTON2, IDOK, IDOK, IDOK},
    {MB_OKCANCEL, IDOK, IDOK, IDCANCEL},
    {MB_OKCANCEL | MB_DEFBUTTON2, IDOK, IDCANCEL, IDCANCEL},
    {MB_YESNO | MB_ICONQUESTION, IDYES, IDYES, IDNO},
    {MB_YESNO | MB_DEFBUTTON2, IDYES, IDNO, IDNO},
    {MB_YESNO | MB_DEFBUTTON3, IDYES, IDYES, IDNO},
    {MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_SYSTEMMODAL, IDYES, IDCANCEL, IDCANCEL},
    {0x0002 /* a button set we do not show */, IDOK, IDOK, IDOK},
};

TEST(MessageResponderTest, ButtonSetsAndTheirAnswers)
{
    for (const BoxCase& box : kBoxes) {
        SCOPED_TRACE(box.type);
        CMessageBoxRequest request;
        request.type = box.type;
        EXPECT_EQ(request.GetAnswers().front(), box.firstAnswer);
        EXPECT_EQ(request.GetDefaultAnswer(), box.defaultAnswer);
        EXPECT_EQ(request.GetDeclineAnswer(), box.declineAnswer);
    }
}

// Without a GUI nobody sees the box: the text goes to stderr and the box is
// declined, so an unattended run never saves, deletes or starts anything.
TEST(MessageResponderTest, WithoutResponderWritesToStderrAndDeclines)
{
    ASSERT_EQ(AfxGetMessageResponder(), nullptr);
    AppNameScope title("Kelvra");
    for (const BoxCase& box : kBoxes) {
        SCOPED_TRACE(box.type);
        testing::internal::CaptureStderr();
        const int answer = AfxMessageBox("Lagre endringer?", box.type);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kelvra: Lagre endringer?\n");
        EXPECT_EQ(answer, box.declineAnswer);
    }
    EXPECT_TRUE(MessageBeep(0xFFFFFFFF));
}

TEST(MessageResponderTest, ScriptedResponderRecordsAndAnswersInOrder)
{
    AppNameScope title("Pelsto");
    CScriptedResponder responder;
    ASSERT_EQ(AfxGetMessageResponder(), &responder);
    responder.Script({IDNO, IDCANCEL});

    EXPECT_EQ(AfxMessageBox("Første?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 17), IDNO);
    EXPECT_EQ(AfxMessageBox("Andre?", MB_YESNOCANCEL | MB_ICONWARNING | MB_SYSTEMMODAL), IDCANCEL);
    EXPECT_EQ(responder.GetPendingAnswers(), 0);
    // Script used up: the first button of each box.
    EXPECT_EQ(AfxMessageBox("Tredje?", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox("Fjerde", MB_OKCANCEL | MB_ICONERROR), IDOK);
    responder.SetFallbackAnswer(IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Femte", MB_OKCANCEL), IDCANCEL);

    ASSERT_EQ(responder.GetCount(), 5);
    const CMessageBoxRequest& first = responder.GetRequests()[0];
    EXPECT_EQ(first.text, "Første?");
    EXPECT_EQ(first.caption, "Pelsto");
    EXPECT_EQ(first.GetButtons(), MB_YESNO);
    EXPECT_EQ(first.GetIcon(), MB_ICONQUESTION);
    EXPECT_EQ(first.helpId, 17u);
    EXPECT_FALSE(first.IsSystemModal());
    const CMessageBoxRequest& second = responder.GetRequests()[1];
    EXPECT_EQ(second.GetIcon(), MB_ICONWARNING);
    EXPECT_TRUE(second.IsSystemModal());
    EXPECT_EQ(responder.GetLast().text, "Femte");
    EXPECT_EQ(responder.GetTexts(),
              (std::vector<CString>{"Første?", "Andre?", "Tredje?", "Fjerde", "Femte"}));

    responder.ClearRecords();
    EXPECT_EQ(responder.GetCount(), 0);
    EXPECT_EQ(responder.GetLast().text, "");
}

TEST(MessageResponderTest, ScopesNestAndRestore)
{
    {
        CScriptedResponder outer;
        {
            CScriptedResponder inner;
            AfxMessageBox("inner");
            MessageBeep(0xFFFFFFFF);
            EXPECT_EQ(inner.GetCount(), 1);
            EXPECT_EQ(inner.GetBeepCount(), 1);
        }
        EXPECT_EQ(AfxGetMessageResponder(), &outer);
        AfxMessageBox("outer");
        MessageBeep(MB_ICONERROR);
        MessageBeep(0xFFFFFFFF);
        EXPECT_EQ(outer.GetTexts(), std::vector<CString>{"outer"});
        EXPECT_EQ(outer.GetBeeps(), (std::vector<UINT>{MB_ICONERROR, 0xFFFFFFFF}));
    }
    EXPECT_EQ(AfxGetMessageResponder(), nullptr);
}

TEST(MessageResponderTest, TextFromStringTable)
{
    static const QvStringEntry strings[] = {{27368, "Dette er ikke en VANTO fil."}};
    static const CResourceModule module{"test", strings, 1};
    CResourceModuleScope table(module);
    CScriptedResponder responder;

    AfxMessageBox(27368, MB_ICONERROR);
    AfxMessageBox(27369); // not in the table: an empty box, as the class library shows
    AfxMessageBox(27368, MB_OK, 27152);
    ASSERT_EQ(responder.GetCount(), 3);
    EXPECT_EQ(responder.GetRequests()[0].text, "Dette er ikke en VANTO fil.");
    EXPECT_EQ(responder.GetRequests()[0].GetIcon(), MB_ICONERROR);
    EXPECT_EQ(responder.GetRequests()[1].text, "");
    // The help of a box of a string-table text is that text's, unless another is named.
    EXPECT_EQ(responder.GetRequests()[0].helpId, 27368u);
    EXPECT_EQ(responder.GetRequests()[1].helpId, 27369u);
    EXPECT_EQ(responder.GetRequests()[2].helpId, 27152u);
}

} // namespace

// A box asked for by document I/O on a large stack is shown on the thread
// that waits for the I/O, where the window system lives.
TEST(MessageResponderTest, BoxesFromALargeStackAreAnsweredOnTheWaitingThread)
{
    struct ThreadResponder : CMessageResponder {
        int Answer(const CMessageBoxRequest& request) override
        {
            threads.push_back(std::this_thread::get_id());
            return request.GetAnswers().back();
        }
        void Beep(UINT) override { threads.push_back(std::this_thread::get_id()); }
        std::vector<std::thread::id> threads;
    } responder;
    CMessageResponderScope scope(responder);

    const int answer = CLargeStack::Run([] {
        EXPECT_TRUE(CLargeStack::IsWorkerThread());
        MessageBeep(0xFFFFFFFF);
        return AfxMessageBox("Fortsette?", MB_YESNO);
    });
    EXPECT_EQ(answer, IDNO);
    EXPECT_FALSE(CLargeStack::IsWorkerThread());
    ASSERT_EQ(responder.threads.size(), 2u);
    EXPECT_EQ(responder.threads[0], std::this_thread::get_id());
    EXPECT_EQ(responder.threads[1], std::this_thread::get_id());

    // An exception of the call reaches the worker, and from there the caller.
    EXPECT_THROW(CLargeStack::Run([] { CLargeStack::CallOnCaller([] { AfxThrowUserException(); }); }),
                 CUserException);
}
