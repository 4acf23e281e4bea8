#pragma once
// CRunListInfo: the grid binding of one list of the continuous-beam run,
// one row per record: the run's list of that id is the main source, and
// column n shows the n-th field given.

#include "framework/binding/QvSpreadInfo.h"

#include <initializer_list>
#include <vector>

class CRunListInfo : public CQvSpreadInfo {
public:
    CRunListInfo(int nListId, std::initializer_list<int> fields) : m_nListId(nListId), m_fields(fields) {}

    // The run's list; none without a run.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;

private:
    int m_nListId;
    std::vector<int> m_fields;
};
