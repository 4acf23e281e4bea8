// Deleting what the beam refers to: a cross-section geometry, a column
// geometry or a load case in use goes after one question for all that use
// it; Yes takes the users along (or frees them), No keeps them without the
// reference, Cancel keeps everything.
#include "tests/statics/beam/BeamModelTestSupport.h"
#include "tests/framework/TypedValueFlags.h"

#include "framework/records/QvFieldFlags.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StavQvElem.h"

namespace {

class BeamDeletionTest : public BeamModelFixture {
protected:
    // Removes the record as the object views do: only when its list allows.
    static bool Delete(CQvRecordList* pList, int nIndex)
    {
        if (!pList->CanRemoveRecord(pList->GetAt(nIndex)))
            return false;
        pList->RemoveAtIndex(nIndex);
        return true;
    }

    static CQvRecordList* Segments(CStavQvElem* pSpan) { return pSpan->GetChildListById(QVL_SEGMENTS); }
};

TEST_F(BeamDeletionTest, AGeometryInUseGoesAfterOneQuestion)
{
    struct SCase {
        int nAnswer;
        bool bDeleted;
        int nSpans;
        int nSegmentsOfSecond; // of the span that had two
    };
    for (const SCase& c : {SCase{IDYES, true, 2, 1}, SCase{IDNO, true, 3, 2}, SCase{IDCANCEL, false, 3, 2}}) {
        SCOPED_TRACE(c.nAnswer);
        auto doc = NewBeam({5000, 6000, 4000});
        CTGeomKBRec* pUsed = doc->AddGeometry(8000);
        CTGeomKBRec* pOther = doc->AddGeometry(12000);
        doc->Span(0)->SetAvsnittGeometri(pUsed, FALSE);
        doc->Span(1)->SetAvsnittGeometri(pUsed, FALSE);
        doc->Span(2)->SetAvsnittGeometri(pOther, FALSE);
        // Span 1: the first half of the geometry in use, then the other.
        auto* pSegments = dynamic_cast<CStavAvsVariabList*>(Segments(doc->Span(1)));
        pSegments->SplitAt(3000, 0, nullptr, FALSE);
        ASSERT_EQ(pSegments->GetCount(), 2);
        dynamic_cast<CStavAvsVariabRec*>(pSegments->GetAt(1))->SetGeometry(pOther);
        TakeMessages();

        responder.Script({c.nAnswer});
        CQvRecordList* pGeometries = doc->List(QVL_GEOMETRIES);
        EXPECT_EQ(Delete(pGeometries, pGeometries->IndexOf(pUsed)), c.bDeleted);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{Text(IDS_QUESTION_GEOMETRY_IN_USE)});
        EXPECT_EQ(pGeometries->GetCount(), c.bDeleted ? 2 : 3);
        ASSERT_EQ(doc->SpanCount(), c.nSpans);
        ExpectChain(*doc);
        CStavQvElem* pSecond = doc->Span(c.nSpans == 3 ? 1 : 0);
        EXPECT_EQ(Segments(pSecond)->GetCount(), c.nSegmentsOfSecond);
        // What stays holds no reference to a deleted geometry: the check
        // reports the span without one.
        EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkMembers, 0) == 0, c.nAnswer == IDNO);
    }
}

TEST_F(BeamDeletionTest, AGeometryNobodyUsesGoesWithoutAQuestion)
{
    auto doc = NewBeam({5000});
    doc->AddGeometry(9000);
    TakeMessages();
    EXPECT_TRUE(Delete(doc->List(QVL_GEOMETRIES), 1));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(BeamDeletionTest, AColumnInUseFreesItsSupportsAfterOneQuestion)
{
    struct SCase {
        int nAnswer;
        bool bDeleted;
        int nKind; // of the supports that used it
    };
    for (const SCase& c : {SCase{IDYES, true, CKnuteOpplKBElem::kindSimple},
                           SCase{IDNO, true, CKnuteOpplKBElem::kindColumns},
                           SCase{IDCANCEL, false, CKnuteOpplKBElem::kindColumns}}) {
        SCOPED_TRACE(c.nAnswer);
        auto doc = NewBeam({5000, 6000});
        CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
        CQvRecord* pColumn = pColumns->GetRecordAt(pColumns->AddTail());
        for (const int nNode : {1, 2}) {
            CKnuteOpplKBElem* pNode = doc->Node(nNode);
            pNode->PutFieldInt(CKnuteOpplKBElem::kindColumns, kTyped, nullptr, CKnuteOpplKBElem::fldKind);
            pNode->SetFieldRecord(pColumn, CKnuteOpplKBElem::fldColumnBelow);
            pNode->SetFieldRecord(pColumn, CKnuteOpplKBElem::fldColumnAbove);
        }
        TakeMessages();
        responder.Script({c.nAnswer});
        EXPECT_EQ(Delete(pColumns, 0), c.bDeleted);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{Text(IDS_QUESTION_RELEASE_COLUMN)});
        for (const int nNode : {1, 2}) {
            EXPECT_EQ(doc->Node(nNode)->GetFieldInt(CKnuteOpplKBElem::fldKind), c.nKind) << nNode;
            EXPECT_EQ(doc->Node(nNode)->GetColumnBelow() == pColumn || doc->Node(nNode)->GetColumnAbove() == pColumn,
                      !c.bDeleted)
                << nNode;
        }
        // Supports kept on a deleted column are reported by the check.
        EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkMembers, 0) == 0, c.nAnswer == IDNO);
    }
}

TEST_F(BeamDeletionTest, ALoadCaseLeavesItsCombinationsAfterOneQuestion)
{
    struct SCase {
        int nAnswer;
        bool bDeleted;
        int nEntriesLeft; // of both combinations together
    };
    for (const SCase& c : {SCase{IDYES, true, 2}, SCase{IDNO, true, 4}, SCase{IDCANCEL, false, 4}}) {
        SCOPED_TRACE(c.nAnswer);
        auto doc = NewBeam({5000});
        CLastKBRec* pG = doc->AddLoadCase("G");
        CLastKBRec* pQ = doc->AddLoadCase("Q");
        for (const int nType : {0, 1}) {
            CQvRecordList* pEntries = doc->AddCombination(nType)->GetChildListById(QVL_ENTRIES);
            for (CLastKBRec* pCase : {pG, pQ})
                pEntries->GetRecordAt(pEntries->AddTail())->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
        }
        TakeMessages();
        responder.Script({c.nAnswer});
        EXPECT_EQ(Delete(doc->List(QVL_LOADCASES), 1), c.bDeleted);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{Text(IDS_QUESTION_REMOVE_FROM_COMBINATIONS)});
        int nLeft = 0;
        for (int i = 0; i < 2; ++i)
            nLeft += doc->List(QVL_COMBINATIONS)->GetAt(i)->GetChildListById(QVL_ENTRIES)->GetCount();
        EXPECT_EQ(nLeft, c.nEntriesLeft);
    }
}

} // namespace
