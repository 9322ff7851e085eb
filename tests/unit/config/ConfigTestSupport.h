// Shared pieces of the settings tests: a SimWindows fixture, the golden files and the record of
// written files for the independent XML check.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/AppXMLFileStorage.h"
#include "config/FormStorage.h"
#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

namespace zltest {

inline constexpr const char* kCfgPath = "C:\\Program Files\\zephLoom\\zephLoomCfg.xml";
inline constexpr const char* kCfgFolder = "C:\\Program Files\\zephLoom";

struct SettingsFileTest : ::testing::Test {
    platform::sim::SimWindows sim;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    SettingsFileTest() { host.Attach(app); }

    std::unique_ptr<zl::config::AppXMLFileStorage> OpenStorage() {
        return std::make_unique<zl::config::AppXMLFileStorage>(sim, sim, kCfgPath);
    }
    std::string FileText() { return sim.FileContent(kCfgPath).value_or("<missing>"); }
};

// The golden file's bytes (tests/unit/config/golden/<name>). The tests only read them; a reviewer
// renews them with scripts/settings-goldens.
std::string ReadGolden(const std::string& name);

// Copies a file the writer produced, with a JSON sidecar of the document's elements, to the folder in
// ZL_XML_OUT (when set) for tests/xmlcheck/check.py.
void RecordXml(const std::string& name, const std::string& bytes, const zl::config::SettingsDocument& doc);

// Text with CR LF shown as visible marks, for readable failure output.
std::string Show(const std::string& bytes);

}  // namespace zltest
