#include "statics/app/ViewProgram.h"

#include "framework/document/QmtDocument.h"
#include "framework/forms/QvFormView.h"
#include "framework/records/QvRecord.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamFieldRegistration.h"

#include <cassert>

const CBeamProgram& ProgramOfView(const CView* pView)
{
    const CQvRecord* pRoot = GetViewRootRecord(pView);
    assert(pRoot && "a view of the beam asks its program before it has its document");
    // A release build that meets a view without its document keeps to the
    // one program of the process.
    return pRoot ? ProgramOfRun(*pRoot) : FieldRegistrationProgram();
}

const CBeamProgram& ProgramOfDocument(const CQmtDocument* pDocument)
{
    const CQvRecord* pRoot = pDocument ? pDocument->GetRootRecord() : nullptr;
    assert(pRoot && "a figure of the beam asks its program before it has its document");
    // A release build that meets a view without its document keeps to the
    // one program of the process.
    return pRoot ? ProgramOfRun(*pRoot) : FieldRegistrationProgram();
}
