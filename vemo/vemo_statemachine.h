// Drivers of state machines: the machine, its states, transitions, actions and events.
#pragma once

#include "vemo/vemo_driver.h"

// The state machine of a class or use case: no documentation, stereotype or external documents;
// its 215 and 216 mean other things and are never used.
class IVemoStateMachine : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoStateMachine)
    VEMO_GETNAME
    VEMO_GETUNIQUEID
    VEMO_GET(OBJ, GetStateDiagram, 202)                                 // IVemoStateDiagram
    VEMO_METHOD(OBJ, AddState, 217, (LPCTSTR name), VTS_BSTR, name)     // IVemoState
    VEMO_GET(OBJ, GetStates, 222)                                       // IVemoItemCollection of states
};

// A state, at any depth.
class IVemoState : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoState)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(OBJ, GetStateMachine, 413)                                 // IVemoStateMachine
    VEMO_GET(BOOL, GetHistory, 421)
    VEMO_PUT(BOOL, SetHistory, 421)
    VEMO_GET(OBJ, GetTransitions, 422)                                  // IVemoItemCollection of transitions
    VEMO_GET(OBJ, GetStateKind, 423)                                    // IVemoEnumValue
    // Called on the source state; the name is the trigger event's.
    VEMO_METHOD(OBJ, AddTransition, 426, (LPCTSTR eventName, LPDISPATCH target), VTS_BSTR VTS_DISPATCH,
                eventName, target)                                      // IVemoTransition
    VEMO_METHOD(OBJ, AddSubState, 428, (LPCTSTR name), VTS_BSTR, name)  // IVemoState
    VEMO_GET(OBJ, GetSubStates, 444)                                    // ... of states
    VEMO_METHOD0(OBJ, GetEvents, 12623)                                 // ... of events
    VEMO_METHOD0(OBJ, GetOnEntryActions, 12625)                         // ... of actions
    VEMO_METHOD0(OBJ, GetOnExitActions, 12626)                          // ... of actions
    VEMO_METHOD0(OBJ, GetEntryUntilExitActions, 12627)                  // ... of actions
};

// A transition between two states. Its name is only compared, never written.
class IVemoTransition : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoTransition)
    VEMO_GETNAME
    VEMO_GETUNIQUEID
    VEMO_PROPERTY_SET_MEMBERS
    VEMO_GETDOCUMENTATION
    VEMO_SETDOCUMENTATION
    VEMO_STEREOTYPE_DOCUMENT_MEMBERS
    VEMO_OPENSPECIFICATION
    VEMO_GET(STR, GetString412, 412)
    VEMO_PUT(STR, SetString412, 412)
    VEMO_METHOD0(OBJ, GetAction, 12629)                                 // IVemoAction
    VEMO_METHOD0(OBJ, GetSendAction, 12630)                             // IVemoAction
    VEMO_METHOD0(OBJ, GetTargetState, 12631)                            // IVemoState
    VEMO_METHOD0(OBJ, GetSourceState, 12632)                            // IVemoState
    VEMO_METHOD0(OBJ, GetEvent, 12633)                                  // IVemoEvent
};

// An action, whichever member gave it.
class IVemoAction : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoAction)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetArguments, 12620)
    VEMO_PUT(STR, SetArguments, 12620)
    VEMO_GET(STR, GetTarget, 12621)
    VEMO_PUT(STR, SetTarget, 12621)
    VEMO_METHOD0(STR, GetKindName, 12668)                               // exactly "Action" for a plain action
};

// An event of a state, or the trigger of a transition. It has no 100: its name is 216.
class IVemoEvent : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoEvent)
    VEMO_GETUNIQUEID
    VEMO_PROPERTY_SET_MEMBERS
    VEMO_GET(STR, GetArguments, 215)
    VEMO_PUT(STR, SetArguments, 215)
    VEMO_GET(STR, GetEventName, 216)
    VEMO_PUT(STR, SetEventName, 216)
    VEMO_GET(STR, GetCondition, 12622)
    VEMO_PUT(STR, SetCondition, 12622)
    VEMO_METHOD0(OBJ, GetAction, 12634)                                 // IVemoAction, or none
};
