// The steel material of a steel run: its clipboard rows copy it to another
// run, a broken block changes nothing, a new specific weight renews the
// self-weight, and its printed group.
#include "tests/programs/kelvra/model/KelvraRecordsTestSupport.h"

#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/StaalMatKBRec.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using StaalMatKBRecTest = KelvraRecordsTest;
using M = CStaalMatQvRec;

// S355 with values of its own: fu, rho and fy differ from the grade's.
struct SMaterialValue {
    int nFieldId;
    float value;
};
constexpr SMaterialValue kOwnValues[] = {
    {M::fldYield, 345.0f},          {M::fldGammaM, 1.05f},     {M::fldModulus, 205000.0f},
    {M::fldShearModulus, 79000.0f}, {M::fldWeight, 7800.0f},   {M::fldUltimate, 490.0f},
};

void SetOwnValues(CStaalMatKBRec* pMaterial)
{
    pMaterial->SetFieldInt(3, M::fldGrade);
    for (const SMaterialValue& v : kOwnValues)
        pMaterial->SetFieldFloat(v.value, v.nFieldId);
}

// The self-weight of the first span (kN/m), rounded to 0.001.
float SelfWeight(CKelvraRecordsDocument& doc)
{
    CEgenLastKBRec* pCase = doc.Run()->GetLoadCaseList()->FindSelfWeight();
    CQvRecordList* pLoads = pCase ? pCase->GetChildListById(QVL_SINGLELOADS) : nullptr;
    CQvRecord* pLoad = pLoads ? pLoads->GetAt(0) : nullptr;
    return pLoad ? std::round(pLoad->GetFieldFloat(CEnkLastQvRec::fldValue) * 1000.0f) / 1000.0f : -1.0f;
}

} // namespace

// Every value arrives, also a fu and fy of the user's own beside a grade
// of the table: the grade is read first, so that its strengths do not
// overwrite the values that follow it.
TEST_F(StaalMatKBRecTest, TheMaterialCopiesToAnotherRun)
{
    auto source = NewRun();
    auto target = NewRun();
    SetOwnValues(source->Material());
    const std::unique_ptr<COleDataSource> pData(source->Material()->CopyToClipboard());
    ASSERT_TRUE(pData);
    COleDataObject object;
    object.AttachSource(*pData);
    target->Material()->PasteFromClipboard(&object);

    CStaalMatKBRec* pPasted = target->Material();
    EXPECT_EQ(pPasted->GetFieldInt(M::fldGrade), 3);
    for (const SMaterialValue& v : kOwnValues)
        EXPECT_FLOAT_EQ(pPasted->GetFieldFloat(v.nFieldId), v.value) << v.nFieldId;
    EXPECT_EQ(target->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_PASTE));
    // The material's form takes the format.
    CQvChangeView* pView = pPasted->GetChangeView(0);
    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->GetClipboardFormat(0), CKelvraClipboard::Format(CKelvraClipboard::material));
    pPasted->RemoveAllChangeViews(true);
}

// A block one byte short or over the largest is told once and changes
// nothing: no value, no undo step.
TEST_F(StaalMatKBRecTest, ABrokenBlockChangesNothing)
{
    auto source = NewRun();
    auto target = NewRun();
    SetOwnValues(source->Material());
    const std::unique_ptr<COleDataSource> pData(source->Material()->CopyToClipboard());
    const UINT nFormat = CKelvraClipboard::Format(CKelvraClipboard::material);
    const std::vector<BYTE> block = *pData->GetBlock(nFormat);
    ExpectBrokenBlocksRefused(
        *target, nFormat, block, [&](COleDataObject* pObject) { target->Material()->PasteFromClipboard(pObject); },
        [&] {
            EXPECT_EQ(target->Material()->GetFieldInt(M::fldGrade), 1);
            for (const SMaterialValue& v : kOwnValues)
                EXPECT_EQ(target->Material()->GetFieldFloat(v.nFieldId),
                          target->Material()->GetDefaultFloat(v.nFieldId))
                    << v.nFieldId;
        });
}

// 10000 mm2 of steel weigh 0.785 kN/m at 7850 kg/m3 and 0.25 kN/m at 2500.
TEST_F(StaalMatKBRecTest, ANewSpecificWeightRenewsTheSelfWeight)
{
    auto doc = NewRun();
    ASSERT_TRUE(doc->Run()->GetLoadCaseList()->AddSelfWeight());
    EXPECT_FLOAT_EQ(SelfWeight(*doc), 0.785f);
    {
        // One edit of the form, one undo step.
        CQvUndoActionScope edit(doc.get(), IDS_ACTION_PROPERTIES);
        doc->Material()->PutFieldFloat(2500.0f, kTyped, nullptr, M::fldWeight);
        edit.Commit();
    }
    EXPECT_FLOAT_EQ(SelfWeight(*doc), 0.25f);
    doc->GetUndoList()->Undo();
    EXPECT_FLOAT_EQ(SelfWeight(*doc), 0.785f);
}

// The group "Materialdata" in its order, the grade by its name.
TEST_F(StaalMatKBRecTest, ThePrintedMaterialNamesTheGrade)
{
    auto doc = NewRun();
    SetOwnValues(doc->Material());
    const std::vector<std::string> texts = Printed(*doc, [&](CQmtPrintFile* pFile) { doc->Material()->PrintMaterial(pFile); });
    const char* const kInOrder[] = {"Materialdata",         "Stålsort etter NS3472",    "Stålkvalitet (flytespenning)",
                                    "Bruddgrense for stålet", "Materialfaktor",          "Stålets Elastisitetsmodul",
                                    "Stålets Skjærmodul",    "Bjelkens spesifikke tyngde"};
    auto at = texts.begin();
    for (const char* text : kInOrder) {
        at = std::find_if(at, texts.end(), [&](const std::string& t) { return t.find(text) != std::string::npos; });
        EXPECT_NE(at, texts.end()) << text;
        if (at == texts.end())
            break;
    }
    for (const char* text : {"S355", "Stl", "Fy", "fu", "GammaM", "Rho", "kg/m3", "MPa", "345", "490", "7 800"})
        EXPECT_TRUE(Drew(texts, text)) << text;
}
