#pragma once
// CQvPrintViewLink: what the main frame asks of its hidden print view. The
// print view belongs to the drawing layer above this one: its class,
// registered as "CQvPrintView", derives from a view and from this link, and
// the main frame creates it by that name on first use.

class CObject;

class CQvPrintViewLink {
public:
    virtual ~CQvPrintViewLink() = default;
    // The document (or other object) whose output is printed next.
    virtual void SetPrintRequest(CObject* pRequest) = 0;
    virtual void PrintDirect() = 0;
    virtual void PreviewDirect() = 0;
    // The request goes away: when it is the view's, its preview closes and
    // the view holds no request any more.
    virtual void ForgetPrintRequest(CObject* pRequest) = 0;
};
