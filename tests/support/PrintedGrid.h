#pragma once
// A result grid's table as the report prints it: read from the text that
// pdftotext laid out and held against the grid as the user sees it.

#include "framework/grid/SpreadControl.h"
#include "platform/core/String.h"
#include "tests/support/FormSteps.h"
#include "tests/support/PdfPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The grid's first nColumns cells of the row, one blank apart: as a
// collapsed line of the printed table reads.
inline std::string ShownLine(CSpreadControl* pGrid, long nRow, std::size_t nColumns)
{
    const std::vector<std::string> cells = formsteps::Row(pGrid, nRow);
    std::string line;
    for (std::size_t n = 0; n < nColumns && n < cells.size(); ++n)
        line += (n ? " " : "") + cells[n];
    return line;
}

// The table printed after the place in the text stands under the grid's
// headers: its header line reads as the grid's first nColumns headers, and
// its row of the first column's text as the grid's row of that text, so
// that every printed value stands under the header the grid shows it
// under; the legend after the table (the first table of its kind in a
// report has one) gives each header the grid's prompt of its column.
inline void ExpectPrintedAsShown(const std::string& text, std::size_t at, CSpreadControl* pGrid,
                                 const std::string& first, std::size_t nColumns)
{
    ASSERT_NE(pGrid, nullptr);
    ASSERT_NE(at, std::string::npos);
    ASSERT_LE(long(nColumns), pGrid->GetColCount());
    long nShown = 1;
    std::string firsts;
    for (; nShown <= pGrid->GetRowCount() && formsteps::Row(pGrid, nShown).front() != first; ++nShown)
        firsts += formsteps::Row(pGrid, nShown).front() + "; ";
    ASSERT_LE(nShown, pGrid->GetRowCount()) << "no row " << first << " in the grid: " << firsts;
    const std::string table = text.substr(at, 4000);
    const std::vector<std::string> headers = formsteps::Row(pGrid, 0);
    EXPECT_EQ(NextLineStartingWith(text, at, headers.front()), ShownLine(pGrid, 0, nColumns)) << table;
    EXPECT_EQ(NextLineStartingWith(text, at, first), ShownLine(pGrid, nShown, nColumns)) << table;
    for (std::size_t n = 0; n < nColumns; ++n) {
        const std::string prompt(AfxLoadString(UINT(pGrid->GetColumnPromptId(int(n + 1)))));
        EXPECT_EQ(NextLineStartingWith(text, at, headers[n] + " :"), headers[n] + " : " + prompt) << table;
    }
}
