/*
 * Prints the report of one beam run, input first and results after, as the settings record
 * chooses. Write sets the order: input, extremes over the combinations, each chosen combination,
 * sign conventions. A combination index of -1 becomes a null combination with an extreme kind in
 * the table methods, which look up their records by that pair. Tables are built as rows of text
 * and handed to PrintTable, except where the node or combination list prints its own. The flags in
 * m_first are shared by the result tables and give the first table of a kind another style than
 * the later ones.
 */
#include "statics/settings/StaBjeReport.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/app/QvAppInfo.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/KnuteOpplKBElem.h"
#include "statics/beam/StatBjelkQvRec.h"
#include "statics/beam/StavAvsVariabRec.h"
#include "statics/combinations/KnuteOpplKBList.h"
#include "statics/combinations/KombinasjonerKBList.h"
#include "statics/loads/EnkKombQvRec.h"
#include "statics/loads/EnkLastQvRec.h"
#include "statics/loads/KombQvRec.h"
#include "statics/loads/LastQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/KnuteOpplElem.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/results/FeltKreftQvRec.h"
#include "statics/results/OpplKKreftRec.h"
#include "statics/results/TKombSnittRec.h"
#include "statics/results/ResultLists.h"
#include "statics/settings/StaBjeReportRow.h"
#include "statics/settings/StaBjeUtsRec.h"

#include <algorithm>
#include <tuple>

namespace {

// Table styles: the first table of a kind, and those after it.
constexpr int kFirstStyle = 3;
constexpr int kNextStyle = 7;

// The fields of a combination choice: summary of section forces, curves of
// section forces, support reactions, deflections, deflection curves.
enum : int { choiceSummary = 1, choiceCurves = 2, choiceSupports = 3, choiceDeflections = 4, choiceDeflectionCurves = 5 };

// Result fields of the records printed.
enum : int { spanDisplacementFlaggedV = 2, spanDisplacementMaxV = 1, spanDisplacementMinV = 3 };

// The text of a single-load kind: uniform, point, moment, trapezoid,
// normal force.
CString LoadKindText(int nKind)
{
    // The kind is checked first because the string id is computed from it: a number outside the
    // known kinds would fetch some unrelated text.
    const bool bKnown = (nKind >= CEnkLastQvRec::kindUniform && nKind <= CEnkLastQvRec::kindTrapezoid)
                        || nKind == CEnkLastQvRec::kindNormalForce;
    // The load kind strings must have ids in the same order and spacing as the kind numbers.
    return bKnown ? AfxLoadString(IDS_LOAD_KIND_0 + UINT(nKind)) : CString();
}

// The text of a load direction: 1 X, 2 Z, 3 Y.
CString DirectionText(int nDirection)
{
    // The ids must follow each other in the order X, Z, Y: direction 3 gives the X id plus 2, the
    // text for Y. Other values give an empty text.
    return nDirection >= 1 && nDirection <= 3 ? AfxLoadString(IDS_LOAD_DIRECTION_X + UINT(nDirection - 1)) : CString();
}

// The format must hold exactly one floating-point conversion. Whole numbers passed in become
// double, which is why span numbers are printed with "%.0f" and not "%d".
CString Format(const char* pszFormat, double value)
{
    CString text;
    text.Format(pszFormat, value);
    return text;
}

// A null record gives an empty text, so callers can pass on a failed lookup and get a blank cell
// instead of testing for it.
CString FieldText(CQvRecord* pRecord, int nFieldId)
{
    CString text;
    if (pRecord)
        pRecord->FormatField(text, nFieldId, 0, 0);
    return text;
}

// The span-displacement record of a combination, else the extreme one.
CQvRecord* SpanDisplacementOf(CStavQvElem* pMember, CKombQvRec* pCombination)
{
    CQvRecordList* pList = pMember->GetChildListById(QVL_SPANDISPLACEMENTS);
    // Without a combination the first record of the list is taken, so the extreme record must
    // stand first there.
    if (!pCombination)
        return pList ? pList->GetAt(0) : nullptr;
    // Field 0 of a displacement record refers to its combination; the match is by identity of the
    // record, not by name.
    for (CQvRecord* pRecord : RecordsOf(pList))
        if (pRecord->GetFieldRecord(0) == pCombination)
            return pRecord;
    // A combination without a record ends up as blank cells, since FieldText accepts null.
    return nullptr;
}

} // namespace

// The run is asked here, once, whether it has ultimate and serviceability combinations.
// Combinations added or removed later do not change which extreme tables are printed.
CStaBjeReport::CStaBjeReport(CStaBjeUtsRec& settings, CStatBjelkQvRec& run, CQmtPrintFile& file, DWORD dwStatus)
    : m_settings(settings), m_run(run), m_file(file), m_dwStatus(dwStatus), m_bUltimate(run.HasBruddKombinasjon()),
      m_bServiceability(run.HasBrukKombinasjon())
{
}

BOOL CStaBjeReport::Choice(int nFieldId) const
{
    return m_settings.GetChoice(nFieldId);
}

// Collected anew at each call. The position in this vector is the combination index used
// throughout the report, also for the choices in the settings.
std::vector<CKombQvRec*> CStaBjeReport::Combinations() const
{
    return RecordsOfClass<CKombQvRec>(m_run.List(QVL_COMBINATIONS));
}

// Choices are tied to combinations by position alone, so the two lists must keep the same order.
// The result is null when the settings hold no choice list.
CQvRecord* CStaBjeReport::CombinationChoice(int nCombination) const
{
    CQvRecordList* pChoices = m_settings.GetCombinationChoices();
    return pChoices ? pChoices->GetAt(nCombination) : nullptr;
}

// The length is read as the x of the last node, which holds when the nodes are ordered along the
// beam and the first lies at 0. Fewer than two nodes span nothing and give 0.
float CStaBjeReport::GetBeamLength(CStatBjelkQvRec& run)
{
    CQvRecordList* pNodes = run.List(QVL_NODES);
    if (!pNodes || pNodes->GetCount() < 2)
        return 0.0f;
    return pNodes->GetAt(pNodes->GetCount() - 1)->GetFieldFloat(CKnuteQvElem::fldX);
}

// Writes "label: value" as a heading when nLevel is 0 or more; a negative level gives a plain line
// in the font of the other headings.
void CStaBjeReport::WriteLabelValue(CQmtPrintFile& file, UINT nLabelId, const char* pszText, int nLevel)
{
    CString text = AfxLoadString(nLabelId);
    text += ": ";
    text += pszText;
    if (nLevel >= 0) {
        file.WriteHeading(text, nLevel);
    } else {
        file.SetTextFont(CQmtPrintFile::fontOtherHeadings);
        // A plain line has to ask for its own space above, using the blank lines the print file
        // sets before a paragraph.
        file.NewLines(file.GetBlankLines(CQmtPrintFile::blanksBeforeParagraph));
        file.WriteText(text);
    }
    file.NewLines(1);
}

void CStaBjeReport::WriteFeltnummer(CQmtPrintFile& file, int nSpan, int nLevel)
{
    // Spans are counted from 0 in the code and from 1 on paper: nSpan 0 is printed as 1.
    WriteLabelValue(file, IDS_PRINT_SPAN_NUMBER, Format("%.0f", nSpan + 1), nLevel);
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
    // A status of 0 ends the report after the input tables; the sign conventions are then left out
    // too.
    if (m_dwStatus == 0)
        return;
    // The table methods clear these flags as they print, so they are put back to their defaults
    // before the first result table.
    m_first = SFirstTables{};
    if (m_settings.HasResultFigures()) {
        m_file.HeadingFromResource(IDS_PRINT_RESULT_FIGURES, 0);
        m_file.NewLines(1);
        WriteTheoryNote();
        PrintResultFigures(-1);
    }
    // The index -1 asks for the extremes over all combinations; 0 and up pick a single one in the
    // loop below.
    WriteResultTables(-1);
    const std::vector<CKombQvRec*> combinations = Combinations();
    for (int i = 0; i < int(combinations.size()); ++i) {
        // The heading method also decides whether the combination is printed at all. When it
        // returns FALSE, both figures and tables are skipped.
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
    // A list the run does not have counts as empty.
    const auto count = [this](int nListId) {
        CQvRecordList* pList = m_run.List(nListId);
        return pList ? pList->GetCount() : 0;
    };
    const BOOL bNodes = count(QVL_NODES) > 0;
    const BOOL bGeometries = count(QVL_GEOMETRIES) > 0;
    const BOOL bColumns = count(QVL_COLUMNS) > 0;
    // The choice of the geometry figure is enough to open this chapter. The main geometry and the
    // segments need the geometry choice itself, while section geometries and columns follow
    // whenever they exist.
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
    // Load cases and combinations share one chapter heading, written only if at least one of them
    // has something to print.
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

// Without a material nothing is written, not even a heading. The binding ties column 0 to the
// modulus and column 1 to the weight, and the group columns below refer to these numbers.
void CStaBjeReport::PrintMaterial()
{
    CGenMatQvRec* pMaterial = m_run.GetMaterial();
    if (!pMaterial)
        return;
    CQvSpreadInfo binding;
    binding.SetRootSource(&m_run);
    binding.SetMainSource(pMaterial);
    binding.SetColumn(0, CGenMatQvRec::fldModulus);
    binding.SetColumn(1, CGenMatQvRec::fldWeight);
    const int nGroup = m_file.AddGroup(&binding, IDS_TREE_MATERIAL, 0, 0, 0, 0, 0, 1);
    m_file.AddGroupColumn(nGroup, 0, IDS_PRINT_MATERIAL_MODULUS, IDS_PRINT_MATERIAL_MODULUS_SYMBOL,
                          IDS_PRINT_MATERIAL_MODULUS_UNIT, 0, nullptr);
    m_file.AddGroupColumn(nGroup, 1, IDS_PRINT_MATERIAL_WEIGHT, IDS_PRINT_MATERIAL_WEIGHT_SYMBOL,
                          IDS_PRINT_MATERIAL_WEIGHT_UNIT, 0, nullptr);
    // Printed before the method returns, while the local binding given to AddGroup still exists.
    m_file.PrintGroups();
}

void CStaBjeReport::PrintMainGeometry()
{
    // The node list prints this table itself. A missing list, or one of another class, makes the
    // cast null and the table is left out.
    if (auto* pNodes = dynamic_cast<CKnuteOpplKBList*>(m_run.List(QVL_NODES)))
        pNodes->PrintMainGeometry(&m_file);
}

void CStaBjeReport::PrintSegments()
{
    const std::vector<CStavQvElem*> members = RecordsOfClass<CStavQvElem>(m_run.List(QVL_MEMBERS));
    for (int i = 0; i < int(members.size()); ++i) {
        const std::vector<CQvRecord*> segments = RecordsOf(members[std::size_t(i)]->GetChildListById(QVL_SEGMENTS));
        // A hinge in either of the two hinge fields counts, and one such segment is enough for the
        // whole span.
        const bool bHinge = std::any_of(segments.begin(), segments.end(), [](CQvRecord* pSegment) {
            return pSegment->GetFieldInt(CStavAvsVariabRec::fldHinge) || pSegment->GetFieldInt(CStavAvsVariabRec::fldHingeH);
        });
        // A single segment without a hinge tells nothing beyond the main geometry, so the span is
        // skipped. A single segment with a hinge is still printed.
        if (segments.size() < 2 && !bHinge)
            continue;
        // The span number uses the member index i, so numbers stay right when spans before it were
        // skipped.
        WriteFeltnummer(m_file, i, -1);
        Rows rows;
        // A segment without a geometry record gets a blank name, as FieldText takes null.
        for (CQvRecord* pSegment : segments)
            rows.push_back({FieldText(pSegment, CStavAvsVariabRec::fldStart), FieldText(pSegment, CStavAvsVariabRec::fldEnd),
                            FieldText(pSegment->GetFieldRecord(CStavAvsVariabRec::fldGeometry), CTGeomQvRec::fldName),
                            FieldText(pSegment, CStavAvsVariabRec::fldHinge),
                            FieldText(pSegment, CStavAvsVariabRec::fldHingeH)});
        PrintTable(0, 2, IDS_PRINT_SEGMENT_ROW,
                   {{IDS_PRINT_SEGMENT_START, IDS_PRINT_SEGMENT_START_SHORT},
                    {IDS_PRINT_SEGMENT_END, IDS_PRINT_SEGMENT_END_SHORT},
                    {IDS_PRINT_SEGMENT_GEOMETRY, IDS_PRINT_SEGMENT_GEOMETRY_SHORT},
                    {IDS_PRINT_SEGMENT_HINGE, IDS_PRINT_SEGMENT_HINGE_SHORT},
                    {IDS_PRINT_SEGMENT_HINGE_H, IDS_PRINT_SEGMENT_HINGE_H_SHORT}},
                   rows, 2);
    }
}

void CStaBjeReport::PrintGeometries()
{
    Rows rows;
    // The inertias can differ by many powers of ten, so they get four significant digits:
    // 123456789 is printed as 1.235e+08. The area is rounded to a whole number.
    for (CQvRecord* pGeometry : RecordsOf(m_run.List(QVL_GEOMETRIES)))
        rows.push_back({FieldText(pGeometry, CTGeomQvRec::fldName),
                        Format("%.0f", pGeometry->GetFieldFloat(CTGeomQvRec::fldArea)),
                        Format("%.4g", pGeometry->GetFieldFloat(CTGeomQvRec::fldInertia)),
                        Format("%.4g", pGeometry->GetFieldFloat(CTGeomQvRec::fldInertiaZ))});
    PrintTable(IDS_TREE_SECTION_GEOMETRIES, 1, IDS_PRINT_ROW_NUMBER,
               {{IDS_PRINT_GEOMETRY_NAME, IDS_PRINT_GEOMETRY_NAME_SHORT},
                {IDS_PRINT_GEOMETRY_AREA, IDS_PRINT_GEOMETRY_AREA_SHORT},
                {IDS_PRINT_GEOMETRY_INERTIA, IDS_PRINT_GEOMETRY_INERTIA_SHORT},
                {IDS_PRINT_GEOMETRY_INERTIA_Z, IDS_PRINT_GEOMETRY_INERTIA_Z_SHORT}},
               rows, kFirstStyle);
}

void CStaBjeReport::PrintColumns()
{
    Rows rows;
    // Field 0 of a column record is printed as its name.
    for (CQvRecord* pColumn : RecordsOf(m_run.List(QVL_COLUMNS)))
        rows.push_back({FieldText(pColumn, 0)});
    PrintTable(IDS_TREE_COLUMN_GEOMETRIES, 1, IDS_PRINT_ROW_NUMBER,
               {{IDS_PRINT_GEOMETRY_NAME, IDS_PRINT_GEOMETRY_NAME_SHORT}}, rows, kFirstStyle);
}

void CStaBjeReport::PrintLoadCases()
{
    m_file.HeadingFromResource(IDS_PRINT_LOAD_CASES, 1);
    m_file.NewLines(1);
    const std::vector<CQvRecord*> members = RecordsOf(m_run.List(QVL_MEMBERS));
    for (CLastQvRec* pCase : RecordsOfClass<CLastQvRec>(m_run.List(QVL_LOADCASES))) {
        // By span, kind and position.
        std::vector<CQvRecord*> loads = RecordsOf(pCase->GetChildListById(QVL_SINGLELOADS));
        // The index of the load's member among the run's members, from 0. A load whose member is
        // not found gets the number of members and so sorts after the others.
        const auto spanOf = [&members](CQvRecord* pLoad) {
            return int(std::find(members.begin(), members.end(), pLoad->GetFieldRecord(CEnkLastQvRec::fldMember))
                       - members.begin());
        };
        // The sort works on a vector of pointers, so the stored order of the loads is untouched.
        // Loads equal in span, kind and position keep their order from the list.
        std::stable_sort(loads.begin(), loads.end(), [&](CQvRecord* a, CQvRecord* b) {
            // The tuples compare from left to right: a load on span 1 at 3000 comes before one on
            // span 2 at 0, and position only matters within the same span and kind.
            return std::make_tuple(spanOf(a), a->GetFieldInt(CEnkLastQvRec::fldKind),
                                   a->GetFieldFloat(CEnkLastQvRec::fldPosition))
                   < std::make_tuple(spanOf(b), b->GetFieldInt(CEnkLastQvRec::fldKind),
                                     b->GetFieldFloat(CEnkLastQvRec::fldPosition));
        });
        Rows rows;
        for (CQvRecord* pLoad : loads) {
            const int nKind = pLoad->GetFieldInt(CEnkLastQvRec::fldKind);
            const BOOL bTrapezoid = nKind == CEnkLastQvRec::kindTrapezoid;
            // Extent and second value are filled for trapezoid loads only. The other kinds get
            // empty cells, so that the row still has its seven columns.
            rows.push_back({Format("%.0f", spanOf(pLoad) + 1), LoadKindText(nKind),
                            DirectionText(pLoad->GetFieldInt(CEnkLastQvRec::fldDirection)),
                            Format("%.0f", pLoad->GetFieldFloat(CEnkLastQvRec::fldPosition)),
                            Format("%.2f", pLoad->GetFieldFloat(CEnkLastQvRec::fldValue)),
                            bTrapezoid ? Format("%.0f", pLoad->GetFieldFloat(CEnkLastQvRec::fldExtent)) : CString(),
                            bTrapezoid ? Format("%.2f", pLoad->GetFieldFloat(CEnkLastQvRec::fldValue2)) : CString()});
        }
        m_file.WriteHeading(FieldText(pCase, CLastQvRec::fldName), 2);
        m_file.NewLines(1);
        // A load case without loads keeps its heading but gets no empty table.
        if (rows.empty())
            continue;
        PrintTable(0, 2, IDS_PRINT_ROW_NUMBER,
                   {{IDS_PRINT_LOAD_SPAN, IDS_PRINT_LOAD_SPAN_SHORT},
                    {IDS_PRINT_LOAD_KIND, IDS_PRINT_LOAD_KIND_SHORT},
                    {IDS_PRINT_LOAD_DIRECTION, IDS_PRINT_LOAD_DIRECTION_SHORT},
                    {IDS_PRINT_LOAD_X1, IDS_PRINT_LOAD_X1_SHORT},
                    {IDS_PRINT_LOAD_Q1, IDS_PRINT_LOAD_Q1_SHORT},
                    {IDS_PRINT_LOAD_EXTENT, IDS_PRINT_LOAD_EXTENT_SHORT},
                    {IDS_PRINT_LOAD_Q2, IDS_PRINT_LOAD_Q2_SHORT}},
                   rows, kFirstStyle);
    }
}

void CStaBjeReport::PrintCombinations()
{
    // As with the nodes, the list prints its own table and a failed cast prints nothing.
    if (auto* pCombinations = dynamic_cast<CKombinasjonerKBList*>(m_run.List(QVL_COMBINATIONS)))
        pCombinations->PrintCombinations(&m_file);
}

// The results.

BOOL CStaBjeReport::WriteCombinationHeading(int nCombination)
{
    const std::vector<CKombQvRec*> combinations = Combinations();
    // The index must come from Combinations(); at() throws on one outside it.
    CKombQvRec* pCombination = combinations.at(std::size_t(nCombination));
    const int nType = pCombination->GetType();
    // Only ultimate, serviceability and fire combinations get results of their own.
    if (nType != QV_COMB_ULTIMATE && nType != QV_COMB_SERVICEABILITY && nType != QV_COMB_FIRE)
        return FALSE;
    CQvRecord* pChoice = CombinationChoice(nCombination);
    if (!pChoice || m_run.List(QVL_MEMBERS)->GetCount() == 0)
        return FALSE;
    // The heading is wanted only if something will follow it, so the five choice fields are
    // searched for one that is set.
    BOOL bChosen = FALSE;
    for (int nField = choiceSummary; nField <= choiceDeflectionCurves; ++nField)
        bChosen = bChosen || pChoice->GetFieldInt(nField);
    // Section tables are chosen span by span, outside the five fields. With all five at 0 and only
    // the second span ticked, the heading is still written.
    for (CQvRecord* pSpan : RecordsOf(pChoice->GetChildListById(QVL_SPANCHOICES)))
        bChosen = bChosen || pSpan->GetFieldInt(0);
    if (!bChosen)
        return FALSE;
    CString heading = AfxLoadString(IDS_PRINT_COMBINATION_RESULTS);
    // The name takes the place of "%s" in the resource text; a text without it is printed as it
    // stands.
    heading.Replace("%s", FieldText(pCombination, CKombQvRec::fldName));
    m_file.WriteHeading(heading, 0);
    m_file.NewLines(1);
    return TRUE;
}

void CStaBjeReport::WriteCombinationFigureHeading(int nType)
{
    // Fire combinations share the heading of the ultimate ones.
    if (nType == QV_COMB_ULTIMATE || nType == QV_COMB_FIRE)
        m_file.HeadingFromResource(IDS_PRINT_FORCE_FIGURES, 1);
    else if (nType == QV_COMB_SERVICEABILITY)
        m_file.HeadingFromResource(IDS_PRINT_RESULT_FIGURES, 1);
    m_file.NewLines(1);
    WriteTheoryNote();
}

void CStaBjeReport::WriteResultTables(int nCombination)
{
    // The extremes are steered by the report-wide choices, a single combination by its own choice
    // record further down.
    if (nCombination < 0) {
        // Displacements come before the test for statics, so they can be printed even when
        // HasStatics stops the rest.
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
        // The support tables of both kinds stand under one heading, so it is written here and not
        // in PrintSupportForces.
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
    // Deflections are printed for serviceability combinations only, even if they are ticked for
    // another type.
    if (pChoice->GetFieldInt(choiceDeflections) && HasDisplacements()
        && pCombination->GetType() == QV_COMB_SERVICEABILITY)
        PrintSpanDisplacements(pCombination);
    if (!HasStatics())
        return;
    // With a combination given, the kind is not used for the lookup, hence the -1.
    if (pChoice->GetFieldInt(choiceSummary))
        PrintSpanForces(pCombination, -1);
    // No choice is tested here because PrintSectionResults checks every span itself and writes
    // nothing when none is ticked.
    PrintSectionResults(pCombination, -1, pChoice->GetChildListById(QVL_SPANCHOICES));
    if (pChoice->GetFieldInt(choiceSupports))
        PrintSupportForces(pCombination, -1);
}

void CStaBjeReport::PrintSpanDisplacements(CKombQvRec* pCombination)
{
    // Columns and field ids are two parallel lists: the n-th heading describes the n-th field.
    // Anything added to one must be added to the other at the same place.
    std::vector<SColumn> columns = {{IDS_PRINT_DISPLACEMENT_G, IDS_PRINT_DISPLACEMENT_G_SHORT},
                                    {IDS_PRINT_DISPLACEMENT_MAX, IDS_PRINT_DISPLACEMENT_MAX_SHORT},
                                    {IDS_PRINT_DISPLACEMENT_MIN, IDS_PRINT_DISPLACEMENT_MIN_SHORT}};
    std::vector<int> fields = {spanDisplacementFlaggedV, spanDisplacementMaxV, spanDisplacementMinV};
    if (HasHorizontal()) {
        columns.insert(columns.end(), {{IDS_PRINT_DISPLACEMENT_HG, IDS_PRINT_DISPLACEMENT_HG_SHORT},
                                       {IDS_PRINT_DISPLACEMENT_HMAX, IDS_PRINT_DISPLACEMENT_HMAX_SHORT},
                                       {IDS_PRINT_DISPLACEMENT_HMIN, IDS_PRINT_DISPLACEMENT_HMIN_SHORT}});
        // The same order as in the vertical plane, each id 3 higher: 2, 1, 3 becomes 5, 4, 6.
        fields.insert(fields.end(), {5, 4, 6});
    }
    Rows rows;
    for (CStavQvElem* pMember : RecordsOfClass<CStavQvElem>(m_run.List(QVL_MEMBERS))) {
        // A member without a record still gets its row, with blank cells, so that the row's place
        // keeps matching the span.
        CQvRecord* pRecord = SpanDisplacementOf(pMember, pCombination);
        std::vector<CString> row;
        for (const int nField : fields)
            row.push_back(FieldText(pRecord, nField));
        rows.push_back(row);
    }
    PrintTable(pCombination ? IDS_PRINT_DISPLACEMENTS_ONE : IDS_PRINT_DISPLACEMENTS_ALL, 1, IDS_PRINT_DISPLACEMENT_SPAN,
               columns, rows, m_first.bDisplacements ? kFirstStyle : kNextStyle);
    // From now on displacement tables take the following style, whether they show the extremes or
    // one combination.
    m_first.bDisplacements = false;
    WriteTheoryNote();
}

void CStaBjeReport::PrintSpanForces(CKombQvRec* pCombination, int nKind)
{
    // The headings match the field ids below by position, and the ids are not in rising order: the
    // third column shows field 4 and the fourth field 3. Reorder both lists together.
    const std::vector<SColumn> columns = {
        {IDS_PRINT_FIELD_X, IDS_PRINT_FIELD_X_SHORT},   {IDS_PRINT_FIELD_MF, IDS_PRINT_FIELD_MF_SHORT},
        {IDS_PRINT_FIELD_VV, IDS_PRINT_FIELD_VV_SHORT}, {IDS_PRINT_FIELD_MV, IDS_PRINT_FIELD_MV_SHORT},
        {IDS_PRINT_FIELD_VH, IDS_PRINT_FIELD_VH_SHORT}, {IDS_PRINT_FIELD_MH, IDS_PRINT_FIELD_MH_SHORT},
        {IDS_PRINT_STARS, IDS_PRINT_STARS_SHORT},       {IDS_PRINT_FIELD_N, IDS_PRINT_FIELD_N_SHORT}};
    // Position and value of the field moment, shear and moment at the
    // start, at the end, the marker and the axial force.
    const int fields[] = {1, 2, 4, 3, 6, 5, 7, 8};
    Rows rows;
    for (CStavQvElem* pMember : RecordsOfClass<CStavQvElem>(m_run.List(QVL_MEMBERS))) {
        // The record is found either by combination or by extreme kind. With a combination the
        // kind is forced to -1, whatever the caller passed.
        CQvRecord* pRecord = pMember->FindFeltKreftRec(pCombination, pCombination ? -1 : nKind);
        std::vector<CString> row;
        for (const int nField : fields)
            row.push_back(FieldText(pRecord, nField));
        rows.push_back(row);
    }
    const UINT nTitle = pCombination                     ? IDS_PRINT_SPAN_FORCES_ONE
                        : nKind == QV_EXTREME_ULTIMATE ? IDS_PRINT_SPAN_FORCES_ULTIMATE
                                                         : IDS_PRINT_SPAN_FORCES_SERVICEABILITY;
    PrintTable(nTitle, 1, IDS_PRINT_SPAN_FORCES_SPAN, columns, rows, m_first.bSummary ? kFirstStyle : kNextStyle);
    m_first.bSummary = false;
    WriteTheoryNote();
}

void CStaBjeReport::PrintSectionResults(CKombQvRec* pCombination, int nKind, CQvRecordList* pSpanChoices)
{
    // The position column comes first and has no entry in the field list, since it is read from
    // the section point and not from the result record. There are therefore 7 headings to 6
    // fields, or 11 to 10 with the horizontal plane.
    std::vector<SColumn> columns = {{IDS_PRINT_SECTION_X, IDS_PRINT_FIELD_X_SHORT},
                                    {IDS_PRINT_SECTION_MAX_M, IDS_PRINT_SECTION_MAX_M_SHORT},
                                    {IDS_PRINT_SECTION_MIN_M, IDS_PRINT_SECTION_MIN_M_SHORT},
                                    {IDS_PRINT_SECTION_MAX_V, IDS_PRINT_SECTION_MAX_V_SHORT},
                                    {IDS_PRINT_SECTION_MIN_V, IDS_PRINT_SECTION_MIN_V_SHORT},
                                    {IDS_PRINT_SECTION_MAX_N, IDS_PRINT_SECTION_MAX_N_SHORT},
                                    {IDS_PRINT_SECTION_MIN_N, IDS_PRINT_SECTION_MIN_N_SHORT}};
    // The max/min pairs of the vertical moment, vertical shear and axial
    // force, then those of the horizontal plane.
    std::vector<int> fields = {1, 2, 3, 4, 5, 6};
    if (HasHorizontal()) {
        columns.insert(columns.end(), {{IDS_PRINT_SECTION_MAX_MZ, IDS_PRINT_SECTION_MAX_MZ_SHORT},
                                       {IDS_PRINT_SECTION_MIN_MZ, IDS_PRINT_SECTION_MIN_MZ_SHORT},
                                       {IDS_PRINT_SECTION_MAX_VY, IDS_PRINT_SECTION_MAX_VY_SHORT},
                                       {IDS_PRINT_SECTION_MIN_VY, IDS_PRINT_SECTION_MIN_VY_SHORT}});
        fields.insert(fields.end(), {7, 8, 9, 10});
    }
    const std::vector<CStavQvElem*> members = RecordsOfClass<CStavQvElem>(m_run.List(QVL_MEMBERS));
    // The heading waits for the first chosen span, so that a choice without any spans leaves no
    // heading behind.
    bool bHeading = true;
    for (int i = 0; i < int(members.size()); ++i) {
        // Span choices are matched to members by index. A missing list or entry counts as not
        // chosen.
        CQvRecord* pChosen = pSpanChoices ? pSpanChoices->GetAt(i) : nullptr;
        if (!pChosen || !pChosen->GetFieldInt(0))
            continue;
        if (bHeading) {
            m_file.HeadingFromResource(pCombination                     ? IDS_PRINT_SECTIONS_ONE
                                       : nKind == QV_EXTREME_ULTIMATE ? IDS_PRINT_SECTIONS_ULTIMATE
                                                                        : IDS_PRINT_SECTIONS_SERVICEABILITY,
                                       1);
            m_file.NewLines(1);
            bHeading = false;
        }
        WriteFeltnummer(m_file, i, -1);
        Rows rows;
        for (CQvTverrElem* pPoint : RecordsOfClass<CQvTverrElem>(members[std::size_t(i)]->GetChildListById(QVL_SECTIONS))) {
            // A point without a record for this combination or kind keeps its row: the position is
            // shown and the other cells are blank.
            CQvRecord* pRecord = pPoint->FindKombSnittRec(pCombination, pCombination ? -1 : nKind);
            std::vector<CString> row = {Format("%.0f", pPoint->GetPosition())};
            for (const int nField : fields)
                row.push_back(FieldText(pRecord, nField));
            rows.push_back(row);
        }
        // The title id is 0 because the span number written above serves as the title.
        PrintTable(0, 2, IDS_PRINT_ROW_NUMBER, columns, rows, m_first.bSections ? kFirstStyle : kNextStyle);
        // Cleared inside the loop, so already the second span of the same call gets the following
        // style.
        m_first.bSections = false;
        WriteTheoryNote();
    }
}

void CStaBjeReport::PrintSupportForces(CKombQvRec* pCombination, int nKind)
{
    auto* pNodes = dynamic_cast<CKnuteOpplKBList*>(m_run.List(QVL_NODES));
    if (!pNodes)
        return;
    // The flag passes through a BOOL variable and is copied back after the call, so a change the
    // node list makes to it holds for the next support table.
    BOOL bFirst = m_first.bSupports;
    pNodes->PrintSupportForces(&m_file, pCombination, pCombination ? -1 : nKind, HasHorizontal(), bFirst);
    m_first.bSupports = bFirst != FALSE;
    WriteTheoryNote();
}

void CStaBjeReport::WriteTheoryNote()
{
    m_file.NewLines(1);
    m_file.SetTextFont(CQmtPrintFile::fontFixedTexts);
    // Bit 0x2000 of the status selects the second-order note; without it the first-order note is
    // printed.
    m_file.TextFromResource(m_dwStatus & 0x2000 ? IDS_SECOND_ORDER_NOTE : IDS_FIRST_ORDER_NOTE);
    m_file.NewLines(1);
}

void CStaBjeReport::WriteSignConventions()
{
    // The order of the ids is the order of the lines on paper.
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
    // The axes and horizontal loads are explained only when the run has a horizontal plane to
    // show.
    if (HasHorizontal())
        for (const UINT nId : kHorizontal) {
            m_file.TextFromResource(nId);
            m_file.NewLines(1);
        }
}

// Every cell is already text when it arrives here; numbers and units are the caller's concern. The
// rows are wrapped in records because the print file reads its tables through a binding to a
// record list.
void CStaBjeReport::PrintTable(UINT nTitle, int nLevel, UINT nRowLabel, const std::vector<SColumn>& columns,
                               const Rows& rows, int nStyle)
{
    CQvRecordList list;
    for (const std::vector<CString>& cells : rows) {
        auto* pRow = new CStaBjeReportRow;
        list.AddTail(pRow);
        // Cell n is shown under column n, so each row should have as many cells as there are
        // columns, in the same order.
        for (std::size_t n = 0; n < cells.size(); ++n)
            pRow->SetCell(int(n), cells[n]);
    }
    CQvSpreadInfo binding;
    binding.SetMainSource(&list);
    // The binding maps each column to the field of the same number, which is the cell set above.
    for (int n = 0; n < int(columns.size()); ++n)
        binding.SetColumn(n, n);
    const int nTable = m_file.AddTable(&binding, nTitle, nLevel, nRowLabel, 0, 0, nStyle);
    for (int n = 0; n < int(columns.size()); ++n)
        m_file.AddTableColumn(nTable, n, columns[std::size_t(n)].nDescription, columns[std::size_t(n)].nHeading, 0, 0,
                              0, 0, 0);
    // The list and the binding are locals handed over by address, so the table has to be printed
    // before this method returns.
    m_file.PrintTables();
}
