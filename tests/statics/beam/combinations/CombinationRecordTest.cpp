// The combination records and lists of the continuous beam: limit-state
// texts and the printed tables, unique names, the removal of a load case
// from the combinations, the counting by limit state, the views and tree
// nodes, and the supports of a column geometry that goes.
#include "tests/statics/beam/combinations/CombinationTestSupport.h"
#include "tests/statics/StaticsTestSupport.h"
#include "tests/drawing/ReportReplay.h"
#include "tests/framework/TypedValueFlags.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/results/OpplKKreftRec.h"
#include "statics/beam/spans/KnuteOpplKBList.h"
#include "statics/beam/combinations/KombClipFormats.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/beam/settings/KombValgRec.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "drawing/layout/QmtPrintFile.h"

#include <algorithm>
#include <memory>

namespace {

// The fixture adds a beam with two load cases and typed access to a combination by its place in
// the list. The tests lean on that place, so what the generators give, and in which order, is part
// of their setup.
class CombinationRecordTest : public CombinationFixture {
protected:
    DocumentPtr<CBeamDocument> NewOfficeBeam()
    {
        // The order counts: Q is taken from the load case list by index 1, and G is expected as
        // the first entry of a generated combination.
        return NewBeamWithLoadCases({{"G", CLastKBRec::categorySelfWeight, false}, {"Q", CLastKBRec::categoryB, true}});
    }
    static CKombKBRec* At(const CBeamDocument& doc, int n)
    {
        // The cast gives null for a record of another class, and callers use the result at once,
        // so the index must be one the test has filled.
        return dynamic_cast<CKombKBRec*>(doc.List(QVL_COMBINATIONS)->GetAt(n));
    }
};

// A print file of the document's run record, open in memory.
std::unique_ptr<CQmtPrintFile> OpenPrintFile(CBeamDocument& doc)
{
    auto pFile = std::make_unique<CQmtPrintFile>();
    pFile->SetRunRecord(doc.Run());
    // ASSERT_TRUE can't stand in a function that returns a value, so a failed opening is recorded
    // and the file is returned all the same.
    EXPECT_TRUE(pFile->Open(nullptr, CQvPrintFile::memoryFile));
    return pFile;
}

// Whether any text drawn contains the part.
bool Drew(const std::vector<std::string>& texts, const std::string& part)
{
    // A part matches anywhere inside one text, so ",35" is found in "1,35". A part that is spread
    // over two drawn texts is not found.
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

TEST_F(CombinationRecordTest, ThePrintoutHeadsEachTableWithTheNameAndLimitState)
{
    auto doc = NewOfficeBeam();
    // For G and Q this gives two ultimate combinations, one with no dominant load and one with Q
    // dominant. They take places 0 and 1, which is why the user's two are looked up at 2 and 3
    // below.
    Combinations(*doc)->GenerateBruddKombinasjoner();
    AddUserCombination(*doc, "Montasje", QV_COMB_SKIPPED);
    AddUserCombination(*doc, "Nedbøyning", QV_COMB_SERVICEABILITY);
    const std::pair<int, const char*> texts[] = {{0, "Brudd"}, {2, "Beregnes ikke"}, {3, "Bruks"}};
    for (const auto& [n, text] : texts)
        EXPECT_EQ(At(*doc, n)->GetLimitStateText(), text);

    const std::unique_ptr<CQmtPrintFile> pFile = OpenPrintFile(*doc);
    Combinations(*doc)->PrintCombinations(pFile.get());
    const std::vector<std::string> replay = CReportReplay(*pFile).Texts();
    for (const char* part : {"Lastkombinasjoner", "Ingen dominerende (Brudd)", "Q er dominerende (Brudd)",
                             "Montasje (Beregnes ikke)", "Nedbøyning (Bruks)", "LTnavn", "Ltype", "Max gamma",
                             "Min gamma", "Psi", "Permanent", "Variabel total", ",35", ",70"})
        EXPECT_TRUE(Drew(replay, part)) << part;
    // The beam program has no long-term share.
    EXPECT_FALSE(Drew(replay, "QL/Q"));
    // The counterpart is ThePrintedEntriesShowTheLongTermColumns, where bExtraFactors is set on
    // the run and the same two headings must appear.
    EXPECT_FALSE(Drew(replay, "Rissdel"));
}

TEST_F(CombinationRecordTest, ANameIsUniqueAmongTheCombinations)
{
    auto doc = NewOfficeBeam();
    AddUserCombination(*doc, "A", QV_COMB_ULTIMATE);
    CKombQvRec* pB = AddUserCombination(*doc, "B", QV_COMB_ULTIMATE);
    // Taking the messages also empties the store, so the check after the rename sees nothing from
    // the setup.
    TakeMessages();
    // A name already taken is refused with a message, and the record keeps its old name instead of
    // a changed or empty one.
    EXPECT_FALSE(pB->PutFieldString("A", kTyped, nullptr, CKombQvRec::fldName));
    EXPECT_EQ(pB->GetFieldString(CKombQvRec::fldName), "B");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Dette navnet er allerede i bruk"});
    EXPECT_TRUE(pB->PutFieldString("C", kTyped, nullptr, CKombQvRec::fldName));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(CombinationRecordTest, ALoadCaseLeavesTheCombinationsAfterOneQuestion)
{
    struct SCase {
        int nAnswer;
        BOOL bResult;
        size_t nEntriesLeft; // in each of the three combinations
    };
    // IDYES takes Q out and leaves one entry, G. IDNO and IDCANCEL both leave the two entries as
    // they were and differ only in the result: FALSE comes from IDCANCEL alone.
    const SCase cases[] = {{IDYES, TRUE, 1}, {IDNO, TRUE, 2}, {IDCANCEL, FALSE, 2}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nAnswer);
        // The beam is built anew for each answer, since IDYES changes the combinations.
        auto doc = NewOfficeBeam();
        Combinations(*doc)->GenerateBruddKombinasjoner();
        Combinations(*doc)->GenerateBrukKombinasjoner();
        // Two of the five are ultimate and the other three come from the serviceability generator.
        // The loop at the end goes through the rows of both limit states.
        ASSERT_EQ(CombinationRows(*doc).size(), 5u);
        TakeMessages();
        // One answer is scripted although Q is in several combinations: the question is put once
        // for them together, which the single message below confirms.
        responder.Script({c.nAnswer});
        auto* pQ = dynamic_cast<CLastQvRec*>(doc->List(QVL_LOADCASES)->GetAt(1));
        EXPECT_EQ(doc->Run()->ConfirmDeleteFromCombinations(pQ), c.bResult);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Denne lasten ingår i kombinasjoner. Skal de fjernes fra disse?"});
        for (const SCombinationRow& row : CombinationRows(*doc)) {
            EXPECT_EQ(row.entries.size(), c.nEntriesLeft) << row;
            // That G is still in front shows that the entry removed is the one of the load case
            // asked about, not just any entry.
            EXPECT_EQ(row.entries.front().loadCase, "G");
        }
    }
}

// Each index counts only the combinations that qualify and come earlier in the list; -1 means that
// the combination itself does not qualify.
TEST_F(CombinationRecordTest, ACombinationIsCountedWithinItsLimitState)
{
    auto doc = NewOfficeBeam();
    for (const int nType : {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY, QV_COMB_SKIPPED, QV_COMB_FIRE, QV_COMB_SERVICEABILITY})
        doc->AddCombination(nType);
    struct SCase {
        int nActive, nBruk, nBrudd;
    };
    // The skipped combination at place 2 has no index at all and does not move the count on, so
    // the fire one at place 3 is number 2 among the active. Fire counts as ultimate: it is number
    // 1 there, after the ultimate one at place 0. The last is the second serviceability
    // combination and so has index 1.
    const SCase want[] = {{0, -1, 0}, {1, 0, -1}, {-1, -1, -1}, {2, -1, 1}, {3, 1, -1}};
    CKombinasjonerKBList* pList = Combinations(*doc);
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        CKombQvRec* pCombination = At(*doc, n);
        EXPECT_EQ(pList->IndexAmongActive(pCombination), want[n].nActive);
        EXPECT_EQ(pList->IndexAmongBruk(pCombination), want[n].nBruk);
        EXPECT_EQ(pList->IndexAmongBrudd(pCombination), want[n].nBrudd);
    }
    EXPECT_EQ(pList->IndexAmongActive(nullptr), -1);
}

TEST_F(CombinationRecordTest, ViewsAndTreeNodesFollowTheViewKind)
{
    auto doc = NewOfficeBeam();
    EXPECT_FALSE(Combinations(*doc)->HasViewData()) << "no combination yet";
    Combinations(*doc)->GenerateBrukKombinasjoner();
    EXPECT_TRUE(Combinations(*doc)->HasViewData());
    CKombKBRec* pCombination = At(*doc, 0);
    CKombinasjonerKBList* pList = Combinations(*doc);

    // The document's tree of change views would own them.
    std::vector<std::unique_ptr<CQvChangeView>> views;
    // GetChangeView returns a view that already exists when the same kind is asked for again, so a
    // pointer is taken over only the first time; owning it twice would delete it twice. Null, for
    // a kind without a view, is passed on and not stored. The vector is declared after the
    // document, so the views are deleted before the records they show.
    const auto view = [&views](CQvDataSource* pSource, int nKind) {
        CQvChangeView* pView = pSource->GetChangeView(nKind);
        if (pView && std::none_of(views.begin(), views.end(), [&](const auto& p) { return p.get() == pView; }))
            views.emplace_back(pView);
        return pView;
    };
    CQvChangeView* pListView = view(pList, 0);
    ASSERT_TRUE(pListView);
    EXPECT_EQ(pListView->GetClipboardFormat(0), QvAllCombinationsFormat());
    EXPECT_EQ(pListView->GetClipboardFormat(1), QvOneCombinationFormat());
    EXPECT_EQ(pListView->GetGraphicFlags(), 63u);
    EXPECT_EQ(view(pList, 0), pListView) << "an existing view is kept";
    EXPECT_FALSE(view(pList, 2));
    EXPECT_TRUE(pList->CanCopy(pListView));
    EXPECT_FALSE(pList->CanCopy(view(pList, 1)));
    // The test owns the node. RemoveTreeNode parts it from the view while both still exist, and
    // the unique_ptr deletes it later, so the view must not delete it too.
    std::unique_ptr<CQmtTreeNode> pListNode(pListView->AddTreeNode());
    EXPECT_TRUE(dynamic_cast<CQmtListNode*>(pListNode.get()));
    pListView->RemoveTreeNode(pListNode.get());

    // The combination's views: its entries while they are sound, results
    // only with a calculation, displacements of a serviceability one.
    CQvChangeView* pOwn = view(pCombination, 0);
    ASSERT_TRUE(pOwn);
    EXPECT_EQ(pOwn->GetClipboardFormat(0), QvOneCombinationFormat());
    EXPECT_TRUE(pCombination->IsViewAvailable(pOwn));
    std::unique_ptr<CQmtTreeNode> pNode(pOwn->AddTreeNode());
    EXPECT_TRUE(dynamic_cast<CQmtListItemNode*>(pNode.get()));
    pOwn->RemoveTreeNode(pNode.get());
    EXPECT_FALSE(view(pCombination, 2));
    // The view can be made before there are results; what changes with the calculation is whether
    // it is available.
    CQvChangeView* pDisplacements = view(pCombination, 5);
    ASSERT_TRUE(pDisplacements);
    EXPECT_TRUE(pDisplacements->GetFlags() & CQvChangeView::nodeTellViews);
    EXPECT_FALSE(pCombination->IsViewAvailable(pDisplacements));
    doc->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults);
    EXPECT_TRUE(pCombination->IsViewAvailable(pDisplacements));
    EXPECT_TRUE(pCombination->IsViewAvailable(view(pCombination, 6)));
    pCombination->SetFieldInt(QV_COMB_ULTIMATE, CKombQvRec::fldType);
    // The status is set again after the change of type, so that the refusal below can come only
    // from the limit state and not from results that are gone.
    doc->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults);
    EXPECT_FALSE(pCombination->IsViewAvailable(pDisplacements)) << "an ultimate combination has no displacements";
    // The node list: its table with a sound beam, its support forces with
    // calculated statics.
    auto* pNodes = dynamic_cast<CKnuteOpplKBList*>(doc->List(QVL_NODES));
    EXPECT_TRUE(pNodes->IsViewAvailable(view(pNodes, 0)));
    EXPECT_TRUE(view(pNodes, 0)->GetAlfaFlags() & CQvChangeView::alfaNoOwnView);
    EXPECT_TRUE(pNodes->IsViewAvailable(view(pNodes, 2)));
    EXPECT_FALSE(view(pNodes, 3));
    // Without calculated results the node list's view of kind 1 is closed.
    doc->SetCalcStatus(0);
    EXPECT_FALSE(pNodes->IsViewAvailable(view(pNodes, 1)));
    // An entry without its load case closes the combination's own view,
    // and the list's.
    pCombination->GetChildListById(QVL_ENTRIES)->GetAt(0)->SetFieldRecord(nullptr, 0);
    // The zero status is not the cause: this view was available, and the list had view data,
    // before any results were set. One unsound entry in one combination is enough to close the
    // whole list.
    EXPECT_FALSE(pCombination->IsViewAvailable(pOwn));
    EXPECT_FALSE(Combinations(*doc)->HasViewData());
}

TEST_F(CombinationRecordTest, TheSupportsOfADeletedColumnGeometryAreReleasedAfterOneQuestion)
{
    struct SCase {
        int nAnswer;
        BOOL bResult;
        int nKindAfter;
    };
    // IDYES turns both supports into simple ones, even though the other column still stands on
    // their other side. IDNO leaves them alone but still returns TRUE; only IDCANCEL gives FALSE.
    const SCase cases[] = {{IDYES, TRUE, CKnuteOpplKBElem::kindSimple},
                           {IDNO, TRUE, CKnuteOpplKBElem::kindColumns},
                           {IDCANCEL, FALSE, CKnuteOpplKBElem::kindColumns}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nAnswer);
        auto doc = NewBeam({4000, 4000, 4000});
        CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
        CQvRecord* pColumn = pColumns->GetRecordAt(pColumns->AddTail());
        CQvRecord* pOther = pColumns->GetRecordAt(pColumns->AddTail());
        for (int n : {1, 2}) {
            CKnuteOpplKBElem* pNode = doc->Node(n);
            // The two nodes have the columns the opposite way round: the geometry to be deleted is
            // below node 1 and above node 2. Both fields must therefore be searched for both
            // supports to be found.
            pNode->SetFieldRecord(n == 1 ? pColumn : pOther, CKnuteOpplKBElem::fldColumnBelow);
            pNode->SetFieldRecord(n == 1 ? pOther : pColumn, CKnuteOpplKBElem::fldColumnAbove);
            pNode->SetSupportKind(CKnuteOpplKBElem::kindColumns);
        }
        auto* pNodes = dynamic_cast<CKnuteOpplKBList*>(doc->List(QVL_NODES));
        ASSERT_TRUE(pNodes);
        TakeMessages();
        responder.Script({c.nAnswer});
        EXPECT_EQ(doc->Run()->ConfirmDeleteSoyleGeometri(pColumn), c.bResult);
        // Two supports are affected, but they share one question.
        EXPECT_EQ(TakeMessages().size(), 1u);
        for (int n : {1, 2})
            EXPECT_EQ(doc->Node(n)->GetFieldInt(CKnuteOpplKBElem::fldKind), c.nKindAfter) << n;
    }
    // A geometry no support stands on asks nothing.
    auto doc = NewBeam({4000});
    CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
    TakeMessages();
    // The node list is called directly here, while the cases above go through the run. With
    // nothing to release the result is TRUE, and no answer needs to be scripted.
    EXPECT_TRUE(dynamic_cast<CKnuteOpplKBList*>(doc->List(QVL_NODES))
                    ->ReleaseColumnGeometry(pColumns->GetRecordAt(pColumns->AddTail())));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(CombinationRecordTest, TheNodeTablesPrintTheMainGeometryAndTheSupportForces)
{
    auto doc = NewBeam({4000, 6000});
    // The spans share the beam's first geometry.
    CQvRecord* pGeometry = doc->List(QVL_GEOMETRIES)->GetAt(0);
    pGeometry->SetFieldString("HEB", CTGeomQvRec::fldName);
    // Large values are printed in exponent form with a decimal comma, so an area of 5000 reads
    // 5,00e+03, which holds the ",00e+03" looked for below.
    pGeometry->SetFieldFloat(5000.0f, CTGeomQvRec::fldArea);
    CQvRecordList* pColumns = doc->List(QVL_COLUMNS);
    CQvRecord* pColumn = pColumns->GetRecordAt(pColumns->AddTail());
    pColumn->SetFieldString("S1", CSoylOpplQvElem::fldName);
    doc->Node(1)->SetFieldRecord(pColumn, CKnuteOpplKBElem::fldColumnBelow);
    doc->Node(1)->SetSupportKind(CKnuteOpplKBElem::kindColumnBelow);
    CKombQvRec* pCombination = AddUserCombination(*doc, "K1", QV_COMB_ULTIMATE);
    // The forces are kept per combination or per extreme; -1 stands in the place of the extreme
    // when a combination is given. The 37 stored here must turn up in the printed table.
    doc->Node(1)->FindKombKreftRec(pCombination, -1)->SetFieldFloat(37.0f, 3);
    auto* pNodes = dynamic_cast<CKnuteOpplKBList*>(doc->List(QVL_NODES));

    {
        // The inner block closes this print file before the next is opened, and lets the names
        // pFile and texts be used again.
        const std::unique_ptr<CQmtPrintFile> pFile = OpenPrintFile(*doc);
        pNodes->PrintMainGeometry(pFile.get());
        const std::vector<std::string> texts = CReportReplay(*pFile).Texts();
        for (const char* part : {"Hovedgeometri", "L(mm)", "Oppl.type", "FxFzFyRxRzRy", "idU", "idO", "Ttype", "id",
                                 "Iy(mm4)", "A(mm2)", "4 000", "6 000", "Søyle under", "S1", "HEB", "Generell", ",00e+03"})
            EXPECT_TRUE(Drew(texts, part)) << part;
        EXPECT_FALSE(Drew(texts, "Xb(mm)")) << "the width only where the run keeps the long-term share";
    }
    // The table of one combination, then the extremes with the horizontal
    // plane.
    const std::unique_ptr<CQmtPrintFile> pFile = OpenPrintFile(*doc);
    // The flag is passed by reference: the first table printed sets it to FALSE, and the later
    // call for the extremes goes in with that value.
    BOOL bFirst = TRUE;
    pNodes->PrintSupportForces(pFile.get(), pCombination, -1, FALSE, bFirst);
    EXPECT_FALSE(bFirst);
    std::vector<std::string> texts = CReportReplay(*pFile).Texts();
    for (const char* part : {"Oppleggskrefter", "Oppl", "Mv-", "Mv+", "Nv+", "Nv-", "Nx+", "Nx-", "37"})
        EXPECT_TRUE(Drew(texts, part)) << part;
    // The Mh and Nh columns belong to the horizontal plane, which the fourth argument switches on,
    // and the heading for extremes needs a call without a combination.
    for (const char* part : {"Mh+", "Nh+", "Ekstremverdier"})
        EXPECT_FALSE(Drew(texts, part)) << part;

    // A new file is used, as a replay gives the texts of the whole file and would otherwise mix in
    // those of the first table.
    const std::unique_ptr<CQmtPrintFile> pExtremes = OpenPrintFile(*doc);
    pNodes->PrintSupportForces(pExtremes.get(), nullptr, QV_EXTREME_SERVICEABILITY, TRUE, bFirst);
    texts = CReportReplay(*pExtremes).Texts();
    for (const char* part : {"Ekstremverdier fra alle brukskombinasjoner", "Mh+", "Mh-", "Nh+", "Nh-"})
        EXPECT_TRUE(Drew(texts, part)) << part;
}

// Files before version 617 hold no generated flag: a combination of such a
// file is the user's, which no generator run replaces.
TEST_F(CombinationRecordTest, AnOlderFileHoldsNoGeneratedFlag)
{
    auto doc = NewBeam({5000});
    CKombQvRec* pCombination = doc->AddCombination(QV_COMB_SERVICEABILITY);
    pCombination->SetFieldString("Gammel", CKombQvRec::fldName);
    pCombination->SetFieldInt(TRUE, CKombKBRec::fldGenerated);
    // Each call writes the document as it stands and returns the bytes of the file. The test
    // compares such files to find where a field lies, then cuts the fields out to make an older
    // file.
    const auto save = [&](const char* pszName) {
        const std::string path = dir / pszName;
        EXPECT_TRUE(doc->OnSaveDocument(path.c_str()));
        return ScratchDir::Read(path);
    };
    const std::string base = save("base.qvh");
    pCombination->SetFieldInt(FALSE, CKombKBRec::fldGenerated);
    const std::string generated = save("generated.qvh");
    // The flag goes back to its value in the base file before the next field is changed. Otherwise
    // two fields would differ, and the comparison, which stops at the first difference, could find
    // the wrong one.
    pCombination->SetFieldInt(TRUE, CKombKBRec::fldGenerated);
    doc->Run()->SetFieldInt(4, CStatBjelkQvRec::fldReliabilityClass);
    const std::string reliability = save("reliability.qvh");
    // Each field's place is where changing only it changes the file, past
    // the time of saving.
    const auto placeOf = [&base](const std::string& other) {
        const std::size_t from = kSavedTimeOffset + 4;
        // The sizes must agree, as std::mismatch is given no end for the second file and reads it
        // as far as the base goes.
        EXPECT_EQ(other.size(), base.size());
        // The first differing byte is also the first byte of the field, because small integers are
        // stored with the low byte first: TRUE is 01 00 00 00 and FALSE is 00 00 00 00. If the
        // files do not differ, the result is the size of the base.
        return std::size_t(std::mismatch(base.begin() + from, base.end(), other.begin() + from).first - base.begin());
    };
    std::size_t at[] = {placeOf(generated), placeOf(reliability)};
    // Sorting through reverse iterators puts the highest place first. Cutting from the back keeps
    // the lower place valid: with fields at 40 and 100, cutting at 40 first would move the other
    // to 96.
    std::sort(std::rbegin(at), std::rend(at));
    std::string old = base;
    for (const std::size_t i : at) {
        // A place equal to the size means that changing the field did not change the file, so
        // there is nothing to cut.
        ASSERT_LT(i, old.size());
        old.erase(i, 4);
    }
    // The file begins with a four-byte number that holds the version added to a fixed base. 616 is
    // the last version without the flag; the new number has the same length, so nothing after it
    // moves.
    const std::int32_t nNumber = 1234567890 + 616;
    old.replace(0, 4, reinterpret_cast<const char*>(&nNumber), 4);

    auto pOld = Open(dir.Write("old.qvh", old));
    ASSERT_TRUE(pOld) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");
    // The flag was TRUE when the base file was saved, so the false expected here shows that it
    // comes from the field being absent and not from bytes left in the file.
    const std::vector<SCombinationRow> want = {{"Gammel", QV_COMB_SERVICEABILITY, false, {}}};
    EXPECT_EQ(CombinationRows(*pOld), want);
}

// A combination's print choice has a span choice per span, none chosen;
// one inserted for a new span is chosen.
TEST_F(CombinationRecordTest, APrintChoiceHasASpanChoicePerSpan)
{
    auto doc = NewBeam({4000, 5000, 6000});
    CQvRecordList choices;
    // The owner is set before the choice is added: the record is constructed without arguments,
    // and the run is what ties the list to a beam with three spans.
    choices.SetOwnerRecord(doc->Run());
    auto* pChoice = dynamic_cast<CKombValgRec*>(choices.GetRecordAt(choices.AddTail(new CKombValgRec)));
    ASSERT_TRUE(pChoice);
    CQvRecordList* pSpans = pChoice->GetChildListById(QVL_SPANCHOICES);
    ASSERT_TRUE(pSpans);
    const auto chosen = [pSpans] {
        std::vector<int> flags;
        for (int i = 0; i < pSpans->GetCount(); ++i)
            flags.push_back(pSpans->GetAt(i)->GetFieldInt(0));
        return flags;
    };
    EXPECT_EQ(chosen(), (std::vector<int>{0, 0, 0}));
    // From 0 0 0, inserting at 1 gives 0 1 0 0. Place 9 lies past the end, so that one is
    // appended: 0 1 0 0 1. Removing place 0 gives 1 0 0 1, and removing place 7, which does not
    // exist, changes nothing.
    pChoice->InsertSpanChoice(1);
    pChoice->InsertSpanChoice(9);
    pChoice->RemoveSpanChoice(0);
    pChoice->RemoveSpanChoice(7);
    EXPECT_EQ(chosen(), (std::vector<int>{1, 0, 0, 1}));
    // The choices of what to print are separate from the span choices and stay off when spans are
    // inserted or removed.
    for (int nField = CKombValgRec::fldFirstChoice; nField <= CKombValgRec::fldLastChoice; ++nField)
        EXPECT_EQ(pChoice->GetFieldInt(nField), FALSE) << nField;
    choices.RemoveAll();
}

// In a run that keeps the long-term share of variable loads (not the
// beam's), a change of a combination's limit state gives its entries their
// long-term defaults again, and the printed entries show both columns.
class CombinationLongTermTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory must be in place before the first combination is added; it makes the list
        // create CKombKBRec records, without which the cast below would give null.
        doc.Run()->records[QVL_COMBINATIONS] = [] { return new CKombKBRec; };
        doc.Run()->bExtraFactors = TRUE;
        // These two values are what a variable entry gets as defaults in a serviceability
        // combination. A permanent entry gets 1.0 for both.
        doc.Run()->runLongTerm = 0.3f;
        doc.Run()->runCrack = 0.58f;
        pCombination = dynamic_cast<CKombKBRec*>(doc.AddCombination(QV_COMB_ULTIMATE, "K"));
        ASSERT_TRUE(pCombination);
        pPermanent = doc.AddEntry(pCombination, doc.AddLoadCase("G"), 1.35f, CEnkKombQvRec::kindPermanent);
        pVariable = doc.AddEntry(pCombination, doc.AddLoadCase("Q"), 1.5f, CEnkKombQvRec::kindVariableTotal);
    }
    static std::pair<float, float> LongTerm(CEnkKombQvRec* pEntry)
    {
        // The pairs are compared exactly, which holds because the same float literals are stored
        // and expected, with no arithmetic between.
        return {pEntry->GetFieldFloat(CEnkKombQvRec::fldLongTermShare),
                pEntry->GetFieldFloat(CEnkKombQvRec::fldCrackCoefficient)};
    }

    // Members are destroyed in reverse order, so the resource scope, declared first, outlasts the
    // document.
    CResourceModuleScope strings{QvStaticsResources()};
    CStaticsDocument doc;
    CKombKBRec* pCombination = nullptr;
    CEnkKombQvRec* pPermanent = nullptr;
    CEnkKombQvRec* pVariable = nullptr;
};

TEST_F(CombinationLongTermTest, ATypeChangeGivesTheEntriesTheirLongTermDefaultsAgain)
{
    struct SCase {
        int nType;
        std::pair<float, float> permanent, variable;
    };
    // The cases build on each other and must keep their order. The combination starts as ultimate,
    // so the first is a real change, the second repeats the type and the third changes it back.
    const SCase cases[] = {
        {QV_COMB_SERVICEABILITY, {1.0f, 1.0f}, {0.3f, 0.58f}}, // the run's defaults for variable entries only
        {QV_COMB_SERVICEABILITY, {0.9f, 0.9f}, {0.9f, 0.9f}},  // the same type: the entries keep theirs
        {QV_COMB_ULTIMATE, {1.0f, 1.0f}, {1.0f, 1.0f}},        // back: the fields' own defaults
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nType);
        for (CEnkKombQvRec* pEntry : {pPermanent, pVariable}) {
            // 0.9 is none of the defaults, so a value that was reset can be told from one that was
            // left alone.
            pEntry->SetFieldFloat(0.9f, CEnkKombQvRec::fldLongTermShare);
            pEntry->SetFieldFloat(0.9f, CEnkKombQvRec::fldCrackCoefficient);
        }
        ASSERT_TRUE(pCombination->PutFieldInt(c.nType, kTyped, nullptr, CKombQvRec::fldType));
        EXPECT_EQ(LongTerm(pPermanent), c.permanent);
        EXPECT_EQ(LongTerm(pVariable), c.variable);
    }
}

TEST_F(CombinationLongTermTest, ThePrintedEntriesShowTheLongTermColumns)
{
    CQmtPrintFile file;
    file.SetRunRecord(doc.Run());
    ASSERT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile));
    pCombination->Print(&file, TRUE);
    const std::vector<std::string> texts = CReportReplay(file).Texts();
    for (const char* part : {"K (Brudd)", "QL/Q", "Rissdel", "Psi"})
        EXPECT_TRUE(Drew(texts, part)) << part;
}

} // namespace
