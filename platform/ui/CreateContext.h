#pragma once
// CCreateContext: what a frame needs to make its views: the view class and
// the document they show.

struct CRuntimeClass;
class CDocTemplate; // the framework's document templates
class CDocument;
class CFrameWnd;
class CView;

class CCreateContext {
public:
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
