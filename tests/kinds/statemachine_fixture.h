// Models with state machines for the state-machine tests: a class "Door" whose machine is given,
// read through the substitute tool like the class models.
#pragma once

#include <string>

#include "tests/kinds/class_fixture.h"

namespace smtest {

// A model whose package "P" holds the class "Door" with the given machine (or none).
inline std::string DoorModel(const std::string& machine, const std::string& more = "")
{
    return classtest::Model("    (object Class_Category \"P\" uid \"P1\"\n      (object Class \"Door\" uid \"C1\"\n" + machine +
                            ")\n" + more + ")");
}

// A machine of two states with views on its diagram; body goes inside the state "Closed".
inline std::string Machine(const std::string& closedBody, const std::string& machineName = "Door machine",
                           const std::string& diagram = "(object StateDiagram \"Door states\" uid \"SD1\"")
{
    return "(object StateMachine \"" + machineName + "\" uid \"SM1\"\n" + diagram +
           "\n  (object View element \"S1\" position1 10 position2 20 extent1 30 extent2 40)"
           "\n  (object View element \"S2\" position1 50 position2 60 extent1 70 extent2 80))"
           "\n (object State \"Closed\" uid \"S1\" stateKind 1\n" +
           closedBody + ")\n (object State \"Open\" uid \"S2\"))\n";
}

// The item of the tree whose matching key is key (for items without a text to find them by).
inline HTREEITEM FindKey(const CTreeCtrl& tree, const std::string& key)
{
    HTREEITEM found = NULL;
    ForEachLine(tree, [&](HTREEITEM item, int) {
        if (!found && std::string(BridgeOf(tree, item)->m_key) == key) found = item;
    });
    EXPECT_TRUE(found) << "no item with key " << key;
    return found;
}

}  // namespace smtest
