#pragma once
// The input forms of a steel beam program worked with the keys and the
// menus, as tests that each program runs on its own fixture (Start,
// FileNew, Choose, Frame, Document and Main as both have them): a value
// the material form refuses, answered either way, with another form
// chosen at once; a value typed over the one held, in a form and in a
// grid; Enter in a field; Ctrl+Z and Ctrl+Y in a form; and a calculation
// refused by the input check, after which the edit it refused is undone.

#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBoxResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/forms/FormControls.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/views/MatVuraDeAlfaView.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "resources/beamlists_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/geometryviews/StalGeometriKBView.h"
#include "steel/views/GeomValgTreeCtrl.h"
#include "tests/programs/kelvra/SteelRunInput.h"
#include "tests/steel/geometryviews/ProfilValgTestSupport.h"
#include "tests/support/FormSteps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

template <class TProgram>
class FormEntryTest : public TProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->Start());
        this->FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        ASSERT_NE(this->Document(), nullptr);
    }

    CStaalBjelkeQvRec* Run() const { return this->Document()->GetSteelRun(); }
    CGenMatQvRec* Material() const { return Run()->GetMaterial(); }
    float GammaM() const { return Material()->GetFieldFloat(CStaalMatQvRec::fldGammaM); }
    CQvUndoList* Undo() const { return this->Document()->GetUndoList(); }

    // "Materialdata" from the menu, and its field of the id.
    CEdit* MaterialField(int nId)
    {
        this->Choose('d', "&Materialdata");
        auto* pForm = dynamic_cast<CMatVuraDeAlfaView*>(this->Frame()->GetAlfaView());
        EXPECT_NE(pForm, nullptr);
        return pForm ? dynamic_cast<CEdit*>(pForm->GetDlgItem(nId)) : nullptr;
    }
    // The span grid of "Hovedgeometri" from the menu.
    CStavKBSpreadControl* SpanGrid()
    {
        this->Choose('d', "&Hovedgeometri");
        auto* pView = dynamic_cast<CKnuteOpplKBAlfaView*>(this->Frame()->GetAlfaView());
        EXPECT_NE(pView, nullptr);
        return pView ? pView->GetSpanGrid() : nullptr;
    }
    // The text typed over the whole of the field, which keeps the focus.
    static void TypeOver(CEdit* pField, const char* pszText)
    {
        CUiTest::Focus(pField);
        pField->SetSel(0, -1);
        CUiTest::TypeText(pField, pszText);
    }
    // A key with Ctrl held, to whatever has the focus.
    void PressControlKey(char chKey)
    {
        CWnd* pFocus = CWnd::GetFocus();
        CUiTest::PressKey(pFocus ? pFocus : static_cast<CWnd*>(this->Main()), UINT(chKey), TRUE);
        CUiTest::ProcessEvents();
    }
    // "Beregning..." with the options as they stand.
    void Calculate()
    {
        this->m_dialogs.Script(IDOK);
        this->Choose('d', "B&eregning...");
    }
    // A section of IPE 300 picked in the profile tree, two loaded spans of
    // 6000 mm on it, calculated; the document then counts as saved.
    void CalculatedBeam()
    {
        this->Choose('r', "Nytt &tverrsnitt");
        auto* pSection = dynamic_cast<CStalGeometriKBView*>(this->Frame()->GetAlfaView());
        ASSERT_NE(pSection, nullptr);
        ASSERT_NE(ClickProfilItem(pSection->GetProfilTree(), "IPE 300", TRUE), nullptr);
        CQvRecordList* pSections = Run()->List(QVL_GEOMETRIES);
        steelinput::AddTwoLoadedSpans(*Run(), dynamic_cast<CTGeomQvRec*>(pSections->GetAt(pSections->GetCount() - 1)));
        Calculate();
        ASSERT_NE(this->Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u)
            << ::testing::PrintToString(this->Shown());
        ASSERT_EQ(Undo()->GetUndoCount(), 0);
        this->Document()->SetModifiedFlag(FALSE);
    }
    // The self-weight of the first span (kN/m); -1 without the case.
    float SelfWeight() const
    {
        CEgenLastKBRec* pCase = Run()->GetLoadCaseList()->FindSelfWeight();
        CQvRecordList* pLoads = pCase ? pCase->GetChildListById(QVL_SINGLELOADS) : nullptr;
        CQvRecord* pLoad = pLoads && pLoads->GetCount() > 0 ? pLoads->GetAt(0) : nullptr;
        return pLoad ? pLoad->GetFieldFloat(CEnkLastQvRec::fldValue) : -1.0f;
    }
};

TYPED_TEST_SUITE_P(FormEntryTest);

// The material fields that refuse "0", with the fields they store.
struct SRefusedField {
    int nId;
    int nFieldId;
};
inline constexpr SRefusedField kRefusedFields[] = {{IDC_MATVURADE_MODULUS, CGenMatQvRec::fldModulus},
                                                   {IDC_MATVURADE_SHEAR, CStaalMatQvRec::fldShearModulus},
                                                   {IDC_MATVURADE_GAMMAM, CStaalMatQvRec::fldGammaM}};

// A value the material form refuses (E, G or GammaM given 0), the box
// answered "Ja" (the limits dialog then cancelled) or "Nei", and at once
// another form chosen from the menu (which asks again about the text left
// to be corrected): the refused text never reaches the material, and the
// form whose field waited for the focus goes without harm (the sanitizers
// watch the window activation that follows).
TYPED_TEST_P(FormEntryTest, ARefusedMaterialValueThenAnotherFormAtOnce)
{
    for (const SRefusedField& field : kRefusedFields)
        for (const char* pszAnswer : {"Ja", "Nei"}) {
            SCOPED_TRACE(std::to_string(field.nId) + " " + pszAnswer);
            CEdit* pField = this->MaterialField(field.nId);
            ASSERT_NE(pField, nullptr);
            const float held = this->Material()->GetFieldFloat(field.nFieldId);
            ASSERT_GT(held, 0.0f);
            {
                CMessageBoxResponder boxes;
                const CMessageResponderScope realBoxes(boxes);
                this->TypeOver(pField, "0");
                CUiTest::AnswerNextMessageBox(pszAnswer);
                CUiTest::PressFocusKey(VK_TAB);
                ASSERT_TRUE(CUiTest::LastMessageBox().bSeen);
                // The menu takes the text still to be corrected: the box
                // comes again.
                CUiTest::AnswerNextMessageBox(pszAnswer);
                this->Choose('d', "&Søyledata");
                CUiTest::ProcessEvents();
                CUiTest::Sleep(50);
                CUiTest::ProcessEvents();
            }
            EXPECT_TRUE(CUiTest::LastMessageBox().bSeen);
            EXPECT_EQ(dynamic_cast<CMatVuraDeAlfaView*>(this->Frame()->GetAlfaView()), nullptr);
            EXPECT_EQ(this->Material()->GetFieldFloat(field.nFieldId), held);
        }
}

// The same with the box answered "Nei" by the fixture's responder, which
// shows no box window: the field that waited for the focus after the
// refusal goes with its form when another form is chosen, and nothing of
// the toolkit's focus or activation keeps it (the sanitizers watch). The
// old form is hidden and then taken out of the frame; its field refuses
// "0" again as it loses the focus on the way, and must not be given the
// focus back there, or the frame's window keeps it as its focus and reads
// it at the next activation, after it is freed.
TYPED_TEST_P(FormEntryTest, ARefusedMaterialValueAnsweredWithoutABoxThenAnotherForm)
{
    this->m_boxes.SetFallbackAnswer(IDNO);
    for (const SRefusedField& field : kRefusedFields) {
        SCOPED_TRACE(field.nId);
        CEdit* pField = this->MaterialField(field.nId);
        ASSERT_NE(pField, nullptr);
        const float held = this->Material()->GetFieldFloat(field.nFieldId);
        this->m_boxes.ClearRecords();
        this->TypeOver(pField, "0");
        CUiTest::PressFocusKey(VK_TAB);
        CUiTest::ProcessEvents();
        EXPECT_EQ(this->m_boxes.GetCount(), 1) << "the limits message";
        this->Choose('d', "&Søyledata");
        for (int i = 0; i < 3; ++i) {
            CUiTest::ProcessEvents();
            CUiTest::Sleep(20);
        }
        EXPECT_EQ(dynamic_cast<CMatVuraDeAlfaView*>(this->Frame()->GetAlfaView()), nullptr);
        EXPECT_EQ(this->Material()->GetFieldFloat(field.nFieldId), held);
    }
}

// "Ukjent" chosen with the keys opens Fy, Fu and Rho at once: white as
// every field the user types into, and what is typed there is checked and
// stored. A density outside its limits (100-10000) gives the limits
// message and is not taken; one inside them is stored, and the calculation
// weighs the beam with it. S355 chosen again locks them, in the colour of
// a value the program gives.
TYPED_TEST_P(FormEntryTest, UnknownGradeOpensItsFieldsAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(this->CalculatedBeam());
    this->Choose('d', "&Lasttilfeller");
    CWnd* pSelfWeight = this->Frame()->GetAlfaView()->GetDlgItem(IDC_LASTER_SELF_WEIGHT);
    ASSERT_NE(pSelfWeight, nullptr);
    CUiTest::Click(pSelfWeight);
    CUiTest::ProcessEvents();
    const float weighed = this->SelfWeight();
    ASSERT_GT(weighed, 0.0f);
    ASSERT_FLOAT_EQ(this->Material()->GetFieldFloat(CGenMatQvRec::fldWeight), 7850.0f);

    CEdit* pRho = this->MaterialField(IDC_MATVURADE_WEIGHT);
    ASSERT_NE(pRho, nullptr);
    CWnd* pForm = pRho->GetParent();
    const int opened[] = {IDC_MATVURADE_YIELD, IDC_MATVURADE_ULTIMATE, IDC_MATVURADE_WEIGHT};
    // Read-only and coloured, each of Fy, Fu and Rho.
    const auto looks = [&pForm, &opened] {
        std::vector<std::pair<bool, bool>> states;
        for (const int nId : opened) {
            auto* pEdit = dynamic_cast<CEdit*>(pForm->GetDlgItem(nId));
            states.emplace_back(pEdit->IsReadOnly() != FALSE, QvGetBackColour(pEdit) != kQvNormalBack);
        }
        return states;
    };
    using Looks = std::vector<std::pair<bool, bool>>;
    ASSERT_EQ(looks(), Looks(3, {true, true})) << "S355 gives them";

    formsteps::ChooseItem(pForm->GetDlgItem(IDC_MATVURADE_GRADE), 0);
    ASSERT_EQ(this->Material()->GetFieldInt(CStaalMatQvRec::fldGrade), CStaalMatQvRec::kGradeUnknown);
    EXPECT_EQ(looks(), Looks(3, {false, false})) << "open and white at once";

    this->m_boxes.ClearRecords();
    this->m_boxes.Script({IDNO});
    this->TypeOver(pRho, "78500");
    CUiTest::PressFocusKey(VK_TAB);
    CUiTest::ProcessEvents();
    EXPECT_EQ(this->m_boxes.GetCount(), 1) << "the limits message";
    EXPECT_FLOAT_EQ(this->Material()->GetFieldFloat(CGenMatQvRec::fldWeight), 7850.0f);
    EXPECT_EQ(CWnd::GetFocus(), pRho) << "the refused value is the user's to correct";

    this->TypeOver(pRho, "7000");
    CUiTest::PressFocusKey(VK_TAB);
    CUiTest::ProcessEvents();
    EXPECT_EQ(this->m_boxes.GetCount(), 1);
    EXPECT_FLOAT_EQ(this->Material()->GetFieldFloat(CGenMatQvRec::fldWeight), 7000.0f);
    EXPECT_EQ(pRho->GetWindowText(), "7000");

    this->Calculate();
    ASSERT_NE(this->Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u)
        << ::testing::PrintToString(this->Shown());
    EXPECT_NEAR(this->SelfWeight(), weighed * 7000.0f / 7850.0f, 1e-5f);

    CEdit* pLocked = this->MaterialField(IDC_MATVURADE_WEIGHT);
    ASSERT_NE(pLocked, nullptr);
    pForm = pLocked->GetParent();
    formsteps::ChooseItem(pForm->GetDlgItem(IDC_MATVURADE_GRADE), 3);
    EXPECT_EQ(looks(), Looks(3, {true, true})) << "S355 locks them again";
    EXPECT_EQ(pLocked->GetWindowText(), "7850");
}

// A value typed over the one the field holds, in another notation ("1.10"
// over 1,10 in a form, "6000,0" over 6000 in the span grid), changes
// nothing: the results stay, the document stays saved, and no step is
// made to undo; the field shows the held value.
TYPED_TEST_P(FormEntryTest, AValueTypedOverTheHeldOneChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(this->CalculatedBeam());
    const DWORD dwResults = this->Document()->GetCalcStatus();
    const float held = this->GammaM();

    CEdit* pGammaM = this->MaterialField(IDC_MATVURADE_GAMMAM);
    ASSERT_NE(pGammaM, nullptr);
    const CString shown = pGammaM->GetWindowText();
    this->TypeOver(pGammaM, "1.10");
    CUiTest::PressFocusKey(VK_TAB);
    CUiTest::ProcessEvents();
    EXPECT_EQ(this->GammaM(), held);
    EXPECT_EQ(pGammaM->GetWindowText(), shown);
    EXPECT_EQ(this->Document()->GetCalcStatus(), dwResults);
    EXPECT_FALSE(this->Document()->IsModified());
    EXPECT_EQ(this->Undo()->GetUndoCount(), 0);

    CStavKBSpreadControl* pSpans = this->SpanGrid();
    ASSERT_NE(pSpans, nullptr);
    const CString length = pSpans->GetCellText(1, 1);
    formsteps::TypeIntoCell(pSpans, 1, 1, "6000,0");
    EXPECT_EQ(this->Run()->List(QVL_MEMBERS)->GetAt(0)->GetFieldFloat(CStavQvElem::fldLength), 6000.0f);
    EXPECT_EQ(pSpans->GetCellText(1, 1), length);
    EXPECT_EQ(this->Document()->GetCalcStatus(), dwResults);
    EXPECT_FALSE(this->Document()->IsModified());
    EXPECT_EQ(this->Undo()->GetUndoCount(), 0);
}

// Enter in a form's field stores its value as leaving the field does, the
// focus staying; Ctrl+Z then undoes it and Ctrl+Y does it again, with the
// keys pressed in the field and after Tab has left it.
TYPED_TEST_P(FormEntryTest, EnterStoresAndCtrlYRedoesWhatCtrlZUndid)
{
    const float held = this->GammaM();
    CEdit* pGammaM = this->MaterialField(IDC_MATVURADE_GAMMAM);
    ASSERT_NE(pGammaM, nullptr);
    this->TypeOver(pGammaM, "1,2");
    CUiTest::PressFocusKey(VK_RETURN);
    CUiTest::ProcessEvents();
    EXPECT_FLOAT_EQ(this->GammaM(), 1.2f) << "Enter stores";
    EXPECT_EQ(CWnd::GetFocus(), pGammaM);
    EXPECT_EQ(this->Undo()->GetUndoCount(), 1);

    this->PressControlKey('Z');
    EXPECT_EQ(this->GammaM(), held);
    EXPECT_EQ(pGammaM->GetWindowText(), "1,10");
    EXPECT_EQ(this->Undo()->GetRedoCount(), 1);
    this->PressControlKey('Y');
    EXPECT_FLOAT_EQ(this->GammaM(), 1.2f) << "Ctrl+Y in the field";
    EXPECT_EQ(pGammaM->GetWindowText(), "1,20");

    this->TypeOver(pGammaM, "1,3");
    CUiTest::PressFocusKey(VK_TAB);
    CUiTest::ProcessEvents();
    EXPECT_FLOAT_EQ(this->GammaM(), 1.3f);
    this->PressControlKey('Z');
    EXPECT_FLOAT_EQ(this->GammaM(), 1.2f);
    EXPECT_EQ(this->Undo()->GetRedoCount(), 1);
    this->PressControlKey('Y');
    EXPECT_FLOAT_EQ(this->GammaM(), 1.3f) << "Ctrl+Y after Tab";
}

// A calculation that the input check refuses (a span of length 0) keeps
// the steps to undo: Ctrl+Z brings the span back and the results with it.
// A calculation that runs empties them.
TYPED_TEST_P(FormEntryTest, ARefusedCalculationKeepsTheEditToUndo)
{
    ASSERT_NO_FATAL_FAILURE(this->CalculatedBeam());
    const DWORD dwResults = this->Document()->GetCalcStatus();
    CStavKBSpreadControl* pSpans = this->SpanGrid();
    ASSERT_NE(pSpans, nullptr);
    formsteps::TypeIntoCell(pSpans, 1, 1, "0");
    CQvRecord* pSpan = this->Run()->List(QVL_MEMBERS)->GetAt(0);
    ASSERT_EQ(pSpan->GetFieldFloat(CStavQvElem::fldLength), 0.0f);
    ASSERT_EQ(this->Undo()->GetUndoCount(), 1);

    this->m_boxes.ClearRecords();
    this->Calculate();
    EXPECT_EQ(this->Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u);
    EXPECT_FALSE(this->Shown().empty()) << "the input check says why";
    EXPECT_EQ(this->Undo()->GetUndoCount(), 1);

    CUiTest::Focus(pSpans);
    this->PressControlKey('Z');
    EXPECT_EQ(pSpan->GetFieldFloat(CStavQvElem::fldLength), 6000.0f);
    EXPECT_EQ(this->Document()->GetCalcStatus(), dwResults);

    this->PressControlKey('Y');
    ASSERT_EQ(pSpan->GetFieldFloat(CStavQvElem::fldLength), 0.0f);
    this->PressControlKey('Z');
    this->Calculate();
    EXPECT_NE(this->Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u);
    EXPECT_EQ(this->Undo()->GetUndoCount(), 0);
    EXPECT_EQ(this->Undo()->GetRedoCount(), 0);
}

REGISTER_TYPED_TEST_SUITE_P(FormEntryTest, ARefusedMaterialValueThenAnotherFormAtOnce,
                            ARefusedMaterialValueAnsweredWithoutABoxThenAnotherForm,
                            UnknownGradeOpensItsFieldsAtOnce,
                            AValueTypedOverTheHeldOneChangesNothing, EnterStoresAndCtrlYRedoesWhatCtrlZUndid,
                            ARefusedCalculationKeepsTheEditToUndo);
