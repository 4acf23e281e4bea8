/*
 * Builds continuous-beam documents through the record API and reads them back for the tests. The
 * constructor gives the document its run record as root, and the list helpers reach their lists
 * through that record. NewBeam shows the order of calls: StartBeam for the material, one geometry,
 * then the spans. The helpers add spans but no nodes, so ExpectChain checks that the node list has
 * followed the spans.
 */
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StavQvElem.h"
#include "tests/support/TestBeamProgram.h"
#include "tests/framework/TypedValueFlags.h"

IMPLEMENT_DYNCREATE(CBeamDocument, CQmtDocument)

CBeamDocument::CBeamDocument()
{
    auto* pRun = new CStatBjelkQvRec;
    pRun->SetProgram(TestBeamProgram());
    SetRootRecord(pRun);
    // Run() reads the root record back, so this call has to come after SetRootRecord.
    Run()->OnInitNew();
}

void CBeamDocument::StartBeam()
{
    Run()->SetProgramKind(EProgramKind::statics);
    CGenMatQvRec* pMaterial = Run()->GetMaterial();
    pMaterial->SetFieldFloat(210000.0f, CGenMatQvRec::fldModulus);
    // The clipboard test's expected self-weight load of 0.785 rests on this 7850 and an area of
    // 10000.
    pMaterial->SetFieldFloat(7850.0f, CGenMatQvRec::fldWeight);
}

CTGeomKBRec* CBeamDocument::AddGeometry(float area)
{
    CQvRecordList* pList = List(QVL_GEOMETRIES);
    // AddTail returns the index of the new record, which GetRecordAt turns into the record.
    auto* pGeometry = dynamic_cast<CTGeomKBRec*>(pList->GetRecordAt(pList->AddTail()));
    pGeometry->SetFieldFloat(area, CTGeomQvRec::fldArea);
    return pGeometry;
}

CStavQvElem* CBeamDocument::AppendSpan(float length)
{
    CQvRecordList* pList = List(QVL_MEMBERS);
    auto* pSpan = dynamic_cast<CStavQvElem*>(pList->GetRecordAt(pList->AddTail()));
    // The length goes in with the kTyped flags, as a typed value, where the other helpers use
    // SetFieldFloat.
    pSpan->PutFieldFloat(length, kTyped, nullptr, CStavQvElem::fldLength);
    return pSpan;
}

CStavQvElem* CBeamDocument::InsertSpan(int nIndex, float length)
{
    CQvRecordList* pList = List(QVL_MEMBERS);
    auto* pSpan = dynamic_cast<CStavQvElem*>(pList->GetRecordAt(pList->InsertBeforeIndex(nIndex)));
    pSpan->PutFieldFloat(length, kTyped, nullptr, CStavQvElem::fldLength);
    return pSpan;
}

CLastKBRec* CBeamDocument::AddLoadCase(const char* pszName)
{
    CQvRecordList* pList = List(QVL_LOADCASES);
    auto* pCase = dynamic_cast<CLastKBRec*>(pList->GetRecordAt(pList->AddTail()));
    pCase->SetFieldString(pszName, CLastQvRec::fldName);
    return pCase;
}

CKombQvRec* CBeamDocument::AddCombination(int nType)
{
    CQvRecordList* pList = List(QVL_COMBINATIONS);
    auto* pCombination = dynamic_cast<CKombQvRec*>(pList->GetRecordAt(pList->AddTail()));
    pCombination->SetFieldInt(nType, CKombQvRec::fldType);
    return pCombination;
}

CStavQvElem* CBeamDocument::Span(int nIndex) const
{
    return dynamic_cast<CStavQvElem*>(List(QVL_MEMBERS)->GetAt(nIndex));
}

CKnuteOpplKBElem* CBeamDocument::Node(int nIndex) const
{
    return dynamic_cast<CKnuteOpplKBElem*>(List(QVL_NODES)->GetAt(nIndex));
}

int CBeamDocument::SpanCount() const
{
    return List(QVL_MEMBERS)->GetCount();
}

int CBeamDocument::NodeCount() const
{
    return List(QVL_NODES)->GetCount();
}

// Positions follow the order of the node list: spans of 5000, 3000 and 4000 give 0, 5000, 8000,
// 12000.
std::vector<float> CBeamDocument::NodePositions() const
{
    std::vector<float> positions;
    for (int i = 0; i < NodeCount(); ++i)
        positions.push_back(Node(i)->GetFieldFloat(CKnuteQvElem::fldX));
    return positions;
}

DocumentPtr<CBeamDocument> BeamModelFixture::NewBeam(std::initializer_list<float> lengths)
{
    DocumentPtr<CBeamDocument> pDocument = NewDocument();
    pDocument->StartBeam();
    // This geometry stays first in the list, so one that a test adds afterwards is the second.
    pDocument->AddGeometry(10000.0f);
    for (const float length : lengths)
        pDocument->AppendSpan(length);
    return pDocument;
}

std::vector<std::string> BeamModelFixture::TakeMessages()
{
    std::vector<std::string> texts;
    for (const CString& text : responder.GetTexts())
        texts.emplace_back(static_cast<const char*>(text));
    // Clearing after the copy makes the next call return new messages only; tests also call this
    // just to drop the messages of their setup.
    responder.ClearRecords();
    return texts;
}

void ExpectChain(const CBeamDocument& doc)
{
    // A failed ASSERT leaves this function but not the calling test. It guards the loop, which
    // reads node i + 1 for the last span too.
    ASSERT_EQ(doc.NodeCount(), doc.SpanCount() + 1);
    // The sum starts at the first node's own position, so the chain need not begin at 0.
    float sum = doc.Node(0)->GetFieldFloat(CKnuteQvElem::fldX);
    for (int i = 0; i < doc.SpanCount(); ++i) {
        CStavQvElem* pSpan = doc.Span(i);
        EXPECT_EQ(pSpan->GetStartNode(), doc.Node(i)) << "span " << i;
        EXPECT_EQ(pSpan->GetEndNode(), doc.Node(i + 1)) << "span " << i;
        EXPECT_EQ(doc.Node(i)->GetRightMember(), pSpan) << "node " << i;
        sum += pSpan->GetLength();
        EXPECT_FLOAT_EQ(doc.Node(i + 1)->GetFieldFloat(CKnuteQvElem::fldX), sum) << "node " << i + 1;
    }
    EXPECT_EQ(doc.Node(doc.NodeCount() - 1)->GetRightMember(), nullptr);
}

std::string Text(UINT nStringId)
{
    return static_cast<const char*>(AfxLoadString(nStringId));
}
