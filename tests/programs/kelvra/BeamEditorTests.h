#pragma once
// The graphic editor of a steel beam program's main geometry and load
// cases worked with the mouse, as tests that each program runs on its own
// fixture (Start, FileNew, Choose, Frame, Document and Main as both have
// them): a support pressed and dragged at once moves; the end handle of
// the selected span, clicked as the user clicks, stretches the span over
// the support symbol beneath; the loads of a load case are drawn only
// where loads are edited or shown; a support placed inside a loaded span,
// or a node put into the node list inside it, keeps every load where it
// acts, and both parts keep the span's section and what it keeps per
// combination; a load tool pressed on a load gives it the tool's kind and
// keeps it acting.

#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/LoadDrawObject.h"
#include "beamviews/editor/LoadFigure.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/graphics/KnuteOpplKBGrafView.h"
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "drawing/graphics/QvDrawObject.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "tests/framework/TypedValueFlags.h"
#include "framework/tree/TreeItemRef.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/MDIFrameWnd.h"
#include "programs/kelvra/frame/MainFrame.h"
#include "programs/kelvra/frame/QvStaalBjelkeTreeCView.h"
#include "programs/kelvra/model/FeltValgDimensRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "resources/beamviews_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/settings/KombValgRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/results/OpplLKreftRec.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/member/StalStavQvElem.h"
#include "tests/programs/kelvra/BeamEditorMouse.h"
#include "tests/programs/kelvra/SteelRunInput.h"
#include "tests/support/TreeItemClick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <numeric>
#include <utility>
#include <string>
#include <vector>

// A single load as the load table holds it: its span (from 1), kind,
// position in the span, extent and values.
struct SSpanLoad {
    int nSpan;
    int nKind;
    float x;
    float extent;
    float value;
    float value2;
};

template <class TProgram>
class BeamEditorTest : public TProgram {
protected:
    // Spans of 4000, 6000 and 2000 in a new steel run, its main geometry
    // in the editor with the select mode.
    void SetUp() override
    {
        ASSERT_TRUE(this->Start());
        this->FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        ASSERT_NE(this->Document(), nullptr);
        for (const float length : {4000.0f, 6000.0f, 2000.0f})
            steelinput::AppendSpan(*Run(), length, nullptr);
        this->Choose('d', "&Hovedgeometri");
        ASSERT_NE(View(), nullptr);
        editormouse::ClickMode(dynamic_cast<CMainFrame*>(this->Main()), ID_BEAM_MODE_SELECT);
    }
    CStaalBjelkeQvRec* Run() const { return this->Document()->GetSteelRun(); }
    CKnuteOpplKBGrafView* View() const { return editormouse::EditorView(this->Frame()); }
    CBeamFigure* Beam() const { return View()->GetBeamFigure(); }
    std::vector<float> Lengths() const
    {
        std::vector<float> lengths;
        CQvRecordList* pMembers = Run()->List(QVL_MEMBERS);
        for (int i = 0; i < pMembers->GetCount(); ++i)
            lengths.push_back(dynamic_cast<CStavQvElem*>(pMembers->GetAt(i))->GetLength());
        return lengths;
    }
    // The beam x the view takes for the device x: on its grid when it snaps.
    float SnappedX(LONG x) const { return View()->SnapPoint(Beam()->DeviceToFigure(POINT{x, 0})).x; }
    CLastKBRec* LoadCase(int nIndex) const { return dynamic_cast<CLastKBRec*>(Run()->List(QVL_LOADCASES)->GetAt(nIndex)); }
    // The loads added to the load case (downwards; a moment as it is made).
    void AddLoads(CLastKBRec* pCase, const std::vector<SSpanLoad>& loads) const
    {
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        for (const SSpanLoad& load : loads) {
            CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(load.nKind)));
            pLoad->SetFieldRecord(Run()->List(QVL_MEMBERS)->GetAt(load.nSpan - 1), CEnkLastQvRec::fldMember);
            if (load.nKind != CEnkLastQvRec::kindMoment)
                pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection);
            pLoad->SetFieldFloat(load.x, CEnkLastQvRec::fldPosition);
            pLoad->SetFieldFloat(load.extent, CEnkLastQvRec::fldExtent);
            pLoad->SetFieldFloat(load.value, CEnkLastQvRec::fldValue);
            pLoad->SetFieldFloat(load.value2, CEnkLastQvRec::fldValue2);
        }
    }
    // The load case's loads in the order of its table, as text.
    std::vector<std::string> LoadRows(CLastKBRec* pCase) const
    {
        std::vector<std::string> rows;
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        for (int i = 0; i < pLoads->GetCount(); ++i) {
            auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pLoads->GetAt(i));
            rows.push_back(Row({Run()->List(QVL_MEMBERS)->IndexOf(pLoad->GetMember()) + 1, pLoad->GetKind(),
                                pLoad->GetPosition(), pLoad->GetFieldFloat(CEnkLastQvRec::fldExtent),
                                pLoad->GetFieldFloat(CEnkLastQvRec::fldValue),
                                pLoad->GetFieldFloat(CEnkLastQvRec::fldValue2)}));
        }
        return rows;
    }
    static std::string Row(const SSpanLoad& load)
    {
        char text[128];
        std::snprintf(text, sizeof text, "span %d kind %d at %.2f over %.2f: %.4f %.4f", load.nSpan, load.nKind, load.x,
                      load.extent, load.value, load.value2);
        return text;
    }
    static std::vector<std::string> Rows(const std::vector<SSpanLoad>& loads)
    {
        std::vector<std::string> rows;
        for (const SSpanLoad& load : loads)
            rows.push_back(Row(load));
        return rows;
    }
    // What the load case puts on the beam: its total downward load (kN) and
    // the sum of each concentrated load times its place on the beam (the
    // moments count as they are).
    std::pair<double, double> LoadTotals(CLastKBRec* pCase) const
    {
        double total = 0.0, moment = 0.0;
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        for (int i = 0; i < pLoads->GetCount(); ++i) {
            auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pLoads->GetAt(i));
            const double start = Run()->GetMemberStart(pLoad->GetMember(), 0.0f);
            const double a = pLoad->GetPosition(), c = pLoad->GetFieldFloat(CEnkLastQvRec::fldExtent);
            const double q1 = pLoad->GetFieldFloat(CEnkLastQvRec::fldValue);
            const double q2 = pLoad->GetFieldFloat(CEnkLastQvRec::fldValue2);
            switch (pLoad->GetKind()) {
            case CEnkLastQvRec::kindUniform:
                total += q1 * pLoad->GetMember()->GetLength() / 1000.0;
                moment += q1 * pLoad->GetMember()->GetLength() / 1000.0 * (start + pLoad->GetMember()->GetLength() / 2);
                break;
            case CEnkLastQvRec::kindTrapezoid:
                total += (q1 + q2) / 2 * c / 1000.0;
                moment += (q1 * c / 2 * (start + a + c / 3) + q2 * c / 2 * (start + a + 2 * c / 3)) / 1000.0;
                break;
            case CEnkLastQvRec::kindPoint:
                total += q1;
                moment += q1 * (start + a);
                break;
            default:
                moment += q1 * 1000.0;
            }
        }
        return {total, moment};
    }
    // The vertical support forces of every load case, node by node, after
    // the statics.
    std::vector<float> SupportForces() const
    {
        std::vector<float> forces;
        if (Run()->RunCalculation(FALSE, FALSE, FALSE) != 1)
            return forces;
        CQvRecordList* pNodes = Run()->List(QVL_NODES);
        for (int c = 0; c < Run()->List(QVL_LOADCASES)->GetCount(); ++c)
            for (int n = 0; n < pNodes->GetCount(); ++n)
                forces.push_back(
                    dynamic_cast<CKnuteOpplKBElem*>(pNodes->GetAt(n))->FindLastKreftRec(LoadCase(c))->GetFieldFloat(2));
        return forces;
    }
    // A new geometry of the standard table's profile; none when it could
    // not be made.
    CTGeomQvRec* NewProfileGeometry(const char* pszProfile) const
    {
        CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
        CProLibProfil* pProfil = pApp ? pApp->FindOpenProfilByName(pszProfile) : nullptr;
        auto* pGeometries = dynamic_cast<CStaalGeomKBList*>(Run()->List(QVL_GEOMETRIES));
        if (!pProfil || !pGeometries || !pGeometries->NewGeometry())
            return nullptr;
        CStalGeomKBInfo info;
        info.SetRecord(dynamic_cast<CStalGeomKBRec*>(pGeometries->GetAt(pGeometries->GetCount() - 1)));
        if (!info.ApplyProfil(pProfil))
            return nullptr;
        // The profile makes the geometry a record of its shape.
        return dynamic_cast<CTGeomQvRec*>(pGeometries->GetAt(pGeometries->GetCount() - 1));
    }
    // A geometry of the standard table's profile, given to every span.
    bool GiveSpansProfile(const char* pszProfile) const
    {
        CTGeomQvRec* pGeometry = NewProfileGeometry(pszProfile);
        if (!pGeometry)
            return false;
        for (int i = 0; i < Run()->List(QVL_MEMBERS)->GetCount(); ++i)
            dynamic_cast<CStavQvElem*>(Run()->List(QVL_MEMBERS)->GetAt(i))->SetAvsnittGeometri(pGeometry, FALSE);
        return true;
    }
    CStavAvsVariabList* Segments(int nSpan) const
    {
        return dynamic_cast<CStavAvsVariabList*>(Run()->List(QVL_MEMBERS)->GetAt(nSpan)->GetChildListById(QVL_SEGMENTS));
    }
    // The span's segments from x1 to x2, "h" after one with a hinge.
    std::vector<std::string> SegmentRows(int nSpan) const
    {
        std::vector<std::string> rows;
        CStavAvsVariabList* pSegments = Segments(nSpan);
        for (int i = 0; i < pSegments->GetCount(); ++i) {
            CStavAvsVariabRec* pSegment = pSegments->GetSegment(i);
            rows.push_back(std::to_string(int(pSegment->GetStart())) + "-" + std::to_string(int(pSegment->GetEnd()))
                           + (pSegment->HasHinge(2) ? " h" : ""));
        }
        return rows;
    }
    // A node put into the run's node list before the node (from 0), in
    // one step to undo, as a node comes in from outside the editor: one
    // between two nodes splits the span between them in the middle.
    void InsertNode(int nIndex) const
    {
        CQvUndoActionScope action(this->Document(), IDS_ACTION_INSERT);
        Run()->List(QVL_NODES)->InsertBeforeIndex(nIndex, nullptr, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER);
        action.Commit();
    }
    // The two ways a node comes into the middle of span 2, at x on the beam
    // (7000 mm, 3000 mm into the span of 6000): "Fritt opplagt" clicked
    // there, and a node put into the node list; with the undo item that
    // takes each back.
    struct SSplitWay {
        const char* pszWay;
        std::function<void()> split;
        const char* pszUndo;
    };
    std::vector<SSplitWay> SplitWays(float x = 7000.0f)
    {
        return {{"the support tool",
                 [this, x] {
                     using namespace editormouse;
                     ClickMode(dynamic_cast<CMainFrame*>(this->Main()), ID_BEAM_MODE_SIMPLE);
                     const POINT at{DeviceX(Beam(), x), SupportPoint(Beam(), 1).y};
                     ASSERT_EQ(SnappedX(at.x), x);
                     Click(View(), at);
                 },
                 "Angre Grafisk endring av data\tCtrl+Z"},
                {"a node put into the node list", [this] { InsertNode(2); }, "Angre Sett inn\tCtrl+Z"}};
    }
    float Ltb(int nSpan) const { return Run()->List(QVL_MEMBERS)->GetAt(nSpan)->GetFieldFloat(CStalStavQvElem::fldLtbLength); }
    CStalStavQvElem* SteelSpan(int nSpan) const
    {
        return dynamic_cast<CStalStavQvElem*>(Run()->List(QVL_MEMBERS)->GetAt(nSpan));
    }
    // The span's segments by their sections (start and end).
    std::vector<std::string> Sections(int nSpan) const
    {
        std::vector<std::string> names;
        CStavAvsVariabList* pSegments = Segments(nSpan);
        for (int i = 0; i < pSegments->GetCount(); ++i)
            for (CTGeomQvRec* pGeometry : {pSegments->GetSegment(i)->GetStartGeometry(),
                                           pSegments->GetSegment(i)->GetEndGeometry()})
                names.push_back(pGeometry ? pGeometry->GetFieldString(CTGeomQvRec::fldName).c_str() : "none");
        return names;
    }
    // What the span keeps per combination, as text: in each combination
    // its capacity record (the moment factors, C1 to C3 and zg) and the
    // printout's choice of the span (chosen, with stresses); and the
    // printout's own choice of the span.
    std::vector<std::string> SpanRecords(int nSpan) const
    {
        std::vector<std::string> rows;
        CStaBjeUtsRec* pPrint = Run()->GetPrintSettings();
        const auto choice = [nSpan](CQvRecordList* pChoices) {
            CQvRecord* pChoice = pChoices && nSpan < pChoices->GetCount() ? pChoices->GetAt(nSpan) : nullptr;
            if (!pChoice)
                return std::string("no choice");
            return "chosen " + std::to_string(pChoice->GetFieldInt(0)) + " stresses "
                   + std::to_string(pChoice->GetFieldInt(CFeltValgDimensRec::fldStresses));
        };
        rows.push_back("printout: " + choice(pPrint ? pPrint->GetSpanChoices() : nullptr));
        CQvRecordList* pCombinations = Run()->List(QVL_COMBINATIONS);
        for (int k = 0; k < pCombinations->GetCount(); ++k) {
            CQvRecord* pCombination = pCombinations->GetAt(k);
            std::string row = pCombination->GetFieldString(CKombQvRec::fldName).c_str();
            if (CStaalKapStavRec* pCapacity = SteelSpan(nSpan)->CapacityRecordOf(pCombination)) {
                char text[160];
                std::snprintf(text, sizeof text, ": betaMy %.2f betaMz %.2f C1 %.2f C2 %.2f C3 %.2f zg %.0f",
                              pCapacity->GetBetaMy(), pCapacity->GetBetaMz(), pCapacity->GetC1(), pCapacity->GetC2(),
                              pCapacity->GetC3(), pCapacity->GetZg());
                row += text;
            } else {
                row += ": no capacity record";
            }
            for (CKombValgRec* pChoice : RecordsOfClass<CKombValgRec>(pPrint ? pPrint->GetCombinationChoices() : nullptr))
                if (pChoice->GetFieldRecord(CKombValgRec::fldCombination) == pCombination)
                    row += "; " + choice(pChoice->GetChildListById(QVL_SPANCHOICES));
            rows.push_back(row);
        }
        return rows;
    }
    // The editor's beam, object after object, and the model's, node after
    // member: a support as its kind at its x, a span as its length.
    std::string FigureText() const
    {
        std::string text;
        for (int i = 0; i < Beam()->GetFigureObjectCount(); ++i) {
            CQvFigureObject* pObject = Beam()->FindFigureObject(i);
            char item[64];
            if (auto* pSupport = dynamic_cast<CSupportFigObj*>(pObject))
                std::snprintf(item, sizeof item, "S%d@%.0f ", pSupport->GetKind(), pSupport->GetX());
            else if (auto* pSpan = dynamic_cast<CBeamFigObj*>(pObject))
                std::snprintf(item, sizeof item, "L%.0f ", pSpan->GetLength());
            else
                std::snprintf(item, sizeof item, "? ");
            text += item;
        }
        return text;
    }
    std::string ModelText() const
    {
        std::string text;
        CQvRecordList* pNodes = Run()->List(QVL_NODES);
        const std::vector<float> lengths = Lengths();
        float x = 0.0f;
        for (int i = 0; i < pNodes->GetCount(); ++i) {
            char item[64];
            std::snprintf(item, sizeof item, "S%d@%.0f ",
                          dynamic_cast<CKnuteOpplKBElem*>(pNodes->GetAt(i))->GetSupportKind(), x);
            text += item;
            if (std::size_t(i) < lengths.size()) {
                std::snprintf(item, sizeof item, "L%.0f ", lengths[std::size_t(i)]);
                text += item;
                x += lengths[std::size_t(i)];
            }
        }
        return text;
    }
    // The editor's beam against the model: as many supports and spans, and
    // the same places, kinds and lengths.
    void ExpectBeamAsModel(const char* pszAfter) const
    {
        EXPECT_EQ(Beam()->GetSupportCount(), Run()->List(QVL_NODES)->GetCount()) << "after " << pszAfter;
        EXPECT_EQ(Beam()->GetSpanCount(), Run()->List(QVL_MEMBERS)->GetCount()) << "after " << pszAfter;
        EXPECT_EQ(FigureText(), ModelText()) << "after " << pszAfter;
    }
    // The item of the edit menu that begins with the text (the undo and
    // redo items name their action), chosen.
    void ChooseEditItem(const char* pszStart)
    {
        for (const std::string& item : this->MenuStates('r'))
            if (item.rfind(pszStart, 0) == 0) {
                this->Choose('r', item.c_str());
                return;
            }
        ADD_FAILURE() << "no enabled item " << pszStart;
    }
    // "Fritt opplagt" clicked at x on the beam.
    void SupportToolAt(float x)
    {
        using namespace editormouse;
        ClickMode(dynamic_cast<CMainFrame*>(this->Main()), ID_BEAM_MODE_SIMPLE);
        Click(View(), POINT{DeviceX(Beam(), x), SupportPoint(Beam(), 0).y});
    }
    // The select tool pressed on the support, or on the middle of the span.
    void ClickSupport(int nSupport)
    {
        using namespace editormouse;
        ClickMode(dynamic_cast<CMainFrame*>(this->Main()), ID_BEAM_MODE_SELECT);
        Click(View(), SupportPoint(Beam(), nSupport));
    }
    void ClickSpan(int nSpan)
    {
        using namespace editormouse;
        ClickMode(dynamic_cast<CMainFrame*>(this->Main()), ID_BEAM_MODE_SELECT);
        const RECT body = Beam()->GetSpanAt(nSpan)->FindDrawObject(0)->GetBounds();
        Click(View(), POINT{(body.left + body.right) / 2, (body.top + body.bottom) / 2});
    }
    // A row of the main geometry's span grid clicked (from 1).
    void ClickSpanRow(long nRow)
    {
        auto* pForm = dynamic_cast<CKnuteOpplKBAlfaView*>(this->Frame()->GetAlfaView());
        ASSERT_NE(pForm, nullptr);
        CGridTest::ClickCell(pForm->GetSpanGrid(), 1, nRow);
    }
    void DragSupport(int nSupport, float x)
    {
        using namespace editormouse;
        ClickMode(dynamic_cast<CMainFrame*>(this->Main()), ID_BEAM_MODE_SELECT);
        const POINT from = SupportPoint(Beam(), nSupport);
        Drag(View(), from, POINT{DeviceX(Beam(), x), from.y});
    }
    bool ClickInTree(const char* pszText) const
    {
        auto* pTree = dynamic_cast<CQvStaalBjelkeTreeCView*>(this->Frame()->GetTreeView());
        return pTree && ClickTreeItem(pTree->GetRootItem().FindByText(pszText));
    }
};

TYPED_TEST_SUITE_P(BeamEditorTest);

// One press on a support not selected and one move: the support moves and
// the spans on both sides change, in one undoable step.
TYPED_TEST_P(BeamEditorTest, ASupportPressedAndDraggedAtOnceMoves)
{
    using namespace editormouse;
    ASSERT_EQ(this->Beam()->GetSelectionCount(), 0);
    const POINT from = SupportPoint(this->Beam(), 1);
    const POINT to{DeviceX(this->Beam(), 5000.0f), from.y};
    const float x = this->SnappedX(to.x);
    Drag(this->View(), from, to);
    EXPECT_EQ(this->Lengths(), (std::vector<float>{x, 10000.0f - x, 2000.0f}));
    EXPECT_FLOAT_EQ(this->Beam()->GetSupportAt(1)->GetX(), x);
    this->Choose('r', "Angre Grafisk endring av data\tCtrl+Z");
    EXPECT_EQ(this->Lengths(), (std::vector<float>{4000.0f, 6000.0f, 2000.0f}));
}

// The span clicked as the user clicks, its press and release arriving
// together; the end handle stands over the symbol of its end support. A
// drag on it stretches the span, the later supports follow, and the click
// before stays done.
TYPED_TEST_P(BeamEditorTest, TheSelectedSpansEndHandleWinsOverTheSupportBeneath)
{
    using namespace editormouse;
    const RECT body = this->Beam()->GetSpanAt(1)->FindDrawObject(0)->GetBounds();
    Click(this->View(), POINT{(body.left + body.right) / 2, (body.top + body.bottom) / 2});
    ASSERT_EQ(this->Beam()->GetSelectionCount(), 1);
    this->View()->UpdateWindow();
    const POINT from = SpanEndHandle(this->Beam(), 1);
    const POINT to{DeviceX(this->Beam(), 11000.0f), from.y};
    const float end = this->SnappedX(to.x);
    Drag(this->View(), from, to);
    EXPECT_EQ(this->Lengths(), (std::vector<float>{4000.0f, end - 4000.0f, 2000.0f}));
    EXPECT_FLOAT_EQ(this->Beam()->GetSupportAt(3)->GetX(), end + 2000.0f);
    ASSERT_EQ(this->Beam()->GetSelectionCount(), 1);
    EXPECT_EQ(this->Beam()->GetSelected(0)->GetFigureObject(), this->Beam()->GetSpanAt(1));
}

// The loads of the load case shown last, and the outline of the one
// selected, stay out of the views that edit none: the main geometry and
// the material.
TYPED_TEST_P(BeamEditorTest, LoadsAreDrawnOnlyWhereLoadsAreEdited)
{
    using namespace editormouse;
    steelinput::AddUniformLoadCase(*this->Run(), "Nyttelast", 7.5f);
    ASSERT_TRUE(this->ClickInTree("Nyttelast"));
    ASSERT_NE(this->View(), nullptr);
    EXPECT_EQ(LoadLabelsDrawn(this->View(), 7.5f), 3) << "a label on each span";
    // A load selected there: its outline goes with it.
    ClickMode(dynamic_cast<CMainFrame*>(this->Main()), ID_BEAM_MODE_SELECT);
    const RECT load = this->View()->GetLoadFigure()->GetLoadObject(0)->GetBounds();
    Click(this->View(), POINT{(load.left + load.right) / 2, (load.top + load.bottom) / 2});
    ASSERT_EQ(this->View()->GetLoadFigure()->GetSelectionCount(), 1);
    EXPECT_GT(SelectionOutlinesDrawn(this->View()), 0);
    this->Choose('d', "&Hovedgeometri");
    EXPECT_EQ(LoadLabelsDrawn(this->View(), 7.5f), 0);
    EXPECT_EQ(SelectionOutlinesDrawn(this->View()), 0);
    this->Choose('d', "&Materialdata");
    ASSERT_NE(this->View(), nullptr) << "the editor stays in the graphic pane";
    EXPECT_EQ(LoadLabelsDrawn(this->View(), 7.5f), 0);
    EXPECT_EQ(SelectionOutlinesDrawn(this->View()), 0);
}

// Span 2 (6000 mm) carries in two load cases a uniform load (on every
// span), a moment, a trapezoid, a partial load and point loads, one of
// them where the support will stand; its Llt is 2000 mm. "Fritt opplagt"
// clicked 3000 mm into it, or a node put into the node list between its
// ends (the middle), inside the trapezoid and the partial load:
// each load acts where it did, on the part under it; a load over the cut
// is two with the intensity at the cut; both parts keep Llt; one undo
// brings the input back; and the statics are those of the beam entered
// with the two parts as spans.
TYPED_TEST_P(BeamEditorTest, ASupportPlacedInsideALoadedSpanKeepsEveryLoadWhereItActs)
{
    using namespace editormouse;
    using L = CEnkLastQvRec;
    const std::vector<std::vector<SSpanLoad>> typed = {
        {{2, L::kindMoment, 1000, 0, 8, 0}, {2, L::kindTrapezoid, 2000, 3000, 4, 10}, {2, L::kindPoint, 4500, 0, 20, 0}},
        {{2, L::kindTrapezoid, 2500, 1000, 6, 6}, {2, L::kindPoint, 3000, 0, 12, 0}}};
    const std::vector<std::vector<SSpanLoad>> split = {
        {{1, 0, 0, 0, 5, 0}, {2, 0, 0, 0, 5, 0}, {3, 0, 0, 0, 5, 0}, {4, 0, 0, 0, 5, 0},
         {2, L::kindMoment, 1000, 0, 8, 0}, {2, L::kindTrapezoid, 2000, 1000, 4, 6},
         {3, L::kindTrapezoid, 0, 2000, 6, 10}, {3, L::kindPoint, 1500, 0, 20, 0}},
        {{1, 0, 0, 0, 3, 0}, {2, 0, 0, 0, 3, 0}, {3, 0, 0, 0, 3, 0}, {4, 0, 0, 0, 3, 0},
         {2, L::kindTrapezoid, 2500, 500, 6, 6}, {3, L::kindTrapezoid, 0, 500, 6, 6}, {2, L::kindPoint, 3000, 0, 12, 0}}};
    const float loads[] = {5.0f, 3.0f};
    ASSERT_TRUE(this->GiveSpansProfile("IPE 300"));
    for (int c = 0; c < 2; ++c) {
        CLastKBRec* pCase = steelinput::AddUniformLoadCase(*this->Run(), c == 0 ? "G" : "Q", loads[c]);
        this->AddLoads(pCase, typed[std::size_t(c)]);
        steelinput::AddEntry(steelinput::AddCombination(*this->Run(), QV_COMB_ULTIMATE, c == 0 ? "K1" : "K2"), pCase,
                             CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
    }
    ASSERT_TRUE(this->Run()->List(QVL_MEMBERS)->GetAt(1)->PutFieldFloat(
        2000.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStalStavQvElem::fldLtbLength));
    const std::vector<std::string> before[] = {this->LoadRows(this->LoadCase(0)), this->LoadRows(this->LoadCase(1))};
    const std::pair<double, double> totals[] = {this->LoadTotals(this->LoadCase(0)), this->LoadTotals(this->LoadCase(1))};
    const auto ways = this->SplitWays();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.pszWay);
        way.split();
        ASSERT_EQ(this->Lengths(), (std::vector<float>{4000, 3000, 3000, 2000}));
        for (int c = 0; c < 2; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(this->LoadRows(this->LoadCase(c)), this->Rows(split[std::size_t(c)]));
            EXPECT_NEAR(this->LoadTotals(this->LoadCase(c)).first, totals[c].first, 1e-4);
            EXPECT_NEAR(this->LoadTotals(this->LoadCase(c)).second, totals[c].second, 1e-6 * std::abs(totals[c].second));
        }
        EXPECT_EQ(this->Ltb(1), 2000.0f);
        EXPECT_EQ(this->Ltb(2), 2000.0f);
        EXPECT_EQ(this->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 1) << this->Run()->GetInputMessageText(0).c_str();

        this->Choose('r', way.pszUndo);
        EXPECT_EQ(this->Lengths(), (std::vector<float>{4000, 6000, 2000}));
        EXPECT_EQ(this->LoadRows(this->LoadCase(0)), before[0]);
        EXPECT_EQ(this->LoadRows(this->LoadCase(1)), before[1]);
        EXPECT_EQ(this->Ltb(1), 2000.0f);
    }

    ways.front().split();
    const std::vector<float> forces = this->SupportForces();
    ASSERT_EQ(forces.size(), std::size_t(10));

    // The same beam entered with four spans.
    this->FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    for (const float length : {4000.0f, 3000.0f, 3000.0f, 2000.0f})
        steelinput::AppendSpan(*this->Run(), length, nullptr);
    ASSERT_TRUE(this->GiveSpansProfile("IPE 300"));
    for (int c = 0; c < 2; ++c) {
        CLastKBRec* pCase = steelinput::AddUniformLoadCase(*this->Run(), c == 0 ? "G" : "Q", loads[c]);
        this->AddLoads(pCase, std::vector<SSpanLoad>(split[std::size_t(c)].begin() + 4, split[std::size_t(c)].end()));
        steelinput::AddEntry(steelinput::AddCombination(*this->Run(), QV_COMB_ULTIMATE, c == 0 ? "K1" : "K2"), pCase,
                             CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
    }
    const std::vector<float> entered = this->SupportForces();
    ASSERT_EQ(entered.size(), forces.size());
    for (std::size_t i = 0; i < forces.size(); ++i)
        EXPECT_NEAR(forces[i], entered[i], 1e-4f * (1.0f + std::abs(entered[i]))) << i;
}

// Span 2 (6000 mm) in three segments, a hinge at the end of the first
// (1000 mm) and a change at 4500 mm: "Fritt opplagt" clicked 3000 mm into
// it, or a node put into the node list between its ends, leaves each
// boundary and the hinge where they were on the beam.
TYPED_TEST_P(BeamEditorTest, ASupportPlacedInsideASpanKeepsItsSegmentsAndHingesInPlace)
{
    using namespace editormouse;
    ASSERT_TRUE(this->GiveSpansProfile("IPE 300"));
    this->Segments(1)->SplitAt(1000.0f, 0, nullptr, TRUE);
    this->Segments(1)->SplitAt(4500.0f, 0, nullptr, FALSE);
    const std::vector<std::string> segments = {"0-1000 h", "1000-4500", "4500-6000"};
    ASSERT_EQ(this->SegmentRows(1), segments);
    for (const auto& way : this->SplitWays()) {
        SCOPED_TRACE(way.pszWay);
        way.split();
        ASSERT_EQ(this->Lengths(), (std::vector<float>{4000, 3000, 3000, 2000}));
        EXPECT_EQ(this->SegmentRows(1), (std::vector<std::string>{"0-1000 h", "1000-3000"}));
        EXPECT_EQ(this->SegmentRows(2), (std::vector<std::string>{"0-1500", "1500-3000"}));
        EXPECT_EQ(this->Run()->CheckInput(CStatBjelkQvRec::checkMembers, 0), 1);
        this->Choose('r', way.pszUndo);
        EXPECT_EQ(this->SegmentRows(1), segments);
    }
}

// Span 2 stretched to 8000 mm and given IPE 360 (the other spans and the
// standard section IPE 300), Llt 4000 mm; in combination K1 its C1, C2, C3
// and zg are 1,13, 0,45, 0,53 and 150 mm, in K2 only zg is set (150 mm);
// the printout leaves it out on its own and prints it with stresses in
// K1; a point load of G stands 500 mm beyond its end. "Fritt opplagt"
// clicked in its middle, or a node put into the node list there: both
// parts keep the section, Llt and all the span keeps per combination; the
// load stays beyond the part after the cut and the input check refuses it
// naming case, span and row; one undo brings the input back. Calculated
// without that load, both parts have the critical moment of their own
// factors, by hand (the critical-moment formula of the check, IPE 360 from
// the standard table: Iz 1,043e-5 m4, It 3,732e-7 m4, Iw 3,136e-7 m6;
// E 210000 MPa, G 80000 MPa; L = Llt = 4 m, zj 0 for a doubly symmetric
// section):
//   pi^2 E Iz / L^2 = 1351,087 kN, (L/pi)^2 G It / (E Iz) = 0,022098 m2,
//   Iw / Iz = 0,030067 m2, K = C2 zg - C3 zj,
//   Mcr = C1 pi^2 E Iz / L^2 (sqrt((L/pi)^2 G It / (E Iz) + K^2 + Iw / Iz) - K)
//   K1: K = 0,45 * 0,150 = 0,0675 m, root 0,238162,
//       Mcr = 1,13 * 1351,087 * 0,170662 = 260,55 kNm;
//   K2: K = 0,150 m, root 0,273249, Mcr = 1351,087 * 0,123249 = 166,52 kNm
// (with the defaults C1 1 and zg 0 it would be 308,58 kNm).
TYPED_TEST_P(BeamEditorTest, BothPartsOfASplitSpanKeepItsSectionAndWhatItKeepsPerCombination)
{
    using L = CEnkLastQvRec;
    using Cap = CStaalKapStavRec;
    ASSERT_TRUE(this->GiveSpansProfile("IPE 300"));
    CTGeomQvRec* pIpe360 = this->NewProfileGeometry("IPE 360");
    ASSERT_NE(pIpe360, nullptr);
    ASSERT_NE(this->Run()->GetStandardGeometri(), pIpe360);
    CStalStavQvElem* pSpan = this->SteelSpan(1);
    ASSERT_TRUE(pSpan->PutFieldFloat(8000.0f, kTyped, nullptr, CStavQvElem::fldLength));
    ASSERT_EQ(this->Lengths(), (std::vector<float>{4000, 8000, 2000}));
    pSpan->SetAvsnittGeometri(pIpe360, FALSE);
    ASSERT_TRUE(pSpan->PutFieldFloat(4000.0f, kTyped, nullptr, CStalStavQvElem::fldLtbLength));
    CLastKBRec* pCase = steelinput::AddUniformLoadCase(*this->Run(), "G", 5.0f);
    CKombQvRec* const combinations[] = {steelinput::AddCombination(*this->Run(), QV_COMB_ULTIMATE, "K1"),
                                        steelinput::AddCombination(*this->Run(), QV_COMB_ULTIMATE, "K2")};
    for (CKombQvRec* pCombination : combinations)
        steelinput::AddEntry(pCombination, pCase, CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
    const struct {
        float C1, C2, C3, zg;
        double Mcr;
    } factors[] = {{1.13f, 0.45f, 0.53f, 150.0f, 260.55}, {1.0f, 1.0f, 1.0f, 150.0f, 166.52}};
    for (int k = 0; k < 2; ++k) {
        Cap* pCapacity = pSpan->CapacityRecordOf(combinations[k]);
        ASSERT_NE(pCapacity, nullptr);
        const auto& f = factors[k];
        for (const auto& [value, nField] : {std::pair{f.C1, int(Cap::fldC1)}, std::pair{f.C2, int(Cap::fldC2)},
                                            std::pair{f.C3, int(Cap::fldC3)}, std::pair{f.zg, int(Cap::fldZg)}})
            ASSERT_TRUE(pCapacity->PutFieldFloat(value, kTyped, nullptr, nField));
    }
    CStaBjeUtsRec* pPrint = this->Run()->GetPrintSettings();
    ASSERT_NE(pPrint, nullptr);
    pPrint->GetSpanChoices()->GetAt(1)->SetFieldBool(FALSE, 0);
    for (CKombValgRec* pChoice : RecordsOfClass<CKombValgRec>(pPrint->GetCombinationChoices()))
        if (pChoice->GetFieldRecord(CKombValgRec::fldCombination) == combinations[0]) {
            CQvRecord* pSpanChoice = pChoice->GetChildListById(QVL_SPANCHOICES)->GetAt(1);
            pSpanChoice->SetFieldBool(TRUE, 0);
            pSpanChoice->SetFieldBool(TRUE, CFeltValgDimensRec::fldStresses);
        }
    const std::vector<std::string> records = this->SpanRecords(1);
    ASSERT_EQ(records, (std::vector<std::string>{
                           "printout: chosen 0 stresses 0",
                           "K1: betaMy 1.00 betaMz 1.00 C1 1.13 C2 0.45 C3 0.53 zg 150; chosen 1 stresses 1",
                           "K2: betaMy 1.00 betaMz 1.00 C1 1.00 C2 1.00 C3 1.00 zg 150; chosen 0 stresses 0"}));
    const std::vector<std::string> sections = {"IPE 360", "IPE 360"};
    ASSERT_EQ(this->Sections(1), sections);
    this->AddLoads(pCase, {{2, L::kindPoint, 8500, 0, 10, 0}});
    const std::vector<std::string> loads = this->LoadRows(pCase);
    const std::string beyond = "Noen laster ligger utenfor det felt de tilhører.\nLasttilfelle: G, felt ";
    ASSERT_EQ(this->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 0);
    ASSERT_EQ(std::string(this->Run()->GetInputMessageText(0).c_str()), beyond + "2, rad 4.");

    const auto ways = this->SplitWays(8000.0f);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.pszWay);
        way.split();
        ASSERT_EQ(this->Lengths(), (std::vector<float>{4000, 4000, 4000, 2000}));
        for (const int nPart : {1, 2}) {
            SCOPED_TRACE(nPart);
            EXPECT_EQ(this->SpanRecords(nPart), records);
            EXPECT_EQ(this->Sections(nPart), sections);
            EXPECT_EQ(this->Ltb(nPart), 4000.0f);
        }
        EXPECT_EQ(this->LoadRows(pCase).back(), this->Row({3, L::kindPoint, 4500, 0, 10, 0}));
        EXPECT_EQ(this->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 0);
        EXPECT_EQ(std::string(this->Run()->GetInputMessageText(0).c_str()), beyond + "3, rad 5.");

        this->Choose('r', way.pszUndo);
        EXPECT_EQ(this->Lengths(), (std::vector<float>{4000, 8000, 2000}));
        EXPECT_EQ(this->SpanRecords(1), records);
        EXPECT_EQ(this->Sections(1), sections);
        EXPECT_EQ(this->LoadRows(pCase), loads);
    }

    // Without the load beyond, split and calculated. Both ways leave the
    // same records, checked above; a calculation that replaces results ends
    // the undo history, so one way is calculated.
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    pLoads->RemoveAtIndex(pLoads->GetCount() - 1);
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(this->Run()->List(QVL_CALCSETTINGS)->GetAt(0));
    ASSERT_NE(pOptions, nullptr);
    pOptions->SetSteelCheck(TRUE, FALSE);
    pOptions->SetDisplacements(FALSE);
    {
        const auto& way = ways.front();
        SCOPED_TRACE(way.pszWay);
        way.split();
        ASSERT_NE(pOptions->GetRunFlags(0) & CQmtDocument::kDesignResults, 0U);
        for (const int nPart : {1, 2})
            for (int k = 0; k < 2; ++k) {
                SCOPED_TRACE(testing::Message() << "part " << nPart << ", K" << k + 1);
                CStalKapStavResult* pResult = this->SteelSpan(nPart)->ResultRecordOf(combinations[k]);
                ASSERT_NE(pResult, nullptr);
                EXPECT_NEAR(pResult->Value(CStalKapStavResult::fldMcr), factors[k].Mcr, 0.01);
            }
    }
}

// A load beyond its span, or a trapezoid beyond the beam's end, is named
// by its load case, span and row in the input check's message.
TYPED_TEST_P(BeamEditorTest, ALoadBeyondItsSpanIsNamedByCaseSpanAndRow)
{
    using L = CEnkLastQvRec;
    const struct {
        SSpanLoad load;
        const char* pszShown;
    } cases[] = {
        {{2, L::kindPoint, 6500, 0, 10, 0}, "Noen laster ligger utenfor det felt de tilhører.\nLasttilfelle: G, felt 2, rad 4."},
        {{3, L::kindTrapezoid, 1000, 1500, 10, 10},
         "Noen trapeslaster slutter utenfor bjelkeslutt.\nLasttilfelle: G, felt 3, rad 4."},
    };
    ASSERT_TRUE(this->GiveSpansProfile("IPE 300"));
    CLastKBRec* pCase = steelinput::AddUniformLoadCase(*this->Run(), "G", 5.0f);
    steelinput::AddEntry(steelinput::AddCombination(*this->Run(), QV_COMB_ULTIMATE, "K1"), pCase,
                         CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszShown);
        this->AddLoads(pCase, {c.load});
        EXPECT_EQ(this->Run()->CheckInput(CStatBjelkQvRec::checkAll, 0), 0);
        EXPECT_EQ(std::string(this->Run()->GetInputMessageText(0).c_str()), c.pszShown);
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        pLoads->RemoveAtIndex(pLoads->GetCount() - 1);
    }
}

// A load tool pressed on a drawn load of span 2 (6000 mm) gives the load
// the tool's kind and keeps it acting: the position, extent and
// intensities are kept where the new kind has them; a trapezoid made from
// a load without extent reaches to the span's end (the whole span from a
// load at its end), its second intensity the first; a kind of one
// intensity takes the second of a trapezoid rising from nothing. The
// uniform load of 25 made a trapezoid carries the same support forces.
// Each change is one step to undo.
TYPED_TEST_P(BeamEditorTest, ALoadToolPressedOnALoadKeepsItActing)
{
    using namespace editormouse;
    using L = CEnkLastQvRec;
    auto* pMain = dynamic_cast<CMainFrame*>(this->Main());
    ASSERT_NE(pMain, nullptr);
    // Normal forces are Kelvra's alone.
    const bool bNormalForces = pMain->GetGraphicsBar().CommandToIndex(ID_BEAM_MODE_NORMAL_FORCE) >= 0;
    const struct {
        UINT nID;
        int nKind;
    } tools[] = {{ID_BEAM_MODE_UNIFORM_LOAD, L::kindUniform},
                 {ID_BEAM_MODE_POINT_LOAD, L::kindPoint},
                 {ID_BEAM_MODE_MOMENT_LOAD, L::kindMoment},
                 {ID_BEAM_MODE_TRAPEZOID_LOAD, L::kindTrapezoid},
                 {ID_BEAM_MODE_NORMAL_FORCE, L::kindNormalForce}};
    struct SCase {
        const char* pszName;
        SSpanLoad load;
        // After each tool, in the order above.
        std::vector<SSpanLoad> after;
    };
    const int U = L::kindUniform, P = L::kindPoint, M = L::kindMoment, T = L::kindTrapezoid, N = L::kindNormalForce;
    std::vector<SCase> cases = {
        {"uniform",
         {2, U, 0, 0, 25, 0},
         {{2, U, 0, 0, 25, 0}, {2, P, 0, 0, 25, 0}, {2, M, 0, 0, 25, 0}, {2, T, 0, 6000, 25, 25}, {2, N, 0, 0, 25, 0}}},
        {"point",
         {2, P, 1500, 0, 20, 0},
         {{2, U, 0, 0, 20, 0}, {2, P, 1500, 0, 20, 0}, {2, M, 1500, 0, 20, 0}, {2, T, 1500, 4500, 20, 20},
          {2, N, 1500, 0, 20, 0}}},
        {"point at the span's end",
         {2, P, 6000, 0, 20, 0},
         {{2, U, 0, 0, 20, 0}, {2, P, 6000, 0, 20, 0}, {2, M, 6000, 0, 20, 0}, {2, T, 0, 6000, 20, 20},
          {2, N, 6000, 0, 20, 0}}},
        {"moment",
         {2, M, 1000, 0, 8, 0},
         {{2, U, 0, 0, 8, 0}, {2, P, 1000, 0, 8, 0}, {2, M, 1000, 0, 8, 0}, {2, T, 1000, 5000, 8, 8},
          {2, N, 1000, 0, 8, 0}}},
        {"partial trapezoid",
         {2, T, 2000, 3000, 4, 10},
         {{2, U, 0, 0, 4, 0}, {2, P, 2000, 0, 4, 0}, {2, M, 2000, 0, 4, 0}, {2, T, 2000, 3000, 4, 10},
          {2, N, 2000, 0, 4, 0}}},
        {"trapezoid over the span",
         {2, T, 0, 6000, 6, 6},
         {{2, U, 0, 0, 6, 0}, {2, P, 0, 0, 6, 0}, {2, M, 0, 0, 6, 0}, {2, T, 0, 6000, 6, 6}, {2, N, 0, 0, 6, 0}}},
        {"trapezoid rising from nothing",
         {2, T, 1000, 2000, 0, 12},
         {{2, U, 0, 0, 12, 0}, {2, P, 1000, 0, 12, 0}, {2, M, 1000, 0, 12, 0}, {2, T, 1000, 2000, 0, 12},
          {2, N, 1000, 0, 12, 0}}},
    };
    if (bNormalForces)
        cases.push_back({"normal force",
                         {2, N, 2500, 0, 30, 0},
                         {{2, U, 0, 0, 30, 0}, {2, P, 2500, 0, 30, 0}, {2, M, 2500, 0, 30, 0},
                          {2, T, 2500, 3500, 30, 30}, {2, N, 2500, 0, 30, 0}}});
    // A load case of each, its load alone, before a view shows it.
    ASSERT_TRUE(this->GiveSpansProfile("IPE 300"));
    std::vector<CLastKBRec*> loadCases;
    for (const SCase& c : cases) {
        CLastKBRec* pCase = steelinput::AddUniformLoadCase(*this->Run(), c.pszName, 0.0f);
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        while (pLoads->GetCount() > 0)
            pLoads->RemoveAtIndex(0);
        this->AddLoads(pCase, {c.load});
        const std::string combination = "K" + std::to_string(loadCases.size() + 1);
        steelinput::AddEntry(steelinput::AddCombination(*this->Run(), QV_COMB_ULTIMATE, combination.c_str()), pCase,
                             CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
        loadCases.push_back(pCase);
    }
    const std::vector<float> forces = this->SupportForces();
    ASSERT_FALSE(forces.empty());
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const SCase& c = cases[n];
        CLastKBRec* pCase = loadCases[n];
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(this->ClickInTree(c.pszName));
        ASSERT_NE(this->View(), nullptr);
        const std::vector<std::string> before = this->LoadRows(pCase);
        for (std::size_t t = 0; t < std::size(tools); ++t) {
            if (tools[t].nKind == N && !bNormalForces)
                continue;
            SCOPED_TRACE(tools[t].nKind);
            ClickMode(pMain, tools[t].nID);
            this->View()->UpdateWindow();
            CLoadDrawObject* pObject = this->View()->GetLoadFigure()->GetLoadObject(0);
            ASSERT_NE(pObject, nullptr);
            const RECT body = pObject->GetBounds();
            Click(this->View(), POINT{(body.left + body.right) / 2, (body.top + body.bottom) / 2});
            const SSpanLoad& want = c.after[t];
            EXPECT_EQ(this->LoadRows(pCase), this->Rows({want}));
            if (tools[t].nKind == c.load.nKind)
                continue;
            // Nothing that had an extent or an intensity is left without.
            auto* pLoad = dynamic_cast<L*>(pCase->GetChildListById(QVL_SINGLELOADS)->GetAt(0));
            ASSERT_NE(pLoad, nullptr);
            EXPECT_NE(pLoad->GetFieldFloat(L::fldValue), 0.0f);
            EXPECT_TRUE(pLoad->GetKind() != T
                        || (pLoad->GetFieldFloat(L::fldExtent) > 0.0f && pLoad->GetFieldFloat(L::fldValue2) != 0.0f));
            // Where both kinds spread the load over the span, it carries the
            // same.
            if ((c.load.nKind == U && want.nKind == T) || (c.load.nKind == T && c.load.extent == 6000 && want.nKind == U)) {
                EXPECT_NEAR(this->LoadTotals(pCase).first, c.load.value * 6.0, 1e-4);
            }
            if (n == 0 && want.nKind == T) {
                const std::vector<float> now = this->SupportForces();
                ASSERT_EQ(now.size(), forces.size());
                for (std::size_t i = 0; i < forces.size(); ++i)
                    EXPECT_NEAR(now[i], forces[i], 1e-4f * (1.0f + std::abs(forces[i]))) << i;
            }
            this->Choose('r', "Angre Grafisk endring av data\tCtrl+Z");
            EXPECT_EQ(this->LoadRows(pCase), before);
        }
    }
}

// Long sessions of splits, drags, selections, deletions, undo and redo
// through the menu: after every step the editor's beam stands as the
// model's nodes and spans do, and "Fritt opplagt" clicked inside a span
// at the end of each session splits that span of the model.
TYPED_TEST_P(BeamEditorTest, TheBeamFollowsEveryChangeOfTheNodesBeforeTheSupportToolActs)
{
    struct SStep {
        const char* pszName;
        std::function<void()> act;
    };
    const auto undo = [this] { this->ChooseEditItem("Angre "); };
    const auto redo = [this] { this->ChooseEditItem("Gjenopprett "); };
    const std::vector<std::vector<SStep>> sessions = {
        {{"split at 7000", [this] { this->SupportToolAt(7000.0f); }},
         {"the new support selected", [this] { this->ClickSupport(2); }},
         {"undo", undo},
         {"redo", redo}},
        {{"support 1 dragged to 3000", [this] { this->DragSupport(1, 3000.0f); }},
         {"split at 5000", [this] { this->SupportToolAt(5000.0f); }},
         {"support 2 selected", [this] { this->ClickSupport(2); }},
         {"undo", undo},
         {"undo", undo},
         {"redo", redo}},
        {{"span 2 selected", [this] { this->ClickSpan(1); }},
         {"deleted", [this] { this->Choose('r', "Sl&ett linje\tAlt+Del"); }},
         {"support 1 selected", [this] { this->ClickSupport(1); }},
         {"undo", undo},
         {"redo", redo},
         {"undo", undo}},
        {{"span grid row 2 clicked", [this] { this->ClickSpanRow(2); }},
         {"deleted", [this] { this->Choose('r', "Sl&ett linje\tAlt+Del"); }},
         {"span grid row 1 clicked", [this] { this->ClickSpanRow(1); }},
         {"row inserted", [this] { this->Choose('r', "Sett &inn linje"); }},
         {"undo", undo},
         {"undo", undo},
         {"redo", redo}},
    };
    for (std::size_t n = 0; n < sessions.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "session " << n + 1);
        for (const SStep& step : sessions[n]) {
            step.act();
            this->ExpectBeamAsModel(step.pszName);
        }
        // Near the middle of the first span, on the editor's grid.
        const std::vector<float> before = this->Lengths();
        ASSERT_FALSE(before.empty());
        const float x = std::round(before.front() / 100.0f) * 50.0f;
        this->SupportToolAt(x);
        this->ExpectBeamAsModel("the support tool");
        ASSERT_EQ(this->Lengths().size(), before.size() + 1);
        EXPECT_FLOAT_EQ(this->Lengths().front(), x);
        EXPECT_NEAR(this->Beam()->GetTotalLength(), std::accumulate(before.begin(), before.end(), 0.0f), 0.5f);
    }
}

REGISTER_TYPED_TEST_SUITE_P(BeamEditorTest, ASupportPressedAndDraggedAtOnceMoves,
                            TheBeamFollowsEveryChangeOfTheNodesBeforeTheSupportToolActs,
                            TheSelectedSpansEndHandleWinsOverTheSupportBeneath,
                            LoadsAreDrawnOnlyWhereLoadsAreEdited,
                            ASupportPlacedInsideALoadedSpanKeepsEveryLoadWhereItActs,
                            ASupportPlacedInsideASpanKeepsItsSegmentsAndHingesInPlace,
                            BothPartsOfASplitSpanKeepItsSectionAndWhatItKeepsPerCombination,
                            ALoadBeyondItsSpanIsNamedByCaseSpanAndRow,
                            ALoadToolPressedOnALoadKeepsItActing);
