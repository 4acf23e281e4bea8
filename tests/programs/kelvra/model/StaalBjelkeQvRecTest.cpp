// The run record of the steel program: the classes it creates in the steel
// and in the statics model, the formats and limits it gives the steel
// records, and its views.
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/KnuteOpplStlBList.h"
#include "programs/kelvra/model/StaalMatKBRec.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/StavStlBList.h"
#include "programs/kelvra/model/VuraDeelkKapStavRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StatikkStalTverrKB.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/geometry/GenMatKBRec.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

class StaalBjelkeQvRecTest : public KelvraModelTest {};

namespace {

// A class derived from T passes as well, and null gives false. Where a test must tell a class from
// one derived from it, it compares m_lpszClassName instead, or adds an EXPECT_FALSE for the steel
// class.
template <class T>
bool IsA(CObject* pObject)
{
    return dynamic_cast<T*>(pObject) != nullptr;
}

} // namespace

TEST_F(StaalBjelkeQvRecTest, FindsTheRunOnlyInAnObjectOfItsClass)
{
    auto doc = Open(nullptr);
    CProLibKjorQvRec other;
    // The result is compared with doc->Run() itself, so the function has to hand back the same
    // object and not a copy. A run of another class and null both give null.
    EXPECT_EQ(ToStaalBjelkeQvRec(doc->Run()), doc->Run());
    EXPECT_EQ(ToStaalBjelkeQvRec(&other), nullptr);
    EXPECT_EQ(ToStaalBjelkeQvRec(nullptr), nullptr);
}

// The steel model makes the program's members with their statics objects
// and capacity records, its material and its geometries by shape code (a
// hat for 19, which the grid does not offer); the lists are the program's.
TEST_F(StaalBjelkeQvRecTest, TheSteelModelCreatesTheProgramsClasses)
{
    auto doc = SteelBeam(1, 6000.0f);
    CStaalBjelkeQvRec* pRun = doc->Run();
    EXPECT_TRUE(IsA<CStavStlBList>(doc->List(QVL_MEMBERS)));
    EXPECT_TRUE(IsA<CStaalGeomKBList>(doc->List(QVL_GEOMETRIES)));
    EXPECT_TRUE(IsA<CKnuteOpplStlBList>(doc->List(QVL_NODES)));
    EXPECT_TRUE(IsA<CStaalMatKBRec>(pRun->GetMaterial()));

    CVuraDeelkStavElem* pSpan = doc->SteelSpan(0);
    ASSERT_TRUE(pSpan);
    EXPECT_TRUE(IsA<CStatikkStalStavKB>(pSpan->GetStatikkObject()));
    // Capacity records are kept per combination, so one combination is added before element 0 of
    // the span's capacity list is read.
    doc->AddCombination(QV_COMB_ULTIMATE, "K1");
    EXPECT_TRUE(IsA<CVuraDeelkKapStavRec>(pSpan->GetChildListById(CStalStavQvElem::kCapacityListId)->GetAt(0)));
    // The points are collected after BuildSnitt, and the assertion below keeps front() from being
    // called on an empty vector.
    pSpan->BuildSnitt(0.0f);
    const std::vector<CStalTverrsnitt*> points = SteelPointsOf(pSpan);
    ASSERT_FALSE(points.empty());
    EXPECT_TRUE(IsA<CStatikkStalTverrKB>(points.front()->GetChildListById(QVL_STATICS)->GetAt(0)));

    CQvRecordList* pGeometries = doc->List(QVL_GEOMETRIES);
    struct SCase {
        int nCode;
        const char* pszClass;
    };
    const SCase cases[] = {{0, "CTGeomKBRec"},
                           {12, "CStalGeomKBRec"},
                           {13, "CStalGeom_I_KBRec"},
                           {19, "CStalGeom_HATT_KBRec"},
                           {20, "CStalGeom_GEN_KBRec"}};
    for (const SCase& c : cases) {
        // The test owns the made record and deletes it at the end of each pass. CreateChildRecord
        // is given the list but must not leave the record in it, or it would be deleted twice.
        std::unique_ptr<CQvRecord> pMade(pRun->CreateChildRecord(pGeometries, c.nCode, CTGeomQvRec::fldKind));
        ASSERT_TRUE(pMade) << c.nCode;
        EXPECT_STREQ(pMade->GetRuntimeClass()->m_lpszClassName, c.pszClass) << c.nCode;
    }
    // Another way of asking, or another code, gets the beam's geometry.
    std::unique_ptr<CQvRecord> pPlain(pRun->CreateChildRecord(pGeometries, 19, -1));
    // Code 19 gave the hat in the loop above; with -1 in place of fldKind the same code gives
    // CTGeomKBRec. The third argument therefore decides whether the code is read as a shape at
    // all.
    EXPECT_STREQ(pPlain->GetRuntimeClass()->m_lpszClassName, "CTGeomKBRec");
    // The two kinds fit the table above: 13 is the code that makes CStalGeom_I_KBRec, and 0 the
    // one that makes CTGeomKBRec.
    EXPECT_EQ(pRun->GetMemberGeometryKind(0), 13);
    EXPECT_EQ(pRun->GetMemberGeometryKind(1), 0);
}

// The statics model is the continuous beam's run.
TEST_F(StaalBjelkeQvRecTest, TheStaticsModelCreatesTheBeamsClasses)
{
    auto doc = Open(nullptr);
    CStaalBjelkeQvRec* pRun = doc->Run();
    // The kind is switched before the material, a geometry or a span is asked for, so everything
    // below is fetched or made under the statics kind.
    pRun->SetProgramKind(EProgramKind::statics);
    EXPECT_FALSE(pRun->IsDesignRun());
    EXPECT_TRUE(IsA<CGenMatKBRec>(pRun->GetMaterial()));
    // The check above would also accept a class derived from CGenMatKBRec, so the steel material
    // is ruled out separately.
    EXPECT_FALSE(IsA<CStaalMatKBRec>(pRun->GetMaterial()));
    CQvRecordList* pGeometries = doc->List(QVL_GEOMETRIES);
    // This is the same call that makes a hat in the steel model. Here it gives the plain geometry,
    // so the shape code counts only together with the program kind.
    std::unique_ptr<CQvRecord> pGeometry(pRun->CreateChildRecord(pGeometries, 19, CTGeomQvRec::fldKind));
    EXPECT_STREQ(pGeometry->GetRuntimeClass()->m_lpszClassName, "CTGeomKBRec");
    CStavQvElem* pSpan = doc->AppendSpan(6000.0f, nullptr);
    // The exact class name is compared because IsA would let a span derived from CStavQvElem
    // through.
    EXPECT_STREQ(pSpan->GetRuntimeClass()->m_lpszClassName, "CStavQvElem");
    EXPECT_STREQ(pSpan->GetStatikkObject()->GetRuntimeClass()->m_lpszClassName, "CStatikkStavKB");
    // The expected format comes from a freshly built CProLibKjorQvRec, so the test follows that
    // class if its format changes.
    EXPECT_EQ(pRun->GetTverrGeomClipFormat(), CProLibKjorQvRec().GetTverrGeomClipFormat());
}

// The formats, flags, conditions and limits of the steel records' fields
// in one table; a result field that counts its excess shows 1.2 as
// exceeded and 1.0 not, and only while the document holds steel results.
TEST_F(StaalBjelkeQvRecTest, TheSteelRecordsTakeTheRunsFieldSettings)
{
    auto doc = SteelBeam(1, 6000.0f);
    CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE, "K1");
    CVuraDeelkStavElem* pSpan = doc->SteelSpan(0);
    pSpan->BuildSnitt(0.0f);
    // The records are reached step by step: the combination gives the span's capacity record,
    // which holds the member result; the point gets a record linked to that same capacity, and its
    // result is asked for once the link and the working forces are in place.
    CStaalKapStavRec* pCapacity = pSpan->CapacityRecordOf(pCombination);
    ASSERT_TRUE(pCapacity);
    CStalKapStavResult* pMemberResult = pCapacity->GetMemberResult();
    CStalTverrsnitt* pPoint = SteelPointsOf(pSpan).front();
    CQvRecord* pPointCapacity = CStatikkStalTverrKB::LinkCapacity(pPoint, pCombination, pCapacity);
    ASSERT_TRUE(pPointCapacity);
    CStatikkStalTverrKB::WriteWorkingForces(*pPointCapacity, {}, 0);
    CStalKapTverrResult* pPointResult = pPoint->PointResultOfCombination(pCombination);
    ASSERT_TRUE(pMemberResult && pPointResult);
    CQvRecord* pSteel = doc->Run()->GetMaterial();

    struct SCase {
        CQvRecord* pRecord;
        int nFieldId;
        WORD wFlags;
        short nTag;
        const char* pszFormat;
    };
    // Each row is compared for equality in flags, tag and format, so one bit too many fails as
    // much as one missing: 0x1F where 0x1B is due differs by 0x04 alone.
    const SCase cases[] = {
        {pSteel, 1, 0x1B, 0, "%.0f"},         {pSteel, 4, 0x1B, 0, "%.2f"},
        {pSteel, 6, 0x1F, 0, "%i"},           {pCapacity, 3, 0x01, 8, "%.2f"},
        {pCapacity, 5, 0x1F, 0, "%.2f"},      {pCapacity, 8, 0x19, 0, "%.0f"},
        {pPointResult, 2, 0x400, 8, "%.2f"},  {pPointResult, 8, 0, 8, "%s"},
        {pPointResult, 16, 0, 8, "%.2f"},     {pPointResult, 20, 0, 8, "%.0f"},
        {pPointResult, 26, 0x400, 8, "%s"},   {pPointResult, 29, 0, 8, "%.2f"},
        {pMemberResult, 4, 0, 8, "%.2f"},     {pMemberResult, 16, 0, 8, "%.0f"},
        {pMemberResult, 19, 0, 8, "%.1f"},    {pMemberResult, 21, 0x400, 8, "%.2f"},
        {pMemberResult, 30, 0x400, 8, "%.2f"}, {pMemberResult, 34, 0x400, 8, "%s"},
        {pMemberResult, 36, 0, 8, "%.2f"},    {pMemberResult, 39, 0x01, 8, "%.0f"},
    };
    for (const SCase& c : cases) {
        // The three checks share this text, since a failure inside the loop would otherwise not
        // tell which of the four records and which field it concerns.
        const std::string where = std::string(c.pRecord->GetRuntimeClass()->m_lpszClassName) + " field "
                                  + std::to_string(c.nFieldId);
        EXPECT_EQ(c.pRecord->GetFieldFlags(c.nFieldId), c.wFlags) << where;
        EXPECT_EQ(c.pRecord->GetFieldTag(c.nFieldId), c.nTag) << where;
        // Both sides are compared as text; two char pointers would be compared by address and
        // could differ for equal formats.
        EXPECT_EQ(std::string(c.pRecord->GetFieldFormat(c.nFieldId)), c.pszFormat) << where;
    }
    // Limits: E from 1 to 1 000 000 (fixed lower 0.1), the grade 0 to 14.
    const CQvColInfo* pModulus = pSteel->GetColInfo(1);
    EXPECT_FLOAT_EQ(pModulus->GetFixedMinFloat(), 0.1f);
    EXPECT_FLOAT_EQ(pModulus->GetUserMinFloat(), 1.0f);
    EXPECT_FLOAT_EQ(pModulus->GetUserMaxFloat(), 1000000.0f);
    EXPECT_EQ(pSteel->GetColInfo(6)->GetFixedMaxInt(), 14);
    // Nothing in this test has written field 5, so 1.0 is the value a capacity record starts with.
    EXPECT_FLOAT_EQ(pCapacity->GetFieldFloat(5), 1.0f);
    // A new result has no critical temperature yet.
    EXPECT_EQ(pMemberResult->GetFieldFloat(CStalKapStavResult::fldThetaCr), FLT_MAX);

    // Both result flags are set first, because without the design flag no value counts as
    // exceeded, as the last check shows. The limit is strict: 1.2 counts and 1.0 does not. FLT_MAX
    // stands for no value, so it does not count although it is far above one.
    doc->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
    pMemberResult->SetFieldFloat(1.2f, CStalKapStavResult::fldUtnS);
    EXPECT_TRUE(pMemberResult->IsCountAboveOne(CStalKapStavResult::fldUtnS));
    pMemberResult->SetFieldFloat(1.0f, CStalKapStavResult::fldUtnS);
    EXPECT_FALSE(pMemberResult->IsCountAboveOne(CStalKapStavResult::fldUtnS));
    pMemberResult->SetFieldFloat(FLT_MAX, CStalKapStavResult::fldUtnS);
    EXPECT_FALSE(pMemberResult->IsCountAboveOne(CStalKapStavResult::fldUtnS));
    // The value goes back to 1.2, which counted before, so that the change of status alone can
    // turn the answer to false.
    pMemberResult->SetFieldFloat(1.2f, CStalKapStavResult::fldUtnS);
    doc->SetCalcStatus(CQmtDocument::kStaticsResults);
    EXPECT_FALSE(pMemberResult->IsCountAboveOne(CStalKapStavResult::fldUtnS));
}

// The run's own views: the node table (0), the summary of the checks (5)
// and the empty view (6 and up, always there); the kinds between are the
// beam's.
TEST_F(StaalBjelkeQvRecTest, TheRunOffersTheProgramsViews)
{
    auto doc = SteelBeam(1, 6000.0f);
    CStaalBjelkeQvRec* pRun = doc->Run();
    struct SCase {
        int nKind;
        DWORD dwAlfaFlags, dwGraphicFlags, dwNodeFlags;
    };
    // Kinds 6 and 9 expect the same flags, which covers "6 and up" with the first kind and a later
    // one. A 0 in the last column asks nothing of the node flags.
    const SCase cases[] = {{0, 2, 0x3F, 0}, {5, 0, 0x3F, 2}, {6, 2, 0, 0}, {9, 2, 0, 0}};
    for (const SCase& c : cases) {
        // With TRUE the call only looks for a view that exists already, so it gives null before
        // the plain call has made one and the same pointer afterwards. Kind 9 is still null here
        // although 6 has been made, so the two do not share a view.
        EXPECT_EQ(pRun->GetChangeView(c.nKind, TRUE), nullptr) << c.nKind;
        CQvChangeView* pView = pRun->GetChangeView(c.nKind);
        ASSERT_TRUE(pView) << c.nKind;
        EXPECT_EQ(pView->GetAlfaFlags(), c.dwAlfaFlags) << c.nKind;
        EXPECT_EQ(pView->GetGraphicFlags(), c.dwGraphicFlags) << c.nKind;
        // The mask lets other bits be set: for kind 5 only bit 2 has to be there, while the alfa
        // and graphic flags above must match in full.
        EXPECT_EQ(pView->GetFlags() & c.dwNodeFlags, c.dwNodeFlags) << c.nKind;
        EXPECT_EQ(pRun->GetChangeView(c.nKind, TRUE), pView) << c.nKind;
    }
    EXPECT_TRUE(pRun->IsViewAvailable(pRun->GetChangeView(6)));
    // The member list's view in the steel model edits the geometry.
    CQvChangeView* pMembers = doc->List(QVL_MEMBERS)->GetChangeView(0);
    ASSERT_TRUE(pMembers);
    // 0x8003F is the 0x3F of the run's own views 0 and 5 with the bit 0x80000 added.
    EXPECT_EQ(pMembers->GetGraphicFlags(), 0x8003Fu);
    EXPECT_EQ(doc->List(QVL_NODES)->GetChangeView(0)->GetAlfaFlags(), 2u);
    // The views made by this test are removed from the three sources that were asked for them
    // while the document is still alive. The casts give the braced list one common pointer type,
    // without which the loop does not compile.
    for (CQvDataSource* pSource : {static_cast<CQvDataSource*>(pRun), static_cast<CQvDataSource*>(doc->List(QVL_MEMBERS)),
                                   static_cast<CQvDataSource*>(doc->List(QVL_NODES))})
        pSource->RemoveAllChangeViews(true);
}

// The geometry and column formats: the program's own in the steel model,
// the beam's in the statics model, none in another kind.
TEST_F(StaalBjelkeQvRecTest, TheGeometryClipboardFormatsFollowTheKind)
{
    using Clip = CKelvraClipboard;
    using Beam = CBeamClipboard;
    auto doc = Open(nullptr);
    CStaalBjelkeQvRec* pRun = doc->Run();
    struct SCase {
        int nKind;
        UINT nGeometries, nColumns;
        std::vector<UINT> offered;
    };
    // The offered lists also fix the order: AddTverrGeomClipFormats puts in all geometries before
    // one, then AddSoyleGeomClipFormats all columns before one. The same document goes through the
    // three kinds in turn.
    const SCase cases[] = {
        {int(EProgramKind::steel), Clip::Format(Clip::allGeometries), Clip::Format(Clip::allColumns),
         {Clip::Format(Clip::allGeometries), Clip::Format(Clip::oneGeometry), Clip::Format(Clip::allColumns),
          Clip::Format(Clip::oneColumn)}},
        {int(EProgramKind::statics), Beam::Format(Beam::allGeometries), Beam::Format(Beam::allColumns),
         {Beam::Format(Beam::allGeometries), Beam::Format(Beam::oneGeometry), Beam::Format(Beam::allColumns),
          Beam::Format(Beam::oneColumn)}},
        {2, 0, 0, {}},
    };
    for (const SCase& c : cases) {
        // The kind is written into the field as a number, so the table can hold 2, for which both
        // formats are 0 and nothing is offered.
        pRun->SetFieldInt(c.nKind, CStatBjelkQvRec::fldProgramKind);
        EXPECT_EQ(pRun->GetTverrGeomClipFormat(), c.nGeometries) << c.nKind;
        EXPECT_EQ(pRun->GetSoyleGeomClipFormat(), c.nColumns) << c.nKind;
        // A new view is used for each kind; formats added for an earlier kind would otherwise
        // still be in the list.
        CQvChangeView view;
        pRun->AddTverrGeomClipFormats(&view);
        pRun->AddSoyleGeomClipFormats(&view);
        std::vector<UINT> offered;
        for (int i = 0; i < view.GetClipboardFormatCount(); ++i)
            offered.push_back(view.GetClipboardFormat(i));
        EXPECT_EQ(offered, c.offered) << c.nKind;
        // bAll starts as TRUE so that the check below proves that the call itself clears it when
        // there is no data to read.
        BOOL bAll = TRUE;
        EXPECT_FALSE(pRun->GetTverrGeomClipData(nullptr, bAll)) << c.nKind;
        EXPECT_FALSE(bAll);
    }
}
