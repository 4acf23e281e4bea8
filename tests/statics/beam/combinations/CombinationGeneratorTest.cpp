// The generation of load combinations after NS 3490 (annex E): names,
// order and factors of the ultimate and serviceability combinations, the
// reliability classes, dominant load cases, the self-weight case that
// cannot dominate, re-runs and undo. The expected tables are written out
// by hand from the standard: psi0/psi1/psi2 of B (offices) 0.7/0.5/0.3, of
// snow 0.7/0.4/0.2, of H (roofs) 0/0/0; permanent loads 1.35, or 1.0 x 1.2
// x 0.89 = 1.188 beside a dominant variable load; variable loads 1.5, in
// reliability class 1 0.9 x 1.5 = 1.35.
#include "tests/statics/beam/combinations/CombinationTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"

#include <set>
#include <utility>

namespace {

using Row = SCombinationRow;

constexpr int kUltimate = QV_COMB_ULTIMATE;
constexpr int kServiceability = QV_COMB_SERVICEABILITY;
const char* const kSelfWeightDominant =
    "Du har angitt egenvekt og dominerende på samme lasttilfelle. Bruk NS3490 som kveldslektyre i kveld.";


class CombinationGeneratorTest : public CombinationFixture {
protected:
    DocumentPtr<CBeamDocument> NewOfficeBeam(bool bSelfWeightDominant, int nReliabilityClass)
    {
        auto doc = NewBeamWithLoadCases({{"G", CLastKBRec::categorySelfWeight, bSelfWeightDominant},
                                         {"Q", CLastKBRec::categoryB, true},
                                         {"S", CLastKBRec::categorySnow, true},
                                         {"X", CLastKBRec::categoryNone, false},
                                         {"H", CLastKBRec::categoryH, false}});
        doc->Run()->SetFieldInt(nReliabilityClass, CStatBjelkQvRec::fldReliabilityClass);
        return doc;
    }
    // Both generators or one, as the generation dialog runs them: in one
    // action.
    static void Generate(CBeamDocument& doc, bool bUltimate, bool bServiceability)
    {
        CQvUndoActionScope action(&doc, IDS_ACTION_PROPERTIES);
        if (bUltimate)
            Combinations(doc)->GenerateBruddKombinasjoner();
        if (bServiceability)
            Combinations(doc)->GenerateBrukKombinasjoner(!bUltimate);
        action.Commit();
    }
};

TEST_F(CombinationGeneratorTest, UltimateCombinationsFollowTheReliabilityClassAndTheDominantCases)
{
    // The variable loads' factor is 1.5, in reliability class 1 1.35.
    const auto rows = [](float q) {
        return std::vector<Row>{
            {"Ingen dominerende", kUltimate, true,
             {{"G", 1.35f, 1, 1, 0}, {"Q", q, 0, 0.7f, 1}, {"S", q, 0, 0.7f, 1}, {"H", q, 0, 0, 1}}},
            {"Q er dominerende", kUltimate, true,
             {{"G", 1.188f, 1, 1, 0}, {"Q", q, 0, 1, 1}, {"S", q, 0, 0.7f, 1}, {"H", q, 0, 0, 1}}},
            {"S er dominerende", kUltimate, true,
             {{"G", 1.188f, 1, 1, 0}, {"Q", q, 0, 0.7f, 1}, {"S", q, 0, 1, 1}, {"H", q, 0, 0, 1}}}};
    };
    struct SCase {
        int nClass;
        bool bSelfWeightDominant;
        std::vector<Row> want;
    };
    // Classes 2 and 4 as class 3; the dominant self-weight case is refused
    // and makes no combination.
    const SCase cases[] = {
        {3, false, rows(1.5f)},
        {1, false, rows(1.35f)},
        {4, true, rows(1.5f)},
        {2, false, rows(1.5f)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "class " << c.nClass << (c.bSelfWeightDominant ? ", G dominant" : ""));
        auto doc = NewOfficeBeam(c.bSelfWeightDominant, c.nClass);
        TakeMessages();
        EXPECT_EQ(Combinations(*doc)->GenerateBruddKombinasjoner(), 3);
        EXPECT_EQ(CombinationRows(*doc), c.want);
        const std::vector<std::string> told = TakeMessages();
        EXPECT_EQ(told, c.bSelfWeightDominant ? std::vector<std::string>{kSelfWeightDominant} : std::vector<std::string>{});
    }
}

TEST_F(CombinationGeneratorTest, ServiceabilityCombinationsAreQuasiPermanentCharacteristicAndFrequent)
{
    const std::vector<Row> want = {
        {"Tilnærmet permanent", kServiceability, true,
         {{"G", 1, 1, 1, 0}, {"Q", 1, 0, 0.3f, 1}, {"S", 1, 0, 0.2f, 1}, {"H", 1, 0, 0, 1}}},
        {"Q er dominerende. Karakteristisk", kServiceability, true,
         {{"G", 1, 1, 1, 0}, {"Q", 1, 0, 1, 1}, {"S", 1, 0, 0.7f, 1}, {"H", 1, 0, 0, 1}}},
        {"Q er dominerende. Ofte forekommende.", kServiceability, true,
         {{"G", 1, 1, 1, 0}, {"Q", 1, 0, 0.5f, 1}, {"S", 1, 0, 0.2f, 1}, {"H", 1, 0, 0, 1}}},
        {"S er dominerende. Karakteristisk", kServiceability, true,
         {{"G", 1, 1, 1, 0}, {"Q", 1, 0, 0.7f, 1}, {"S", 1, 0, 1, 1}, {"H", 1, 0, 0, 1}}},
        {"S er dominerende. Ofte forekommende.", kServiceability, true,
         {{"G", 1, 1, 1, 0}, {"Q", 1, 0, 0.3f, 1}, {"S", 1, 0, 0.4f, 1}, {"H", 1, 0, 0, 1}}},
    };
    // The reliability class plays no part; a dominant self-weight case is
    // told once and skipped.
    for (const auto& [nClass, bSelfWeightDominant] : {std::pair{3, false}, std::pair{1, true}}) {
        SCOPED_TRACE(::testing::Message() << "class " << nClass);
        auto doc = NewOfficeBeam(bSelfWeightDominant, nClass);
        TakeMessages();
        EXPECT_EQ(Combinations(*doc)->GenerateBrukKombinasjoner(), 5);
        EXPECT_EQ(CombinationRows(*doc), want);
        EXPECT_EQ(TakeMessages().size(), bSelfWeightDominant ? 1u : 0u);
    }
}

// Without a dominant case each generator makes one combination. A case
// without category takes part in no combination: marked dominant, it makes
// none of its own either, and nothing is told.
TEST_F(CombinationGeneratorTest, WithoutADominantCaseEachGeneratorMakesOneCombination)
{
    const bool bDominantWithoutCategory[] = {false, true};
    for (const bool bMarked : bDominantWithoutCategory) {
        SCOPED_TRACE(bMarked ? "a case without category marked dominant" : "no case marked dominant");
        auto doc = NewBeamWithLoadCases({{"G", CLastKBRec::categorySelfWeight, false},
                                         {"X", CLastKBRec::categoryNone, bMarked},
                                         {"E", CLastKBRec::categoryE, false}});
        TakeMessages();
        EXPECT_EQ(Combinations(*doc)->GenerateBruddKombinasjoner(), 1);
        EXPECT_EQ(Combinations(*doc)->GenerateBrukKombinasjoner(), 1);
        const std::vector<Row> want = {
            {"Ingen dominerende", kUltimate, true, {{"G", 1.35f, 1, 1, 0}, {"E", 1.5f, 0, 1, 1}}},
            {"Tilnærmet permanent", kServiceability, true, {{"G", 1, 1, 1, 0}, {"E", 1, 0, 0.8f, 1}}},
        };
        EXPECT_EQ(CombinationRows(*doc), want);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
    }
}

TEST_F(CombinationGeneratorTest, ARerunReplacesOnlyItsOwnCombinations)
{
    auto doc = NewOfficeBeam(false, 3);
    AddUserCombination(*doc, "Egen brudd", kUltimate);
    Combinations(*doc)->GenerateBruddKombinasjoner();
    Combinations(*doc)->GenerateBrukKombinasjoner();
    AddUserCombination(*doc, "Egen bruks", kServiceability);
    // The snow no longer dominates: the next run makes one combination less.
    doc->List(QVL_LOADCASES)->GetAt(2)->SetFieldInt(FALSE, CLastKBRec::fldDominant);
    EXPECT_EQ(Combinations(*doc)->GenerateBruddKombinasjoner(), 2);
    EXPECT_EQ(Combinations(*doc)->GenerateBruddKombinasjoner(), 2);

    std::vector<std::pair<std::string, bool>> names;
    for (const Row& row : CombinationRows(*doc))
        names.emplace_back(row.name, row.bGenerated);
    const std::vector<std::pair<std::string, bool>> want = {
        {"Egen brudd", false},
        {"Tilnærmet permanent", true},
        {"Q er dominerende. Karakteristisk", true},
        {"Q er dominerende. Ofte forekommende.", true},
        {"S er dominerende. Karakteristisk", true},
        {"S er dominerende. Ofte forekommende.", true},
        {"Egen bruks", false},
        {"Ingen dominerende", true},
        {"Q er dominerende", true},
    };
    EXPECT_EQ(names, want);
}

TEST_F(CombinationGeneratorTest, OneUndoTakesAGenerationBack)
{
    auto doc = NewOfficeBeam(false, 3);
    AddUserCombination(*doc, "Egen", kUltimate);
    Combinations(*doc)->GenerateBruddKombinasjoner();
    const std::vector<Row> before = CombinationRows(*doc);
    CQvUndoList* pUndo = doc->GetUndoList();

    // As the generation dialog does it: both generators in the dialog's one
    // action, the first run's combinations replaced.
    doc->List(QVL_LOADCASES)->GetAt(1)->SetFieldInt(FALSE, CLastKBRec::fldDominant);
    const int nActions = pUndo->GetUndoCount();
    {
        CQvUndoActionScope action(doc.get(), IDS_ACTION_PROPERTIES);
        Combinations(*doc)->GenerateBruddKombinasjoner();
        Combinations(*doc)->GenerateBrukKombinasjoner();
        action.Commit();
    }
    EXPECT_EQ(pUndo->GetUndoCount(), nActions + 1);
    EXPECT_EQ(CombinationRows(*doc).size(), 1u + 2u + 3u);
    pUndo->Undo();
    EXPECT_EQ(CombinationRows(*doc), before);

    // Without a dialog the generator makes its own single step.
    Combinations(*doc)->GenerateBrukKombinasjoner();
    EXPECT_EQ(CombinationRows(*doc).size(), before.size() + 3u);
    pUndo->Undo();
    EXPECT_EQ(CombinationRows(*doc), before);
    pUndo->Redo();
    EXPECT_EQ(CombinationRows(*doc).size(), before.size() + 3u);
}

// A rerun keeps, in each combination it makes anew under the name of one
// it replaces, the criterion "Variabel feltvis" the user chose there for
// each load case still in it; the factors follow the categories and the
// class as in a first generation, and one undo brings back the list with
// the user's criteria.
TEST_F(CombinationGeneratorTest, ARerunKeepsTheLoadCasesTakenSpanBySpan)
{
    // The beam after the user's changes: S now a roof load, the class 1, a
    // new dominant imposed load, H without category.
    const auto change = [](CBeamDocument& doc) {
        doc.Run()->SetFieldInt(1, CStatBjelkQvRec::fldReliabilityClass);
        doc.List(QVL_LOADCASES)->GetAt(2)->SetFieldInt(CLastKBRec::categoryH, CLastKBRec::fldCategory);
        doc.List(QVL_LOADCASES)->GetAt(4)->SetFieldInt(CLastKBRec::categoryNone, CLastKBRec::fldCategory);
        CLastKBRec* pNew = doc.AddLoadCase("Q2");
        pNew->SetFieldInt(CLastKBRec::categoryC, CLastKBRec::fldCategory);
        pNew->SetFieldInt(TRUE, CLastKBRec::fldDominant);
    };
    struct SCase {
        const char* pszWhat;
        bool bUltimate, bServiceability;
    };
    const SCase cases[] = {{"ultimate", true, false}, {"serviceability", false, true}, {"both", true, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        auto doc = NewOfficeBeam(false, 3);
        AddUserCombination(*doc, "Egen", kUltimate);
        Generate(*doc, c.bUltimate, c.bServiceability);
        // Chosen in the combinations' grids: Q span by span everywhere, S
        // and H in the first combination of each limit state, G in the
        // last one.
        std::set<std::pair<std::string, std::string>> spanwise;
        CQvRecordList* pList = doc->List(QVL_COMBINATIONS);
        for (int i = 1; i < pList->GetCount(); ++i) {
            CQvRecord* pCombination = pList->GetAt(i);
            const std::string name = static_cast<const char*>(pCombination->GetFieldString(CKombQvRec::fldName));
            const bool bFirst = name == "Ingen dominerende" || name == "Tilnærmet permanent";
            CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
            for (int e = 0; e < pEntries->GetCount(); ++e) {
                CQvRecord* pEntry = pEntries->GetAt(e);
                const std::string loadCase = static_cast<const char*>(
                    pEntry->GetFieldRecord(CEnkKombQvRec::fldLoadCase)->GetFieldString(CLastQvRec::fldName));
                if (loadCase == "Q" || ((loadCase == "S" || loadCase == "H") && bFirst) ||
                    (loadCase == "G" && i == pList->GetCount() - 1)) {
                    ASSERT_TRUE(pEntry->PutFieldInt(CEnkKombQvRec::kindVariableSpanwise,
                                                    QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY,
                                                    nullptr, CEnkKombQvRec::fldKind));
                    spanwise.emplace(name, loadCase);
                }
            }
        }
        change(*doc);
        const std::vector<Row> before = CombinationRows(*doc);
        const int nActions = doc->GetUndoList()->GetUndoCount();
        Generate(*doc, c.bUltimate, c.bServiceability);

        // A first generation on the changed beam, with the user's criteria
        // where the same combination has the same load case.
        auto fresh = NewOfficeBeam(false, 3);
        change(*fresh);
        AddUserCombination(*fresh, "Egen", kUltimate);
        Generate(*fresh, c.bUltimate, c.bServiceability);
        std::vector<Row> want = CombinationRows(*fresh);
        int nKept = 0;
        for (Row& row : want)
            for (SEntryRow& entry : row.entries)
                if (row.bGenerated && spanwise.count({row.name, entry.loadCase})) {
                    entry.nKind = CEnkKombQvRec::kindVariableSpanwise;
                    ++nKept;
                }
        EXPECT_GT(nKept, 2);
        EXPECT_EQ(CombinationRows(*doc), want);

        EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), nActions + 1);
        doc->GetUndoList()->Undo();
        EXPECT_EQ(CombinationRows(*doc), before);
    }
}

} // namespace
