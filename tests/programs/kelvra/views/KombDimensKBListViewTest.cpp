// The steel run's list of combinations for the member checks: the frame
// finds it by its class name, and a double-clicked row shows the member
// checks of its combination under the list's one name column.
#include "programs/kelvra/views/KombDimensKBListView.h"

#include "platform/core/RuntimeClass.h"
#include "platform/core/StringTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

const CResourceModule& QvStaticsResources();

namespace {

TEST(KombDimensKBListViewTest, TheFrameFindsItAndItOpensTheMemberChecks)
{
    const CResourceModuleScope strings(QvStaticsResources());
    const CRuntimeClass* pClass = CRuntimeClass::FromName("CKombDimensKBListView");
    ASSERT_NE(pClass, nullptr);
    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    auto* pView = dynamic_cast<CKombDimensKBListView*>(pObject.get());
    ASSERT_NE(pView, nullptr);
    const SKBForm& form = pView->GetForm();
    EXPECT_EQ(form.nActivationKind, CKombDimensKBListView::kMemberChecksKind);
    ASSERT_EQ(form.columns.size(), 1u);
    EXPECT_EQ(std::string(CStringTable::Lookup(form.columns[0].nHeaderId)), "Navn på lastkombinasjon");
    EXPECT_DOUBLE_EQ(form.columns[0].width, 30.0);
}

} // namespace
