// The clipboard of the beam model: geometries, columns, load cases and the
// material copy between documents and come back as they were; a block that
// does not read changes nothing and tells the user.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "tests/framework/tree/ClipboardBlockTestSupport.h"
#include "tests/framework/tree/PasteFailedText.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/ole/OleDataSource.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/geometry/GenMatKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/geometry/SoyleGeomKBList.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/StavQvElem.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

namespace {

using Clip = CBeamClipboard;

class BeamClipboardTest : public BeamModelFixture {
protected:
    // A beam of two spans with two geometries, two columns, a load case
    // with three loads, the self-weight case and a material of its own.
    DocumentPtr<CBeamDocument> FilledBeam()
    {
        auto doc = NewBeam({5000, 3000});
        doc->AddGeometry(8000)->SetFieldString("HEA 200", CTGeomQvRec::fldName);
        CTGeomKBRec* pSecond = doc->AddGeometry(12000);
        pSecond->SetFieldString("HEB 300", CTGeomQvRec::fldName);
        pSecond->SetFieldFloat(2.5e8f, CTGeomQvRec::fldInertia);
        pSecond->SetFieldFloat(7.5e7f, CTGeomQvRec::fldInertiaZ);
        for (const float length : {3000.0f, 4200.0f}) {
            CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
            CQvRecord* pColumn = pColumns->GetRecordAt(pColumns->AddTail());
            pColumn->SetFieldString(length > 3500 ? "S2" : "S1", CSoylOpplQvElem::fldName);
            pColumn->SetFieldFloat(length, CSoylOpplQvElem::fldLength);
            pColumn->SetFieldFloat(0.5f, CSoylOpplQvElem::fldFixity);
        }
        CLastKBRec* pCase = doc->AddLoadCase("Nyttelast");
        pCase->SetFieldInt(4, CLastKBRec::fldValue3);
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        struct SLoad {
            int nKind, nSpan, nDirection;
            float a, c, q1, q2;
        };
        for (const SLoad& l : {SLoad{0, 0, 2, 0, 0, 12.5f, 0}, SLoad{1, 1, 3, 1500, 0, 40, 0},
                               SLoad{3, 0, 2, 1000, 2500, 5, 9}, SLoad{6, 1, 1, 3000, 0, -200, 0}}) {
            CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail());
            pLoad = pLoad->ChangeKind(l.nKind, CEnkLastQvRec::fldKind);
            pLoad->SetFieldRecord(doc->Span(l.nSpan), CEnkLastQvRec::fldMember);
            pLoad->SetFieldInt(l.nDirection, CEnkLastQvRec::fldDirection);
            pLoad->SetFieldFloat(l.a, CEnkLastQvRec::fldPosition);
            pLoad->SetFieldFloat(l.c, CEnkLastQvRec::fldExtent);
            pLoad->SetFieldFloat(l.q1, CEnkLastQvRec::fldValue);
            pLoad->SetFieldFloat(l.q2, CEnkLastQvRec::fldValue2);
        }
        EXPECT_TRUE(doc->Run()->GetLoadCaseList()->AddSelfWeight());
        doc->Run()->GetMaterial()->SetFieldFloat(205000.0f, CGenMatQvRec::fldModulus);
        return doc;
    }

    // What the user can see of a list: every record's fields (a pointer as
    // the row it points at) and, for load cases, their loads.
    static std::string Dump(CQvRecordList* pList)
    {
        std::ostringstream out;
        for (int i = 0; pList && i < pList->GetCount(); ++i) {
            CQvRecord* pRecord = pList->GetAt(i);
            out << pRecord->GetRuntimeClass()->m_lpszClassName << ":";
            const CWordArray& order = pRecord->GetRecordInfo()->GetRegistrationOrder();
            for (int f = 0; f < order.GetSize(); ++f) {
                if (pRecord->GetFieldType(order[f]) == QVT_RECORD) {
                    CQvRecord* pTarget = pRecord->GetFieldRecord(order[f]);
                    out << " " << (pTarget ? pTarget->GetListIndex() : -1);
                    continue;
                }
                CString text;
                pRecord->FormatField(text, order[f], 0, 0);
                out << " " << static_cast<const char*>(text);
            }
            out << "\n";
            if (CQvRecordList* pLoads = pRecord->GetChildListById(QVL_SINGLELOADS))
                out << "{\n" << Dump(pLoads) << "}\n";
        }
        return out.str();
    }

    static std::unique_ptr<COleDataSource> Copy(CQvDataSource* pSource)
    {
        return std::unique_ptr<COleDataSource>(pSource->CopyToClipboard());
    }

    static void Paste(CQvDataSource* pTarget, const COleDataSource& data)
    {
        COleDataObject object;
        object.AttachSource(data);
        pTarget->PasteFromClipboard(&object);
    }
};

// Copying a list or one record and pasting it into another beam gives
// the same records: all of a kind replace the target's, one is appended.
TEST_F(BeamClipboardTest, RecordsComeBackAsTheyWere)
{
    struct SCase {
        const char* pszWhat;
        int nListId;
        bool bOne; // copy the list's second record rather than the list
    };
    for (const SCase& c : {SCase{"geometries", QVL_GEOMETRIES, false}, SCase{"one geometry", QVL_GEOMETRIES, true},
                           SCase{"columns", QVL_COLUMNS, false}, SCase{"one column", QVL_COLUMNS, true},
                           SCase{"load cases", QVL_LOADCASES, false}, SCase{"one load case", QVL_LOADCASES, true}}) {
        SCOPED_TRACE(c.pszWhat);
        auto source = FilledBeam();
        CQvRecordList* pFrom = source->List(c.nListId);
        const auto data = c.bOne ? Copy(pFrom->GetAt(0)) : Copy(pFrom);
        ASSERT_TRUE(data);

        auto target = FilledBeam();
        CQvRecordList* pTo = target->List(c.nListId);
        const std::string before = Dump(pTo);
        Paste(c.bOne ? static_cast<CQvDataSource*>(pTo->GetAt(0)) : pTo, *data);

        if (c.bOne) {
            // Appended after what was there; a copy of a name in use keeps
            // the default name.
            ASSERT_EQ(pTo->GetCount(), pFrom->GetCount() + 1);
            EXPECT_EQ(Dump(pTo).substr(0, before.size()), before);
        } else {
            EXPECT_EQ(Dump(pTo), Dump(pFrom));
        }
        EXPECT_EQ(target->Run()->GetLoadCaseList()->FindSelfWeight() != nullptr, true);
        TakeMessages();
        // One undo takes the whole paste back.
        target->GetUndoList()->Undo();
        EXPECT_EQ(Dump(pTo), before);
    }
}

// A pasted load case keeps its loads on the spans of the same numbers, of
// the same kinds; a pasted self-weight case computes its loads anew, and
// only when the target has no self-weight case (there is at most one).
TEST_F(BeamClipboardTest, LoadCasesPasteWithTheirLoads)
{
    auto source = FilledBeam();
    CQvRecordList* pCases = source->List(QVL_LOADCASES);
    const auto oneCase = Copy(pCases->GetAt(0));
    const auto selfWeight = Copy(source->Run()->GetLoadCaseList()->FindSelfWeight());
    const auto allCases = Copy(pCases);

    auto target = NewBeam({5000, 3000});
    target->AddGeometry(10000);
    CLasterKBList* pTo = target->Run()->GetLoadCaseList();
    Paste(pTo, *oneCase);
    ASSERT_EQ(pTo->GetCount(), 1);
    EXPECT_EQ(Dump(pTo), Dump(pCases).substr(0, Dump(pTo).size()));
    for (const char* pszClass : {"CJevnLastKBRec", "CPunktLastKBRec", "CTrapesLastKBRec", "CNormalLastKBRec"})
        EXPECT_NE(Dump(pTo).find(pszClass), std::string::npos) << pszClass;

    // The self-weight comes from the target's own geometry: one uniform
    // load per span of 10000 mm2 x 7850 kg/m3.
    Paste(pTo, *selfWeight);
    CEgenLastKBRec* pSelf = pTo->FindSelfWeight();
    ASSERT_TRUE(pSelf);
    CQvRecordList* pSelfLoads = pSelf->GetChildListById(QVL_SINGLELOADS);
    ASSERT_EQ(pSelfLoads->GetCount(), 2);
    EXPECT_NEAR(pSelfLoads->GetAt(0)->GetFieldFloat(CEnkLastQvRec::fldValue), 0.785f, 1e-5f);

    // A second self-weight case is left out; the rest of the block pastes.
    Paste(pTo, *selfWeight);
    EXPECT_EQ(pTo->GetCount(), 2);
    Paste(pTo, *oneCase);
    EXPECT_EQ(pTo->GetCount(), 3);
    Paste(pTo, *allCases);
    ASSERT_EQ(pTo->GetCount(), 2);
    int nSelfWeights = 0;
    for (int i = 0; i < pTo->GetCount(); ++i)
        nSelfWeights += dynamic_cast<CLastKBRec*>(pTo->GetAt(i))->IsSelfWeight();
    EXPECT_EQ(nSelfWeights, 1);
    EXPECT_TRUE(TakeMessages().empty());
}

// The material's row goes into the target's first material.
TEST_F(BeamClipboardTest, MaterialPastesIntoTheFirstMaterial)
{
    auto source = FilledBeam();
    source->Run()->GetMaterial()->SetFieldFloat(2400.0f, CGenMatQvRec::fldWeight);
    const auto data = Copy(source->Run()->GetMaterial());
    auto target = NewBeam({4000});
    Paste(target->Run()->GetMaterial(), *data);
    EXPECT_EQ(target->Run()->GetMaterial()->GetFieldFloat(CGenMatQvRec::fldModulus), 205000.0f);
    EXPECT_EQ(target->Run()->GetMaterial()->GetFieldFloat(CGenMatQvRec::fldWeight), 2400.0f);
}

// Every block cut short, blocks whose counts exceed the bytes, and blocks
// larger than the largest read leave the target as it was and tell the
// user once.
TEST_F(BeamClipboardTest, ABlockThatDoesNotReadChangesNothing)
{
    auto source = FilledBeam();
    struct SCase {
        const char* pszWhat;
        std::function<CQvDataSource*(CBeamDocument&)> from;
        Clip::EFormat format;
        int nListId;
    };
    const SCase cases[] = {
        {"geometries", [](CBeamDocument& d) { return d.List(QVL_GEOMETRIES); }, Clip::allGeometries, QVL_GEOMETRIES},
        {"one geometry", [](CBeamDocument& d) { return d.List(QVL_GEOMETRIES)->GetAt(1); }, Clip::oneGeometry,
         QVL_GEOMETRIES},
        {"columns", [](CBeamDocument& d) { return d.List(QVL_COLUMNS); }, Clip::allColumns, QVL_COLUMNS},
        {"one column", [](CBeamDocument& d) { return d.List(QVL_COLUMNS)->GetAt(0); }, Clip::oneColumn, QVL_COLUMNS},
        {"load cases", [](CBeamDocument& d) { return d.List(QVL_LOADCASES); }, Clip::allLoadCases, QVL_LOADCASES},
        {"one load case", [](CBeamDocument& d) { return d.List(QVL_LOADCASES)->GetAt(0); }, Clip::oneLoadCase,
         QVL_LOADCASES},
        {"material", [](CBeamDocument& d) { return d.Run()->GetMaterial(); }, Clip::material, QVL_MATERIALS},
    };
    auto target = FilledBeam();
    target->List(QVL_GEOMETRIES)->GetAt(0)->SetFieldString("Egen", CTGeomQvRec::fldName);
    target->Run()->GetMaterial()->SetFieldFloat(7000.0f, CGenMatQvRec::fldWeight);
    TakeMessages();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const auto data = Copy(c.from(*source));
        const std::vector<BYTE> block = *data->GetBlock(Clip::Format(c.format));
        CQvRecordList* pTo = target->List(c.nListId);
        const std::string before = Dump(pTo);
        std::vector<std::vector<BYTE>> bad;
        for (std::size_t n = 0; n < block.size(); ++n)
            bad.emplace_back(block.begin(), block.begin() + std::ptrdiff_t(n));
        // A count far beyond the bytes.
        bad.push_back(block);
        bad.back()[0] = 0xFF;
        bad.back()[1] = 0xFF;
        bad.back()[2] = 0xFF;
        bad.back()[3] = 0x7F;
        bad.push_back(OneByteOverTheLargest(block));
        for (const std::vector<BYTE>& bytes : bad) {
            COleDataSource data2;
            data2.CacheGlobalData(Clip::Format(c.format), bytes);
            Paste(c.from(*target), data2);
            ASSERT_EQ(Dump(pTo), before) << bytes.size() << " bytes";
            // A name in use may be refused on the way; the failure is told once, last.
            const std::vector<std::string> messages = TakeMessages();
            ASSERT_FALSE(messages.empty());
            ASSERT_EQ(std::count(messages.begin(), messages.end(), kPasteFailed), 1) << bytes.size() << " bytes";
            ASSERT_EQ(messages.back(), kPasteFailed);
        }
    }
}

// The run hands out the block of all geometries before the block of one.
TEST_F(BeamClipboardTest, TheRunPrefersTheBlockOfAll)
{
    auto doc = FilledBeam();
    const auto all = Copy(doc->List(QVL_GEOMETRIES));
    const auto one = Copy(doc->List(QVL_GEOMETRIES)->GetAt(0));
    COleDataSource both;
    both.CacheGlobalData(Clip::Format(Clip::oneGeometry), *one->GetBlock(Clip::Format(Clip::oneGeometry)));
    both.CacheGlobalData(Clip::Format(Clip::allGeometries), *all->GetBlock(Clip::Format(Clip::allGeometries)));
    COleDataObject object;
    object.AttachSource(both);
    BOOL bAll = FALSE;
    ASSERT_TRUE(doc->Run()->GetTverrGeomClipData(&object, bAll));
    EXPECT_TRUE(bAll);
    COleDataObject onlyOne;
    onlyOne.AttachSource(*one);
    ASSERT_TRUE(doc->Run()->GetTverrGeomClipData(&onlyOne, bAll));
    EXPECT_FALSE(bAll);
    EXPECT_FALSE(doc->Run()->GetSoyleGeomClipData(&onlyOne, bAll));
}

} // namespace
