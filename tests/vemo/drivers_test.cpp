// Every driver member, as the tool receives it: one table of cases per group of interfaces,
// each run through the same body.
#include "tests/vemo/model_cases.h"
#include "tests/vemo/class_cases.h"
#include "tests/vemo/relation_cases.h"
#include "tests/vemo/diagram_cases.h"
#include "tests/vemo/interaction_cases.h"
#include "tests/vemo/statemachine_cases.h"
#include "tests/vemo/component_cases.h"

using namespace vemotest;

TEST(ModelDrivers, EveryMemberReachesTheToolAsTabled)
{
    CheckCases(ModelCases());
}

TEST(ModelDrivers, DirectCallsReachTheToolAsMethods)
{
    CheckCases(DirectCases());
}

TEST(ClassDrivers, EveryMemberReachesTheToolAsTabled)
{
    CheckCases(ClassCases());
}

TEST(RelationDrivers, EveryMemberReachesTheToolAsTabled)
{
    CheckCases(RelationCases());
}

TEST(DiagramDrivers, EveryMemberReachesTheToolAsTabled)
{
    CheckCases(DiagramCases());
}

TEST(InteractionDrivers, EveryMemberReachesTheToolAsTabled)
{
    CheckCases(InteractionCases());
}

TEST(StateMachineDrivers, EveryMemberReachesTheToolAsTabled)
{
    CheckCases(StateMachineCases());
}

TEST(ComponentDrivers, EveryMemberReachesTheToolAsTabled)
{
    CheckCases(ComponentCases());
}
