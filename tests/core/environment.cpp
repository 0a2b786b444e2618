// Every engine test runs with the program's string table installed.
#include <gtest/gtest.h>

#include "res/resource.h"

namespace {
class ResourceEnvironment : public ::testing::Environment {
public:
    void SetUp() override { RegisterParvexResources(); }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ResourceEnvironment);
}  // namespace
