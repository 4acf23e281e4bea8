// What the tree shows for the records of a run: each record's form and
// sketch, and the clipboard format its node accepts.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "framework/tree/QvChangeView.h"
#include "programs/pelsto/geometry/ProfilGeomGrafView.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "programs/pelsto/views/KonsentrertGrafView.h"
#include "programs/pelsto/views/MatAnalAlfaView.h"
#include "programs/pelsto/views/StalKonsLastView.h"
#include "programs/pelsto/views/TKapStalAnalSnittView.h"

#include <gtest/gtest.h>

class StanalChangeViewsTest : public PelstoViewTest {};

TEST_F(StanalChangeViewsTest, EachRecordShowsItsFormAndSketch)
{
    struct SCase {
        const char* pszWhat;
        CQvDataSource* pSource;
        const CRuntimeClass* pAlfa;
        const CRuntimeClass* pGraphic;
        int nFormat;
    };
    const SCase cases[] = {
        {"material", Run()->GetMaterial(), RUNTIME_CLASS(CMatAnalAlfaView), RUNTIME_CLASS(CProfilGeomGrafView),
         CStanalClipboard::formatMaterial},
        {"load", Run()->GetKonsLast(), RUNTIME_CLASS(CStalKonsLastView), RUNTIME_CLASS(CKonsentrertGrafView),
         CStanalClipboard::formatKonsLast},
        {"sets", Run()->GetForceSets(), RUNTIME_CLASS(CTKapStalAnalSnittView), RUNTIME_CLASS(CProfilGeomGrafView),
         CStanalClipboard::formatForceSets},
        {"run", Run(), RUNTIME_CLASS(CMatAnalAlfaView), RUNTIME_CLASS(CMatAnalAlfaView), -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_FALSE(c.pSource->GetChangeView(0, TRUE)) << "none until asked for";
        CQvChangeView* pView = c.pSource->GetChangeView(0);
        ASSERT_TRUE(pView);
        EXPECT_EQ(pView->GetAlfaView(), c.pAlfa);
        EXPECT_EQ(pView->GetGraphicFrame(), c.pGraphic);
        if (c.nFormat >= 0) {
            ASSERT_EQ(pView->GetClipboardFormatCount(), 1);
            EXPECT_EQ(pView->GetClipboardFormat(0), CStanalClipboard::Format(c.nFormat));
        }
        EXPECT_EQ(c.pSource->GetChangeView(0, TRUE), pView);
    }
    // The run's second view is always complete; its first one only with
    // valid results.
    CQvChangeView* pSecond = Run()->GetChangeView(1);
    ASSERT_TRUE(pSecond);
    EXPECT_TRUE(Run()->IsViewAvailable(pSecond));
    // The tree owns the change views it asked for.
    for (const SCase& c : cases)
        c.pSource->RemoveAllChangeViews(true);
}
