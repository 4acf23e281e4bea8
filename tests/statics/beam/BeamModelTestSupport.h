#pragma once
// Continuous-beam documents for the tests: the beam's own run record as
// the root, opened and saved through a document template, with the
// framework's and the statics' strings and a responder for the message
// boxes; helpers that build a beam through the record API.

#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "tests/framework/DocumentTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CLastKBRec;
class CTGeomKBRec;

class CBeamDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CBeamDocument)
public:
    CBeamDocument();
    CStatBjelkQvRec* Run() const { return CStatBjelkQvRec::ToStatBjelkRec(GetRootRecord()); }
    CQvRecordList* List(int nListId) const { return Run()->List(nListId); }

    // A new beam: program kind 0, one material of steel, one node.
    void StartBeam();
    CTGeomKBRec* AddGeometry(float area);
    // A span appended at the end of the beam, of the length.
    CStavQvElem* AppendSpan(float length);
    // A span of the length inserted before the span at the index.
    CStavQvElem* InsertSpan(int nIndex, float length);
    CLastKBRec* AddLoadCase(const char* pszName);
    CKombQvRec* AddCombination(int nType);

    CStavQvElem* Span(int nIndex) const;
    CKnuteOpplKBElem* Node(int nIndex) const;
    int SpanCount() const;
    int NodeCount() const;
    std::vector<float> NodePositions() const;
};

const CResourceModule& QvFrameworkResources();

class BeamModelFixture : public ::testing::Test {
protected:
    DocumentPtr<CBeamDocument> NewDocument()
    {
        return DocumentPtr<CBeamDocument>(static_cast<CBeamDocument*>(docTemplate.OpenDocumentFile(nullptr)));
    }
    DocumentPtr<CBeamDocument> Open(const std::string& path)
    {
        return DocumentPtr<CBeamDocument>(static_cast<CBeamDocument*>(docTemplate.OpenDocumentFile(path.c_str())));
    }
    // A new document with a beam of spans of the lengths.
    DocumentPtr<CBeamDocument> NewBeam(std::initializer_list<float> lengths);
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> TakeMessages();

    CResourceModuleScope frameworkStrings{QvFrameworkResources()};
    CResourceModuleScope staticsStrings{QvStaticsResources()};
    TempConfigRoot configRoot;
    CPlainAppInfo app;
    CScriptedResponder responder;
    CQvMultiDocTemplate docTemplate{100, RUNTIME_CLASS(CBeamDocument), nullptr, nullptr};
    ScratchDir dir;
};

// Every span runs from node i to node i + 1, node i refers to span i on its
// right, the last node to none, and the nodes lie at the running sums of
// the span lengths.
void ExpectChain(const CBeamDocument& doc);

// The text of a string-table entry.
std::string Text(UINT nStringId);
