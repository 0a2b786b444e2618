// Every member of the state-machine, state, transition, action and event drivers, as the tool
// receives it.
#pragma once

#include "tests/vemo/driver_table.h"
#include "vemo/vemo_statemachine.h"

namespace vemotest {

// Lists the expected calls for the state-machine, state, transition, action and event drivers, in
// the row form that RelationCases uses. The written-out rows hold what is particular to a class,
// and the SHARED lines bring in the common members through a bit mask. Unlike the relation
// drivers, three of the five take only part of that mask, so a change to the shared set has to be
// checked against each mask here.
inline std::vector<Case> StateMachineCases()
{
    // One member name can have another number in another class: GetArguments is 215 on an event
    // but 12620 on an action, and GetAction is 12629 on a transition but 12634 on an event.
    // AddTransition(S1, O1) expects "s:n1 o:arg", the string first and then the object.
    std::vector<Case> cases = {
        CASE(IVemoStateMachine, GetStateDiagram(), 202, GET, "", VT_DISPATCH),
        CASE(IVemoStateMachine, AddState(S1), 217, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoStateMachine, GetStates(), 222, GET, "", VT_DISPATCH),

        CASE(IVemoState, GetStateMachine(), 413, GET, "", VT_DISPATCH),
        CASE(IVemoState, GetHistory(), 421, GET, "", VT_BOOL),
        CASE(IVemoState, SetHistory(TRUE), 421, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoState, GetTransitions(), 422, GET, "", VT_DISPATCH),
        CASE(IVemoState, GetStateKind(), 423, GET, "", VT_DISPATCH),
        CASE(IVemoState, AddTransition(S1, O1), 426, METHOD, "s:n1 o:arg", VT_DISPATCH),
        CASE(IVemoState, AddSubState(S1), 428, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoState, GetSubStates(), 444, GET, "", VT_DISPATCH),
        CASE(IVemoState, GetEvents(), 12623, METHOD, "", VT_DISPATCH),
        CASE(IVemoState, GetOnEntryActions(), 12625, METHOD, "", VT_DISPATCH),
        CASE(IVemoState, GetOnExitActions(), 12626, METHOD, "", VT_DISPATCH),
        CASE(IVemoState, GetEntryUntilExitActions(), 12627, METHOD, "", VT_DISPATCH),

        CASE(IVemoTransition, GetString412(), 412, GET, "", VT_BSTR),
        CASE(IVemoTransition, SetString412(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoTransition, GetAction(), 12629, METHOD, "", VT_DISPATCH),
        CASE(IVemoTransition, GetSendAction(), 12630, METHOD, "", VT_DISPATCH),
        CASE(IVemoTransition, GetTargetState(), 12631, METHOD, "", VT_DISPATCH),
        CASE(IVemoTransition, GetSourceState(), 12632, METHOD, "", VT_DISPATCH),
        CASE(IVemoTransition, GetEvent(), 12633, METHOD, "", VT_DISPATCH),

        CASE(IVemoAction, GetArguments(), 12620, GET, "", VT_BSTR),
        CASE(IVemoAction, SetArguments(S1), 12620, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoAction, GetTarget(), 12621, GET, "", VT_BSTR),
        CASE(IVemoAction, SetTarget(S1), 12621, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoAction, GetKindName(), 12668, METHOD, "", VT_BSTR),

        CASE(IVemoEvent, GetArguments(), 215, GET, "", VT_BSTR),
        CASE(IVemoEvent, SetArguments(S1), 215, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoEvent, GetEventName(), 216, GET, "", VT_BSTR),
        CASE(IVemoEvent, SetEventName(S1), 216, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoEvent, GetCondition(), 12622, GET, "", VT_BSTR),
        CASE(IVemoEvent, SetCondition(S1), 12622, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoEvent, GetAction(), 12634, METHOD, "", VT_DISPATCH),
    };
    // A machine's name is only compared; its 215 and 216 mean other things.
    SHARED(IVemoStateMachine, kGetName | kGetUniqueID);
    // States and actions take every shared member, a written name included; neither has a name row
    // of its own above.
    SHARED(IVemoState, kAllShared);
    // A transition's name is compared, never written.
    SHARED(IVemoTransition, kAllShared & ~kSetName);
    SHARED(IVemoAction, kAllShared);
    // An event has no 100 (its name is 216) and no documentation, stereotype or documents.
    SHARED(IVemoEvent, kGetUniqueID | kPropertySets);
    return cases;
}

} // namespace vemotest
