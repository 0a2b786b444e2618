// Message maps: tables from messages, commands and notifications to member functions.
//
//     class CMyView : public CView {
//         ...
//         void OnNextDiff();
//         void OnUpdateNextDiff(CCmdUI* pCmdUI);
//         DECLARE_MESSAGE_MAP()
//     };
//     BEGIN_MESSAGE_MAP(CMyView, CView)
//         ON_COMMAND(ID_NEXT_DIFF, OnNextDiff)
//         ON_UPDATE_COMMAND_UI(ID_NEXT_DIFF, OnUpdateNextDiff)
//     END_MESSAGE_MAP()
//
// Each entry names the member without its class, as in ON_COMMAND(ID, OnThing); the macros
// check the member's signature at compile time. A map is searched from the most derived class
// to the base; the first matching entry handles the message.
#pragma once

#include <type_traits>

#include "platform/win/wintypes.h"

class CCmdTarget;
class CCmdUI;

// Codes passed to CCmdTarget::OnCmdMsg.
constexpr int CN_COMMAND = 0;            // a command (menu, accelerator, button click)
constexpr int CN_UPDATE_COMMAND_UI = -1;  // an update request; pExtra is the CCmdUI

// Offset of messages reflected from a parent back to the control that sent them.
constexpr UINT WM_REFLECT_BASE = 0xBC00;

// What a handler is called with: the message, or the command and its extra data.
struct AFX_CALL {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT nID = 0;
    int nCode = 0;
    void* pExtra = nullptr;
    LRESULT result = 0;
};

// A thunk unpacks the call and calls the member; FALSE means "not handled, go on".
typedef BOOL (*AFX_PMSGTHUNK)(CCmdTarget* target, AFX_CALL& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message; WM_COMMAND and WM_NOTIFY entries carry a code and ids
    UINT nCode;     // control or notification code, or CN_UPDATE_COMMAND_UI
    UINT nID;       // first control / command id
    UINT nLastID;   // last id of a range (== nID for one id)
    AFX_PMSGTHUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Handler-found information for OnCmdMsg: when passed, OnCmdMsg only looks for a handler.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

namespace afx_map {

template <class T>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
};

template <auto F>
auto* Obj(CCmdTarget* t)
{
    using C = typename MemberOf<decltype(F)>::Class;
    return static_cast<C*>(t);
}

template <auto F>
BOOL VoidCmd(CCmdTarget* t, AFX_CALL&)
{
    static_assert(std::is_same_v<decltype(F), void (MemberOf<decltype(F)>::Class::*)()>,
                  "the handler must be void f()");
    (Obj<F>(t)->*F)();
    return TRUE;
}
template <auto F>
BOOL CmdEx(CCmdTarget* t, AFX_CALL& c)
{
    return (Obj<F>(t)->*F)(c.nID) ? TRUE : FALSE;
}
template <auto F>
BOOL CmdRange(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(c.nID);
    return TRUE;
}
template <auto F>
BOOL UpdateUI(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<CCmdUI*>(c.pExtra));
    return TRUE;
}
template <auto F>
BOOL UpdateUIRange(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<CCmdUI*>(c.pExtra));
    return TRUE;
}
template <class NMHDR_T, auto F>
BOOL Notify(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<NMHDR_T*>(c.pExtra), reinterpret_cast<LRESULT*>(&c.result));
    return TRUE;
}
template <class NMHDR_T, auto F>
BOOL NotifyRange(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(c.nID, static_cast<NMHDR_T*>(c.pExtra), reinterpret_cast<LRESULT*>(&c.result));
    return TRUE;
}
template <class NMHDR_T, auto F>
BOOL NotifyEx(CCmdTarget* t, AFX_CALL& c)
{
    return (Obj<F>(t)->*F)(c.nID, static_cast<NMHDR_T*>(c.pExtra), reinterpret_cast<LRESULT*>(&c.result)) ? TRUE
                                                                                                            : FALSE;
}
template <class NMHDR_T, auto F>
BOOL NotifyReflectEx(CCmdTarget* t, AFX_CALL& c)
{
    return (Obj<F>(t)->*F)(static_cast<NMHDR_T*>(c.pExtra), reinterpret_cast<LRESULT*>(&c.result)) ? TRUE : FALSE;
}
template <auto F>
BOOL Message(CCmdTarget* t, AFX_CALL& c)
{
    c.result = (Obj<F>(t)->*F)(c.wParam, c.lParam);
    return TRUE;
}

}  // namespace afx_map

#define DECLARE_MESSAGE_MAP()                       \
protected:                                          \
    static const AFX_MSGMAP* GetThisMessageMap();   \
    const AFX_MSGMAP* GetMessageMap() const override; \
                                                    \
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                    \
    {                                                                                  \
        typedef theClass ThisClass [[maybe_unused]];                                   \
        typedef baseClass TheBaseClass;                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                               \
    {0, 0, 0, 0, nullptr}                                                               \
    }                                                                                   \
    ;                                                                                   \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                 \
    }

// Commands.
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(id), \
     &afx_map::VoidCmd<&ThisClass::memberFxn>},
#define ON_COMMAND_EX(id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(id), \
     &afx_map::CmdEx<&ThisClass::memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(idLast), \
     &afx_map::CmdRange<&ThisClass::memberFxn>},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(id), \
     &afx_map::UpdateUI<&ThisClass::memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(idLast), \
     &afx_map::UpdateUIRange<&ThisClass::memberFxn>},

// Control notifications carried by WM_COMMAND (code in the high word of wParam).
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(static_cast<WORD>(wNotifyCode)), static_cast<UINT>(id), \
     static_cast<UINT>(id), &afx_map::VoidCmd<&ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    {WM_COMMAND + WM_REFLECT_BASE, static_cast<UINT>(static_cast<WORD>(wNotifyCode)), 0, 0, \
     &afx_map::VoidCmd<&ThisClass::memberFxn>},

// Notifications carried by WM_NOTIFY; the handler is void f(NMHDR*, LRESULT*).
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    {WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(wNotifyCode)), static_cast<UINT>(id), static_cast<UINT>(id), \
     &afx_map::Notify<NMHDR, &ThisClass::memberFxn>},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    {WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(wNotifyCode)), static_cast<UINT>(id), \
     static_cast<UINT>(idLast), &afx_map::NotifyRange<NMHDR, &ThisClass::memberFxn>},
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
    {WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(wNotifyCode)), static_cast<UINT>(id), static_cast<UINT>(id), \
     &afx_map::NotifyEx<NMHDR, &ThisClass::memberFxn>},
// A notification the control sends to its parent, handled by the control itself.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    {WM_NOTIFY + WM_REFLECT_BASE, static_cast<UINT>(static_cast<WORD>(wNotifyCode)), 0, 0, \
     &afx_map::Notify<NMHDR, &ThisClass::memberFxn>},
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
    {WM_NOTIFY + WM_REFLECT_BASE, static_cast<UINT>(static_cast<WORD>(wNotifyCode)), 0, 0, \
     &afx_map::NotifyReflectEx<NMHDR, &ThisClass::memberFxn>},

// Any message, handled by LRESULT f(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    {static_cast<UINT>(message), 0, 0, 0, &afx_map::Message<&ThisClass::memberFxn>},

// Looks an entry up in one map level (not its bases).
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* entry, UINT nMsg, UINT nCode, UINT nID);
