#pragma once
// CAccompanied: a combination or extreme record of the continuous beam that
// keeps, with each of its nValues extreme fields, the simultaneous values
// of the alternative that gave it: list 1266 of ValueRecord records, made
// with the record, filled when it is attached and absent from the sibling
// planar program's files. Dunmar's records keep no such list.

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/ResultFields.h"
#include "statics/model/BeamProgram.h"

template <class Base, int nValues, class ValueRecord>
class CAccompanied : public Base {
public:
    static constexpr int kValueCount = nValues;

    // The accompanying record of extreme field k (from 1).
    CQvRecord* GetValueRecord(int k) const { return m_values.Get(k); }
    // The accompanying records in the order of their fields: record k at
    // index k - 1.
    CQvRecordList* GetValueList() const { return m_values.GetList(); }

    void OnInitNew() override
    {
        Base::OnInitNew();
        if (!ProgramOfRun(*this).HasVerticalLayouts())
            m_values.Create(this);
    }
    void OnAttach(BOOL bLoadingOrReplaying) override
    {
        Base::OnAttach(bLoadingOrReplaying);
        if (!bLoadingOrReplaying)
            m_values.Fill(nValues);
    }
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override
    {
        return m_values.Owns(pList) ? new ValueRecord : Base::CreateChildRecord(pList, nKindValue, nFieldId);
    }
    CQvRecordList* GetChildListById(int nListId) override
    {
        CQvRecordList* pList = m_values.Find(nListId);
        return pList ? pList : Base::GetChildListById(nListId);
    }
    int GetChildListId(CQvRecordList* pList) override
    {
        return m_values.Owns(pList) ? CAccompanyingValues::kListId : Base::GetChildListId(pList);
    }
    BOOL IsChildListInFile(CQvDataSource* pList) override
    {
        return !m_values.IsLeftOut(this, pList) && Base::IsChildListInFile(pList);
    }

protected:
    CAccompanyingValues m_values;
};
