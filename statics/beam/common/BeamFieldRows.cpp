#include "statics/beam/common/BeamFieldRows.h"

CBeamFieldRows::CBeamFieldRows(CQvDataSource* pSource, const std::vector<int>& fields, const FieldLists& lists)
{
    SetMainSource(pSource);
    // The rows are walked newest column first: the columns are set from
    // the last field to the first.
    for (int nColumn = int(fields.size()) - 1; nColumn >= 0; --nColumn) {
        const int nFieldId = fields[std::size_t(nColumn)];
        CQvDataSource* pList = nullptr;
        for (const auto& [nListField, pFieldList] : lists)
            if (nListField == nFieldId)
                pList = pFieldList;
        SetColumn(nColumn, nFieldId, -1, pList);
    }
}
