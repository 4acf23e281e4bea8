// What a calculation of the steel beam program tells the user, as the
// user starts it with "Beregning...": the profiles that the design cycle
// gives the geometries are named without a question; a warning of the
// statics comes once however many passes the cycle takes; an exceeded
// capacity is told whenever a check was made and did not hold, once per
// calculation; what cannot be calculated is told by its span or
// combination and the reason; a span not checked for lateral-torsional buckling shows its values as
// not computed, and the printout names it.
#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/sheet/PropertyPage.h"
#include "platform/ui/sheet/PropertySheet.h"
#include "programs/kelvra/example/VuraDeelkExample.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/results/StalStavResInfo.h"
#include "programs/kelvra/views/StalStavResView.h"
#include "programs/kelvra/views/StalStavVippView.h"
#include "steel/geometryviews/StalGeometriKBView.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "resources/kelvraresultviews_resourcesIds.h"
#include "resources/kelvraviews_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/settings/KombValgRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/views/GeomValgTreeCtrl.h"
#include "tests/programs/kelvra/SteelRunInput.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"
#include "tests/steel/geometryviews/ProfilValgTestSupport.h"
#include "tests/support/FormSteps.h"
#include "tests/support/PdfPages.h"
#include "tests/framework/TypedValueFlags.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace formsteps;

} // namespace

class KelvraCalculationMessagesTest : public KelvraAppTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        ASSERT_NE(Document(), nullptr);
    }
    CStaalBjelkeQvRec* Run() const { return Document()->GetSteelRun(); }
    CQvRecordList* List(int nListId) const { return Run()->List(nListId); }
    CStalGeometriKBView* GeometryView() const
    {
        return Frame() ? dynamic_cast<CStalGeometriKBView*>(Frame()->GetAlfaView()) : nullptr;
    }
    // "Nytt tverrsnitt", the profile picked in the profile tree.
    CTGeomQvRec* NewGeometry(const char* pszProfile)
    {
        Choose('r', "Nytt &tverrsnitt");
        EXPECT_NE(GeometryView(), nullptr);
        if (!GeometryView() || !ClickProfilItem(GeometryView()->GetProfilTree(), pszProfile, TRUE))
            return nullptr;
        CQvRecordList* pGeometries = List(QVL_GEOMETRIES);
        return dynamic_cast<CTGeomQvRec*>(pGeometries->GetAt(pGeometries->GetCount() - 1));
    }
    // The geometry's item clicked in the document tree, then the profile
    // picked in the profile tree of its form.
    void PickProfile(CTGeomQvRec* pGeometry, const char* pszProfile)
    {
        const CString name = pGeometry->GetFieldString(CTGeomQvRec::fldName);
        ASSERT_TRUE(ClickTreeItem(Tree()->GetRootItem().FindByText(static_cast<const char*>(name)))) << name.c_str();
        ASSERT_NE(GeometryView(), nullptr);
        ASSERT_NE(ClickProfilItem(GeometryView()->GetProfilTree(), pszProfile, TRUE), nullptr);
        ASSERT_EQ(std::string(pGeometry->GetFieldString(CTGeomQvRec::fldName)), pszProfile);
    }
    // Two spans of 6000 mm on IPE 300 under 20 kN/m x 1.5, "Brudd".
    CTGeomQvRec* TwoSpansOnIpe300()
    {
        CTGeomQvRec* pGeometry = NewGeometry("IPE 300");
        if (pGeometry)
            steelinput::AddTwoLoadedSpans(*Run(), pGeometry);
        return pGeometry;
    }
    // The tree item of the text below the item of the other text, clicked.
    bool ClickInTree(const char* pszText, const char* pszBelow)
    {
        const CTreeItemRef below = Tree()->GetRootItem().FindByText(pszBelow);
        return !below.IsNull() && ClickTreeItem(below.FindByText(pszText));
    }
    template <class TView>
    TView* Alfa() const
    {
        return Frame() ? dynamic_cast<TView*>(Frame()->GetAlfaView()) : nullptr;
    }
    // The place of the critical temperature in a row of the table of
    // utilisations.
    std::size_t ThetaCrColumn() const
    {
        const std::span<const SStalResultColumn> columns = CStalStavResInfo::Table(Run()->Program());
        const auto it = std::find_if(columns.begin(), columns.end(), [](const SStalResultColumn& c) {
            return c.nField == CStalKapStavResult::fldThetaCr;
        });
        EXPECT_NE(it, columns.end());
        return std::size_t(it - columns.begin());
    }
    // The note of the critical temperature shows under the view's table.
    static bool ThetaCrNoteShown(CStalStavResView* pView)
    {
        constexpr int kNoteId = 2164;
        CWnd* pNote = pView->GetDlgItem(kNoteId);
        return pNote && pNote->IsWindowVisible() && std::string(pNote->GetWindowText()) == kThetaCrNote;
    }
    // The printed text with every run of blanks as one blank, as a note may
    // be broken over lines.
    std::string PrintedTextInOneLine(const char* pszName)
    {
        std::string text;
        for (const char c : PrintedText(pszName))
            if (!std::isspace(static_cast<unsigned char>(c)) || (!text.empty() && text.back() != ' '))
                text += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        return text;
    }
    static constexpr const char* kThetaCrNote =
        "Kritisk temperatur er bare beregnet for staver uten kontroll for knekking og vipping; "
        "se brannkontrollen ved kombinasjonens temperatur.";
    // "Vipping" of "Brudd" clicked: span 1 shows the columns as not
    // computed, span 2 has them.
    void ExpectLtbColumnsOfSpan1NotComputed(std::initializer_list<std::size_t> columns)
    {
        ASSERT_TRUE(ClickInTree("Vipping", "Utnyttelser"));
        auto* pLtb = Alfa<CStalStavVippView>();
        ASSERT_NE(pLtb, nullptr);
        for (const std::size_t nColumn : columns) {
            SCOPED_TRACE(nColumn);
            EXPECT_EQ(Row(Grid(pLtb, IDC_STALCHECK_GRID), 1).at(nColumn), "****");
            EXPECT_NE(Row(Grid(pLtb, IDC_STALCHECK_GRID), 2).at(nColumn), "****");
        }
    }
    // File, Print into the PDF file of the name; its text.
    std::string PrintedText(const char* pszName)
    {
        const std::string pdf = (Dir() / pszName).string();
        m_dialogs.Script([pdf](CDialog& dialog) { return PrintToFile(dialog, pdf); });
        Choose('f', "Skriv &ut...\tCtrl+P");
        return PdfText(pdf);
    }
    std::vector<std::string> GeometryNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < List(QVL_GEOMETRIES)->GetCount(); ++i)
            names.push_back(static_cast<const char*>(List(QVL_GEOMETRIES)->GetAt(i)->GetFieldString(CTGeomQvRec::fldName)));
        return names;
    }
};

// Ten spans of 6000 mm, each on its own IPE 160 (picked for each in the
// profile tree), under 20 kN/m in a fire combination alone: the design
// cycle grows every geometry through the same names, pass after pass.
// Neither the picks nor the cycle ask about a name in use, and that no
// ultimate combination is defined is told once, not once per pass.
TEST_F(KelvraCalculationMessagesTest, ADesignCycleNamesItsProfilesAndWarnsOnceWithoutAsking)
{
    constexpr int kSpans = 10;
    for (int n = 0; n < kSpans; ++n) {
        CTGeomQvRec* pGeometry = NewGeometry("IPE 160");
        ASSERT_NE(pGeometry, nullptr);
        steelinput::AppendSpan(*Run(), 6000.0f, pGeometry);
    }
    CLastKBRec* pCase = steelinput::AddUniformLoadCase(*Run(), "Nyttelast", 20.0f);
    steelinput::AddEntry(steelinput::AddCombination(*Run(), QV_COMB_FIRE, "Brann"), pCase,
                         CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
    EXPECT_EQ(CountShown(Text(IDS_NAME_IN_USE)), 0) << "the profiles picked";

    Calculate({IDC_VURABER_STEEL, IDC_VURABER_INCREASE});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());
    const std::vector<std::string> names = GeometryNames();
    ASSERT_EQ(names.size(), std::size_t(kSpans));
    for (const std::string& name : names)
        EXPECT_NE(name, "IPE 160") << "every geometry grew";
    EXPECT_EQ(CountShown(Text(IDS_NAME_IN_USE)), 0);
    EXPECT_EQ(CountShown(Text(IDS_NO_ULTIMATE_COMBINATIONS)), 1) << ::testing::PrintToString(Shown());
}

// Two spans of 6000 mm under 20 kN/m x 1.5 on one geometry. The cycle of
// a first calculation grows IPE 160 until it holds; with IPE 220 picked
// again, a calculation without the increase finds the capacity exceeded on
// both spans and says so once; and so does the next one.
TEST_F(KelvraCalculationMessagesTest, AnExceededCapacityIsToldOncePerCalculationWheneverACheckFails)
{
    CTGeomQvRec* pGeometry = NewGeometry("IPE 160");
    ASSERT_NE(pGeometry, nullptr);
    steelinput::AddTwoLoadedSpans(*Run(), pGeometry);
    const std::string exceeded = Text(IDS_STAL_WARN_CAPACITY);

    Calculate({IDC_VURABER_STEEL, IDC_VURABER_INCREASE});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());
    EXPECT_NE(GeometryNames().front(), "IPE 160");
    EXPECT_EQ(CountShown(exceeded), 0) << "the profile it ends on holds";

    ASSERT_NO_FATAL_FAILURE(PickProfile(pGeometry, "IPE 220"));
    for (int nRun = 0; nRun < 2; ++nRun) {
        SCOPED_TRACE(nRun);
        // The first clicks take the increase off again; the second run
        // keeps the options as they are.
        if (nRun == 0)
            Calculate({IDC_VURABER_INCREASE});
        else
            Calculate({});
        ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U)
            << ::testing::PrintToString(Shown());
        EXPECT_EQ(GeometryNames().front(), "IPE 220");
        EXPECT_EQ(CountShown(exceeded), 1) << ::testing::PrintToString(Shown());
    }
}

// A fire combination at 1200 C, where the steel has no strength left: the
// calculation names the combination and the span and says why, before it
// tells that it could not be carried out.
TEST_F(KelvraCalculationMessagesTest, ACombinationThatCannotBeCheckedIsNamedWithItsReason)
{
    ASSERT_NE(TwoSpansOnIpe300(), nullptr);
    CQvRecordList* pCombinations = List(QVL_COMBINATIONS);
    CKombQvRec* pFire = steelinput::AddCombination(*Run(), QV_COMB_FIRE, "Brann");
    steelinput::AddEntry(pFire, dynamic_cast<CLastKBRec*>(List(QVL_LOADCASES)->GetAt(0)), CEnkKombQvRec::kindPermanent,
                         1.0f, 1.0f);
    ASSERT_TRUE(pFire->PutFieldFloat(1200.0f, kTyped, nullptr, CKombStlBjRec::fldTemperature));
    ASSERT_EQ(pCombinations->GetCount(), 2);

    Calculate({IDC_VURABER_STEEL});
    EXPECT_EQ(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U);
    // IPE 300 does not hold in "Brudd" (sigma = 135 kNm / 557 cm3 = 242
    // MPa), which is told first.
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           Text(IDS_STAL_WARN_CAPACITY),
                           "Kombinasjon Brann, felt 1: kapasiteten kan ikke kontrolleres.\n"
                           "Stålet har ingen fasthet igjen ved 1200 °C.",
                           Text(IDS_CALCULATION_NOT_DONE)}));
}

// Two spans of 6000 mm of IPE 300 in S355, each pressed by 300 kN under
// little bending, in a serviceability combination and a fire combination at
// 400 C: the web is class 4 (c/t 35 > 42 eps = 34.2), which may not be used
// in fire above 350 C. The refusal is told once, in the message that names
// the combination and the span. Without the increase of the section the
// statics stand and show, without utilisations; with it no profile of the
// table holds (every IPE web is class 4 under pressure) and the
// calculation fails as before, with no message beside the refusal, and the
// geometry stays on its IPE 300.
TEST_F(KelvraCalculationMessagesTest, AFireCheckRefusedForClass4IsToldOnce)
{
    CTGeomQvRec* pGeometry = NewGeometry("IPE 300");
    ASSERT_NE(pGeometry, nullptr);
    constexpr int kS355 = 3;
    ASSERT_TRUE(Run()->GetMaterial()->PutFieldInt(kS355, kTyped, nullptr, CStaalMatQvRec::fldGrade));
    for (int n = 0; n < 2; ++n)
        steelinput::AppendSpan(*Run(), 6000.0f, pGeometry)->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
    CLastKBRec* pCase = steelinput::AddUniformLoadCase(*Run(), "Nyttelast", 0.5f);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    for (int nSpan = 0; nSpan < 2; ++nSpan) {
        CQvRecord* pForce =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindNormalForce)));
        pForce->SetFieldRecord(List(QVL_MEMBERS)->GetAt(nSpan), CEnkLastQvRec::fldMember);
        pForce->SetFieldFloat(nSpan == 0 ? 100.0f : 5900.0f, CEnkLastQvRec::fldPosition);
        pForce->SetFieldFloat(nSpan == 0 ? 300.0f : -300.0f, CEnkLastQvRec::fldValue);
        pForce->SetFieldInt(1, CEnkLastQvRec::fldDirection);
    }
    steelinput::AddEntry(steelinput::AddCombination(*Run(), QV_COMB_SERVICEABILITY, "Bruks"), pCase,
                         CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
    CKombQvRec* pFire = steelinput::AddCombination(*Run(), QV_COMB_FIRE, "Brann");
    steelinput::AddEntry(pFire, pCase, CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
    ASSERT_TRUE(pFire->PutFieldFloat(400.0f, kTyped, nullptr, CKombStlBjRec::fldTemperature));
    const std::string refusal = "Kombinasjon Brann, felt 1: kapasiteten kan ikke kontrolleres.\n"
                                "Det er ikke lov å bruke tverrsnittsklasse 4 i brannberegning.";
    // What the statics tell beside the refusal: that they show the
    // serviceability combination, there being no ultimate one.
    const auto expectToldOnce = [&] {
        const std::vector<std::string> shown = Shown();
        EXPECT_EQ(CountShown(refusal), 1) << ::testing::PrintToString(shown);
        for (const std::string& text : shown)
            EXPECT_TRUE(text == refusal || text == Text(IDS_NO_ULTIMATE_COMBINATIONS)) << text;
    };

    Calculate({IDC_VURABER_STEEL});
    expectToldOnce();
    EXPECT_EQ(Document()->GetCalcStatus() & (CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults),
              CQmtDocument::kStaticsResults);
    const std::vector<std::string> tree = TreeTexts();
    EXPECT_NE(std::find(tree.begin(), tree.end(), "  Statikkresultater"), tree.end()) << ::testing::PrintToString(tree);
    EXPECT_EQ(std::find(tree.begin(), tree.end(), "  Utnyttelser"), tree.end()) << ::testing::PrintToString(tree);

    Calculate({IDC_VURABER_INCREASE});
    expectToldOnce();
    EXPECT_EQ(Document()->GetCalcStatus() & CQmtDocument::kResultBits, 0U);
    EXPECT_EQ(GeometryNames(), std::vector<std::string>{"IPE 300"});
}

// A section whose area or second moment is not above zero, as a file could
// bring it: the input check of the calculation names the span.
TEST_F(KelvraCalculationMessagesTest, ASectionWithoutAreaOrSecondMomentIsNamedByItsSpan)
{
    struct SCase {
        const char* pszWhat;
        int nFieldId;
        float value;
        const char* pszShown;
    };
    const SCase cases[] = {
        {"Iy 0", CTGeomQvRec::fldInertia, 0.0f, "Felt 1: lengde, treghetsmoment og E-modul må være større enn null."},
        {"Iy < 0", CTGeomQvRec::fldInertia, -8.36e7f,
         "Felt 1: lengde, treghetsmoment og E-modul må være større enn null."},
        {"area 0", CTGeomQvRec::fldArea, 0.0f, "Felt 1: arealet må være større enn null."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        if (!Document())
            FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        CTGeomQvRec* pGeometry = TwoSpansOnIpe300();
        ASSERT_NE(pGeometry, nullptr);
        pGeometry->SetFieldFloat(c.value, c.nFieldId);

        Calculate({IDC_VURABER_STEEL});
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.pszShown, Text(IDS_CALCULATION_NOT_DONE)}));

        // The next case on a new run.
        Document()->SetModifiedFlag(FALSE);
        Choose('f', "&Lukk");
        ASSERT_EQ(Frame(), nullptr);
    }
}

// A calculation that the input check refuses names what it refuses (a
// load beyond its span by its load case, span and row; a trapezoid
// beyond the beam's end likewise) and leaves the document as it was:
// not changed.
TEST_F(KelvraCalculationMessagesTest, ARefusedCalculationNamesTheLoadAndChangesNothing)
{
    struct SCase {
        const char* pszWhat;
        int nKind;
        float x;
        float extent;
        const char* pszShown;
    };
    const SCase cases[] = {
        {"a point load beyond span 2", CEnkLastQvRec::kindPoint, 6500.0f, 0.0f,
         "Noen laster ligger utenfor det felt de tilhører.\nLasttilfelle: Nyttelast, felt 2, rad 3."},
        {"a trapezoid beyond the beam's end", CEnkLastQvRec::kindTrapezoid, 5000.0f, 2000.0f,
         "Noen trapeslaster slutter utenfor bjelkeslutt.\nLasttilfelle: Nyttelast, felt 2, rad 3."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        if (!Document())
            FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        ASSERT_NE(TwoSpansOnIpe300(), nullptr);
        CQvRecordList* pLoads = List(QVL_LOADCASES)->GetAt(0)->GetChildListById(QVL_SINGLELOADS);
        CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(c.nKind)));
        pLoad->SetFieldRecord(List(QVL_MEMBERS)->GetAt(1), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(c.x, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(c.extent, CEnkLastQvRec::fldExtent);
        pLoad->SetFieldFloat(10.0f, CEnkLastQvRec::fldValue);
        Document()->SetModifiedFlag(FALSE);

        Calculate({});
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.pszShown, Text(IDS_CALCULATION_NOT_DONE)}));
        EXPECT_FALSE(Document()->IsModified());

        Choose('f', "&Lukk");
        ASSERT_EQ(Frame(), nullptr);
    }
}

// Span 1 without a lateral-torsional buckling length (Llt 0) is not
// checked for it: its utilisation, critical moment, reduction factor and
// capacity show as not computed, while span 2 has them; the printed
// utilisations of the combination say under the table which span was not
// checked.
TEST_F(KelvraCalculationMessagesTest, ASpanWithoutLtbLengthShowsItsValuesAsNotComputedAndThePrintoutNamesIt)
{
    ASSERT_NE(TwoSpansOnIpe300(), nullptr);
    CQvRecord* pFirst = List(QVL_MEMBERS)->GetAt(0);
    ASSERT_TRUE(pFirst->PutFieldFloat(0.0f, kTyped, nullptr, CStalStavQvElem::fldLtbLength));
    ASSERT_GT(List(QVL_MEMBERS)->GetAt(1)->GetFieldFloat(CStalStavQvElem::fldLtbLength), 0.0f);

    Calculate({IDC_VURABER_STEEL});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());

    ASSERT_TRUE(ClickInTree("Brudd", "Utnyttelser")) << ::testing::PrintToString(TreeTexts());
    auto* pUtilisations = Alfa<CStalStavResView>();
    ASSERT_NE(pUtilisations, nullptr);
    constexpr std::size_t kUtnLT = 2;
    EXPECT_EQ(Row(Grid(pUtilisations, 2161), 1).at(kUtnLT), "****");
    EXPECT_NE(Row(Grid(pUtilisations, 2161), 2).at(kUtnLT), "****");

    // Mcr, chi_LT and Mdb.
    ExpectLtbColumnsOfSpan1NotComputed({2U, 4U, 6U});

    // The printout's contents take the utilisations of "Brudd".
    CQvRecordList* pChoices = Run()->GetPrintSettings()->GetCombinationChoices();
    ASSERT_EQ(pChoices->GetCount(), 1);
    pChoices->GetAt(0)->PutFieldInt(TRUE, kTyped, nullptr, CKombValgVuraDeRec::fldUtilisations);

    const std::string text = PrintedText("vipping.pdf");
    const std::size_t table = text.find("Dimensjonering for kombinasjon: Brudd");
    ASSERT_NE(table, std::string::npos) << text;
    EXPECT_NE(text.find("Felt 1 er ikke kontrollert for vipping fordi Llt er 0.", table), std::string::npos) << text;
    EXPECT_EQ(text.find("Felt 1, 2"), std::string::npos);
    // The largest utilisations, where span 1 shows "****" too, say it under
    // their table as well, before the combination's.
    const std::size_t summary = text.find("Maksimale utnyttelser");
    ASSERT_NE(summary, std::string::npos) << text;
    const std::size_t line = text.find("Felt 1 er ikke kontrollert for vipping fordi Llt er 0.", summary);
    EXPECT_LT(line, table) << text;
}

// Span 1 braced at 1000 mm (Llt): its relative slenderness for
// lateral-torsional buckling is about 0,33, below 0,4, so its check is left
// out and its utilisation, critical moment and slenderness show as not
// computed, while span 2 (Llt 6000) has them. The utilisations of the
// combination and the largest utilisations say why under the table, on the
// screen and in the printout.
TEST_F(KelvraCalculationMessagesTest, ASpanBelowTheLtbSlendernessLimitIsNamedUnderTheTable)
{
    const std::string line = "Felt 1: λLT' er under 0,4; vipping er ikke dimensjonerende.";
    constexpr int kNoteId = 2164;
    ASSERT_NE(TwoSpansOnIpe300(), nullptr);
    ASSERT_TRUE(List(QVL_MEMBERS)->GetAt(0)->PutFieldFloat(1000.0f, kTyped, nullptr, CStalStavQvElem::fldLtbLength));
    ASSERT_GT(List(QVL_MEMBERS)->GetAt(1)->GetFieldFloat(CStalStavQvElem::fldLtbLength), 0.0f);

    Calculate({IDC_VURABER_STEEL});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());

    // The screen: the combination's utilisations and the largest ones.
    constexpr std::size_t kUtnLT = 2;
    for (const char* pszCombination : {"Brudd", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(pszCombination ? pszCombination : "Utnyttelser");
        if (pszCombination)
            ASSERT_TRUE(ClickInTree(pszCombination, "Utnyttelser")) << ::testing::PrintToString(TreeTexts());
        else
            ASSERT_TRUE(ClickTreeItem(Tree()->GetRootItem().FindByText("Utnyttelser")));
        auto* pView = Alfa<CStalStavResView>();
        ASSERT_NE(pView, nullptr);
        CUiTest::ProcessEvents();
        EXPECT_EQ(Row(Grid(pView, 2161), 1).at(kUtnLT), "****");
        EXPECT_NE(Row(Grid(pView, 2161), 2).at(kUtnLT), "****");
        CWnd* pNote = pView->GetDlgItem(kNoteId);
        ASSERT_NE(pNote, nullptr);
        EXPECT_TRUE(pNote->IsWindowVisible());
        EXPECT_EQ(std::string(pNote->GetWindowText()), line);
    }
    // Mcr and lambda_LT'.
    ExpectLtbColumnsOfSpan1NotComputed({2U, 3U});

    // The printout: the line under the largest utilisations and under the
    // combination's, and no line of a length of 0.
    CQvRecordList* pChoices = Run()->GetPrintSettings()->GetCombinationChoices();
    ASSERT_EQ(pChoices->GetCount(), 1);
    pChoices->GetAt(0)->PutFieldInt(TRUE, kTyped, nullptr, CKombValgVuraDeRec::fldUtilisations);
    const std::string text = PrintedText("slankhet.pdf");
    const std::size_t summary = text.find("Maksimale utnyttelser");
    const std::size_t table = text.find("Dimensjonering for kombinasjon: Brudd");
    ASSERT_NE(summary, std::string::npos) << text;
    ASSERT_NE(table, std::string::npos) << text;
    // The printout names the slenderness as its tables do.
    const std::string printed = "Felt 1: LambdaLT' er under 0,4; vipping er ikke dimensjonerende.";
    EXPECT_LT(text.find(printed, summary), table) << text;
    EXPECT_NE(text.find(printed, table), std::string::npos) << text;
    EXPECT_EQ(text.find("Llt er 0"), std::string::npos) << text;
}

// A new document with a title typed in the model dialog, printed with the
// choices its combination got: the tree's root and every page's header
// name the typed title, not the model's; the combination prints its
// utilisations and its buckling, lateral-torsional and plate-buckling
// parts (the spans are not compressed, so flexural buckling is told not
// checked), but not the graphic presentation of the utilisations.
TEST_F(KelvraCalculationMessagesTest, ANewDocumentPrintsItsTitleAndTheTablesOfItsChecks)
{
    const std::string title = "Takbjelke - akse B2";
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK, title.c_str());
    ASSERT_NE(Document(), nullptr);
    ASSERT_EQ(std::string(Document()->GetTitle()), title);
    ASSERT_FALSE(TreeTexts().empty());
    EXPECT_EQ(TreeTexts().front(), title);
    ASSERT_NE(TwoSpansOnIpe300(), nullptr);
    Calculate({IDC_VURABER_STEEL});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());

    const std::string text = PrintedText("ny.pdf");
    const std::size_t table = text.find("Dimensjonering for kombinasjon: Brudd");
    ASSERT_NE(table, std::string::npos) << text;
    const std::vector<std::size_t> places =
        PlacesInOrder(text.substr(table), {"Utnyttelser", "UtnLT", "Fri knekking er ikke kontrollert.",
                                           "Styrt knekking er ikke kontrollert.", "Vipping", "Mcr (kNm)",
                                           "Plateknekking", "Lambdaw'"});
    for (const std::size_t place : places)
        EXPECT_NE(place, std::string::npos) << text.substr(table);
    EXPECT_EQ(text.find("Grafisk presentasjon av utnyttelser"), std::string::npos);
    // The header of every page.
    EXPECT_EQ(text.find("Dimensjonering av zedavereda"), std::string::npos) << text;
    EXPECT_TRUE(OnEveryPage(text, title)) << text;

    // Choices read from a file stay as they were saved, the title too.
    CQvRecord* pChoice = Run()->GetPrintSettings()->GetCombinationChoices()->GetAt(0);
    for (int nField = CKombValgVuraDeRec::fldUtilisations; nField <= CKombValgVuraDeRec::fldPlakne; ++nField)
        pChoice->SetFieldBool(nField == CKombValgVuraDeRec::fldUtilisationGraphic, nField);
    const std::string path = (Dir() / "ny.qvh").string();
    ASSERT_TRUE(Document()->DoSave(path.c_str()));
    Document()->OnCloseDocument();
    CUiTest::ProcessEvents();
    ASSERT_NE(m_app.OpenDocumentFile(path.c_str()), nullptr);
    CUiTest::ProcessEvents();
    ASSERT_NE(Document(), nullptr);
    pChoice = Run()->GetPrintSettings()->GetCombinationChoices()->GetAt(0);
    for (int nField = CKombValgVuraDeRec::fldUtilisations; nField <= CKombValgVuraDeRec::fldPlakne; ++nField)
        EXPECT_EQ(pChoice->GetFieldInt(nField) != 0, nField == CKombValgVuraDeRec::fldUtilisationGraphic) << nField;
    ASSERT_FALSE(TreeTexts().empty());
    EXPECT_EQ(TreeTexts().front(), title);

    // The title changed in the page set-up's header: the root and the
    // printed header follow it.
    const std::string changed = "Takbjelke - akse C4";
    m_dialogs.Script([&changed](CDialog& dialog) {
        auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
        constexpr int kHeaderPage = 3;
        EXPECT_TRUE(CUiTest::ClickTab(&sheet, kHeaderPage));
        CWnd* pEdit = sheet.GetActivePage()->GetDlgItem(IDC_PS_HEADER_DOCUMENT);
        EXPECT_NE(pEdit, nullptr);
        if (pEdit) {
            CUiTest::Focus(pEdit);
            pEdit->SetWindowText("");
            CUiTest::TypeText(pEdit, changed.c_str());
        }
        CUiTest::Click(sheet.GetDlgItem(IDOK));
        return 0;
    });
    Choose('f', "U&tskriftsformat...");
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
    ASSERT_FALSE(TreeTexts().empty());
    EXPECT_EQ(TreeTexts().front(), changed);
    EXPECT_TRUE(OnEveryPage(PrintedText("endret.pdf"), changed));
}

// A fire combination at 550 C over two spans of IPE 300 under 10 kN/m: span
// 1 has no lateral-torsional buckling length, so it needs no stability
// check and has a critical temperature; span 2 has its lateral-torsional
// check, so it has none. The table of the fire combination and that of
// the largest utilisations show span 2's as not computed and say why
// under the table, on the screen and in the printout; the ultimate
// combination's table, which has no critical temperature to show, says
// nothing of it.
TEST_F(KelvraCalculationMessagesTest, ACriticalTemperatureWhereBucklingGovernsIsNotComputedAndTheNoteSaysWhy)
{
    ASSERT_NE(TwoSpansOnIpe300(), nullptr);
    ASSERT_TRUE(List(QVL_MEMBERS)->GetAt(0)->PutFieldFloat(0.0f, kTyped, nullptr, CStalStavQvElem::fldLtbLength));
    CKombQvRec* pFire = steelinput::AddCombination(*Run(), QV_COMB_FIRE, "Brann");
    steelinput::AddEntry(pFire, dynamic_cast<CLastKBRec*>(List(QVL_LOADCASES)->GetAt(0)), CEnkKombQvRec::kindPermanent,
                         0.5f, 0.5f);
    ASSERT_TRUE(pFire->PutFieldFloat(550.0f, kTyped, nullptr, CKombStlBjRec::fldTemperature));

    Calculate({IDC_VURABER_STEEL});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());

    const std::size_t kThetaCr = ThetaCrColumn();
    // Each node: the combination under "Utnyttelser" (none: that node, the
    // largest utilisations), and whether the note shows.
    struct SCase {
        const char* pszCombination;
        bool bNote;
    };
    for (const SCase& c : {SCase{"Brann", true}, SCase{"Brudd", false}, SCase{nullptr, true}}) {
        SCOPED_TRACE(c.pszCombination ? c.pszCombination : "Utnyttelser");
        if (c.pszCombination)
            ASSERT_TRUE(ClickInTree(c.pszCombination, "Utnyttelser")) << ::testing::PrintToString(TreeTexts());
        else
            ASSERT_TRUE(ClickTreeItem(Tree()->GetRootItem().FindByText("Utnyttelser")));
        auto* pView = Alfa<CStalStavResView>();
        ASSERT_NE(pView, nullptr);
        CUiTest::ProcessEvents();
        EXPECT_EQ(ThetaCrNoteShown(pView), c.bNote);
        if (c.bNote) {
            const std::string first = Row(Grid(pView, 2161), 1).at(kThetaCr);
            EXPECT_NE(first, "****");
            EXPECT_FALSE(first.empty());
            EXPECT_EQ(Row(Grid(pView, 2161), 2).at(kThetaCr), "****");
        }
    }

    // The printout: the largest utilisations and the fire combination's.
    CQvRecordList* pChoices = Run()->GetPrintSettings()->GetCombinationChoices();
    ASSERT_EQ(pChoices->GetCount(), 2);
    pChoices->GetAt(1)->PutFieldInt(TRUE, kTyped, nullptr, CKombValgVuraDeRec::fldUtilisations);
    const std::string text = PrintedTextInOneLine("brann.pdf");
    const std::size_t summary = text.find("Maksimale utnyttelser");
    const std::size_t fire = text.find("Dimensjonering for kombinasjon: Brann");
    ASSERT_NE(summary, std::string::npos) << text;
    ASSERT_NE(fire, std::string::npos) << text;
    const std::size_t first = text.find(kThetaCrNote, summary);
    EXPECT_LT(first, fire) << text;
    EXPECT_NE(text.find(kThetaCrNote, fire), std::string::npos) << text;
}

// The example with a fire combination of its live load alone at 550 C, the
// lateral-torsional buckling length of each span its whole length: the
// loaded alternative has a lateral-torsional check, the one without load
// (mu0 = 0, the formula's 1200 C) none. The combination's critical
// temperature is not computed, on the screen and in the printout, with
// the note under its table.
TEST_F(KelvraCalculationMessagesTest, AnAlternativeWithoutLoadLeavesTheCriticalTemperatureNotComputed)
{
    ASSERT_TRUE(CVuraDeelkExample::Make(*Document()));
    CQvRecordList* pSpans = List(QVL_MEMBERS);
    for (int i = 0; i < pSpans->GetCount(); ++i)
        ASSERT_TRUE(pSpans->GetAt(i)->PutFieldFloat(6000.0f, kTyped, nullptr, CStalStavQvElem::fldLtbLength));
    auto* pLive = dynamic_cast<CLastKBRec*>(List(QVL_LOADCASES)->GetAt(1));
    ASSERT_NE(pLive, nullptr);
    CKombQvRec* pFire = steelinput::AddCombination(*Run(), QV_COMB_FIRE, "Nyttelast i brann");
    steelinput::AddEntry(pFire, pLive, CEnkKombQvRec::kindVariableTotal, 1.0f, 0.0f);
    ASSERT_TRUE(pFire->PutFieldFloat(550.0f, kTyped, nullptr, CKombStlBjRec::fldTemperature));

    Calculate({});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());
    for (int i = 0; i < pSpans->GetCount(); ++i) {
        SCOPED_TRACE(i);
        auto* pSpan = dynamic_cast<CStalStavQvElem*>(pSpans->GetAt(i));
        ASSERT_NE(pSpan, nullptr);
        CStalKapStavResult* pResult = pSpan->ResultRecordOf(pFire);
        ASSERT_NE(pResult, nullptr);
        EXPECT_LT(pResult->GetFieldFloat(CStalKapStavResult::fldUtnLT), FLT_MAX);
        EXPECT_EQ(pResult->GetFieldFloat(CStalKapStavResult::fldThetaCr), FLT_MAX);
    }

    ASSERT_TRUE(ClickInTree("Nyttelast i brann", "Utnyttelser")) << ::testing::PrintToString(TreeTexts());
    auto* pView = Alfa<CStalStavResView>();
    ASSERT_NE(pView, nullptr);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(ThetaCrNoteShown(pView));
    const std::size_t kThetaCr = ThetaCrColumn();
    for (int nRow = 1; nRow <= pSpans->GetCount(); ++nRow)
        EXPECT_EQ(Row(Grid(pView, 2161), nRow).at(kThetaCr), "****") << nRow;

    CQvRecordList* pChoices = Run()->GetPrintSettings()->GetCombinationChoices();
    for (int i = 0; i < pChoices->GetCount(); ++i)
        if (pChoices->GetAt(i)->GetFieldRecord(CKombValgRec::fldCombination) == pFire)
            pChoices->GetAt(i)->PutFieldInt(TRUE, kTyped, nullptr, CKombValgVuraDeRec::fldUtilisations);
    const std::string text = PrintedTextInOneLine("nyttelast-i-brann.pdf");
    const std::size_t fire = text.find("Dimensjonering for kombinasjon: Nyttelast i brann");
    ASSERT_NE(fire, std::string::npos) << text;
    EXPECT_NE(text.find(kThetaCrNote, fire), std::string::npos) << text;
}
