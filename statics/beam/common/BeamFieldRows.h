#pragma once
// CBeamFieldRows: a grid binding of a record or a record list whose
// columns are fields: column i shows the i-th field given, and the rows
// of its clipboard block follow that order. A field that points into a
// list names the list, so that it stands as an index there.

#include "framework/binding/QvSpreadInfo.h"

#include <utility>
#include <vector>

class CBeamFieldRows : public CQvSpreadInfo {
public:
    using FieldLists = std::vector<std::pair<int, CQvDataSource*>>;

    CBeamFieldRows(CQvDataSource* pSource, const std::vector<int>& fields, const FieldLists& lists = {});
};
