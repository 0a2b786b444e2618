// A fixture for framework windows: the recording desktop and the manual clock of the window-layer
// tests. The window layer is not reset between tests (the framework's creation hook would go
// with it): each test destroys the windows it makes, which TearDown checks.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/win/wintest.h"

class FrameworkWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<RecordingDesktop>();
        desk = owned.get();
        DeskInstall(std::move(owned));
        WinSetClock(&clock);
    }
    void TearDown() override
    {
        EXPECT_TRUE(win::TopLevelWindows().empty());
        WinSetClock(nullptr);
        DeskInstall(nullptr);
    }
    RecordingDesktop* desk = nullptr;
    ManualClock clock;
};
