#pragma once
// Message maps: a class lists the messages and commands it handles in a
// static table, and the tables chain to the base class's table. A handler
// is a member function of the class (or of a base); its signature is
// checked by the compiler for each kind of entry:
//
//     class CMyView : public CView {
//         LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
//         void OnFileNew();
//         BOOL OnUndo(UINT nID);            // FALSE: the command routes on
//         void OnUpdateFileNew(CCmdUI* pCmdUI);
//         DECLARE_MESSAGE_MAP()
//     };
//
//     BEGIN_MESSAGE_MAP(CMyView, CView)
//         ON_MESSAGE(QVM_REFRESH, OnRefresh)
//         ON_COMMAND(ID_FILE_NEW, OnFileNew)
//         ON_COMMAND_EX(ID_EDIT_UNDO, OnUndo)
//         ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateFileNew)
//     END_MESSAGE_MAP()
//
// The first entry that matches in the most derived table wins.

#include "platform/ui/WindowDefs.h"

class CCmdTarget;
class CCmdUI;

// Calls one entry's handler; FALSE when the handler declined the command.
using QvMsgHandler = BOOL (*)(CCmdTarget* pTarget, UINT nID, WPARAM wParam, LPARAM lParam, void* pExtra,
                              LRESULT* pResult);

struct QvMessageMapEntry {
    UINT nMessage; // WM_COMMAND for commands, notifications and update-UI
    int nCode;     // CN_COMMAND, CN_UPDATE_COMMAND_UI or a notification code
    UINT nID;      // first and last command or control id (WM_COMMAND only)
    UINT nLastID;
    QvMsgHandler pfn; // null ends the table
};

struct QvMessageMap {
    const QvMessageMap* (*pfnGetBaseMap)(); // null for the root
    const QvMessageMapEntry* lpEntries;
};

namespace QvMsg {

template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using type = C;
};

template <auto pmf>
auto* Object(CCmdTarget* p)
{
    return static_cast<typename MemberOf<decltype(pmf)>::type*>(p);
}

// LRESULT (WPARAM, LPARAM)
template <auto pmf>
BOOL Message(CCmdTarget* p, UINT, WPARAM w, LPARAM l, void*, LRESULT* r)
{
    *r = (Object<pmf>(p)->*pmf)(w, l);
    return TRUE;
}

// void ()
template <auto pmf>
BOOL Command(CCmdTarget* p, UINT, WPARAM, LPARAM, void*, LRESULT*)
{
    (Object<pmf>(p)->*pmf)();
    return TRUE;
}

// BOOL (UINT nID): FALSE lets the command route on
template <auto pmf>
BOOL CommandEx(CCmdTarget* p, UINT nID, WPARAM, LPARAM, void*, LRESULT*)
{
    return (Object<pmf>(p)->*pmf)(nID) ? TRUE : FALSE;
}

// void (UINT nID)
template <auto pmf>
BOOL CommandRange(CCmdTarget* p, UINT nID, WPARAM, LPARAM, void*, LRESULT*)
{
    (Object<pmf>(p)->*pmf)(nID);
    return TRUE;
}

// void (NMHDR*, LRESULT*): a control's notification with its data
template <auto pmf>
BOOL Notify(CCmdTarget* p, UINT, WPARAM, LPARAM l, void*, LRESULT* r)
{
    (Object<pmf>(p)->*pmf)(reinterpret_cast<NMHDR*>(l), r);
    return TRUE;
}

// BOOL ()
template <auto pmf>
BOOL CommandEx0(CCmdTarget* p, UINT, WPARAM, LPARAM, void*, LRESULT*)
{
    return (Object<pmf>(p)->*pmf)() ? TRUE : FALSE;
}

// void (CCmdUI*)
template <auto pmf>
BOOL UpdateUI(CCmdTarget* p, UINT, WPARAM, LPARAM, void* pExtra, LRESULT*)
{
    (Object<pmf>(p)->*pmf)(static_cast<CCmdUI*>(pExtra));
    return TRUE;
}

} // namespace QvMsg

#define DECLARE_MESSAGE_MAP()                                                 \
protected:                                                                    \
    static const QvMessageMap* GetThisMessageMap();                           \
    const QvMessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                \
    const QvMessageMap* theClass::GetMessageMap() const                       \
    {                                                                         \
        return GetThisMessageMap();                                           \
    }                                                                         \
    const QvMessageMap* theClass::GetThisMessageMap()                         \
    {                                                                         \
        using ThisClass [[maybe_unused]] = theClass;                          \
        using TheBaseClass = baseClass;                                       \
        static const QvMessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                     \
            {0, 0, 0, 0, nullptr}};                                           \
        static const QvMessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                          \
    }

// A window message with LRESULT (WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    {message, 0, 0, 0, &QvMsg::Message<&ThisClass::memberFxn>},
// A command with void ().
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), &QvMsg::Command<&ThisClass::memberFxn>},
// A command with BOOL (UINT nID); FALSE routes the command on.
#define ON_COMMAND_EX(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), &QvMsg::CommandEx<&ThisClass::memberFxn>},
// A range of commands with void (UINT nID).
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(idLast), &QvMsg::CommandRange<&ThisClass::memberFxn>},
// A range of commands with BOOL (UINT nID).
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(idLast), &QvMsg::CommandEx<&ThisClass::memberFxn>},
// The update handler of a command with void (CCmdUI*).
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(id), &QvMsg::UpdateUI<&ThisClass::memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(idLast), &QvMsg::UpdateUI<&ThisClass::memberFxn>},
// A notification of a child control with void (), in the parent.
#define ON_CONTROL(code, id, memberFxn) \
    {WM_COMMAND, int(code), UINT(id), UINT(id), &QvMsg::Command<&ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
// A notification handled by the control that sends it, with BOOL ();
// FALSE passes it on to the parent as well.
// A notification with data (WM_NOTIFY) of the child control id, in the
// parent, with void (NMHDR*, LRESULT*); the handler's answer goes back to
// the control.
#define ON_NOTIFY(code, id, memberFxn) \
    {WM_NOTIFY, int(code), UINT(id), UINT(id), &QvMsg::Notify<&ThisClass::memberFxn>},
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, int(code), 0, 0, &QvMsg::CommandEx0<&ThisClass::memberFxn>},
