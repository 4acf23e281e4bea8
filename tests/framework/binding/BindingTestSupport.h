#pragma once
// A window that records the private messages it gets (what a grid or a
// form control sees of its destinations), and a list of test items shown
// by a three-column binding: int, name and float.

#include "tests/framework/RecordTestSupport.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadDestination.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvUpdateData.h"
#include "framework/binding/QvWndDestination.h"
#include "framework/records/QvRecordRange.h"
#include "framework/records/QvRecordRow.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <vector>

class CRecordingWnd : public CWnd {
public:
    // What one message carried, read while it was handled.
    struct SMessage {
        UINT message = 0;
        CQvRecord* pRecord = nullptr; // QVM_CELLCHANGED
        int nFieldId = -1;
        int nRow = -1;
        CQvDataDestination* pDestination = nullptr;
        int nFirst = -1; // QVM_ROWINSERTED (the index), QVM_ROWSREMOVED
        int nCount = 0;
        LPARAM lParam = 0;
    };

    ~CRecordingWnd() override { CQvWndDestination::RemoveWindow(this); }

    std::vector<UINT> Numbers() const
    {
        std::vector<UINT> numbers;
        for (const SMessage& m : messages)
            numbers.push_back(m.message);
        return numbers;
    }

    std::vector<SMessage> messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message < QVM_ATTACHSOURCE || message > QVM_SELECTRECORD)
            return CWnd::WindowProc(message, wParam, lParam);
        SMessage m;
        m.message = message;
        m.lParam = lParam;
        if (message == QVM_CELLCHANGED) {
            auto* pData = reinterpret_cast<CQvUpdateData*>(lParam);
            m.pRecord = pData->m_pCell->GetRecord();
            m.nFieldId = pData->m_pCell->GetFieldId();
            m.nRow = pData->m_pCell->GetRecordIndex();
            m.pDestination = pData->m_pDestination;
        } else if (message == QVM_ROWINSERTED) {
            m.nFirst = reinterpret_cast<CQvRecordRow*>(lParam)->m_nIndex;
        } else if (message == QVM_ROWSREMOVED) {
            const auto* pRange = reinterpret_cast<CQvRecordRange*>(lParam);
            m.nFirst = pRange->m_nFirst;
            m.nCount = pRange->m_nCount;
        }
        messages.push_back(m);
        return 1;
    }
};

// Three items in the document's list; columns 0 int, 1 name, 2 float.
class BoundListTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            Item(Add())->m_int = i + 5;
        Bind(info, grid);
    }

    POSITION Add() { return doc.Items().AddTail(); }
    CTestItem* Item(POSITION position) { return static_cast<CTestItem*>(doc.Items().GetRecordAt(position)); }
    CTestItem* Row(int nRow) { return static_cast<CTestItem*>(doc.Items().GetAt(nRow)); }

    // The binding as a grid binds it: one destination per column and one
    // for the list as a whole.
    void Bind(CQvSpreadInfo& binding, CWnd& window)
    {
        binding.SetRootSource(doc.Root());
        binding.SetMainSource(&doc.Items());
        const int fields[] = {F_INT, F_NAME, F_FLOAT};
        for (int nColumn = 0; nColumn < 3; ++nColumn) {
            binding.SetColumn(nColumn, fields[nColumn]);
            binding.SetColumnDestination(nColumn, new CQvSpreadDestination(&window, nColumn));
        }
        binding.SetDestination(new CQvWndDestination(&window));
    }

    CTestDocument doc;
    CRecordingWnd grid;
    CQvSpreadInfo info;
};
