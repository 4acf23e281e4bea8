/*
 * Gives new and opened statics documents the continuous-beam geometry classes, by setting two
 * record makers in the run record once the base fixture has returned the document. Add then
 * appends a record to a list of the run, and Saved writes a document to the scratch directory and
 * reads its bytes back.
 */
#include "tests/statics/beam/geometry/BeamGeometryTestSupport.h"

#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/geometry/TGeomKBRec.h"

namespace {

void UseBeamGeometries(CStaticsDocument* pDocument)
{
    // A refused file gives a null document, which Open hands on to its caller as it is.
    if (!pDocument)
        return;
    pDocument->Run()->records[QVL_GEOMETRIES] = [] { return new CTGeomKBRec; };
    pDocument->Run()->records[QVL_COLUMNS] = [] { return new CSoylOpplQvElem; };
}

} // namespace

DocumentPtr<CStaticsDocument> BeamGeometryFixture::NewDocument()
{
    DocumentPtr<CStaticsDocument> pDocument = StaticsDocumentFixture::NewDocument();
    UseBeamGeometries(pDocument.get());
    return pDocument;
}

DocumentPtr<CStaticsDocument> BeamGeometryFixture::Open(const std::string& path)
{
    DocumentPtr<CStaticsDocument> pDocument = StaticsDocumentFixture::Open(path);
    UseBeamGeometries(pDocument.get());
    return pDocument;
}

CQvRecord* BeamGeometryFixture::Add(CStaticsDocument& doc, int nListId)
{
    CQvRecordList* pList = doc.List(nListId);
    return pList->GetRecordAt(pList->AddTail());
}

std::string BeamGeometryFixture::Saved(CStaticsDocument& doc, const char* pszName)
{
    const std::string path = dir / pszName;
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    return ScratchDir::Read(path);
}
