// What a binding tells the window that shows it: tree nodes and figures hear
// their cells and rows, dead targets and a leaving source leave nothing behind.
#include "BindingTestSupport.h"

#include "framework/binding/QvFigDestination.h"
#include "framework/binding/QvFigureLink.h"
#include "framework/binding/QvTreeDestination.h"
#include "framework/tree/QmtTreeNode.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A tree node and a figure that record what their destinations hand them.
class CRecordingNode : public CQmtTreeNode {
public:
    BOOL OnDataChanged(CQvUpdateData* pData) override
    {
        log.push_back("cell " + std::to_string(pData->m_pCell->GetFieldId()));
        pSender = pData->m_pDestination;
        return TRUE;
    }
    BOOL OnRecordInserted(CQvRecordRow* pRow) override
    {
        log.push_back("inserted " + std::to_string(pRow->m_nIndex));
        return TRUE;
    }
    BOOL OnRecordsRemoved(CQvRecordRange* pRange) override
    {
        log.push_back("removed " + std::to_string(pRange->m_nFirst));
        return TRUE;
    }
    std::vector<std::string> log;
    CQvDataDestination* pSender = nullptr;
};

class CRecordingFigure : public CQvFigureLink {
public:
    void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) override
    {
        log.push_back("cell " + std::to_string(pCell->GetFieldId()));
        pSender = pDestination;
    }
    void OnRowInserted(CQvRecordRow* pRow) override { log.push_back("inserted"); }
    void OnRowsRemoved(CQvRecordRange* pRange) override { log.push_back("removed"); }
    void OnSelection(CQvSelectRange* pRange) override { log.push_back("selection"); }
    void OnLinkedInfo(LPARAM value) override { log.push_back("linked " + std::to_string(value)); }
    std::vector<std::string> log;
    CQvDataDestination* pSender = nullptr;
};

class DestinationTest : public BoundListTest {
protected:
    // A binding of the list whose column 0 and whole list go to the target.
    template <class Destination, class Target>
    void Serve(CQvSpreadInfo& binding, Target* pTarget)
    {
        binding.SetRootSource(doc.Root());
        binding.SetMainSource(&doc.Items());
        binding.SetColumn(0, F_INT);
        binding.SetColumnDestination(0, new Destination(pTarget, 0));
        binding.SetDestination(new Destination(pTarget, -1));
    }
    void Exercise(CQvSpreadInfo& binding)
    {
        Row(1)->PutFieldInt(9, 0, nullptr, F_INT);
        doc.Items().AddTail();
        doc.Items().RemoveAtIndex(0);
        doc.Items().NotifySelection(0, 1, TRUE, TRUE, TRUE, nullptr);
        binding.NotifyLinkedInfo(3);
    }
};

TEST_F(DestinationTest, TreeNodeHearsCellsAndRows)
{
    CRecordingNode node;
    CQvSpreadInfo binding;
    Serve<CQvTreeDestination>(binding, &node);
    Exercise(binding);
    EXPECT_EQ(node.log, (std::vector<std::string>{"cell 2", "inserted 3", "removed 0"}));
    EXPECT_EQ(node.pSender, binding.GetColumnDestination(0));
}

TEST_F(DestinationTest, FigureHearsEveryNoticeButRemovalsWhileClosing)
{
    CRecordingFigure figure;
    CQvSpreadInfo binding;
    Serve<CQvFigDestination>(binding, &figure);
    Exercise(binding);
    EXPECT_EQ(figure.log,
              (std::vector<std::string>{"cell 2", "inserted", "removed", "selection", "linked 3"}));
    EXPECT_EQ(figure.pSender, binding.GetColumnDestination(0));

    figure.log.clear();
    CQvDataSource::CModeScope closing(QV_MODE_CLOSING);
    doc.Items().RemoveAtIndex(0);
    EXPECT_TRUE(figure.log.empty());
}

// A target that goes away takes its destinations out of the bindings that
// own them; the bindings go on without telling anyone.
TEST_F(DestinationTest, DeadTargetsLeaveNoDestinationBehind)
{
    CQvSpreadInfo toNode, toFigure, toWindow;
    auto pNode = std::make_unique<CRecordingNode>();
    auto pFigure = std::make_unique<CRecordingFigure>();
    auto pWindow = std::make_unique<CRecordingWnd>();
    Serve<CQvTreeDestination>(toNode, pNode.get());
    Serve<CQvFigDestination>(toFigure, pFigure.get());
    Serve<CQvSpreadDestination>(toWindow, pWindow.get());
    toWindow.SetWindow(pWindow.get());
    ASSERT_EQ(toWindow.GetWindow(), pWindow.get());

    pNode.reset();
    pFigure.reset();
    pWindow.reset();
    for (CQvSpreadInfo* pBinding : {&toNode, &toFigure, &toWindow}) {
        EXPECT_EQ(pBinding->GetDestination(), nullptr);
        EXPECT_EQ(pBinding->GetColumnDestination(0), nullptr);
        EXPECT_TRUE(pBinding->HasColumn(0)); // the column keeps its field
    }
    EXPECT_EQ(toWindow.GetWindow(), nullptr);
    Exercise(toWindow);
    // A source leaving is told to no window.
    toWindow.SetMainSource(Row(0));
    doc.Items().RemoveAtIndex(0);
    EXPECT_EQ(toWindow.GetMainSource(), nullptr);
}

// A destination that counts how often its target is asked for.
class CCountingDestination : public CRecordingDestination {
public:
    explicit CCountingDestination(void* pTarget) : CRecordingDestination(pTarget) {}
    void* GetTarget() const override
    {
        ++nAsked;
        return CRecordingDestination::GetTarget();
    }
    static void RemoveTarget(const void* pTarget) { RemoveTargetDestinations(pTarget); }
    mutable int nAsked = 0;
};

// Closing a large document removes its tree nodes one by one: each one
// takes its own destinations out of the bindings and leaves the many
// destinations of the other nodes unasked.
TEST_F(DestinationTest, DyingTargetLeavesTheOtherTargetsUnasked)
{
    constexpr int kOthers = 200;
    int targets[kOthers + 1] = {};
    std::vector<std::unique_ptr<CQvSpreadInfo>> bindings;
    std::vector<CCountingDestination*> others;
    for (int& target : targets) {
        auto& binding = bindings.emplace_back(std::make_unique<CQvSpreadInfo>());
        auto* pDestination = new CCountingDestination(&target);
        binding->SetDestination(pDestination);
        if (&target != &targets[0])
            others.push_back(pDestination);
    }
    int nAskedBefore = 0;
    for (const CCountingDestination* pOther : others)
        nAskedBefore += pOther->nAsked;

    CCountingDestination::RemoveTarget(&targets[0]);
    EXPECT_EQ(bindings[0]->GetDestination(), nullptr);
    int nAsked = 0;
    for (std::size_t i = 1; i < bindings.size(); ++i) {
        EXPECT_EQ(bindings[i]->GetDestination(), others[i - 1]) << "another target's destination stays";
        nAsked += others[i - 1]->nAsked;
    }
    EXPECT_EQ(nAsked, nAskedBefore) << "the other destinations were asked for their targets";

    // A destination replaced in its binding is no longer known by its target.
    bindings[1]->SetDestination(new CCountingDestination(&targets[2]));
    CCountingDestination::RemoveTarget(&targets[1]);
    CCountingDestination::RemoveTarget(&targets[2]);
    EXPECT_EQ(bindings[1]->GetDestination(), nullptr);
    EXPECT_EQ(bindings[2]->GetDestination(), nullptr);
}

TEST_F(DestinationTest, BindingWindowIsTheFormOfTheControl)
{
    CRecordingView view;
    CRecordingWnd inView, alone, holder, inHolder;
    inView.SetParent(&view);
    inHolder.SetParent(&holder);
    struct {
        CWnd* pControl;
        CWnd* pWindow;
    } const cases[] = {{&inView, &view}, {&alone, &alone}, {&inHolder, &inHolder}};
    for (const auto& c : cases) {
        CQvSpreadInfo binding;
        binding.SetWindow(c.pControl);
        EXPECT_EQ(binding.GetWindow(), c.pWindow);
    }
}

TEST_F(DestinationTest, SourceLeavingTellsTheWindow)
{
    CRecordingWnd form;
    CQvSpreadInfo binding;
    Serve<CQvWndDestination>(binding, &form);
    binding.SetMainSource(Row(0));
    binding.SetWindow(&form);
    doc.Items().RemoveAtIndex(0);
    EXPECT_EQ(form.Numbers(), std::vector<UINT>{QVM_SOURCEDISCONNECTED});
    EXPECT_EQ(binding.GetMainSource(), nullptr);
}

} // namespace
