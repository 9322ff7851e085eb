// A fixture with SimWindows, the headless host and an application, for tests of single subsystems.
// The simulated program folder holds the settings file a completed first run of this version leaves,
// so a program started here starts normally; a test of the first run removes it (FirstStart).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

namespace zl::test {

// The settings file's path beside SimWindows' executable.
inline std::string SettingsPath(platform::sim::SimWindows& sim) {
    std::string exe = sim.ExecutablePath();
    return exe.substr(0, exe.find_last_of('\\') + 1) + "zephLoomCfg.xml";
}

// What the first-run wizard of `version` (major.minor.release) leaves for the Setup section, in the
// order the program writes it; nothing else, so every other setting keeps its default.
inline std::string CurrentSettingsFile(const std::string& version) {
    return "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n<Configuration>\r\n"
           "  <Setup>\r\n    <FormVersion>0</FormVersion>\r\n    <InstallerDir/>\r\n"
           "    <Autostart>FALSE</Autostart>\r\n    <LastVersion>" +
           version + "</LastVersion>\r\n  </Setup>\r\n</Configuration>\r\n";
}

// A settings file of the simulated executable's own version: the program starts normally.
inline void PutCurrentSettings(platform::sim::SimWindows& sim) {
    const auto v = sim.ExecutableVersion().value_or(platform::VersionNumbers{});
    sim.PutFile(SettingsPath(sim), CurrentSettingsFile(std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                                                       std::to_string(v.release)));
}

struct SimFixture : ::testing::Test {
    platform::sim::SimWindows sim;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    SimFixture() {
        host.Attach(app);
        PutCurrentSettings(sim);
    }
    // The program's first start: no settings file beside it.
    void FirstStart() { sim.Delete(SettingsPath(sim)); }
};

}  // namespace zl::test
