#pragma once
// A profile-table document for the benchmarks: 18 I profiles of growing
// size (80 to 600 mm high, the IPE proportions), their values computed from
// the dimensions, open as the only table while the scope lives.

#include "framework/document/QmtDocument.h"

class CProLibProfilTabell;

class CBenchProfileTable : public CQmtDocument {
public:
    static constexpr int kProfileCount = 18;

    CBenchProfileTable();
    ~CBenchProfileTable() override;
    CBenchProfileTable(const CBenchProfileTable&) = delete;
    CBenchProfileTable& operator=(const CBenchProfileTable&) = delete;

    CProLibProfilTabell* table = nullptr;
};
