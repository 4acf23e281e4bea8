#pragma once
// The descriptions of printed groups and tables that CQmtPrintFile keeps
// between AddGroup/AddTable and PrintGroups/PrintTables: the texts (string
// ids, 0 for none), the binding whose rows are printed, the columns, and
// the tab stops that the print lays out.

#include "platform/core/Object.h"

#include <memory>
#include <vector>

class CQvSpreadInfo;

class CQvGroupColInfo : public CObject {
public:
    int m_nColumn = 0;
    UINT m_nLabel = 0;
    UINT m_nSymbol = 0;
    UINT m_nUnit = 0;
    UINT m_nTextBase = 0; // a byte or int value v prints string base + v
    void* m_pExtra = nullptr; // the caller's, not used by the layout
};

class CQvGroupInfo : public CObject {
public:
    // Flags.
    enum : int { numberedHeading = 0x1 };

    int m_nId = 0;
    UINT m_nHeading = 0;
    int m_nHeadingLevel = 0;
    UINT m_nLabelTemplate = 0;
    UINT m_nSymbolTemplate = 0;
    UINT m_nValueTemplate = 0;
    UINT m_nUnitTemplate = 0;
    int m_nFlags = 0;
    int m_nLabelTab = 0;
    int m_nSymbolTab = 0;
    int m_nValueStartTab = 0;
    int m_nValueTab = 0;
    int m_nUnitTab = 0;
    CQvSpreadInfo* m_pBinding = nullptr; // not owned; row 0 is printed
    std::vector<std::unique_ptr<CQvGroupColInfo>> m_columns;
};

class CQvTableColInfo : public CObject {
public:
    int m_nColumn = 0;
    UINT m_nDescription = 0; // the long text of the notes
    UINT m_header[3] = {};
    int m_nReserved = 0;
    UINT m_nTextBase = 0;
    int m_nAlignmentFlags = 0; // 1 left, 2 right, 4 centred; 0 the type's default
    int m_nStartTab = 0;
    int m_nHeaderTab = 0;
    int m_nValueTab = 0;
    int m_nAlignment = 0; // 0 left, 1 right, 2 centred
};

class CQvTableInfo : public CObject {
public:
    // Flags.
    enum : int { numberedHeading = 0x1, rowNumbers = 0x2, noNotes = 0x4 };

    int m_nId = 0;
    UINT m_nHeading = 0;
    int m_nHeadingLevel = 0;
    UINT m_nRowLabel = 0;
    int m_nRowLabelLine = 0;
    int m_nNoteKeyLine = 0;
    int m_nFlags = 0;
    int m_nStartTab = 0;
    int m_nEndTab = 0;
    int m_nNotesTab = 0;
    int m_nHeaderLineCount = 0;
    BOOL m_headerLineUsed[3] = {};
    CQvSpreadInfo* m_pBinding = nullptr; // not owned; rows 0 to count - 1 are printed
    std::vector<std::unique_ptr<CQvTableColInfo>> m_columns;

    // The key of a column in the notes: its header on the note key line.
    UINT NoteKey(const CQvTableColInfo& column) const;
    // The number of rows of the binding's main source.
    int RowCount() const;
};
