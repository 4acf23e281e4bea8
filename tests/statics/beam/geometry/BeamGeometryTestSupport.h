#pragma once
// Statics documents whose run record makes continuous-beam cross-section
// geometries (list 112) and column geometries (list 1235).

#include "resources/statics_resourcesIds.h"
#include "tests/statics/StaticsTestSupport.h"

#include <string>

class BeamGeometryFixture : public StaticsDocumentFixture {
protected:
    // The continuous-beam records take their default texts from the statics
    // strings when their class first registers its fields; the program has
    // them from its start, so every test has them too, whatever ran before.
    CResourceModuleScope staticsStrings{QvStaticsResources()};

    DocumentPtr<CStaticsDocument> NewDocument() override;
    DocumentPtr<CStaticsDocument> Open(const std::string& path) override;
    // A new record at the end of a list of the run record.
    CQvRecord* Add(CStaticsDocument& doc, int nListId);
    // The bytes of a saved document.
    std::string Saved(CStaticsDocument& doc, const char* pszName);
};
