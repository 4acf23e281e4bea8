// The steel geometries of a steel run's beam: linking a profile gives the
// record its shape and the section values in mm; the rotation turns them;
// names, the standard flag and the missing profile behave as for every
// beam geometry; the symbols of the beam graphic; the clipboard.
#include "tests/steel/geometry/SteelGeomTestSupport.h"
#include "tests/steel/SteelTestSupport.h"
#include "tests/drawing/ReportReplay.h"
#include "tests/framework/RecordTreeText.h"
#include "tests/framework/tree/ClipboardBlockTestSupport.h"

#include "drawing/ClientDCDrawing.h"
#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/gfx/RecordingDC.h"
#include "platform/ui/ole/OleDataSource.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "resources/framework_resourcesIds.h"
#include "resources/steelgeom_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "steel/profiles/StlHEAProfil.h"
#include "steel/profiles/StlProfil_I.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

const CResourceModule& QvSteelgeomResources();

namespace {

class StalGeomKBRecTest : public CSteelDocumentTest<CGeomTestDocument, 17> {
protected:
    StalGeomKBRecTest()
    {
        responder.SetFallbackAnswer(IDOK);
        hea = table.Add<CStlHEAProfil>(kHeaTestRows[0].pszName);
        StoreIProfilRow(*hea, kHeaTestRows[0]);
        doc = Open(nullptr);
    }
    CStaalGeomKBList* List() { return doc->Run()->Geometries(); }
    CStalGeomKBRec* At(int i) { return dynamic_cast<CStalGeomKBRec*>(List()->GetAt(i)); }
    // A new geometry linked to HEA 200; the record that then stands there.
    CStalGeomKBRec* NewHea()
    {
        List()->NewGeometry();
        CStalGeomKBInfo info;
        info.SetRecord(At(List()->GetCount() - 1));
        EXPECT_TRUE(info.ApplyProfil(hea));
        return At(List()->GetCount() - 1);
    }
    void ExpectValues(CStalGeomKBRec* pGeometry, std::initializer_list<double> values, const char* pszWhat)
    {
        int nFieldId = CTGeomQvRec::fldArea;
        for (const double value : values)
            EXPECT_NEAR(pGeometry->GetFieldFloat(nFieldId++), value, value * 1e-5) << pszWhat << " " << nFieldId - 1;
    }

    CResourceModuleScope geomStrings{QvSteelgeomResources()};
    CSteelTableDocument table{CProLibProfilKjoringRec::originStandard, true, false};
    COpenTableScope openTable{table.Table()};
    CStlHEAProfil* hea = nullptr;
    DocumentPtr<CGeomTestDocument> doc;
};

std::vector<std::string> Texts(const CRecordingDC& dc)
{
    std::vector<std::string> texts;
    for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
        texts.push_back(call.text);
    return texts;
}

// What a printout of the geometries draws: its texts and how many of its
// calls draw lines.
struct SPrinted {
    std::vector<std::string> texts;
    std::size_t nLines = 0;
};

SPrinted PrintedGeometries(CGeomTestDocument& doc)
{
    CQmtPrintFile file;
    file.SetRunRecord(doc.Run());
    EXPECT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile));
    doc.Run()->Geometries()->PrintGeometries(&file);
    const CReportReplay replay(file);
    const CRecordingDC& dc = replay.dc;
    return {replay.Texts(), dc.CallsOf("LineTo").size() + dc.CallsOf("Polyline").size() + dc.CallsOf("Arc").size()};
}

std::size_t CountOf(const std::vector<std::string>& texts, const std::string& text)
{
    return std::size_t(std::count(texts.begin(), texts.end(), text));
}

TEST_F(StalGeomKBRecTest, LinkingAProfileGivesTheShapeItsNameAndValuesInMillimetres)
{
    ASSERT_TRUE(List()->NewGeometry());
    CStalGeomKBRec* pNew = At(0);
    ASSERT_TRUE(pNew);
    EXPECT_EQ(pNew->GetFieldInt(CTGeomQvRec::fldKind), CStalGeomShapes::shapeNone);
    EXPECT_EQ(pNew->GetInputMessage(), UINT(IDS_STALGEOM_NO_PROFILE));
    EXPECT_FALSE(pNew->HasViewData());
    EXPECT_EQ(doc->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_INSERT));

    CStalGeomKBInfo info;
    info.SetRecord(pNew);
    ASSERT_TRUE(info.ApplyProfil(hea));
    CStalGeomKBRec* pI = At(0);
    EXPECT_TRUE(dynamic_cast<CStalGeom_I_KBRec*>(pI));
    EXPECT_EQ(info.GetGeometry(), pI);
    EXPECT_EQ(pI->GetFieldString(CTGeomQvRec::fldName), "HEA 200");
    EXPECT_EQ(pI->GetInputMessage(), 0u);
    EXPECT_EQ(CStalGeomKBRec::TreeImageOf(pI->GetClassKind()), 53);
    CQvChangeView* pView = pI->GetChangeView(0);
    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->GetImage(), 53);
    EXPECT_EQ(pView->GetClipboardFormat(0), CStalGeomKBRec::GetClipboardFormat());
    pI->RemoveAllChangeViews(true);
    EXPECT_EQ(CStalGeomKBRec::TreeImageOf(CStalGeomShapes::shapeNone), 23);
    // A 5380 mm2, Iz 13.36e6, Iy 36.92e6 mm4, Wz 133.6e3, Wy 388.6e3 mm3;
    // a quarter turn swaps the axes, a half turn does not.
    ExpectValues(pI, {5380, 13.36e6, 36.92e6, 133.6e3, 388.6e3}, "0");
    for (const auto& [nRotation, bSwapped] : {std::pair{1, true}, std::pair{2, false}, std::pair{3, true}}) {
        pI->PutFieldInt(nRotation, QVP_VALIDATEAFTER, nullptr, CProLibGeomQvRec::fldOrientation);
        if (bSwapped)
            ExpectValues(pI, {5380, 36.92e6, 13.36e6, 388.6e3, 133.6e3}, "turned");
        else
            ExpectValues(pI, {5380, 13.36e6, 36.92e6, 133.6e3, 388.6e3}, "half");
    }
}

TEST_F(StalGeomKBRecTest, NamesAndTheStandardFlagFollowTheBeamsRules)
{
    CStalGeomKBRec* pFirst = NewHea();
    CStalGeomKBRec* pSecond = NewHea();
    // The second takes the same name with its profile: a name the program
    // sets is not questioned, and both keep it.
    EXPECT_EQ(CountShownMessages(responder, IDS_NAME_IN_USE), 0);
    EXPECT_EQ(pFirst->GetFieldString(CTGeomQvRec::fldName), "HEA 200");
    EXPECT_EQ(pSecond->GetFieldString(CTGeomQvRec::fldName), "HEA 200");
    // Typed by the user, a name in use is refused.
    EXPECT_FALSE(pSecond->PutFieldString("HEA 200", kTyped, nullptr, CTGeomQvRec::fldName));
    EXPECT_TRUE(pSecond->PutFieldString("Drager", kTyped, nullptr, CTGeomQvRec::fldName));

    pFirst->PutFieldInt(TRUE, QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldStandard);
    pSecond->PutFieldInt(TRUE, QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldStandard);
    EXPECT_EQ(pFirst->GetFieldInt(CTGeomQvRec::fldStandard), 0);
    EXPECT_EQ(pSecond->GetFieldInt(CTGeomQvRec::fldStandard), 1);
}

TEST_F(StalGeomKBRecTest, AChangeOfShapeKeepsTheStandardFlagAndTheRotation)
{
    List()->NewGeometry();
    CStalGeomKBRec* pNone = At(0);
    pNone->SetFieldInt(TRUE, CTGeomQvRec::fldStandard);
    pNone->SetFieldInt(2, CProLibGeomQvRec::fldOrientation);
    pNone->SetFieldString("Egen", CTGeomQvRec::fldName);
    pNone->PutFieldInt(CStalGeomShapes::shapeT, QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldKind);
    CStalGeomKBRec* pTee = At(0);
    ASSERT_TRUE(dynamic_cast<CStalGeom_T_KBRec*>(pTee));
    EXPECT_EQ(pTee->GetFieldInt(CTGeomQvRec::fldStandard), 1);
    EXPECT_EQ(pTee->GetFieldInt(CProLibGeomQvRec::fldOrientation), 2);
    EXPECT_EQ(pTee->GetFieldString(CTGeomQvRec::fldName), "");
}

TEST_F(StalGeomKBRecTest, EachShapeDrawsItsSymbolAndItsName)
{
    // The box: top-left (100, 200), 40 high and 80 wide.
    struct SCase {
        int nShape;
        const char* pszOp;
        std::size_t nCalls;
        std::size_t nPoints; // of the polygon (recorded after its count)
        float fNameAt;       // x of the name
    };
    const SCase cases[] = {
        {CStalGeomShapes::shapeI, "Polygon", 1, 12, 196},   {CStalGeomShapes::shapeHUP, "Polygon", 1, 10, 196},
        {CStalGeomShapes::shapeT, "Polygon", 1, 8, 196},    {CStalGeomShapes::shapeU, "Polygon", 1, 8, 172},
        {CStalGeomShapes::shapeL, "Polygon", 1, 6, 172},    {CStalGeomShapes::shapeHATT, "Polygon", 1, 13, 196},
        {CStalGeomShapes::shapeRor, "Ellipse", 2, 0, 196},  {CStalGeomShapes::shapeGEN, "Polygon", 0, 0, 196},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nShape);
        std::unique_ptr<CStalGeomKBRec> pGeometry(CStalGeomKBRec::CreateByShape(c.nShape));
        pGeometry->SetFieldString("P", CTGeomQvRec::fldName);
        CRecordingDC dc;
        CClientDCDrawing drawing(&dc, FALSE, 1000, 1000);
        pGeometry->DrawSymbol(&drawing, 100, 200, 40, 80);
        const auto calls = dc.CallsOf(c.pszOp);
        ASSERT_EQ(calls.size(), c.nCalls);
        if (c.nPoints) {
            EXPECT_EQ(calls[0].args.size(), 2 + 2 * c.nPoints);
        }
        const auto texts = dc.CallsOf("TextOut");
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().text, "P");
        EXPECT_NEAR(texts.back().args[0], drawing.WorldToDeviceX(c.fNameAt), 1);
        if (c.nShape == CStalGeomShapes::shapeGEN) {
            EXPECT_EQ(Texts(dc), (std::vector<std::string>{"AI", "P"}));
        }
    }
    // No shape, no symbol.
    CStalGeomKBRec none;
    CRecordingDC dc;
    CClientDCDrawing drawing(&dc, FALSE, 1000, 1000);
    none.DrawSymbol(&drawing, 100, 200, 40, 80);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(StalGeomKBRecTest, AGeometryCopiedToTheClipboardPastesAsANewOne)
{
    CStalGeomKBRec* pI = NewHea();
    pI->SetFieldInt(1, CProLibGeomQvRec::fldOrientation);
    std::unique_ptr<COleDataSource> pData(pI->CopyToClipboard());
    ASSERT_TRUE(pData);
    COleDataObject object;
    object.AttachSource(*pData);
    ASSERT_TRUE(List()->PasteGeometry(&object));
    ASSERT_EQ(List()->GetCount(), 2);
    CStalGeomKBRec* pPasted = At(1);
    EXPECT_TRUE(dynamic_cast<CStalGeom_I_KBRec*>(pPasted));
    EXPECT_EQ(pPasted->GetFieldString(CTGeomQvRec::fldName), "HEA 200");
    EXPECT_EQ(pPasted->GetFieldInt(CProLibGeomQvRec::fldOrientation), 1);
    EXPECT_FLOAT_EQ(pPasted->GetFieldFloat(CTGeomQvRec::fldArea), pI->GetFieldFloat(CTGeomQvRec::fldArea));
    EXPECT_EQ(doc->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_PASTE));

    // A block that breaks off adds nothing and says so.
    std::vector<BYTE> bytes;
    ASSERT_TRUE(object.GetData(CStalGeomKBRec::GetClipboardFormat(), bytes, 1 << 20));
    bytes.resize(6);
    COleDataSource broken;
    CMemFile file(16);
    file.Write(bytes.data(), UINT(bytes.size()));
    broken.CacheGlobalData(CStalGeomKBRec::GetClipboardFormat(), file.Detach());
    COleDataObject brokenObject;
    brokenObject.AttachSource(broken);
    EXPECT_FALSE(List()->PasteGeometry(&brokenObject));
    EXPECT_EQ(List()->GetCount(), 2);
    EXPECT_GE(responder.GetCount(), 1);
}

// The block of a geometry one byte short, or one byte over the largest
// that is read, is refused: the user is told, nothing is added and there
// is no undo step.
TEST_F(StalGeomKBRecTest, ABlockOneByteShortOrOverTheLargestIsRefused)
{
    std::unique_ptr<COleDataSource> pData(NewHea()->CopyToClipboard());
    ASSERT_TRUE(pData);
    const UINT nFormat = CStalGeomKBRec::GetClipboardFormat();
    const std::vector<BYTE> block = *pData->GetBlock(nFormat);
    for (const std::vector<BYTE>& bad : {OneByteShort(block), OneByteOverTheLargest(block)}) {
        SCOPED_TRACE(bad.size());
        const int nUndo = doc->GetUndoList()->GetUndoCount();
        responder.ClearRecords();
        const auto paste = [this](COleDataObject* pObject) { return List()->PasteGeometry(pObject); };
        EXPECT_FALSE(PasteBytes(nFormat, bad, paste));
        EXPECT_EQ(List()->GetCount(), 1);
        // A name in use may be refused on the way; the failure is told
        // once, last.
        const std::vector<CString> texts = responder.GetTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), "Dette gikk til @&* @@£$!");
        EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("Dette gikk til @&* @@£$!")), 1);
        EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), nUndo);
    }
}

// A block whose profile values read but give the geometry section values
// that are not finite (in mm they overflow) is refused whole, as a block
// that does not read: the user is told, the document stays as it was and
// there is no undo step. The sound block still pastes.
TEST_F(StalGeomKBRecTest, ABlockThatGivesSectionValuesThatAreNotFiniteIsRefused)
{
    const struct {
        const char* pszWhat;
        int nProfilField; // -1: the block as copied
        float value;      // in the profile's units (m)
        BOOL bPasted;
    } cases[] = {
        {"sound", -1, 0.0f, TRUE},
        {"Wy", CStlProfil_I::fldWy, -1e30f, FALSE},
        {"A", CStlProfil_I::fldArea, 1e33f, FALSE},
    };
    CStalGeomKBRec* pSource = NewHea();
    const UINT nFormat = CStalGeomKBRec::GetClipboardFormat();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        std::vector<BYTE> block;
        {
            // The profile as the block carries it, the source left as it was.
            CProLibProfil* pProfil = pSource->GetProfil();
            const float kept = c.nProfilField >= 0 ? pProfil->GetFieldFloat(c.nProfilField) : 0.0f;
            if (c.nProfilField >= 0)
                pProfil->SetFieldFloat(c.value, c.nProfilField);
            std::unique_ptr<COleDataSource> pData(pSource->CopyToClipboard());
            ASSERT_TRUE(pData);
            block = *pData->GetBlock(nFormat);
            if (c.nProfilField >= 0)
                pProfil->SetFieldFloat(kept, c.nProfilField);
        }
        const std::vector<std::string> before = RecordTreeLines(doc->Run());
        const int nUndo = doc->GetUndoList()->GetUndoCount();
        responder.ClearRecords();
        const auto paste = [this](COleDataObject* pObject) { return List()->PasteGeometry(pObject); };
        EXPECT_EQ(PasteBytes(nFormat, block, paste), c.bPasted);
        const std::vector<CString> texts = responder.GetTexts();
        const auto failures = std::count(texts.begin(), texts.end(), CString("Dette gikk til @&* @@£$!"));
        if (c.bPasted) {
            ASSERT_EQ(List()->GetCount(), 2);
            EXPECT_EQ(failures, 0);
            ExpectValues(At(1), {5380, 13.36e6, 36.92e6, 133.6e3, 388.6e3}, "pasted");
            EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), nUndo + 1);
            doc->GetUndoList()->Undo();
        } else {
            EXPECT_EQ(failures, 1);
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.back(), "Dette gikk til @&* @@£$!");
            EXPECT_TRUE(SameRecordTree(before, RecordTreeLines(doc->Run())));
            EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), nUndo);
        }
    }
}

// The print contents decide: the table ("Utskrift Geometri") prints the
// title line, the rotation and the profile's values; the figure ("Figur
// Geometri") draws the section under its own title line; a name other than
// the profile's prints the table anyway, with the profile's name as a row.
// A geometry without a profile prints nothing.
TEST_F(StalGeomKBRecTest, ThePrintContentsDecideFigureAndTable)
{
    CStalGeomKBRec* pHea = NewHea();
    pHea->SetFieldInt(1, CProLibGeomQvRec::fldOrientation);
    CQvRecordList* pPrintSettings = doc->Run()->GetChildListById(QVL_PRINTSETTINGS);
    ASSERT_TRUE(pPrintSettings);
    if (pPrintSettings->GetCount() == 0)
        pPrintSettings->AddTail();
    CStaBjeUtsRec* pContents = doc->Run()->GetPrintSettings();
    ASSERT_TRUE(pContents);
    const auto print = [&](BOOL bTable, BOOL bFigure) {
        pContents->SetFieldInt(bTable, CStaBjeUtsRec::fldGeometry);
        pContents->SetFieldInt(bFigure, CStaBjeUtsRec::fldGeometryFigure);
        return PrintedGeometries(*doc);
    };
    const std::string title = "Stålprofil: HEA 200";
    const SPrinted none = print(FALSE, FALSE);
    EXPECT_EQ(CountOf(none.texts, title), 0u) << ::testing::PrintToString(none.texts);

    const SPrinted table = print(TRUE, FALSE);
    EXPECT_EQ(CountOf(table.texts, title), 1u) << ::testing::PrintToString(table.texts);
    for (const char* pszText : {"Rotert om X-aksen", "Rot.", "grader", "90"})
        EXPECT_EQ(CountOf(table.texts, pszText), 1u) << pszText;
    EXPECT_EQ(CountOf(table.texts, "U og V"), 0u);
    EXPECT_GT(table.texts.size(), none.texts.size() + 5) << "the profile's rows";
    EXPECT_EQ(table.nLines, none.nLines);

    const SPrinted figure = print(FALSE, TRUE);
    EXPECT_EQ(CountOf(figure.texts, title), 1u);
    EXPECT_EQ(CountOf(figure.texts, "Rotert om X-aksen"), 0u);
    EXPECT_GT(figure.nLines, none.nLines);
    EXPECT_EQ(doc->Run()->Geometries()->GetCount(), 1);

    const SPrinted both = print(TRUE, TRUE);
    EXPECT_EQ(CountOf(both.texts, title), 1u);
    EXPECT_EQ(CountOf(both.texts, "Rotert om X-aksen"), 1u);
    EXPECT_EQ(both.nLines, figure.nLines);

    // The title names the profile beside a name of the user's, as the
    // beam figure does.
    pHea->SetFieldString("Drager", CTGeomQvRec::fldName);
    const SPrinted renamed = print(FALSE, FALSE);
    EXPECT_EQ(CountOf(renamed.texts, "Stålprofil: Drager (HEA 200)"), 1u) << ::testing::PrintToString(renamed.texts);
    EXPECT_EQ(CountOf(renamed.texts, "Rotert om X-aksen"), 1u);
    EXPECT_EQ(CountOf(renamed.texts, "HEA 200"), 1u) << "the profile's name as a row";
    CRecordingDC dc;
    CClientDCDrawing drawing(&dc, FALSE, 1000, 1000);
    pHea->DrawSymbol(&drawing, 100, 200, 40, 80);
    EXPECT_EQ(Texts(dc), (std::vector<std::string>{"Drager (HEA 200)"}));

    List()->RemoveAll();
    List()->NewGeometry();
    const SPrinted empty = print(TRUE, TRUE);
    EXPECT_EQ(empty.nLines, none.nLines);
    EXPECT_EQ(empty.texts, none.texts);
}

// Undoing the link of a profile of another shape puts the geometry without
// a shape back; its tree item shows that again.
TEST_F(StalGeomKBRecTest, AnUndoneChangeOfShapeGivesTheTreeImageBack)
{
    List()->NewGeometry();
    CQvChangeView* pView = At(0)->GetChangeView(0);
    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->GetImage(), 23);
    {
        CQvUndoActionScope action(doc.get(), IDS_ACTION_INSERT);
        CStalGeomKBInfo info;
        info.SetRecord(At(0));
        ASSERT_TRUE(info.ApplyProfil(hea));
        action.Commit();
    }
    ASSERT_TRUE(dynamic_cast<CStalGeom_I_KBRec*>(At(0)));
    CQvChangeView* pShown = At(0)->GetChangeView(0, TRUE);
    ASSERT_TRUE(pShown);
    EXPECT_EQ(pShown->GetImage(), 53);
    doc->GetUndoList()->Undo();
    ASSERT_EQ(At(0)->GetClassKind(), CStalGeomShapes::shapeNone);
    CQvChangeView* pBack = At(0)->GetChangeView(0, TRUE);
    ASSERT_TRUE(pBack);
    EXPECT_EQ(pBack->GetImage(), 23);
    At(0)->RemoveAllChangeViews(true);
}

} // namespace
