/*
 * Writes the printout of one beam run in a fixed order: input, extremes over all combinations,
 * each chosen combination, sign conventions. Write drives it and hands the parts a combination
 * number, where -1 stands for the extremes and 0 and up for one combination. The run's material
 * and lists print the tables themselves; the code here decides which are wanted, from the print
 * settings, and which have results, from the status bits. The flags in m_first travel through the
 * list calls, so the order of the tables decides which one gets the opening layout.
 */
#include "statics/beam/settings/StaBjeReport.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/app/QvAppInfo.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/geometry/SoyleGeomKBList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/spans/KnuteOpplKBList.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/KnuteOpplElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/results/OpplKKreftRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

namespace {

// The fields of a combination choice: summary of section forces, curves of
// section forces, support reactions, deflections, deflection curves.
enum : int { choiceSummary = 1, choiceCurves = 2, choiceSupports = 3, choiceDeflections = 4, choiceDeflectionCurves = 5 };

// A null record gives an empty text, so callers need no test of their own.
CString FieldText(CQvRecord* pRecord, int nFieldId)
{
    CString text;
    if (pRecord)
        pRecord->FormatField(text, nFieldId, 0, 0);
    return text;
}

} // namespace

// The settings, the run and the file are held by reference and must outlive the report. The two
// limit-state flags are read once here, so a combination added later does not change what this
// report prints.
CStaBjeReport::CStaBjeReport(CStaBjeUtsRec& settings, CBeamRunLink& run, CQmtPrintFile& file, DWORD dwStatus)
    : m_settings(settings), m_run(run), m_file(file), m_dwStatus(dwStatus), m_bUltimate(run.HasBruddKombinasjon()),
      m_bServiceability(run.HasBrukKombinasjon())
{
}

BOOL CStaBjeReport::Choice(int nFieldId) const
{
    return m_settings.GetChoice(nFieldId);
}

// The position in this vector is the combination number used by the other methods.
// CombinationChoice looks up the same number in the settings' list, so the two lists have to stand
// in the same order.
std::vector<CKombQvRec*> CStaBjeReport::Combinations() const
{
    return RecordsOfClass<CKombQvRec>(m_run.List(QVL_COMBINATIONS));
}

CQvRecord* CStaBjeReport::CombinationChoice(int nCombination) const
{
    CQvRecordList* pChoices = m_settings.GetCombinationChoices();
    return pChoices ? pChoices->GetAt(nCombination) : nullptr;
}

// Takes the last node in list order, not the largest x, so it relies on the nodes running from
// left to right from x = 0. Nodes at 0, 4000 and 9000 give 9000.
float CStaBjeReport::GetBeamLength(CBeamRunLink& run)
{
    CQvRecordList* pNodes = run.List(QVL_NODES);
    if (!pNodes || pNodes->GetCount() < 2)
        return 0.0f;
    return pNodes->GetAt(pNodes->GetCount() - 1)->GetFieldFloat(CKnuteQvElem::fldX);
}

void CStaBjeReport::ShowProgress(UINT nStringId)
{
    CQvAppInfo::Get().ShowStatusMessage(nStringId, FALSE);
}

void CStaBjeReport::Write()
{
    if (m_settings.HasInputFigures()) {
        m_file.HeadingFromResource(IDS_PRINT_INPUT_FIGURES, 0);
        m_file.NewLines(1);
        WriteInputFigures();
    }
    WriteInputTables();
    // Status 0 means that no results exist; the printout then ends with the input tables, without
    // sign conventions.
    if (m_dwStatus == 0)
        return;
    // Set back for each Write, so that a second printout from the same object again gives its
    // first tables the opening layout.
    m_first = SFirstTables{};
    if (m_settings.HasResultFigures()) {
        m_file.HeadingFromResource(IDS_PRINT_RESULT_FIGURES, 0);
        m_file.NewLines(1);
        WriteTheoryNote();
        PrintResultFigures(-1);
    }
    WriteResultTables(-1);
    const std::vector<CKombQvRec*> combinations = Combinations();
    for (int i = 0; i < int(combinations.size()); ++i) {
        // A combination that gets no heading is passed over whole, its figures included.
        if (!WriteCombinationHeading(i))
            continue;
        if (m_settings.HasCombinationFigures(i)) {
            WriteCombinationFigureHeading(combinations[std::size_t(i)]->GetType());
            PrintResultFigures(i);
        }
        WriteResultTables(i);
    }
    WriteSignConventions();
}

// The input tables.

void CStaBjeReport::WriteInputTables()
{
    if (Choice(CStaBjeUtsRec::fldMaterial)) {
        ShowProgress(IDS_PRINT_WRITING_MATERIAL);
        PrintMaterial();
    }
    // A missing list counts as an empty one, so the tests below need no null checks.
    const auto count = [this](int nListId) {
        CQvRecordList* pList = m_run.List(nListId);
        return pList ? pList->GetCount() : 0;
    };
    const BOOL bNodes = count(QVL_NODES) > 0;
    const BOOL bGeometries = count(QVL_GEOMETRIES) > 0;
    const BOOL bColumns = count(QVL_COLUMNS) > 0;
    // Either geometry choice opens the chapter. The main geometry and the segments also need
    // fldGeometry, while the other two tables depend only on there being records.
    if ((Choice(CStaBjeUtsRec::fldGeometry) || Choice(CStaBjeUtsRec::fldGeometryFigure))
        && (bNodes || bGeometries || bColumns)) {
        ShowProgress(IDS_PRINT_WRITING_GEOMETRY);
        m_file.HeadingFromResource(IDS_TREE_GEOMETRY, 0);
        m_file.NewLines(1);
        if (bNodes && Choice(CStaBjeUtsRec::fldGeometry)) {
            PrintMainGeometry();
            PrintSegments();
        }
        if (bGeometries)
            PrintGeometries();
        if (bColumns)
            PrintColumns();
    }
    const BOOL bLoadCases = Choice(CStaBjeUtsRec::fldLoads) && count(QVL_LOADCASES) > 0;
    const BOOL bCombinations = Choice(CStaBjeUtsRec::fldCombinations) && count(QVL_COMBINATIONS) > 0;
    // The chapter heading is shared, so it is written only when at least one of the two tables
    // follows.
    if (bLoadCases || bCombinations) {
        m_file.HeadingFromResource(IDS_TREE_LOADS, 0);
        m_file.NewLines(1);
        if (bLoadCases) {
            ShowProgress(IDS_PRINT_WRITING_LOAD_CASES);
            PrintLoadCases();
        }
        if (bCombinations) {
            ShowProgress(IDS_PRINT_WRITING_COMBINATIONS);
            PrintCombinations();
        }
    }
}

void CStaBjeReport::PrintMaterial()
{
    // The run's material prints itself: the beam's or the steel's.
    if (CGenMatQvRec* pMaterial = m_run.GetMaterial())
        pMaterial->PrintMaterial(&m_file);
}

void CStaBjeReport::PrintMainGeometry()
{
    // A missing list or one of another class fails the cast, and the table is left out without a
    // message. The other list tables below use the same cast for the same purpose.
    if (auto* pNodes = dynamic_cast<CKnuteOpplKBList*>(m_run.List(QVL_NODES)))
        pNodes->PrintMainGeometry(&m_file);
}

void CStaBjeReport::PrintSegments()
{
    if (auto* pMembers = dynamic_cast<CStavKBList*>(m_run.List(QVL_MEMBERS)))
        pMembers->PrintSegments(&m_file);
}

void CStaBjeReport::PrintGeometries()
{
    if (auto* pGeometries = dynamic_cast<CTverrGeomKBList*>(m_run.List(QVL_GEOMETRIES)))
        pGeometries->PrintGeometries(&m_file);
}

void CStaBjeReport::PrintColumns()
{
    if (auto* pColumns = dynamic_cast<CSoyleGeomKBList*>(m_run.List(QVL_COLUMNS)))
        pColumns->PrintColumns(&m_file);
}

void CStaBjeReport::PrintLoadCases()
{
    if (auto* pLoadCases = dynamic_cast<CLasterKBList*>(m_run.List(QVL_LOADCASES)))
        pLoadCases->PrintLoadCases(&m_file);
}

void CStaBjeReport::PrintCombinations()
{
    if (auto* pCombinations = dynamic_cast<CKombinasjonerKBList*>(m_run.List(QVL_COMBINATIONS)))
        pCombinations->PrintCombinations(&m_file);
}

// The results.

BOOL CStaBjeReport::WriteCombinationHeading(int nCombination)
{
    // Answers whether the combination is printed at all and, if so, has written its chapter
    // heading. The number must come from Combinations, since at() throws when it is out of range.
    const std::vector<CKombQvRec*> combinations = Combinations();
    CKombQvRec* pCombination = combinations.at(std::size_t(nCombination));
    const int nType = pCombination->GetType();
    if (nType != QV_COMB_ULTIMATE && nType != QV_COMB_SERVICEABILITY && nType != QV_COMB_FIRE)
        return FALSE;
    CQvRecord* pChoice = CombinationChoice(nCombination);
    if (!pChoice || m_run.List(QVL_MEMBERS)->GetCount() == 0)
        return FALSE;
    BOOL bChosen = FALSE;
    // The loop runs over the field numbers 1 to 5, so the choice values must stay consecutive. A
    // choice added after the last one needs a new upper bound here, or it would not open the
    // chapter by itself.
    for (int nField = choiceSummary; nField <= choiceDeflectionCurves; ++nField)
        bChosen = bChosen || pChoice->GetFieldInt(nField);
    // A single chosen span is enough: with all five fields off and one span on, the chapter is
    // still written for that span's sections.
    for (CQvRecord* pSpan : RecordsOf(pChoice->GetChildListById(QVL_SPANCHOICES)))
        bChosen = bChosen || pSpan->GetFieldInt(0);
    if (!bChosen)
        return FALSE;
    CString heading = AfxLoadString(IDS_PRINT_COMBINATION_RESULTS);
    // The name is put in by replacement rather than by formatting, so a percent sign in the name
    // is printed as it stands.
    heading.Replace("%s", FieldText(pCombination, CKombQvRec::fldName));
    m_file.WriteHeading(heading, 0);
    m_file.NewLines(1);
    return TRUE;
}

void CStaBjeReport::WriteCombinationFigureHeading(int nType)
{
    if (nType == QV_COMB_ULTIMATE || nType == QV_COMB_FIRE)
        m_file.HeadingFromResource(IDS_PRINT_FORCE_FIGURES, 1);
    else if (nType == QV_COMB_SERVICEABILITY)
        m_file.HeadingFromResource(IDS_PRINT_RESULT_FIGURES, 1);
    m_file.NewLines(1);
    WriteTheoryNote();
}

void CStaBjeReport::WriteResultTables(int nCombination)
{
    if (nCombination < 0) {
        // Displacements have a status bit of their own and are therefore handled before the test
        // for statics below.
        if (Choice(CStaBjeUtsRec::fldDeflections) && HasDisplacements() && m_bServiceability) {
            ShowProgress(IDS_PRINT_WRITING_DISPLACEMENTS);
            PrintSpanDisplacements(nullptr);
        }
        if (!HasStatics())
            return;
        const BOOL bSummaryUltimate = Choice(CStaBjeUtsRec::fldSummaryUltimate) && m_bUltimate;
        const BOOL bSummaryServiceability = Choice(CStaBjeUtsRec::fldSummaryServiceability) && m_bServiceability;
        if (Choice(CStaBjeUtsRec::fldSummaryUltimate) || Choice(CStaBjeUtsRec::fldSummaryServiceability)) {
            ShowProgress(IDS_PRINT_WRITING_FORCES);
            if (bSummaryUltimate)
                PrintSpanForces(nullptr, QV_EXTREME_ULTIMATE);
            if (bSummaryServiceability)
                PrintSpanForces(nullptr, QV_EXTREME_SERVICEABILITY);
        }
        ShowProgress(IDS_PRINT_WRITING_FORCES);
        if (m_bUltimate)
            PrintSectionResults(nullptr, QV_EXTREME_ULTIMATE, m_settings.GetSpanChoices());
        if (bSummaryServiceability)
            PrintSectionResults(nullptr, QV_EXTREME_SERVICEABILITY, m_settings.GetSpanChoices());
        const BOOL bSupportsUltimate = Choice(CStaBjeUtsRec::fldSupportsUltimate) && m_bUltimate;
        const BOOL bSupportsServiceability = Choice(CStaBjeUtsRec::fldSupportsServiceability) && m_bServiceability;
        // One heading covers both support tables, so it is left out when neither of them will be
        // printed.
        if (bSupportsUltimate || bSupportsServiceability) {
            ShowProgress(IDS_PRINT_WRITING_SUPPORTS);
            m_file.HeadingFromResource(IDS_PRINT_SUPPORT_FORCES, 0);
            m_file.NewLines(1);
            if (bSupportsUltimate)
                PrintSupportForces(nullptr, QV_EXTREME_ULTIMATE);
            if (bSupportsServiceability)
                PrintSupportForces(nullptr, QV_EXTREME_SERVICEABILITY);
        }
        return;
    }
    CKombQvRec* pCombination = Combinations().at(std::size_t(nCombination));
    CQvRecord* pChoice = CombinationChoice(nCombination);
    if (!pChoice)
        return;
    // The choice alone is not enough: it can be set on a combination of another type, which gets
    // no displacement table here.
    if (pChoice->GetFieldInt(choiceDeflections) && HasDisplacements()
        && pCombination->GetType() == QV_COMB_SERVICEABILITY)
        PrintSpanDisplacements(pCombination);
    if (!HasStatics())
        return;
    // With a combination given, the kind is -1, since the combination and not an extreme kind
    // points out the results.
    if (pChoice->GetFieldInt(choiceSummary))
        PrintSpanForces(pCombination, -1);
    // No choice field is tested here; the list of span choices goes along instead and tells which
    // spans are wanted.
    PrintSectionResults(pCombination, -1, pChoice->GetChildListById(QVL_SPANCHOICES));
    if (pChoice->GetFieldInt(choiceSupports))
        PrintSupportForces(pCombination, -1);
}

void CStaBjeReport::PrintSpanDisplacements(CKombQvRec* pCombination)
{
    if (auto* pMembers = dynamic_cast<CStavKBList*>(m_run.List(QVL_MEMBERS))) {
        // The list can change the flag, so it goes through a local BOOL and is stored back
        // afterwards. Without storing it back, every later table of this kind would again be laid
        // out as the first.
        BOOL bFirst = m_first.bDisplacements;
        pMembers->PrintSpanDisplacements(&m_file, HasHorizontal(), bFirst, pCombination);
        m_first.bDisplacements = bFirst != FALSE;
    }
    WriteTheoryNote();
}

void CStaBjeReport::PrintSpanForces(CKombQvRec* pCombination, int nKind)
{
    if (auto* pMembers = dynamic_cast<CStavKBList*>(m_run.List(QVL_MEMBERS))) {
        BOOL bFirst = m_first.bSummary;
        pMembers->PrintSpanForces(&m_file, pCombination, nKind, bFirst);
        m_first.bSummary = bFirst != FALSE;
    }
    WriteTheoryNote();
}

void CStaBjeReport::PrintSectionResults(CKombQvRec* pCombination, int nKind, CQvRecordList* pSpanChoices)
{
    auto* pMembers = dynamic_cast<CStavKBList*>(m_run.List(QVL_MEMBERS));
    if (!pMembers)
        return;
    BOOL bFirst = m_first.bSections;
    // The note is handed over as a callback, so the member list decides when it is written. The
    // other result tables here write it themselves after the list has finished.
    pMembers->PrintSectionResults(&m_file, pCombination, nKind, pSpanChoices, HasHorizontal(), bFirst,
                                  [this] { WriteTheoryNote(); });
    m_first.bSections = bFirst != FALSE;
}

void CStaBjeReport::PrintSupportForces(CKombQvRec* pCombination, int nKind)
{
    auto* pNodes = dynamic_cast<CKnuteOpplKBList*>(m_run.List(QVL_NODES));
    if (!pNodes)
        return;
    BOOL bFirst = m_first.bSupports;
    // A given combination overrides the kind, so nKind counts only for the extremes.
    pNodes->PrintSupportForces(&m_file, pCombination, pCombination ? -1 : nKind, HasHorizontal(), bFirst);
    m_first.bSupports = bFirst != FALSE;
    WriteTheoryNote();
}

void CStaBjeReport::WriteTheoryNote()
{
    m_file.NewLines(1);
    m_file.SetTextFont(CQmtPrintFile::fontFixedTexts);
    // The wording follows the status bit given to the constructor, not the present calculation
    // settings.
    m_file.TextFromResource(m_dwStatus & CQmtDocument::kSecondOrder ? IDS_SECOND_ORDER_NOTE : IDS_FIRST_ORDER_NOTE);
    m_file.NewLines(1);
}

void CStaBjeReport::WriteSignConventions()
{
    static constexpr UINT kVertical[] = {IDS_SIGN_LOADS,         IDS_SIGN_MOMENT_LOAD,    IDS_SIGN_MOMENT,
                                         IDS_SIGN_SHEAR,         IDS_SIGN_SUPPORT_FORCE,  IDS_SIGN_SUPPORT_MOMENT,
                                         IDS_SIGN_DISPLACEMENT};
    static constexpr UINT kHorizontal[] = {IDS_SIGN_AXIS_X, IDS_SIGN_AXIS_Z, IDS_SIGN_AXIS_Y,
                                           IDS_SIGN_HORIZONTAL_LOADS};
    m_file.HeadingFromResource(IDS_SIGN_CONVENTIONS, 0);
    m_file.NewLines(1);
    m_file.SetTextFont(CQmtPrintFile::fontFixedTexts);
    m_file.NewLines(m_file.GetBlankLines(CQmtPrintFile::blanksBeforeParagraph));
    for (const UINT nId : kVertical) {
        m_file.TextFromResource(nId);
        m_file.NewLines(1);
    }
    // The axis explanations are of use only with results in the horizontal plane; a vertical-only
    // run gets the seven lines above and no more.
    if (HasHorizontal())
        for (const UINT nId : kHorizontal) {
            m_file.TextFromResource(nId);
            m_file.NewLines(1);
        }
}
