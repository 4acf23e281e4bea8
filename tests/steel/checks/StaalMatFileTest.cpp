// The steel material through a document file: its grade is kept, and a file
// from before the grade existed opens with the unknown grade so that its
// stored fy still applies.
#include "tests/statics/StaticsTestSupport.h"

#include "tests/steel/SteelTestSupport.h"
#include "steel/checks/StaalMatQvRec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

class StaalMatFileTest : public CSteelDocumentTest<CStaticsDocument> {
protected:
    static CStaalMatQvRec* Material(CStaticsDocument& doc)
    {
        return static_cast<CStaalMatQvRec*>(doc.List(QVL_MATERIALS)->GetAt(0));
    }
};

TEST_F(StaalMatFileTest, AFileWithoutTheGradeOpensWithTheUnknownGrade)
{
    DocumentPtr<CStaticsDocument> pDocument = Open(nullptr);
    ASSERT_TRUE(pDocument);
    auto* pMaterial = new CStaalMatQvRec;
    pDocument->List(QVL_MATERIALS)->AddTail(pMaterial);
    pMaterial->ApplyFieldDefaults();
    pMaterial->SetFieldInt(3, CStaalMatQvRec::fldGrade);
    pMaterial->SetFieldFloat(355.0f, CStaalMatQvRec::fldYield);
    pMaterial->SetFieldFloat(510.0f, CStaalMatQvRec::fldUltimate);
    const std::string current = Save(*pDocument, "current.qvk");

    DocumentPtr<CStaticsDocument> pSame = Open(current.c_str());
    ASSERT_TRUE(pSame);
    EXPECT_EQ(Material(*pSame)->GetGrade(), 3);
    EXPECT_EQ(Material(*pSame)->GetFieldFloat(CStaalMatQvRec::fldUltimate), 510.0f);

    // The last version without them: the grade and fu (written first) are
    // absent.
    std::string bytes = ScratchDir::Read(current);
    const std::int32_t nNumber = 1234567890 + CStaalMatQvRec::kFirstVersionWithGrade - 1;
    bytes.replace(0, 4, reinterpret_cast<const char*>(&nNumber), 4);
    const std::string className = "CStaalMatQvRec";
    const std::size_t at = bytes.find(className);
    ASSERT_NE(at, std::string::npos);
    bytes.erase(at + className.size(), 8);
    DocumentPtr<CStaticsDocument> pOld = Open(dir.Write("old.qvk", bytes).c_str());
    ASSERT_TRUE(pOld) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    CStaalMatQvRec* pOldMaterial = Material(*pOld);
    EXPECT_EQ(pOldMaterial->GetGrade(), CStaalMatQvRec::kGradeUnknown);
    EXPECT_EQ(pOldMaterial->GetFieldFloat(CStaalMatQvRec::fldYield), 355.0f);
    EXPECT_DOUBLE_EQ(pOldMaterial->YieldStrength(0.1, false), 355.0);
}

} // namespace
