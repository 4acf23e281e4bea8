// The printout's choices for a steel combination: which choices a file of
// each version and program holds, their defaults, and the span choices.
#include "tests/programs/kelvra/model/KelvraRecordsTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/FeltValgDimensRec.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "statics/model/StatikkIds.h"

namespace {

using KombValgVuraDeRecTest = KelvraRecordsTest;
using V = CKombValgVuraDeRec;

} // namespace

// Plate buckling came with version 612; the beam program (type 11) keeps no
// flexural buckling choices; a file newer than the program is refused.
TEST_F(KombValgVuraDeRecTest, TheFileDecidesWhichChoicesItHolds)
{
    auto doc = NewRun();
    const struct {
        int nVersion, nProgramType;
        bool bFree, bBraced, bPlakne, bReadable;
    } cases[] = {
        {611, 17, true, true, false, true},
        {612, 17, true, true, true, true},
        {622, 11, false, false, true, true},
        {611, 11, false, false, false, true},
        {623, 17, true, true, true, false},
    };
    V choice;
    choice.SetDocument(doc.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nVersion << " " << c.nProgramType);
        doc->SetFileVersion(c.nVersion);
        doc->SetProgramType(c.nProgramType);
        EXPECT_EQ(choice.IsFieldInFile(V::fldFreeBuckling), c.bFree);
        EXPECT_EQ(choice.IsFieldInFile(V::fldBracedBuckling), c.bBraced);
        EXPECT_EQ(choice.IsFieldInFile(V::fldPlakne), c.bPlakne);
        EXPECT_TRUE(choice.IsFieldInFile(V::fldVipping));
        DWORD dwFlags = 0;
        EXPECT_EQ(choice.GetFormatFlags(dwFlags), c.bReadable);
        if (c.bReadable) {
            EXPECT_EQ((dwFlags & QVFF_OPTIONALFIELDS) != 0, !c.bFree || !c.bPlakne);
        }
    }
    choice.SetDocument(nullptr);
}

// Only plate buckling is chosen at first; the span choices keep the stress
// table.
TEST_F(KombValgVuraDeRecTest, PlateBucklingIsChosenAtFirst)
{
    V choice;
    choice.OnInitNew();
    for (const int nFieldId : {int(V::fldUtilisations), int(V::fldUtilisationGraphic), int(V::fldFreeBuckling),
                               int(V::fldBracedBuckling), int(V::fldVipping)})
        EXPECT_FALSE(choice.GetFieldInt(nFieldId)) << nFieldId;
    EXPECT_TRUE(choice.GetFieldInt(V::fldPlakne));
    CQvRecordList* pSpans = choice.GetChildListById(QVL_SPANCHOICES);
    ASSERT_TRUE(pSpans);
    auto* pSpan = dynamic_cast<CFeltValgDimensRec*>(pSpans->GetRecordAt(pSpans->AddTail()));
    ASSERT_TRUE(pSpan);
    EXPECT_FALSE(pSpan->GetFieldInt(CFeltValgDimensRec::fldStresses));
}
