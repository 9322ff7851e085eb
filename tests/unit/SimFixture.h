// A fixture with SimWindows, the headless host and an application, for tests of single subsystems.
#pragma once

#include <gtest/gtest.h>

#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

namespace zl::test {

struct SimFixture : ::testing::Test {
    platform::sim::SimWindows sim;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    SimFixture() { host.Attach(app); }
};

}  // namespace zl::test
