// Printed tables: every row of a binding under up to three header lines,
// with an optional row number column and notes that explain the column
// keys; several tables side by side.
#include "drawing/PrintFileFormat.h"
#include "drawing/layout/QmtPrintFile.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvDataSource.h"
#include "framework/records/QvFieldFlags.h"

#include <algorithm>
#include <set>

using namespace QvPrintFormat;

namespace {

// Measured for each column, so none gets narrower than this text, even with short values and no
// header.
constexpr const char* kNarrowest = "****";
// Tab positions at the widest measurement of slots 1 and 2.
constexpr int kMeasureSlot1 = QvPrintFormat::kMeasureSlot0 - 1;
constexpr int kMeasureSlot2 = QvPrintFormat::kMeasureSlot0 - 2;

} // namespace

UINT CQvTableInfo::NoteKey(const CQvTableColInfo& column) const
{
    return m_nNoteKeyLine >= 0 && m_nNoteKeyLine < 3 ? column.m_header[m_nNoteKeyLine] : 0;
}

// Also 0 without a binding or main source. PrintTables drops tables without rows, so the code
// after that can use the binding unchecked.
int CQvTableInfo::RowCount() const
{
    const CQvDataSource* pSource = m_pBinding ? m_pBinding->GetMainSource() : nullptr;
    return pSource ? pSource->GetCount() : 0;
}

// Only registers the table. The binding is kept as a plain pointer and has to live until
// PrintTables is done. The lines for the row label and the note keys count from 0 to 2; a key line
// outside that range means no keys.
int CQmtPrintFile::AddTable(CQvSpreadInfo* pBinding, UINT nHeading, int nLevel, UINT nRowLabel, int nRowLabelLine,
                            int nNoteKeyLine, int nFlags)
{
    auto pTable = std::make_unique<CQvTableInfo>();
    pTable->m_nId = m_nNextTableId++;
    pTable->m_nHeading = nHeading;
    pTable->m_nHeadingLevel = nLevel;
    pTable->m_nRowLabel = nRowLabel;
    pTable->m_nRowLabelLine = nRowLabelLine;
    pTable->m_nNoteKeyLine = nNoteKeyLine;
    pTable->m_nFlags = nFlags;
    pTable->m_pBinding = pBinding;
    m_tables.push_back(std::move(pTable));
    return m_tables.back()->m_nId;
}

void CQmtPrintFile::AddTableColumn(int nTableId, int nColumn, UINT nDescription, UINT nHeader0, UINT nHeader1,
                                   UINT nHeader2, int nReserved, UINT nTextBase, int nAlignmentFlags)
{
    CQvTableInfo* pTable = FindById(m_tables, nTableId);
    if (!pTable)
        return;
    CQvTableInfo& table = *pTable;
    auto pColumn = std::make_unique<CQvTableColInfo>();
    pColumn->m_nColumn = nColumn;
    pColumn->m_nDescription = nDescription;
    pColumn->m_header[0] = nHeader0;
    pColumn->m_header[1] = nHeader1;
    pColumn->m_header[2] = nHeader2;
    pColumn->m_nReserved = nReserved;
    pColumn->m_nTextBase = nTextBase;
    pColumn->m_nAlignmentFlags = nAlignmentFlags;
    table.m_nHeaderLineCount = 0;
    for (int n = 0; n < 3; ++n) {
        if (pColumn->m_header[n])
            table.m_headerLineUsed[n] = TRUE;
        if (table.m_headerLineUsed[n])
            table.m_nHeaderLineCount = n + 1;
    }
    table.m_columns.push_back(std::move(pColumn));
}

// Gives 0 for left, 1 for right and 2 for centred. Flags win over the type, the lowest first, so 1
// and 2 set together give left. Without flags texts go left and numbers right; a byte or int with
// a text base is a text.
int CQmtPrintFile::ColumnAlignment(const CQvTableColInfo& column, int nType)
{
    if (column.m_nAlignmentFlags & 1)
        return 0;
    if (column.m_nAlignmentFlags & 2)
        return 1;
    if (column.m_nAlignmentFlags & 4)
        return 2;
    const bool bText = nType == QVT_BOOL || nType == QVT_STRING || nType == QVT_TIME || nType < 0 ||
                       ((nType == QVT_BYTE || nType == QVT_INT) && column.m_nTextBase != 0);
    return bText ? 0 : 1;
}

// Each column starts where the widest text of the one before it ends. Slot 2 carries that width
// over to the next round, so the AddTab at the top has to come before ResetMeasure(2). Row numbers
// use slot 1 and move only the first column.
void CQmtPrintFile::LayoutTableColumns(CQvTableInfo& table)
{
    CQvSpreadInfo* pBinding = table.m_pBinding;
    int nPreviousStart = 0;
    for (std::size_t c = 0; c < table.m_columns.size(); ++c) {
        CQvTableColInfo& column = *table.m_columns[c];
        if (c > 0) {
            column.m_nStartTab = AddTab(kMeasureSlot2, nPreviousStart, 0, 0);
        } else if (table.m_nFlags & CQvTableInfo::rowNumbers) {
            ResetMeasure(1);
            MeasureTextFromResource(1, fontTableHeadings, table.m_nRowLabel, 1, kMeasureNewInChars);
            column.m_nStartTab = AddTab(kMeasureSlot1, table.m_nStartTab, 0, 0);
        } else {
            column.m_nStartTab = table.m_nStartTab;
        }
        nPreviousStart = column.m_nStartTab;

        // Without a record the column counts as a string: there are no values to measure, and it
        // stands left unless a flag says otherwise.
        const CQvDataCell cell = pBinding->GetFixedDataCell(column.m_nColumn);
        const int nType = cell.GetRecord() ? cell.GetFieldType() : QVT_STRING;
        CString minimum, maximum;
        if (cell.GetRecord()) {
            const bool bEnumerated = (nType == QVT_BYTE || nType == QVT_INT) && column.m_nTextBase != 0;
            const DWORD dwFlags = QVFMT_THOUSANDS | QVFMT_PRINTED | (bEnumerated ? QVFMT_STRINGBASE : 0);
            // The texts of the smallest and the largest value stand for the whole column, so the
            // rows need not be measured one by one. The flags match those in ValueText, which
            // formats the printed values.
            pBinding->GetMinMaxText(column.m_nColumn, minimum, maximum, dwFlags, bEnumerated ? column.m_nTextBase : 0);
        }
        ResetMeasure(2);
        for (const char* pszText : {minimum.c_str(), maximum.c_str(), kNarrowest})
            MeasureText(2, fontData, pszText, 1, kMeasureNewInChars);
        for (UINT nHeader : column.m_header)
            if (nHeader)
                MeasureTextFromResource(2, fontTableHeadings, nHeader, 1, kMeasureNewInChars);

        column.m_nAlignment = ColumnAlignment(column, nType);
        // Right-aligned headers and values end at the column's widest text. Without decimals both
        // use one tab; a floating column with decimals gets a decimal tab for its values, so that
        // their decimal signs line up.
        if (column.m_nAlignment == 1) {
            column.m_nHeaderTab = AddTab(kMeasureSlot2, column.m_nStartTab, 0, 0);
            const int nDecimals =
                (nType == QVT_FLOAT || nType == QVT_DOUBLE) ? CountDecimals(pBinding, column.m_nColumn) : 0;
            column.m_nValueTab = nDecimals > 0 ? AddDecimalTab(kMeasureSlot2, column.m_nStartTab, fontData, 0, nDecimals)
                                               : column.m_nHeaderTab;
        } else {
            // Left, and (no report asks for it) centred: one character in.
            column.m_nHeaderTab = column.m_nValueTab = AddTab(0, column.m_nStartTab, fontData, 1);
        }
    }
    // The last column's start plus its width. LayoutTables measures the width of the body up to
    // this tab when it places the next table.
    table.m_nEndTab = AddTab(kMeasureSlot2, nPreviousStart ? nPreviousStart : table.m_nStartTab, 0, 0);
}

// Layout comes first, since headings, header lines and rows are all placed by its tabs. The block
// opened by BeginKeepTogether is closed in WriteTableRows, so the headings and header lines stay
// with the first row. The tabs are removed before m_tables is cleared, because the local list
// holds plain pointers into it.
void CQmtPrintFile::PrintTables()
{
    std::erase_if(m_tables, [](const auto& pTable) { return pTable->RowCount() < 1; });
    if (m_tables.empty())
        return;
    std::vector<CQvTableInfo*> tables;
    for (const auto& pTable : m_tables)
        tables.push_back(pTable.get());

    LayoutTables(tables);
    BeginKeepTogether(1, 0);
    std::vector<HeadingPlace> headings;
    for (const CQvTableInfo* pTable : tables)
        headings.push_back({pTable->m_nHeading, pTable->m_nHeadingLevel,
                            (pTable->m_nFlags & CQvTableInfo::numberedHeading) != 0, pTable->m_nStartTab});
    WriteHeadings(headings);
    WriteTableHeaderLines(tables);
    WriteTableRows(tables);
    // Notes of the first table only.
    WriteTableNotes(*tables.front());
    RemoveTableTabs(tables);
    m_tables.clear();
}

// Wrapping after words holds for this text only; at the end wrapCut is set, whatever mode was
// there before.
void CQmtPrintFile::WriteNoteUnderTable(const char* pszText)
{
    SetTextFont(fontTableHeadings);
    SetWrapMode(wrapAfterWord);
    WriteText(pszText);
    NewLines(1);
    SetWrapMode(wrapCut);
}

// Each table four characters right of the previous one's heading, body
// and notes.
void CQmtPrintFile::LayoutTables(const std::vector<CQvTableInfo*>& tables)
{
    for (std::size_t t = 0; t < tables.size(); ++t) {
        CQvTableInfo& table = *tables[t];
        if (t == 0) {
            table.m_nStartTab = AddTab(0, kColumnLeftIndent, 0, 0);
        } else {
            // The next table starts right of the widest of three things: the previous heading, its
            // body from start to end tab, and, if it has notes, their descriptions measured from
            // its notes tab. A short table under a long heading thus still keeps the next heading
            // clear of its own.
            const CQvTableInfo& previous = *tables[t - 1];
            ResetMeasure(0);
            // The same font choice as in WriteHeadings; measured in another font, a heading could
            // reach into the next table.
            const bool bNumberedChapter =
                (previous.m_nFlags & CQvTableInfo::numberedHeading) && previous.m_nHeadingLevel == 0;
            MeasureTextFromResource(0, bNumberedChapter ? fontChapter1 : fontChapter2, previous.m_nHeading, 4,
                                    kMeasureNewInChars);
            MeasureTabDistance(0, fontData, previous.m_nStartTab, previous.m_nEndTab, 4, kMeasureNewInChars);
            if (m_bTableNotes && !(previous.m_nFlags & CQvTableInfo::noNotes))
                for (const auto& pColumn : previous.m_columns)
                    MeasureTextFromResource(0, fontExplanations, pColumn->m_nDescription, previous.m_nNotesTab,
                                            kMeasureNewToTab);
            table.m_nStartTab = AddTab(kMeasureSlot0, previous.m_nStartTab, 0, 0);
        }
        LayoutTableColumns(table);
        // Descriptions start one character right of the widest key. The next round measures from
        // this tab, so it has to exist before the notes are written.
        if (m_bTableNotes) {
            ResetMeasure(0);
            for (const auto& pColumn : table.m_columns)
                MeasureTextFromResource(0, fontExplanations, table.NoteKey(*pColumn), 1, kMeasureNewInChars);
            table.m_nNotesTab = AddTab(kMeasureSlot0, table.m_nStartTab, 0, 0);
        }
    }
}

// The three header lines of every table, the row label on its line.
void CQmtPrintFile::WriteTableHeaderLines(const std::vector<CQvTableInfo*>& tables)
{
    bool bHeadStarted = false;
    for (int n = 0; n < 3; ++n) {
        bool bWrote = false;
        // Called before each header text, but the blank lines, the font and the start of the
        // repeated part come only with the first one. Tables without header texts therefore leave
        // no empty space here.
        const auto start = [&] {
            if (!bHeadStarted) {
                if (m_bRepeatTableHeads)
                    WriteOpcode(opRepeatStart);
                SetTextFont(fontTableHeadings);
                NewLines(GetBlankLines(blanksBeforeHeadings));
                bHeadStarted = true;
            }
            bWrote = true;
        };
        for (const CQvTableInfo* pTable : tables) {
            const bool bLabelLine = n == pTable->m_nRowLabelLine;
            if (bLabelLine && (pTable->m_nFlags & CQvTableInfo::rowNumbers) && pTable->m_nRowLabel) {
                start();
                TabbedTextFromResource(pTable->m_nRowLabel, pTable->m_nStartTab, 0);
            }
            if (!pTable->m_headerLineUsed[n] && !bLabelLine)
                continue;
            for (const auto& pColumn : pTable->m_columns) {
                if (!pColumn->m_header[n])
                    continue;
                start();
                TabbedTextFromResource(pColumn->m_header[n], pColumn->m_nHeaderTab, pColumn->m_nAlignment);
            }
        }
        if (bWrote) {
            EmitPendingPicture();
            NewLines(1);
        }
    }
}

// The rows of the tables side by side.
void CQmtPrintFile::WriteTableRows(const std::vector<CQvTableInfo*>& tables)
{
    int nMostRows = 0;
    for (const CQvTableInfo* pTable : tables)
        nMostRows = std::max(nMostRows, pTable->RowCount());
    bool bBodyStarted = false;
    // One round per row index across all tables. A table of 3 rows beside one of 5 leaves its
    // place empty in the last two rounds.
    for (int i = 0; i < nMostRows; ++i) {
        bool bPrinted = false;
        for (CQvTableInfo* pTable : tables) {
            if (pTable->RowCount() <= i || !IsTableRowPrinted(i, pTable->m_pBinding))
                continue;
            // Waits for the first row that is really printed. The repeated head ends before the
            // body's font and blank lines are written, which would otherwise belong to it.
            if (!bBodyStarted) {
                if (m_bRepeatTableHeads)
                    WriteOpcode(opRepeatEnd);
                SetTextFont(fontData);
                NewLines(GetBlankLines(blanksBeforeTableBody));
                bBodyStarted = true;
            }
            bPrinted = true;
            // The number is the row's index in the source plus one, rows held back included: if
            // the second of three rows is not printed, the others show 1 and 3.
            if (pTable->m_nFlags & CQvTableInfo::rowNumbers)
                WriteTabbedInt(i + 1, nullptr, pTable->m_nStartTab, 0);
            for (const auto& pColumn : pTable->m_columns) {
                const CQvDataCell cell = pTable->m_pBinding->GetDataCell(pColumn->m_nColumn, i);
                if (!cell.GetRecord())
                    continue;
                WriteCellValue(cell, ValueText(cell, pColumn->m_nTextBase).text, pColumn->m_nValueTab,
                               pColumn->m_nAlignment);
            }
            EmitPendingPicture();
        }
        if (m_bRepeatTableHeads && i + 1 >= nMostRows) {
            WriteOpcode(opRepeatEnd);
            WriteOpcode(opRepeatStop);
        }
        // Closes the block opened in PrintTables, so the rows after the first are outside it.
        if (i == 0)
            WriteOpcode(opKeepTogetherEnd);
        // An index at which no table printed a row gets no line feed, so rows held back leave no
        // gap.
        if (bPrinted)
            NewLines(1);
    }
    if (m_bRepeatTableHeads) {
        WriteOpcode(opRepeatEnd);
        WriteOpcode(opRepeatStop);
    }
    WriteOpcode(opKeepTogetherEnd);
}

// Each column's note key and description.
void CQmtPrintFile::WriteTableNotes(const CQvTableInfo& table)
{
    if (!m_bTableNotes || (table.m_nFlags & CQvTableInfo::noNotes))
        return;
    bool bAny = false;
    for (const auto& pColumn : table.m_columns) {
        // Font and blank lines come with the first column, so a table without columns writes
        // nothing.
        if (!bAny) {
            SetTextFont(fontExplanations);
            NewLines(GetBlankLines(blanksBeforeParagraph));
            bAny = true;
        }
        if (const UINT nKey = table.NoteKey(*pColumn))
            TabbedTextFromResource(nKey, table.m_nStartTab, 0);
        if (pColumn->m_nDescription)
            WriteTabbedText(CString(": ") + AfxLoadString(pColumn->m_nDescription), table.m_nNotesTab, 0);
        NewLines(1);
    }
}

// Every tab stop of the print once (columns share some of them).
void CQmtPrintFile::RemoveTableTabs(const std::vector<CQvTableInfo*>& tables)
{
    // A set, because tabs are shared: without row numbers the first column starts at the table's
    // own tab, and a left-aligned column has one tab for header and values. RemoveTab would
    // otherwise get the same tab twice. 0 stands for no tab, as in PrintGroups.
    std::set<int> used;
    for (const CQvTableInfo* pTable : tables) {
        used.insert({pTable->m_nStartTab, pTable->m_nNotesTab, pTable->m_nEndTab});
        for (const auto& pColumn : pTable->m_columns)
            used.insert({pColumn->m_nStartTab, pColumn->m_nHeaderTab, pColumn->m_nValueTab});
    }
    used.erase(0);
    for (int nTab : used)
        RemoveTab(nTab);
}
