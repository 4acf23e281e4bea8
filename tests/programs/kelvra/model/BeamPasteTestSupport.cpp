#include "tests/programs/kelvra/model/BeamPasteTestSupport.h"

#include "tests/framework/RecordTreeText.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "tests/programs/kelvra/SteelRunInput.h"
#include "tests/support/TestBeamProgram.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Clip = CBeamClipboard;
using Steel = CKelvraClipboard;
using Node = CKnuteOpplKBElem;
using Column = CSoylOpplQvElem;

constexpr const char* kAllCombinations = "QMTW VezuRiduz Alle Kombinasjoner";
constexpr const char* kOneCombination = "QMTW VezuRiduz En Kombinasjon";

CQvDataSource* Members(CKelvraTestDocument& doc) { return doc.List(QVL_MEMBERS); }
CQvDataSource* Material(CKelvraTestDocument& doc) { return doc.Run()->GetMaterial(); }
CQvDataSource* Geometries(CKelvraTestDocument& doc) { return doc.List(QVL_GEOMETRIES); }
CQvDataSource* FirstGeometry(CKelvraTestDocument& doc) { return doc.List(QVL_GEOMETRIES)->GetAt(0); }
CQvDataSource* Columns(CKelvraTestDocument& doc) { return doc.List(QVL_COLUMNS); }
CQvDataSource* FirstColumn(CKelvraTestDocument& doc) { return doc.List(QVL_COLUMNS)->GetAt(0); }
CQvDataSource* LoadCases(CKelvraTestDocument& doc) { return doc.List(QVL_LOADCASES); }
CQvDataSource* FirstLoadCase(CKelvraTestDocument& doc) { return doc.List(QVL_LOADCASES)->GetAt(0); }
CQvDataSource* Combinations(CKelvraTestDocument& doc) { return doc.List(QVL_COMBINATIONS); }
CQvDataSource* FirstCombination(CKelvraTestDocument& doc) { return doc.List(QVL_COMBINATIONS)->GetAt(0); }
CQvDataSource* SecondCombination(CKelvraTestDocument& doc) { return doc.List(QVL_COMBINATIONS)->GetAt(1); }

// A general column of the name and Is at the end of the column list.
CQvRecord* AddColumn(CKelvraTestDocument& doc, const char* pszName, float inertia)
{
    CQvRecordList* pColumns = doc.List(QVL_COLUMNS);
    CQvRecord* pColumn = pColumns->GetRecordAt(pColumns->AddTail());
    pColumn->PutFieldString(pszName, kTyped, nullptr, Column::fldName);
    pColumn->PutFieldFloat(3000.0f, kTyped, nullptr, Column::fldLength);
    pColumn->PutFieldFloat(inertia, kTyped, nullptr, Column::fldInertia);
    return pColumn;
}

// An ultimate and a serviceability combination of the load cases.
void AddCombinations(CKelvraTestDocument& doc, const char* pszUltimate, const char* pszService)
{
    CQvRecordList* pCases = doc.List(QVL_LOADCASES);
    CKombQvRec* pUltimate = doc.AddCombination(QV_COMB_ULTIMATE, pszUltimate);
    CKombQvRec* pService = doc.AddCombination(QV_COMB_SERVICEABILITY, pszService);
    for (int i = 0; i < pCases->GetCount(); ++i) {
        auto* pCase = dynamic_cast<CLastKBRec*>(pCases->GetAt(i));
        CKelvraTestDocument::AddEntry(pUltimate, pCase, 0, i == 0 ? 1.2f : 1.5f, i == 0 ? 1.0f : 0.0f);
        CKelvraTestDocument::AddEntry(pService, pCase, 0, 1.0f, 1.0f);
    }
}

// A plain geometry of the name, area (mm2) and second moment (mm4) at the
// end of the geometry list.
CTGeomQvRec* AddPlainGeometry(CKelvraTestDocument& doc, const char* pszName, float area, float inertia)
{
    auto* pList = static_cast<CTverrGeomKBList*>(doc.List(QVL_GEOMETRIES));
    CTGeomQvRec* pGeometry = pList->NewGeometry();
    pGeometry->PutFieldString(pszName, kTyped, nullptr, CTGeomQvRec::fldName);
    pGeometry->PutFieldFloat(area, kTyped, nullptr, CTGeomQvRec::fldArea);
    pGeometry->PutFieldFloat(inertia, kTyped, nullptr, CTGeomQvRec::fldInertia);
    return pGeometry;
}

// One format: the registered name the copy offers, what is copied in the
// source and what takes the paste in the target (a list pastes into
// itself, a record into its list).
struct SBeamPaste {
    std::string format;
    CQvDataSource* (*pfnCopied)(CKelvraTestDocument& doc);
    CQvDataSource* (*pfnPastedInto)(CKelvraTestDocument& doc);
};

// Every format of the running program in the steel model, or in the
// statics model (plain geometries and columns, no steel checks).
std::vector<SBeamPaste> BeamPastes(BOOL bSteelModel)
{
    if (!bSteelModel)
        return {
            {Clip::FormatName(Clip::MainGeometry(TestBeamProgram())), Members, Members},
            {Clip::FormatName(Clip::material), Material, Material},
            {Clip::FormatName(Clip::allGeometries), Geometries, Geometries},
            {Clip::FormatName(Clip::oneGeometry), FirstGeometry, FirstGeometry},
            {Clip::FormatName(Clip::allColumns), Columns, Columns},
            {Clip::FormatName(Clip::oneColumn), FirstColumn, FirstColumn},
            {Clip::FormatName(Clip::allLoadCases), LoadCases, LoadCases},
            {Clip::FormatName(Clip::oneLoadCase), FirstLoadCase, FirstLoadCase},
            {kAllCombinations, Combinations, Combinations},
            {kOneCombination, FirstCombination, FirstCombination},
        };
    return {
        {Clip::FormatName(Clip::MainGeometry(TestBeamProgram())), Members, Members},
        {Steel::FormatName(Steel::material), Material, Material},
        {Steel::FormatName(Steel::oneGeometry), FirstGeometry, FirstGeometry},
        {Steel::FormatName(Steel::allColumns), Columns, Columns},
        {Steel::FormatName(Steel::oneColumn), FirstColumn, FirstColumn},
        {Clip::FormatName(Clip::allLoadCases), LoadCases, LoadCases},
        {Clip::FormatName(Clip::oneLoadCase), FirstLoadCase, FirstLoadCase},
        {Steel::FormatName(Steel::allCombinations), Combinations, Combinations},
        {Steel::FormatName(Steel::oneCombination), FirstCombination, FirstCombination},
        // A combination that is not checked for steel keeps the beam's.
        {kOneCombination, SecondCombination, FirstCombination},
    };
}

// Spans of the length on the first of two geometries (IPE 300 and IPE 400
// in the steel model, plain ones in the statics model) of the new
// document.
void BuildPasteBeam(CKelvraTestDocument& doc, BOOL bSteelModel, CStlProfil* pIpe300, CStlProfil* pIpe400, int nSpans,
                    float length)
{
    CTGeomQvRec* pFirst = nullptr;
    if (bSteelModel) {
        doc.StartSteel(3);
        pFirst = doc.AddProfileGeometry(pIpe300);
        doc.AddProfileGeometry(pIpe400);
    } else {
        doc.Run()->SetProgramKind(EProgramKind::statics);
        pFirst = AddPlainGeometry(doc, "B1", 10000.0f, 2.0e8f);
        AddPlainGeometry(doc, "B2", 15000.0f, 4.0e8f);
    }
    for (int i = 0; i < nSpans; ++i)
        doc.AppendSpan(length, pFirst);
}

// The source, of three spans, gets the second geometry on its middle span,
// a fixed start, a column below the first inner support and a cantilever
// end, two general columns, two load cases, an ultimate and a
// serviceability combination and an E-modulus of its own.
void FillPasteSource(CKelvraTestDocument& doc)
{
    doc.Run()->GetMaterial()->PutFieldFloat(200000.0f, kTyped, nullptr, CGenMatQvRec::fldModulus);
    static_cast<CStavKBList*>(doc.List(QVL_MEMBERS))
        ->AssignMemberAt(1, dynamic_cast<CTGeomQvRec*>(doc.List(QVL_GEOMETRIES)->GetAt(1)));
    AddColumn(doc, "S1", 2.5e8f);
    CQvRecord* pBelow = AddColumn(doc, "S2", 4.0e8f);
    CQvRecordList* pNodes = doc.List(QVL_NODES);
    pNodes->GetAt(0)->PutFieldInt(Node::kindFixed, kTyped, nullptr, Node::fldKind);
    pNodes->GetAt(1)->PutFieldInt(Node::kindColumnBelow, kTyped, nullptr, Node::fldKind);
    pNodes->GetAt(1)->PutFieldRecord(pBelow, kTyped, nullptr, Node::fldColumnBelow);
    pNodes->GetAt(1)->PutFieldFloat(250.0f, kTyped, nullptr, Node::fldWidth);
    pNodes->GetAt(3)->PutFieldInt(Node::kindCantilever, kTyped, nullptr, Node::fldKind);
    doc.AddUniformLoadCase("G", 5.0f);
    doc.AddUniformLoadCase("Q", 8.0f);
    AddCombinations(doc, "K1", "S1");
}

// The target, of one span, gets one record of each kind.
void FillPasteTarget(CKelvraTestDocument& doc)
{
    AddColumn(doc, "T1", 1.0e8f);
    doc.AddUniformLoadCase("P", 3.0f);
    AddCombinations(doc, "KT", "ST");
}

// The source's block pasted into the target as the tree pastes it, then
// undone and redone.
void ExpectUndoAndRedoOfThePaste(const SBeamPaste& paste, CKelvraTestDocument& source, CKelvraTestDocument& target)
{
    const std::unique_ptr<COleDataSource> pData(paste.pfnCopied(source)->CopyToClipboard());
    ASSERT_TRUE(pData);
    ASSERT_TRUE(pData->GetBlock(RegisterClipboardFormat(paste.format.c_str()))) << "offered under its format";
    COleDataObject object;
    object.AttachSource(*pData);
    CQvUndoList* pUndo = target.GetUndoList();
    const std::vector<std::string> before = RecordTreeLines(target.Run());
    {
        CQvUndoActionScope action(&target, IDS_ACTION_PASTE);
        paste.pfnPastedInto(target)->PasteFromClipboard(&object);
        action.Commit();
    }
    const std::vector<std::string> pasted = RecordTreeLines(target.Run());
    ASSERT_NE(pasted, before) << "the paste changed nothing";
    ASSERT_EQ(pUndo->GetUndoName(), UINT(IDS_ACTION_PASTE));
    pUndo->Undo();
    EXPECT_TRUE(SameRecordTree(before, RecordTreeLines(target.Run()))) << "after the undo";
    pUndo->Redo();
    EXPECT_TRUE(SameRecordTree(pasted, RecordTreeLines(target.Run()))) << "after the redo";
}

} // namespace

void ExpectUndoAndRedoOfEveryPaste(const std::function<DocumentPtr<CKelvraTestDocument>()>& open, CStlProfil* pIpe300,
                                   CStlProfil* pIpe400)
{
    for (const BOOL bSteelModel : {TRUE, FALSE}) {
        for (const SBeamPaste& paste : BeamPastes(bSteelModel)) {
            SCOPED_TRACE(paste.format + (bSteelModel ? " in the steel model" : " in the statics model"));
            const auto source = open();
            BuildPasteBeam(*source, bSteelModel, pIpe300, pIpe400, 3, 4000.0f);
            FillPasteSource(*source);
            const auto target = open();
            BuildPasteBeam(*target, bSteelModel, pIpe300, pIpe400, 1, 2000.0f);
            FillPasteTarget(*target);
            ExpectUndoAndRedoOfThePaste(paste, *source, *target);
        }
    }
}
