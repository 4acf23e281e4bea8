#pragma once
// Statics documents whose run record makes continuous-beam cross-section
// geometries (list 112) and column geometries (list 1235).

#include "tests/statics/StaticsTestSupport.h"

#include <string>

class BeamGeometryFixture : public StaticsDocumentFixture {
protected:
    DocumentPtr<CStaticsDocument> NewDocument() override;
    DocumentPtr<CStaticsDocument> Open(const std::string& path) override;
    // A new record at the end of a list of the run record.
    CQvRecord* Add(CStaticsDocument& doc, int nListId);
    // The bytes of a saved document.
    std::string Saved(CStaticsDocument& doc, const char* pszName);
};
