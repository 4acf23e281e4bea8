#pragma once
// A statics document whose run record makes continuous-beam cross-section
// geometries (list 112) and column geometries (list 1235), opened and saved
// through a document template, with a responder that takes the message
// boxes.

#include "tests/statics/StaticsTestSupport.h"

#include "tests/framework/DocumentTestSupport.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <string>

const CResourceModule& QvFrameworkResources();

class BeamGeometryFixture : public ::testing::Test {
protected:
    DocumentPtr<CStaticsDocument> NewDocument();
    DocumentPtr<CStaticsDocument> Open(const std::string& path);
    // A new record at the end of a list of the run record.
    CQvRecord* Add(CStaticsDocument& doc, int nListId);
    // The bytes of a saved document.
    std::string Saved(CStaticsDocument& doc, const char* pszName);

    CResourceModuleScope strings{QvFrameworkResources()};
    TempConfigRoot configRoot;
    CPlainAppInfo app;
    CScriptedResponder responder;
    CQvMultiDocTemplate docTemplate{100, RUNTIME_CLASS(CStaticsDocument), nullptr, nullptr};
    ScratchDir dir;
};
