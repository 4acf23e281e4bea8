#pragma once
// ProgramOfView: the program of the run of the document that a view of the
// beam shows (CBeamRunLink::Program). A view asks it once it has its
// document; asking before fails the assertion in a debug build. The
// figures and draw objects of a view ask the document they show.

class CBeamProgram;
class CQmtDocument;
class CView;

const CBeamProgram& ProgramOfView(const CView* pView);
// The same of a document's run.
const CBeamProgram& ProgramOfDocument(const CQmtDocument* pDocument);
