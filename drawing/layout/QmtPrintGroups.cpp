// Printed groups: one record as lines of label, symbol, value and unit,
// several groups side by side; and what groups and tables share: the text
// of a value, its decimals, and the highlight of counts above one.
#include "drawing/PrintFileFormat.h"
#include "drawing/layout/QmtPrintFile.h"
#include "framework/app/QvWinApp.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/settings/QvCountrySettings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace QvPrintFormat;

namespace {

bool IsEnumerable(int nType)
{
    return nType == QVT_BYTE || nType == QVT_INT;
}

// A value that lines up as a number.
bool IsNumber(int nType, UINT nTextBase)
{
    return nType == QVT_LONG || nType == QVT_FLOAT || nType == QVT_DOUBLE || nType == QVT_RECORD ||
           (IsEnumerable(nType) && nTextBase == 0);
}

// The characters of an exponent as the C library writes it ("e+07" here,
// three digits elsewhere), which a decimal tab keeps room for after the
// decimals: more room would leave the number's first digit against the
// column before it.
int ExponentWidth()
{
    // Formatted once and kept for later calls. 1.0 gives "1.000000e+00", so the part from the 'e'
    // on is "e+00", 4 characters; with three exponent digits it is 5.
    static const int s_nWidth = [] {
        char text[32] = {};
        std::snprintf(text, sizeof text, "%e", 1.0);
        const char* pExponent = std::strchr(text, 'e');
        return pExponent ? int(std::strlen(pExponent)) : 4;
    }();
    return s_nWidth;
}

} // namespace

// Gives LayoutGroups the text to measure and PrintGroups the text to print, so a group's widths
// fit its output. bEnumerated means "a text, not a number" to PrintGroups: strings and the other
// types that IsNumber turns down have it set too, not just a byte or int with a text base.
CQmtPrintFile::CellText CQmtPrintFile::ValueText(const CQvDataCell& cell, UINT nTextBase)
{
    CellText value;
    const int nType = cell.GetFieldType();
    if (IsEnumerable(nType) && nTextBase != 0) {
        value.text = cell.FormatValue(QVFMT_THOUSANDS | QVFMT_STRINGBASE | QVFMT_PRINTED, nTextBase);
        value.bEnumerated = true;
    } else {
        value.text = cell.FormatValue(QVFMT_THOUSANDS | QVFMT_PRINTED, 0);
        value.bEnumerated = !IsNumber(nType, nTextBase);
    }
    return value;
}

// The background colour is state of the print file, so it is set back right after the text;
// otherwise the texts that follow would be highlighted too.
void CQmtPrintFile::WriteCellValue(const CQvDataCell& cell, const CString& text, int nTabId, int nAlignment)
{
    const BOOL bHighlight = cell.IsCountAboveOne();
    CQvWinApp* pApp = GetQvApp();
    if (bHighlight)
        SetBkColor(pApp ? pApp->GetExceedanceColour() : 0xFF7FFF, FALSE);
    WriteTabbedText(text, nTabId, nAlignment);
    if (bHighlight)
        SetBkColor(pApp ? pApp->GetBackgroundColour() : 0xFFFFFF, FALSE);
}

// The room a decimal tab needs right of the decimal sign, read from the format of the column's
// field. "%.2f" gives 2; "%.3e" gives 3 + 4 = 7 where an exponent takes four characters. No
// binding, no record or no point in the format gives 0, and the layout then uses a plain tab.
int CQmtPrintFile::CountDecimals(CQvSpreadInfo* pBinding, int nColumn)
{
    if (!pBinding)
        return 0;
    int nFieldId = -1;
    CQvRecord* pRecord = pBinding->GetRecordAndField(nColumn, 0, nFieldId);
    if (!pRecord)
        return 0;
    const CString format = pRecord->GetFieldFormat(nFieldId);
    const int nPoint = format.Find('.');
    if (nPoint < 0)
        return 0;
    int nDecimals = 0;
    int i = nPoint + 1;
    // A precision beyond a few digits is no format of ours; it stops there.
    for (; i < format.GetLength() && format[i] >= '0' && format[i] <= '9' && nDecimals < 100; ++i)
        nDecimals = nDecimals * 10 + (format[i] - '0');
    if (i < format.GetLength() && (format[i] == 'e' || format[i] == 'E'))
        nDecimals += ExponentWidth();
    return nDecimals;
}

// Fills up with zeros to n characters after the decimal sign. With a point as the sign and n = 2,
// "12" becomes "12.00" and "3.5" becomes "3.50". Whatever follows the sign counts, an exponent
// too: "1.500e+07" already has 7. A longer text is not cut.
void CQmtPrintFile::PadDecimals(CString& rText, int n)
{
    if (n <= 0)
        return;
    const char cSign = QvCountrySettings().m_cDecimal;
    const int nSign = rText.ReverseFind(cSign);
    int nHave = 0;
    if (nSign < 0)
        rText += cSign;
    else
        nHave = rText.GetLength() - nSign - 1;
    for (; nHave < n; ++nHave)
        rText += '0';
}

// Only registers the group; nothing is measured or written before PrintGroups. The binding is kept
// as a plain pointer, so it has to live until then. The returned id comes from a counter, not from
// the position in m_groups, and is what AddGroupColumn takes.
int CQmtPrintFile::AddGroup(CQvSpreadInfo* pBinding, UINT nHeading, int nLevel, UINT nLabelTemplate,
                            UINT nSymbolTemplate, UINT nValueTemplate, UINT nUnitTemplate, int nFlags)
{
    auto pGroup = std::make_unique<CQvGroupInfo>();
    pGroup->m_nId = m_nNextGroupId++;
    pGroup->m_nHeading = nHeading;
    pGroup->m_nHeadingLevel = nLevel;
    pGroup->m_nLabelTemplate = nLabelTemplate;
    pGroup->m_nSymbolTemplate = nSymbolTemplate;
    pGroup->m_nValueTemplate = nValueTemplate;
    pGroup->m_nUnitTemplate = nUnitTemplate;
    pGroup->m_nFlags = nFlags;
    pGroup->m_pBinding = pBinding;
    m_groups.push_back(std::move(pGroup));
    return m_groups.back()->m_nId;
}

// Each column becomes one line of the group, in the order of the calls. An id that matches no
// group, such as one already printed and cleared, is ignored.
void CQmtPrintFile::AddGroupColumn(int nGroupId, int nColumn, UINT nLabel, UINT nSymbol, UINT nUnit,
                                   UINT nTextBase, void* pExtra)
{
    CQvGroupInfo* pGroup = FindById(m_groups, nGroupId);
    if (!pGroup)
        return;
    auto pColumn = std::make_unique<CQvGroupColInfo>();
    pColumn->m_nColumn = nColumn;
    pColumn->m_nLabel = nLabel;
    pColumn->m_nSymbol = nSymbol;
    pColumn->m_nUnit = nUnit;
    pColumn->m_nTextBase = nTextBase;
    pColumn->m_pExtra = pExtra;
    pGroup->m_columns.push_back(std::move(pColumn));
}

// After the first label, each tab is placed by the widest text measured in slot 0 for the part
// before it. All parts reuse that slot, so each AddTab has to come before the next ResetMeasure.
// The bindings are used unchecked: PrintGroups removes groups without one first.
void CQmtPrintFile::LayoutGroups()
{
    int nPosition = 0;
    int nReference = kColumnLeftIndent;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        CQvGroupInfo& group = *m_groups[g];
        CQvSpreadInfo* pBinding = group.m_pBinding;
        // A template replaces the columns' own texts: only its width counts then, so groups with
        // the same template get the same width here. Otherwise the widest column text decides.
        const auto measureIds = [&](UINT nTemplate, UINT CQvGroupColInfo::*pId, int nFont, int nExtra) {
            ResetMeasure(0);
            if (nTemplate) {
                MeasureTextFromResource(0, nFont, nTemplate, nExtra, kMeasureNewInChars);
                return;
            }
            for (const auto& pColumn : group.m_columns)
                MeasureTextFromResource(0, nFont, (*pColumn).*pId, nExtra, kMeasureNewInChars);
        };
        group.m_nLabelTab = AddTab(nPosition, nReference, 0, 0);
        measureIds(group.m_nLabelTemplate, &CQvGroupColInfo::m_nLabel, fontFixedTexts, 2);
        group.m_nSymbolTab = AddTab(kMeasureSlot0, group.m_nLabelTab, 0, 0);
        measureIds(group.m_nSymbolTemplate, &CQvGroupColInfo::m_nSymbol, fontFixedTexts, 2);
        group.m_nValueStartTab = AddTab(kMeasureSlot0, group.m_nSymbolTab, 0, 0);

        int nDecimals = 0;
        for (const auto& pColumn : group.m_columns)
            nDecimals = std::max(nDecimals, CountDecimals(pBinding, pColumn->m_nColumn));
        // Values are padded to the group's largest number of decimals, as the decimal tab keeps
        // that room for each of them: with formats of 1 and 3 decimals, "1234.5" is measured as
        // "1234.500". A cell without a record measures the text before it again, which leaves the
        // maximum as it is.
        ResetMeasure(0);
        CString previous;
        for (const auto& pColumn : group.m_columns) {
            const CQvDataCell cell = pBinding->GetDataCell(pColumn->m_nColumn, 0);
            if (cell.GetRecord()) {
                previous = ValueText(cell, pColumn->m_nTextBase).text;
                PadDecimals(previous, nDecimals);
            }
            MeasureText(0, fontData, previous, 2, kMeasureNewInChars);
        }
        // The measured width includes a gap of 2 characters; -2 takes it off again, so the widest
        // value ends there and the gap stays before the unit.
        group.m_nValueTab = nDecimals > 0
                                ? AddDecimalTab(kMeasureSlot0, group.m_nValueStartTab, fontData, -2, nDecimals)
                                : AddTab(kMeasureSlot0, group.m_nValueStartTab, fontData, -2);
        if (group.m_nValueTemplate) {
            ResetMeasure(0);
            MeasureTextFromResource(0, fontData, group.m_nValueTemplate, 2, kMeasureNewInChars);
        }
        group.m_nUnitTab = AddTab(kMeasureSlot0, group.m_nValueStartTab, 0, 0);
        // Only a group with a neighbour to its right needs its units measured. The result waits in
        // slot 0 for the AddTab at the top of the next round.
        if (g + 1 < m_groups.size()) {
            measureIds(group.m_nUnitTemplate, &CQvGroupColInfo::m_nUnit, fontFixedTexts, 4);
            nPosition = kMeasureSlot0;
            nReference = group.m_nUnitTab;
        }
    }
}

// No line feed comes between the headings, so each stands at its own tab beside the others.
// LayoutTables picks its measuring font by the same chapter rule; the two have to stay in step.
void CQmtPrintFile::WriteHeadings(const std::vector<HeadingPlace>& headings)
{
    bool bAny = false;
    for (const HeadingPlace& place : headings) {
        if (!place.nHeading)
            continue;
        // A numbered heading at its level, else a plain one in the font of
        // the lower levels; the blank lines before the first only.
        const bool bChapter = place.bNumbered && place.nLevel == 0;
        SetTextFont(bChapter ? fontChapter1 : fontChapter2);
        if (!bAny)
            NewLines(GetBlankLines(bChapter ? blanksBeforeChapter1 : blanksBeforeChapter2));
        if (place.bNumbered)
            HeadingRecordFromResource(place.nHeading, place.nLevel, place.nTab, 0);
        else
            TabbedTextFromResource(place.nHeading, place.nTab, 0);
        bAny = true;
    }
    if (bAny)
        NewLines(1);
}

void CQmtPrintFile::PrintGroups()
{
    std::erase_if(m_groups, [](const auto& pGroup) { return !pGroup->m_pBinding || !pGroup->m_pBinding->GetMainSource(); });
    if (m_groups.empty())
        return;
    LayoutGroups();
    BeginKeepTogether(1, 0);
    std::vector<HeadingPlace> headings;
    for (const auto& pGroup : m_groups)
        headings.push_back({pGroup->m_nHeading, pGroup->m_nHeadingLevel,
                            (pGroup->m_nFlags & CQvGroupInfo::numberedHeading) != 0, pGroup->m_nLabelTab});
    WriteHeadings(headings);

    // Whether a group's values line up as numbers.
    std::vector<bool> numbers;
    // Found out before any line is printed, because a text in the first line has to stand right if
    // a number follows further down.
    for (const auto& pGroup : m_groups) {
        bool bNumbers = false;
        for (const auto& pColumn : pGroup->m_columns)
            bNumbers = bNumbers || IsNumber(pGroup->m_pBinding->GetDataCell(pColumn->m_nColumn, 0).GetFieldType(),
                                            pColumn->m_nTextBase);
        numbers.push_back(bNumbers);
    }
    bool bFirstLine = true;
    // One round per printed line across all groups. Groups of 3 and 5 columns give 5 lines, the
    // last two with the second group only; round i = 5 finds no column and ends the loop.
    for (std::size_t i = 0;; ++i) {
        bool bMore = false;
        for (std::size_t g = 0; g < m_groups.size(); ++g) {
            CQvGroupInfo& group = *m_groups[g];
            if (group.m_columns.size() <= i)
                continue;
            // Set before the record check: a cell without a record leaves its place empty but must
            // not end the loop, as later lines may have values.
            bMore = true;
            const CQvGroupColInfo& column = *group.m_columns[i];
            CQvDataCell cell = group.m_pBinding->GetDataCell(column.m_nColumn, 0);
            if (!cell.GetRecord())
                continue;
            SetTextFont(fontFixedTexts);
            if (bFirstLine)
                NewLines(GetBlankLines(blanksBeforeParagraph));
            bFirstLine = false;
            OnGroupCell(group.m_nId, column.m_nColumn, cell);
            // The unit goes out before the value although it stands right of it: the tabs set the
            // place, and the three fixed texts share one font setting.
            for (const auto& [nId, nTab] : {std::pair{column.m_nLabel, group.m_nLabelTab},
                                            std::pair{column.m_nSymbol, group.m_nSymbolTab},
                                            std::pair{column.m_nUnit, group.m_nUnitTab}})
                if (nId)
                    TabbedTextFromResource(nId, nTab, 0);
            SetTextFont(fontData);
            const CellText value = ValueText(cell, column.m_nTextBase);
            // Texts stand left at the value's start unless the group's
            // numbers line up right.
            if (!value.bEnumerated || numbers[g])
                WriteCellValue(cell, value.text, group.m_nValueTab, 1);
            else
                WriteCellValue(cell, value.text, group.m_nValueStartTab, 0);
            EmitPendingPicture();
        }
        if (!bMore)
            break;
        // The headings stay with the first line.
        if (i == 0)
            WriteOpcode(opKeepTogetherEnd);
        NewLines(1);
    }
    WriteOpcode(opKeepTogetherEnd);
    for (const auto& pGroup : m_groups)
        for (int nTab : {pGroup->m_nValueStartTab, pGroup->m_nValueTab, pGroup->m_nUnitTab})
            if (nTab != 0)
                RemoveTab(nTab);
    m_groups.clear();
}
