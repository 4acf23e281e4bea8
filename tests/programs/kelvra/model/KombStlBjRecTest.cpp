// The combinations of a steel run: the temperature of a fire combination,
// the moment factors per span on the clipboard and in the printout, the
// paste of all steel combinations as one undo step that a broken block
// leaves undone, and the member checks offered after a steel calculation.
#include "tests/programs/kelvra/model/KelvraRecordsTestSupport.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/KombinDimensKBList.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "steel/checks/StaalKapStavRec.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using KombStlBjRecTest = KelvraRecordsTest;
using K = CKombStlBjRec;
using C = CStaalKapStavRec;

// A combination as plain values: name, type, temperature, the factor of
// its entry, and C1, C2, C3 and zg of each span.
struct SCombinationRow {
    std::string name;
    int nType;
    float temperature;
    float factor;
    std::vector<std::vector<float>> spans;
    bool operator==(const SCombinationRow&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SCombinationRow& row)
{
    os << "{" << row.name << " type " << row.nType << " t " << row.temperature << " factor " << row.factor;
    for (const std::vector<float>& span : row.spans) {
        os << " [";
        for (const float v : span)
            os << " " << v;
        os << " ]";
    }
    return os << "}";
}

std::vector<SCombinationRow> CombinationRows(const CKelvraRecordsDocument& doc)
{
    std::vector<SCombinationRow> rows;
    for (int i = 0; i < doc.Combinations()->GetCount(); ++i) {
        CKombStlBjRec* pCombination = doc.Combination(i);
        CQvRecord* pEntry = pCombination->GetChildListById(QVL_ENTRIES)->GetAt(0);
        SCombinationRow row{static_cast<const char*>(pCombination->GetFieldString(K::fldName)), pCombination->GetType(),
                            pCombination->GetTemperature(),
                            pEntry ? pEntry->GetFieldFloat(CEnkKombQvRec::fldMaxFactor) : -1.0f,
                            {}};
        for (int n = 0; n < doc.List(QVL_MEMBERS)->GetCount(); ++n)
            if (C* pCapacity = doc.Capacity(n, pCombination))
                row.spans.push_back({pCapacity->GetC1(), pCapacity->GetC2(), pCapacity->GetC3(), pCapacity->GetZg()});
        rows.push_back(row);
    }
    return rows;
}

void SetFactors(C* pCapacity, float c1, float c2, float c3, float zg)
{
    ASSERT_TRUE(pCapacity);
    pCapacity->SetFieldFloat(c1, C::fldC1);
    pCapacity->SetFieldFloat(c2, C::fldC2);
    pCapacity->SetFieldFloat(c3, C::fldC3);
    pCapacity->SetFieldFloat(zg, C::fldZg);
}

// The printed cells, each after a "|"; the decimals that a table draws
// apart stay with their number.
std::string Cells(const std::vector<std::string>& texts)
{
    std::string cells;
    for (const std::string& text : texts)
        cells += (text.starts_with(",") ? "" : "|") + text;
    return cells + "|";
}

} // namespace

class SteelCombinationsTest : public KombStlBjRecTest {
protected:
    // Two spans; an ultimate, a fire and a serviceability combination.
    DocumentPtr<CKelvraRecordsDocument> NewSource()
    {
        auto doc = NewRun();
        doc->AppendSpan(4000.0f);
        CKombStlBjRec* pUltimate = doc->AddCombination("Brudd 1", QV_COMB_ULTIMATE, 1.5f);
        SetFactors(doc->Capacity(0, pUltimate), 1.35f, 0.5f, 0.4f, 150.0f);
        SetFactors(doc->Capacity(1, pUltimate), 1.1f, 0.0f, 1.0f, -100.0f);
        CKombStlBjRec* pFire = doc->AddCombination("Brann 1", QV_COMB_FIRE, 1.0f);
        pFire->SetFieldFloat(550.0f, K::fldTemperature);
        SetFactors(doc->Capacity(0, pFire), 2.0f, 0.1f, 0.2f, 0.0f);
        doc->AddCombination("Bruks 1", QV_COMB_SERVICEABILITY, 1.0f);
        return doc;
    }
    // Two spans and a combination of its own.
    DocumentPtr<CKelvraRecordsDocument> NewTarget()
    {
        auto doc = NewRun();
        doc->AppendSpan(5000.0f);
        doc->AddCombination("Gammel", QV_COMB_ULTIMATE, 1.2f);
        return doc;
    }
    static const std::vector<SCombinationRow>& SourceRows()
    {
        static const std::vector<SCombinationRow> rows = {
            {"Brudd 1", QV_COMB_ULTIMATE, 20.0f, 1.5f, {{1.35f, 0.5f, 0.4f, 150.0f}, {1.1f, 0.0f, 1.0f, -100.0f}}},
            {"Brann 1", QV_COMB_FIRE, 550.0f, 1.0f, {{2.0f, 0.1f, 0.2f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.0f}}},
            {"Bruks 1", QV_COMB_SERVICEABILITY, 20.0f, 1.0f, {{1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.0f}}},
        };
        return rows;
    }
    static std::unique_ptr<COleDataSource> CopyAll(CKelvraRecordsDocument& doc)
    {
        return std::unique_ptr<COleDataSource>(doc.Combinations()->CopyToClipboard());
    }
};

// "Alle stålkombinasjoner" brings every combination with its temperature
// and the moment factors of each span, replacing the list in one undo step.
TEST_F(SteelCombinationsTest, AllSteelCombinationsReplaceTheListInOneUndoStep)
{
    auto source = NewSource();
    auto target = NewTarget();
    ASSERT_EQ(CombinationRows(*source), SourceRows());
    const std::unique_ptr<COleDataSource> pData = CopyAll(*source);
    ASSERT_TRUE(pData);
    ASSERT_TRUE(pData->GetBlock(CKelvraClipboard::Format(CKelvraClipboard::allCombinations)));
    const std::vector<SCombinationRow> before = CombinationRows(*target);
    const int nUndo = target->GetUndoList()->GetUndoCount();

    COleDataObject object;
    object.AttachSource(*pData);
    target->Combinations()->PasteFromClipboard(&object);
    EXPECT_EQ(CombinationRows(*target), SourceRows());
    EXPECT_EQ(target->GetUndoList()->GetUndoCount(), nUndo + 1);
    EXPECT_EQ(target->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_PASTE));
    EXPECT_TRUE(responder.GetTexts().empty());

    target->GetUndoList()->Undo();
    EXPECT_EQ(CombinationRows(*target), before);
}

// A block one byte short or over the largest is told once and leaves the
// combinations, their factors and the undo list as they were.
TEST_F(SteelCombinationsTest, ABrokenBlockChangesNothing)
{
    auto source = NewSource();
    auto target = NewTarget();
    const UINT nFormat = CKelvraClipboard::Format(CKelvraClipboard::allCombinations);
    const std::vector<BYTE> block = *CopyAll(*source)->GetBlock(nFormat);
    const std::vector<SCombinationRow> before = CombinationRows(*target);
    ExpectBrokenBlocksRefused(
        *target, nFormat, block, [&](COleDataObject* pObject) { target->Combinations()->PasteFromClipboard(pObject); },
        [&] { EXPECT_EQ(CombinationRows(*target), before); });
}

// Factors of spans the target does not have are read and dropped; the
// spans it has take theirs.
TEST_F(SteelCombinationsTest, FactorsBeyondTheSpansOfTheTargetAreDropped)
{
    auto source = NewSource();
    auto target = NewRun();
    const std::unique_ptr<COleDataSource> pData = CopyAll(*source);
    COleDataObject object;
    object.AttachSource(*pData);
    target->Combinations()->PasteFromClipboard(&object);
    std::vector<SCombinationRow> expected = SourceRows();
    for (SCombinationRow& row : expected)
        row.spans.resize(1);
    EXPECT_EQ(CombinationRows(*target), expected);
    EXPECT_TRUE(responder.GetTexts().empty());
}

// An ultimate or fire combination goes alone under "En stålkombinasjon" and
// is appended; a serviceability one goes as the beam's combination.
TEST_F(SteelCombinationsTest, OneSteelCombinationIsAppended)
{
    auto source = NewSource();
    auto target = NewTarget();
    const std::unique_ptr<COleDataSource> pFire(source->Combination(1)->CopyToClipboard());
    ASSERT_TRUE(pFire && pFire->GetBlock(CKelvraClipboard::Format(CKelvraClipboard::oneCombination)));
    COleDataObject object;
    object.AttachSource(*pFire);
    target->Combination(0)->PasteFromClipboard(&object);
    ASSERT_EQ(target->Combinations()->GetCount(), 2);
    EXPECT_EQ(CombinationRows(*target)[1], SourceRows()[1]);

    const std::unique_ptr<COleDataSource> pService(source->Combination(2)->CopyToClipboard());
    ASSERT_TRUE(pService);
    EXPECT_FALSE(pService->GetBlock(CKelvraClipboard::Format(CKelvraClipboard::oneCombination)));
}

// A fire combination's temperature defaults to 20 degrees and may be
// entered between -50 and 1500.
TEST_F(KombStlBjRecTest, TheTemperatureKeepsToItsLimits)
{
    auto doc = NewRun();
    CKombStlBjRec* pFire = doc->AddCombination("Brann", QV_COMB_FIRE);
    EXPECT_EQ(pFire->GetTemperature(), 20.0f);
    const CQvColInfo* pCol = pFire->GetColInfo(K::fldTemperature);
    ASSERT_TRUE(pCol);
    const std::pair<float, bool> cases[] = {{-50.0f, true}, {-50.5f, false}, {1500.0f, true}, {1501.0f, false}};
    for (const auto& [value, bTaken] : cases)
        EXPECT_EQ(pCol->TestLimitsFloat(value), bTaken) << value;
}

// A fire combination prints its moment factors and the temperature, an
// ultimate one only its factors, a serviceability one neither.
TEST_F(SteelCombinationsTest, ThePrintoutShowsFactorsAndTemperatureByType)
{
    auto doc = NewSource();
    const struct {
        int nIndex;
        const char* pszHeading;
        bool bFactors, bTemperature;
    } cases[] = {{0, "Brudd 1 (Brudd)", true, false}, {1, "Brann 1 (Brann)", true, true}, {2, "Bruks 1 (Bruks)", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszHeading);
        const std::vector<std::string> texts =
            Printed(*doc, [&](CQmtPrintFile* pFile) { doc->Combination(c.nIndex)->Print(pFile, TRUE); });
        EXPECT_TRUE(Drew(texts, c.pszHeading));
        for (const char* text : {"C1", "C2", "C3", "zg (mm)", "Konstant C1 (kap. B.12.3.4)",
                                 "Avstand fra skjærsenter til lastens angrepspunkt."})
            EXPECT_EQ(Drew(texts, text), c.bFactors) << text;
        for (const char* text : {"Temperatur for konstruksjonen", "grader C", "550"})
            EXPECT_EQ(Drew(texts, text), c.bTemperature) << text;
    }
    // The ultimate combination's rows: one per span, after its number.
    const std::string rows =
        Cells(Printed(*doc, [&](CQmtPrintFile* pFile) { doc->Combination(0)->Print(pFile, TRUE); }));
    EXPECT_NE(rows.find("|Felt|C1|C2|C3|zg (mm)|1|1,35|0,50|0,40|150|2|1,10|0,00|1,00|-100|"), std::string::npos) << rows;
}

// The member checks of a combination are offered for the ultimate and fire
// types only, and only while the document holds steel results.
TEST_F(SteelCombinationsTest, TheMemberChecksAreOfferedAfterASteelCalculation)
{
    auto doc = NewSource();
    for (const int nKind : {int(K::viewResults), 7, 8, 9, int(K::viewPlakne)})
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "kind " << nKind << " combination " << i);
            CKombStlBjRec* pCombination = doc->Combination(i);
            CQvChangeView* pView = pCombination->GetChangeView(nKind);
            // A serviceability combination has no results of members.
            if (nKind == K::viewResults && i == 2) {
                EXPECT_FALSE(pView);
                continue;
            }
            ASSERT_TRUE(pView);
            doc->SetCalcStatus(CQmtDocument::kStaticsResults);
            EXPECT_FALSE(pCombination->IsViewAvailable(pView));
            doc->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
            EXPECT_EQ(pCombination->IsViewAvailable(pView), i < 2);
            pCombination->RemoveAllChangeViews(true);
        }
}

// A span without its capacity record of the combination leaves its factors
// unwritable: the copy offers nothing rather than a block that would not
// read back.
TEST_F(SteelCombinationsTest, ACombinationWithoutFactorsOfEverySpanIsNotCopied)
{
    auto doc = NewSource();
    CKombStlBjRec* pUltimate = doc->Combination(0);
    CQvRecordList* pCapacities = doc->Capacity(1, pUltimate)->GetList();
    pCapacities->RemoveAtIndex(pCapacities->IndexOf(doc->Capacity(1, pUltimate)));
    EXPECT_FALSE(std::unique_ptr<COleDataSource>(pUltimate->CopyToClipboard()));
    EXPECT_FALSE(CopyAll(*doc));
    EXPECT_TRUE(std::unique_ptr<COleDataSource>(doc->Combination(1)->CopyToClipboard()));
}

// In a steel run the list takes the beam's and the steel formats; its view
// of the member checks is one more kind.
TEST_F(KombStlBjRecTest, TheListTakesTheSteelFormats)
{
    auto doc = NewRun();
    CQvChangeView* pView = doc->Combinations()->GetChangeView(0);
    ASSERT_TRUE(pView);
    std::vector<UINT> formats;
    for (int i = 0; i < pView->GetClipboardFormatCount(); ++i)
        formats.push_back(pView->GetClipboardFormat(i));
    for (const auto format : {CKelvraClipboard::allCombinations, CKelvraClipboard::oneCombination})
        EXPECT_NE(std::find(formats.begin(), formats.end(), CKelvraClipboard::Format(format)), formats.end())
            << CKelvraClipboard::FormatName(format);
    EXPECT_EQ(formats.size(), 4u);
    ASSERT_TRUE(doc->Combinations()->GetChangeView(CKombinDimensKBList::kResultsKind));
    doc->Combinations()->RemoveAllChangeViews(true);
}
