// The entries of a load combination: factors that follow their criterion, checks
// of the entries, older files, and load cases applied to or pasted into a model.
#include "tests/statics/StaticsTestSupport.h"

#include "framework/records/QvDataExchange.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "framework/app/QvAppInfo.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/results/GenForskyFeltRec.h"
#include "statics/model/TGeomQvRec.h"

#include <gtest/gtest.h>

namespace {

// A trapezoid that a span end splits into its two parts (list 151): the
// part on its own span and the rest from the start of the next one.
class CTestTrapezoid : public CEnkLastQvRec {
    DECLARE_SERIAL(CTestTrapezoid)
public:
    // Returns 0 and a null rpFirst when the load ends within the span or exactly at its end,
    // otherwise 2, with rpFirst set to the part on the load's own span. The parts are added as new
    // records; the load itself keeps its values.
    int SplitAtSpanEnd(float spanLength, CEnkLastQvRec*& rpFirst, BOOL bFirstCall) override
    {
        const float x = GetFieldFloat(fldPosition), extent = GetFieldFloat(fldExtent);
        const float q1 = GetFieldFloat(fldValue), q2 = GetFieldFloat(fldValue2);
        rpFirst = nullptr;
        if (x + extent <= spanLength)
            return 0;
        // The load value at the span end, by linear interpolation. With span 5000, x 4000, extent
        // 3000 and values 3 to 6: 3 + 3 * 1000 / 3000 = 4. Both parts use it, so that they meet
        // without a jump.
        const float qb = q1 + (q2 - q1) * (spanLength - x) / extent;
        CStavQvElem* pNext = CTekKjoringRec::FromRecord(GetRootRecord())->GetNextMember(GetMember());
        rpFirst = AddPart(GetMember(), x, spanLength - x, q1, qb);
        // The rest is measured from the start of the next member: 3000 - (5000 - 4000) = 2000
        // long, from position 0.
        AddPart(pNext, 0.0f, extent - (spanLength - x), qb, q2);
        return 2;
    }

private:
    CEnkLastQvRec* AddPart(CStavQvElem* pMember, float x, float extent, float q1, float q2)
    {
        // The parts go to the owning load case's list of sub-loads, not among its single loads, so
        // the loads as entered stay untouched.
        CQvRecordList* pParts = GetOwnerRecord()->GetChildListById(QVL_SUBLOADS);
        // AddTail() answers an index, through which the new record is fetched. The cast relies on
        // this list making CEnkLastQvRec records.
        auto* pPart = static_cast<CEnkLastQvRec*>(pParts->GetRecordAt(pParts->AddTail()));
        pPart->SetFieldInt(kindTrapezoid, fldKind);
        pPart->SetFieldRecord(pMember, fldMember);
        pPart->SetFieldFloat(x, fldPosition);
        pPart->SetFieldFloat(extent, fldExtent);
        pPart->SetFieldFloat(q1, fldValue);
        pPart->SetFieldFloat(q2, fldValue2);
        return pPart;
    }
};

IMPLEMENT_SERIAL(CTestTrapezoid, CEnkLastQvRec, VERSIONABLE_SCHEMA | 510)

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pG = doc.AddLoadCase("G");
        pK = doc.AddCombination(QV_COMB_ULTIMATE, "K");
        // The entry ties the two records above together, so both have to exist first.
        pEntry = doc.AddEntry(pK, pG, 1.35f);
    }
    void SetFactors(float max, float min, float psi, float longTerm)
    {
        // Plain Set calls lay down the starting values; the resets under test are set off by
        // PutKind, which writes with validation afterwards.
        pEntry->SetFieldFloat(max, CEnkKombQvRec::fldMaxFactor);
        pEntry->SetFieldFloat(min, CEnkKombQvRec::fldMinFactor);
        pEntry->SetFieldFloat(psi, CEnkKombQvRec::fldPsi);
        pEntry->SetFieldFloat(longTerm, CEnkKombQvRec::fldLongTermShare);
    }
    void PutKind(int nKind, DWORD dwExtra = 0)
    {
        // Imitates an entry by the user, the kind of write that the dependent factors follow.
        // dwExtra adds flags such as QVP_PASTEROWS, which holds the reset back.
        pEntry->PutFieldInt(nKind, QVP_VALIDATEAFTER | QVP_USERENTRY | dwExtra, nullptr, CEnkKombQvRec::fldKind);
    }
    float Field(int nFieldId) { return pEntry->GetFieldFloat(nFieldId); }

    CStaticsDocument doc;
    CLastQvRec* pG = nullptr;
    CKombQvRec* pK = nullptr;
    CEnkKombQvRec* pEntry = nullptr;
};

TEST_F(EntryTest, ACriterionChangeResetsTheFactorsThatDependOnIt)
{
    struct Case {
        int nKind;
        DWORD dwExtra;
        float min, psi;
    };
    // The starting values 0.9 and 0.7 used below are neither 0 nor 1, so a factor that was reset
    // can be told from one left alone.
    const Case cases[] = {
        {CEnkKombQvRec::kindPermanent, 0, 1.0f, 1.0f},          // smallest factor and psi to 1
        {CEnkKombQvRec::kindVariableTotal, 0, 0.0f, 0.7f},      // smallest factor to 0
        {CEnkKombQvRec::kindVariableSpanwise, 0, 0.0f, 0.7f},
        {5, 0, 0.9f, 0.7f},                                     // an unknown criterion: nothing
        {CEnkKombQvRec::kindPermanent, QVP_PASTEROWS, 0.9f, 0.7f}, // pasted rows keep their values
    };
    for (const Case& c : cases) {
        // All cases share one entry, so the factors that the case before may have reset are
        // written again.
        SetFactors(1.35f, 0.9f, 0.7f, 1.0f);
        PutKind(c.nKind, c.dwExtra);
        EXPECT_EQ(Field(CEnkKombQvRec::fldMaxFactor), 1.35f) << c.nKind;
        EXPECT_EQ(Field(CEnkKombQvRec::fldMinFactor), c.min) << c.nKind;
        EXPECT_EQ(Field(CEnkKombQvRec::fldPsi), c.psi) << c.nKind;
    }
}

TEST_F(EntryTest, TheLongTermShareGivesTheCrackCoefficient)
{
    // The pairs are share and coefficient. They fit 0.4 + 0.6 * share with a floor of 0.5: a share
    // of 0.5 gives 0.7, 1/6 just reaches 0.5, and 0.1 would give 0.46 and is raised to 0.5.
    const float cases[][2] = {{0.1f, 0.5f}, {0.0f, 0.5f}, {1.0f / 6.0f, 0.5f}, {0.5f, 0.7f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        pEntry->PutFieldFloat(c[0], QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CEnkKombQvRec::fldLongTermShare);
        EXPECT_FLOAT_EQ(Field(CEnkKombQvRec::fldCrackCoefficient), c[1]) << c[0];
    }
}

TEST_F(EntryTest, ServiceabilityEntriesTakeTheRunDefaultsForVariableActions)
{
    // Values away from the fields' default of 1, so that it shows which source was used. The pair
    // agrees with the relation in the test before: 0.4 + 0.6 * 0.3 = 0.58.
    doc.Run()->runLongTerm = 0.3f;
    doc.Run()->runCrack = 0.58f;
    PutKind(CEnkKombQvRec::kindVariableTotal); // ultimate: unchanged
    EXPECT_EQ(Field(CEnkKombQvRec::fldLongTermShare), 1.0f);

    // Changing the type prepares the ground; the run's values are looked for after the criterion
    // is entered again below.
    pK->PutFieldInt(QV_COMB_SERVICEABILITY, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CKombQvRec::fldType);
    PutKind(CEnkKombQvRec::kindVariableSpanwise);
    EXPECT_EQ(Field(CEnkKombQvRec::fldLongTermShare), 0.3f);
    EXPECT_EQ(Field(CEnkKombQvRec::fldCrackCoefficient), 0.58f);
    PutKind(CEnkKombQvRec::kindPermanent); // the fields' own defaults
    EXPECT_EQ(Field(CEnkKombQvRec::fldLongTermShare), 1.0f);
    EXPECT_EQ(Field(CEnkKombQvRec::fldCrackCoefficient), 1.0f);
}

TEST_F(EntryTest, CheckEntryFindsMissingCasesAndContradictoryFactors)
{
    struct Case {
        bool bLoadCase;
        float max, min, psi, longTerm;
        int nKind;
        BOOL bExtraFactors;
        int expected;
    };
    // The last four rows vary one condition at a time: a share of 1.0 above a psi of 0.7 is
    // reported for kind 1 with the extra factors on, but not with them off nor for kind 0. A share
    // of 0.5 stays below psi and passes.
    const Case cases[] = {
        {true, 1.35f, 1.0f, 1.0f, 1.0f, 0, FALSE, 0},
        {false, 1.35f, 1.0f, 1.0f, 1.0f, 0, FALSE, CEnkKombQvRec::checkNoLoadCase},
        {true, 1.35f, 1.5f, 1.0f, 1.0f, 0, FALSE, CEnkKombQvRec::checkFactorsCrossed},
        // A long-term share above psi counts only where the run uses it.
        {true, 1.5f, 0.0f, 0.7f, 1.0f, 1, FALSE, 0},
        {true, 1.5f, 0.0f, 0.7f, 1.0f, 1, TRUE, CEnkKombQvRec::checkLongTermAbovePsi},
        {true, 1.5f, 0.0f, 0.7f, 1.0f, 0, TRUE, 0},
        {true, 1.5f, 0.0f, 0.7f, 0.5f, 2, TRUE, 0},
    };
    for (const Case& c : cases) {
        doc.Run()->bExtraFactors = c.bExtraFactors;
        // Null takes the load case away for one row; the next row puts it back, as the entry is
        // shared.
        pEntry->SetFieldRecord(c.bLoadCase ? pG : nullptr, CEnkKombQvRec::fldLoadCase);
        pEntry->SetFieldInt(c.nKind, CEnkKombQvRec::fldKind);
        SetFactors(c.max, c.min, c.psi, c.longTerm);
        EXPECT_EQ(pEntry->CheckEntry(), c.expected) << &c - cases;
        // The combination holds this single entry, so its answer has to equal the entry's own.
        EXPECT_EQ(pK->CheckEntries(), c.expected) << &c - cases;
    }
}

TEST_F(EntryTest, OlderFilesLackTheLaterFields)
{
    CTGeomQvRec* pGeometry =
        static_cast<CTGeomQvRec*>(doc.List(QVL_GEOMETRIES)->GetRecordAt(doc.List(QVL_GEOMETRIES)->AddTail()));
    // A new member already has a span displacement record, so the first one can be taken without
    // adding any.
    CQvRecord* pSpan = doc.AddMember(doc.AddNode(0), doc.AddNode(10))->GetChildListById(QVL_SPANDISPLACEMENTS)->GetAt(0);
    struct Case {
        CQvRecord* pRecord;
        int nVersion;
        BOOL bAccepted;
        DWORD dwFlags;
        std::vector<int> absent;
    };
    // The rows sit on both sides of a version step, such as 601 and 602 for the geometry or 610
    // and 611 for the span. One version above the program's own is refused for all three records.
    const Case cases[] = {
        {pEntry, 603, TRUE, QVFF_OPTIONALFIELDS, {3, 4, 5, 6}},
        {pEntry, 604, TRUE, QVFF_OPTIONALFIELDS, {5, 6}},
        {pEntry, 607, TRUE, 0, {}},
        {pEntry, CQvAppInfo::kFormatVersion, TRUE, 0, {}},
        {pEntry, CQvAppInfo::kFormatVersion + 1, FALSE, 0, {}},
        {pGeometry, 601, TRUE, QVFF_OPTIONALFIELDS, {8}},
        {pGeometry, 602, TRUE, 0, {}},
        {pGeometry, CQvAppInfo::kFormatVersion + 1, FALSE, 0, {}},
        {pSpan, 610, TRUE, QVFF_OPTIONALFIELDS, {0}},
        {pSpan, 611, TRUE, 0, {}},
        {pSpan, CQvAppInfo::kFormatVersion + 1, FALSE, 0, {}},
    };
    for (const Case& c : cases) {
        // The version belongs to the document, not to the record, so it has to be set before the
        // record is asked.
        doc.SetFileVersion(c.nVersion);
        DWORD dwFlags = 0;
        EXPECT_EQ(c.pRecord->GetFormatFlags(dwFlags), c.bAccepted) << c.nVersion;
        if (!c.bAccepted)
            continue;
        EXPECT_EQ(dwFlags, c.dwFlags) << c.nVersion;
        // Goes through all the fields, not just the absent ones, so a field wrongly reported as
        // missing fails too.
        for (int nField = 0; nField < c.pRecord->GetFieldCount(); ++nField) {
            const bool bAbsent = std::find(c.absent.begin(), c.absent.end(), nField) != c.absent.end();
            EXPECT_EQ(c.pRecord->IsFieldInFile(nField), !bAbsent) << c.nVersion << " field " << nField;
        }
    }
}

TEST_F(EntryTest, EntriesReadFromOlderFilesGetTheirLaterFactors)
{
    doc.Run()->runLongTerm = 0.3f;
    doc.Run()->runCrack = 0.58f;
    // The run's defaults apply to serviceability combinations; in an ultimate one the share would
    // stay at 1.
    pK->PutFieldInt(QV_COMB_SERVICEABILITY, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CKombQvRec::fldType);
    struct Case {
        int nVersion;
        float min, longTerm;
    };
    // The expected values add up with age: 603 lacks both factors and gets both, 606 gets just the
    // share, and 607 keeps the 1.0 written before attaching.
    const Case cases[] = {
        {603, 0.0f, 0.3f}, // before the smallest factor: 0 for a variable action
        {606, 1.0f, 0.3f}, // before the long-term share: the run's defaults
        {607, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Written anew for each case, because attaching may have changed the entry in the round
        // before.
        pEntry->SetFieldInt(CEnkKombQvRec::kindVariableTotal, CEnkKombQvRec::fldKind);
        SetFactors(1.5f, 1.0f, 1.0f, 1.0f);
        pEntry->SetFieldFloat(1.0f, CEnkKombQvRec::fldCrackCoefficient);
        doc.SetFileVersion(c.nVersion);
        // Lives to the end of the loop body, so the starting values of the next case are written
        // after this scope has ended.
        CQvDataSource::CModeScope reading(QV_MODE_READING);
        pEntry->OnAttach(TRUE); // as the tree is attached after reading
        EXPECT_EQ(Field(CEnkKombQvRec::fldMinFactor), c.min) << c.nVersion;
        EXPECT_EQ(Field(CEnkKombQvRec::fldLongTermShare), c.longTerm) << c.nVersion;
    }
}

TEST(LoadCaseTest, ApplyToMemberCopiesEveryPartThatLiesOnTheMember)
{
    CStaticsDocument doc;
    CKnuteQvElem* pA = doc.AddNode(0.0f);
    CKnuteQvElem* pB = doc.AddNode(5000.0f);
    CStavQvElem* pSpan1 = doc.AddMember(pA, pB);
    CStavQvElem* pSpan2 = doc.AddMember(pB, doc.AddNode(10000.0f));
    CLastQvRec* pCase = doc.AddLoadCase("Q");
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    // Made by hand, because AddTail() without an argument would add the list's own record type,
    // without the split defined above.
    auto* pTrapezoid = new CTestTrapezoid;
    pLoads->AddTail(pTrapezoid);
    pTrapezoid->SetFieldInt(CEnkLastQvRec::kindTrapezoid, CEnkLastQvRec::fldKind);
    pTrapezoid->SetFieldRecord(pSpan1, CEnkLastQvRec::fldMember);
    // The load runs from 4000 to 7000 and so crosses the node at 5000: 1000 of it lies on the
    // first span and 2000 on the second. Its value rises by 1 per 1000, from 3 through 4 at the
    // node to 6.
    pTrapezoid->SetFieldFloat(4000.0f, CEnkLastQvRec::fldPosition);
    pTrapezoid->SetFieldFloat(3000.0f, CEnkLastQvRec::fldExtent);
    pTrapezoid->SetFieldFloat(3.0f, CEnkLastQvRec::fldValue);
    pTrapezoid->SetFieldFloat(6.0f, CEnkLastQvRec::fldValue2);
    auto* pPoint = static_cast<CEnkLastQvRec*>(pLoads->GetRecordAt(pLoads->AddTail()));
    pPoint->SetFieldInt(CEnkLastQvRec::kindPoint, CEnkLastQvRec::fldKind);
    pPoint->SetFieldRecord(pSpan2, CEnkLastQvRec::fldMember);
    pPoint->SetFieldFloat(1500.0f, CEnkLastQvRec::fldPosition);
    pPoint->SetFieldFloat(20.0f, CEnkLastQvRec::fldValue);

    CLastQvRec* pTarget = doc.AddLoadCase("expanded");
    struct Expected {
        int nKind;
        float x, extent, q1, q2;
    };
    // Checks one expansion in full, the order of the loads included. A failing ASSERT in here
    // leaves the lambda, not the test.
    auto expectLoads = [&](CStavQvElem* pSpan, std::vector<Expected> expected) {
        EXPECT_EQ(pCase->ApplyToMember(pSpan, pTarget), 1);
        EXPECT_EQ(pTarget->GetFieldRecord(CLastQvRec::fldSource), pCase);
        // The parts made while splitting are working records and have to be gone once the call
        // returns.
        EXPECT_EQ(pCase->GetChildListById(QVL_SUBLOADS)->GetCount(), 0);
        const std::vector<CQvRecord*> loads = Records(pTarget->GetChildListById(QVL_SINGLELOADS));
        ASSERT_EQ(loads.size(), expected.size());
        for (std::size_t i = 0; i < loads.size(); ++i) {
            EXPECT_EQ(loads[i]->GetFieldInt(CEnkLastQvRec::fldKind), expected[i].nKind);
            EXPECT_EQ(loads[i]->GetFieldRecord(CEnkLastQvRec::fldMember), pSpan);
            EXPECT_FLOAT_EQ(loads[i]->GetFieldFloat(CEnkLastQvRec::fldPosition), expected[i].x);
            EXPECT_FLOAT_EQ(loads[i]->GetFieldFloat(CEnkLastQvRec::fldExtent), expected[i].extent);
            EXPECT_FLOAT_EQ(loads[i]->GetFieldFloat(CEnkLastQvRec::fldValue), expected[i].q1);
            EXPECT_FLOAT_EQ(loads[i]->GetFieldFloat(CEnkLastQvRec::fldValue2), expected[i].q2);
        }
    };
    // Each part of the trapezoid goes to the span it lies on.
    expectLoads(pSpan1, {{CEnkLastQvRec::kindTrapezoid, 4000.0f, 1000.0f, 3.0f, 4.0f}});
    // The same target is used again and holds two loads, not three: a new expansion replaces the
    // one before. The point load, entered on this span, keeps its position of 1500.
    expectLoads(pSpan2, {{CEnkLastQvRec::kindTrapezoid, 0.0f, 2000.0f, 4.0f, 6.0f},
                         {CEnkLastQvRec::kindPoint, 1500.0f, 0.0f, 20.0f, 0.0f}});
}

TEST(LoadCaseTest, APastedCaseRefersToNothingOfTheModelItCameFrom)
{
    CStaticsDocument doc;
    CLastQvRec* pOther = doc.AddLoadCase("G");
    CKombQvRec* pK = doc.AddCombination(QV_COMB_ULTIMATE, "K");
    auto* pPasted = new CLastQvRec;
    // Both references are set before the case enters the list, as a pasted record would bring them
    // along.
    pPasted->SetFieldRecord(pK, CLastQvRec::fldCombination);
    pPasted->SetFieldRecord(pOther, CLastQvRec::fldSource);
    doc.List(QVL_LOADCASES)->AddTail(pPasted);
    // Cleared although both records exist in this very document: entering the list drops the
    // references without looking whether they could be resolved.
    EXPECT_EQ(pPasted->GetFieldRecord(CLastQvRec::fldCombination), nullptr);
    EXPECT_EQ(pPasted->GetFieldRecord(CLastQvRec::fldSource), nullptr);
    // A case without loads passes every step.
    EXPECT_EQ(pPasted->CalcLoadCase(), 1);
    // For these two steps 1 stands for success, while CheckLoads answers 0 when it has nothing to
    // report.
    EXPECT_EQ(pPasted->CalcLoadCaseResults(), 1);
    EXPECT_EQ(pPasted->CheckLoads(), 0u);
}

} // namespace
