// The result lists of a calculated beam in a test form (the result views
// come later), double-clicked as the user does: the header row and a cell
// of no result do nothing; a cell of an extreme opens the forces that
// belong to it, headed by its column's prompt.

#include "tests/beamviews/properties/PropertiesTestSupport.h"

#include "beamviews/results/NodeListControlFeltKreft.h"
#include "beamviews/results/NodeListControlTilhor.h"
#include "framework/binding/QvSpreadInfo.h"
#include "platform/grid/GridTest.h"
#include "resources/statics_resourcesIds.h"
#include "resources/test_result_grids_resourcesIds.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/beam/results/TExtrKBSnittRec.h"
#include "statics/beam/results/TOpplKKreftKBInfo.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/results/ResultLists.h"

#include <memory>

namespace {

// The ultimate extremes of the sections of a span: column 0 the section's
// position, the others fields of its extreme record.
class CSectionExtremesInfo : public CQvSpreadInfo {
public:
    CQvRecord* GetRowSource(int, CQvRecord* pRowRecord) override
    {
        CQvRecordList* pExtremes = pRowRecord ? pRowRecord->GetChildListById(QVL_SECTIONEXTREMES) : nullptr;
        return pExtremes ? pExtremes->GetAt(QV_EXTREME_ULTIMATE) : nullptr;
    }
};

// The spans with their span-force extremes: column 0 the span's length,
// column 1 a field of its first span-force record (none with the flag).
class CSpanForcesInfo : public CQvSpreadInfo {
public:
    bool bNoForces = false;
    CQvRecord* GetRowSource(int, CQvRecord* pRowRecord) override
    {
        CQvRecordList* pForces = pRowRecord ? pRowRecord->GetChildListById(QVL_SPANFORCES) : nullptr;
        return pForces && !bNoForces ? pForces->GetAt(0) : nullptr;
    }
};

class NodeListControlTilhorTest : public PropertiesFixture {
protected:
    void SetUp() override
    {
        PropertiesFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Calculate();
        ASSERT_FALSE(HasFatalFailure());
        nSeen = dialogs.GetDialogs().size();
        // Inside the document window, whose tree the lists select in.
        ASSERT_TRUE(form.Create(IDD_RESULT_GRIDS_TEST, Frame()));
        form.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (pGrid && pGrid->GetSafeHwnd())
            pGrid->DestroyWindow();
        pGrid.reset();
        if (form.GetSafeHwnd())
            form.DestroyWindow();
        PropertiesFixture::TearDown();
    }
    // The grid of the form taken over by the list and bound: grid column 1
    // to info column nFirst, 2 and 3 to the next columns with their prompts.
    void Attach(CQvSpreadInfo& info, int nFirst, int nPrompt2, int nPrompt3)
    {
        ASSERT_TRUE(pGrid->SubclassControl(IDC_RESULT_GRID, &form));
        pGrid->InitColumns(FALSE);
        pGrid->BindColumn(1, -1, nFirst);
        pGrid->BindColumn(2, nPrompt2, 0);
        pGrid->BindColumn(3, nPrompt3, 1);
        pGrid->SetSpreadInfo(&info);
        pGrid->RefreshRowCount();
        CUiTest::Focus(pGrid.get());
    }
    std::vector<UINT> NewDialogs() const
    {
        return std::vector<UINT>(dialogs.GetDialogs().begin() + std::ptrdiff_t(nSeen), dialogs.GetDialogs().end());
    }

    CResourceModuleScope formResources{QvTestResultGridsResources()};
    CDialog form;
    std::unique_ptr<CNodeListControlStatic> pGrid;
    std::size_t nSeen = 0;
};

TEST_F(NodeListControlTilhorTest, SectionListOpensTheForcesOfAnExtreme)
{
    CSectionExtremesInfo info;
    info.SetRootSource(Document()->GetRun());
    info.SetMainSource(Member(1)->GetChildListById(QVL_SECTIONS));
    info.SetColumn(0, CQvTverrElem::fldPosition, -1);
    info.SetColumn(1, -1, 1);
    info.SetColumn(2, -1, 3);
    pGrid = std::make_unique<CNodeListControlSnittKreft>();
    Attach(info, 0, IDS_TILHOR_MAX_MOMENT, IDS_TILHOR_MAX_SHEAR);
    ASSERT_NE(HasFatalFailure(), true);
    const long nRow = long(Member(1)->GetChildListById(QVL_SECTIONS)->GetCount() / 2 + 1);

    // The header row and the position column open nothing.
    CGridTest::DoubleClickCell(pGrid.get(), 2, 0);
    CGridTest::DoubleClickCell(pGrid.get(), 1, nRow);
    EXPECT_TRUE(NewDialogs().empty());

    std::string label;
    std::string moment;
    dialogs.Script([&](CDialog& dialog) {
        label = Shown(dialog, IDC_TILHOR_SNITT_SHEAR_LABEL);
        moment = Shown(dialog, IDC_TILHOR_SNITT_MOMENT);
        return IDOK;
    });
    CGridTest::DoubleClickCell(pGrid.get(), 3, nRow);
    EXPECT_EQ(NewDialogs(), std::vector<UINT>{IDD_TILHOR_SNITT});
    EXPECT_EQ(label, Text(IDS_TILHOR_MAX_SHEAR));
    auto* pExtreme = dynamic_cast<CTExtrKBSnittRec*>(info.GetRowSource(0, info.GetMainSource()->GetAt(int(nRow) - 1)));
    ASSERT_NE(pExtreme, nullptr);
    CString expected;
    pExtreme->GetValueRecord(3)->FormatField(expected, 1, 0, 0);
    EXPECT_EQ(moment, std::string(expected)) << "the moment that goes with the largest shear";
}

TEST_F(NodeListControlTilhorTest, SupportListOpensTheForcesOfAnExtreme)
{
    CTOpplKKreftKBInfo info;
    info.SetCombination(Document()->GetRun(), nullptr, QV_EXTREME_ULTIMATE);
    info.SetColumn(10, CKnuteOpplKBElem::fldWidth);
    pGrid = std::make_unique<CNodeListControlOpplKreft>();
    // Grid columns 2 and 3: fields 1 and 2 of the extremes.
    Attach(info, 10, IDS_SUPPORT_MAX_MOMENT, IDS_SUPPORT_MAX_VERTICAL);
    ASSERT_NE(HasFatalFailure(), true);

    CGridTest::DoubleClickCell(pGrid.get(), 3, 0);
    CGridTest::DoubleClickCell(pGrid.get(), 1, 2);
    EXPECT_TRUE(NewDialogs().empty());

    std::string label;
    std::string reaction;
    dialogs.Script([&](CDialog& dialog) {
        label = Shown(dialog, IDC_TILHOR_OPPL_VERTICAL_LABEL);
        reaction = Shown(dialog, IDC_TILHOR_OPPL_VERTICAL);
        return IDOK;
    });
    CGridTest::DoubleClickCell(pGrid.get(), 3, 2);
    EXPECT_EQ(NewDialogs(), std::vector<UINT>{IDD_TILHOR_OPPL});
    EXPECT_EQ(label, Text(IDS_SUPPORT_MAX_VERTICAL));
    auto* pExtreme = dynamic_cast<COpplExtKreftKBRec*>(Node(1)->GetChildListById(QVL_SUPPORTEXTREMES)->GetAt(0));
    ASSERT_NE(pExtreme, nullptr);
    CString expected;
    pExtreme->GetValueRecord(2)->FormatField(expected, 2, 0, 0);
    EXPECT_EQ(reaction, std::string(expected));
}

// The span list opens the span of a row in the tree, through its forces'
// record or, without one, the span itself; the header row opens nothing.
TEST_F(NodeListControlTilhorTest, SpanListOpensTheSpanOfARow)
{
    CSpanForcesInfo info;
    info.SetRootSource(Document()->GetRun());
    info.SetMainSource(List(QVL_MEMBERS));
    info.SetColumn(0, CStavQvElem::fldLength, -1);
    info.SetColumn(1, -1, 1);
    info.SetColumn(2, -1, 2);
    pGrid = std::make_unique<CNodeListControlFeltKreft>();
    Attach(info, 0, -1, -1);
    ASSERT_NE(HasFatalFailure(), true);
    CQvChangeView* pBefore = Tree()->GetSelectedChangeView();
    CGridTest::DoubleClickCell(pGrid.get(), 2, 0);
    EXPECT_EQ(Tree()->GetSelectedChangeView(), pBefore);
    for (const bool bNoForces : {false, true}) {
        SCOPED_TRACE(bNoForces);
        info.bNoForces = bNoForces;
        const int nSpan = bNoForces ? 2 : 1;
        CGridTest::DoubleClickCell(pGrid.get(), 2, nSpan + 1);
        CQvChangeView* pExpected = Member(nSpan)->GetChangeView(CNodeListControlFeltKreft::kViewKind, TRUE);
        ASSERT_NE(pExpected, nullptr);
        EXPECT_EQ(Tree()->GetSelectedChangeView(), pExpected);
    }
    EXPECT_EQ(NewDialogs(), std::vector<UINT>{});
}

} // namespace
