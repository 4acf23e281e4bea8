#pragma once
// CStanalResultInfo: the common binding of the result tables of a
// cross-section run. Every table has one row per set of section forces and
// reads its values from the set's result record: either through the
// member's capacity records (list 781) into the member results (783), or
// through the sets (list 135) into the section results (782). Each table
// lists its columns once: the field read, the status prompt (also the
// printed long text), the header in y and z and, where it differs, in U
// and V, and for a keyed column the string of key 0. A column may be
// printed only.

#include "framework/binding/QvSpreadInfo.h"

#include <span>

class CQmtPrintFile;

class CStanalResultInfo : public CQvSpreadInfo {
public:
    struct SColumn {
        int nField;
        UINT nPrompt;
        UINT nHeader;
        UINT nHeaderUV = 0; // 0: as in y and z
        UINT nKeyBase = 0;  // keyed: the text of key 0; key k is the entry k places on
        int nKeys = 0;
        bool bOnScreen = true;
    };
    // The columns in info-column order.
    virtual std::span<const SColumn> Columns() const = 0;
    static UINT HeaderOf(const SColumn& column, BOOL bPrincipalAxes)
    {
        return bPrincipalAxes && column.nHeaderUV ? column.nHeaderUV : column.nHeader;
    }

    // The run's capacity records (or sets) as rows, their result records
    // as the columns' source; none outside a run.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // Whether the member uses the principal axes of its section.
    BOOL UsesPrincipalAxes() const;
    // The table with every column under its title; a table without rows is
    // not printed.
    void PrintTable(CQmtPrintFile& rFile, UINT nTitle, int nLevel);

protected:
    // The rows are the sets of section forces (section results), else the
    // capacity records (member results).
    virtual bool RowsAreSets() const { return false; }
};

// The result tables answer the principal-axes choice of the run's member.
BOOL ResultsUsePrincipalAxes(const CQvSpreadInfo& rInfo);
