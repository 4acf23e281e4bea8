// Run-time classes: kinds, the base chain and creation by name, which is
// the only way a file can make objects.
#include "platform/core/Exception.h"
#include "platform/core/ObList.h"
#include "platform/core/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Gives the tests a small family of classes with different levels of run-time support and
// questions their class records. CObjTestBase and CObjTestDerived can be serialised,
// CObjTestCreatable can be created but has no schema, and CObjTestDynamic has type information
// alone. The tests go from IsKindOf on objects to the base links and schemas in the CRuntimeClass
// records, then to the lookup by name and the creation that builds on it.
class CObjTestBase : public CObject {
    DECLARE_SERIAL(CObjTestBase)
};

class CObjTestDerived : public CObjTestBase {
    DECLARE_SERIAL(CObjTestDerived)
};

// Creatable but not serialisable.
class CObjTestCreatable : public CObject {
    DECLARE_DYNCREATE(CObjTestCreatable)
};

// Only a run-time class: never in the registry.
class CObjTestDynamic : public CObjTestBase {
    // Its base can be created and serialised, but that is not inherited: CreateObject on this
    // class's own record gives null, as the last test checks.
    DECLARE_DYNAMIC(CObjTestDynamic)
};

// The second argument becomes the base link that IsKindOf follows, so it has to name the real C++
// base. The third is the schema; CObjTestDerived also sets the VERSIONABLE_SCHEMA flag, which
// stays in m_wSchema beside the 2.
IMPLEMENT_SERIAL(CObjTestBase, CObject, 1)
IMPLEMENT_SERIAL(CObjTestDerived, CObjTestBase, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNCREATE(CObjTestCreatable, CObject)
IMPLEMENT_DYNAMIC(CObjTestDynamic, CObjTestBase)

} // namespace

TEST(ObjectTest, IsKindOfFollowsTheBaseChainOnly)
{
    CObjTestDerived derived;
    CObjTestBase base;
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObjTestDerived)));
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObjTestBase)));
    EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(base.IsKindOf(RUNTIME_CLASS(CObjTestDerived)));
    // The two classes share a base, but neither lies on the other's chain.
    EXPECT_FALSE(derived.IsKindOf(RUNTIME_CLASS(CObjTestDynamic)));
    CObjTestDynamic dynamic;
    EXPECT_TRUE(dynamic.IsKindOf(RUNTIME_CLASS(CObjTestBase)));
    EXPECT_FALSE(dynamic.IsKindOf(RUNTIME_CLASS(CObjTestDerived)));

    // Through a base pointer the object still answers its own class.
    const CObject* pOb = &derived;
    EXPECT_EQ(pOb->GetRuntimeClass(), RUNTIME_CLASS(CObjTestDerived));
}

TEST(ObjectTest, BaseChainEndsAtCObject)
{
    const CRuntimeClass* pClass = RUNTIME_CLASS(CObjTestDerived);
    // A fatal check, because the next line reads through this base pointer.
    ASSERT_EQ(pClass->m_pBaseClass, RUNTIME_CLASS(CObjTestBase));
    ASSERT_EQ(pClass->m_pBaseClass->m_pBaseClass, RUNTIME_CLASS(CObject));
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
    EXPECT_STREQ(pClass->m_lpszClassName, "CObjTestDerived");
    EXPECT_EQ(pClass->m_wSchema, VERSIONABLE_SCHEMA | 2);
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CObject)->IsDerivedFrom(pClass));
}

TEST(ObjectTest, SerialisableOnlyWithASchema)
{
    EXPECT_TRUE(RUNTIME_CLASS(CObjTestBase)->IsSerializable());
    EXPECT_TRUE(RUNTIME_CLASS(CObjTestDerived)->IsSerializable());
    EXPECT_FALSE(RUNTIME_CLASS(CObjTestCreatable)->IsSerializable());
    EXPECT_FALSE(RUNTIME_CLASS(CObject)->IsSerializable());
    EXPECT_FALSE(CObjTestCreatable().IsSerializable());
}

TEST(ObjectTest, FromNameFindsRegisteredClassesOnly)
{
    EXPECT_EQ(CRuntimeClass::FromName("CObjTestBase"), RUNTIME_CLASS(CObjTestBase));
    EXPECT_EQ(CRuntimeClass::FromName("CObjTestCreatable"), RUNTIME_CLASS(CObjTestCreatable));
    EXPECT_EQ(CRuntimeClass::FromName("CObList"), RUNTIME_CLASS(CObList));
    // The lookup wants the exact, whole name: another case, a trailing blank or an extra letter
    // finds nothing.
    for (const char* name : {"CObjTestDynamic", "CObject", "CArchiveException", "", "cobjtestbase",
                             "CObjTestBase ", "CObjTestBaseX", "NoSuchClass"})
        EXPECT_EQ(CRuntimeClass::FromName(name), nullptr) << name;

    const auto classes = CRuntimeClass::RegisteredClasses();
    EXPECT_NE(std::find(classes.begin(), classes.end(), RUNTIME_CLASS(CObjTestDerived)), classes.end());
    EXPECT_EQ(std::find(classes.begin(), classes.end(), RUNTIME_CLASS(CObjTestDynamic)), classes.end());
}

TEST(ObjectTest, CreateByNameMakesObjectsOfThatClass)
{
    // CreateObject hands over a raw pointer that the caller must delete, so a unique_ptr takes it
    // at once.
    std::unique_ptr<CObject> pDerived(CRuntimeClass::CreateObject("CObjTestDerived"));
    ASSERT_NE(pDerived, nullptr);
    EXPECT_EQ(pDerived->GetRuntimeClass(), RUNTIME_CLASS(CObjTestDerived));

    std::unique_ptr<CObject> pCreatable(RUNTIME_CLASS(CObjTestCreatable)->CreateObject());
    ASSERT_NE(pCreatable, nullptr);
    EXPECT_TRUE(pCreatable->IsKindOf(RUNTIME_CLASS(CObjTestCreatable)));

    // Not creatable or not registered: nothing is made.
    EXPECT_EQ(RUNTIME_CLASS(CObjTestDynamic)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CObjTestDynamic"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("NoSuchClass"), nullptr);
}
