// Shared pieces of the settings tests: a SimWindows fixture, forms that carry the program's real
// settings keys, golden files and the record of written files for the independent XML check.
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

// A skin manager stand-in: a component with the string property the settings keep.
class SkinManagerStub : public ui::Component {
public:
    SkinManagerStub(ui::Form* owner, std::string name) : ui::Component(owner, std::move(name)) {
        AddProperty("SkinName", ui::PropType::String, [this] { return ui::PropValue{skin}; },
                    [this](const ui::PropValue& v) { skin = ui::AsString(v); });
    }
    std::string skin = "Aluminium";
};

// The program's three windows, reduced to the controls and storages of the settings file, with the
// keys, types and initial values the file is specified with.
struct SettingsForms {
    explicit SettingsForms(ui::Application& app, zl::config::AppXMLFileStorage& storage);

    ui::Form main;
    ui::Form adv;
    ui::Form about;
    zl::config::FormStorage* options = nullptr;   // frmstorConfiguration, section Options
    zl::config::FormStorage* general = nullptr;   // frmstorGeneral, GeneralConfig
    zl::config::FormStorage* sets = nullptr;      // frmstorSets, Sets_Configuration
    zl::config::FormStorage* skin = nullptr;      // frmstorSkin, SkinConfig
    zl::config::FormStorage* setup = nullptr;     // frmstorAbout, Setup

    void RestoreAll();  // the order of a wizard's last page: Setup, Options, then the dialog's three
    void SaveAll();
};

// The golden file's bytes (tests/unit/config/golden/<name>); with ZL_WRITE_GOLDEN=1 set, the actual
// bytes are written there instead, for a person to review.
std::string Golden(const std::string& name, const std::string& actual);
std::string ReadGolden(const std::string& name);

// Copies a file the writer produced, with a JSON sidecar of the document's elements, to the folder in
// ZL_XML_OUT (when set) for tests/xmlcheck/check.py.
void RecordXml(const std::string& name, const std::string& bytes, const zl::config::SettingsDocument& doc);

// Text with CR LF shown as visible marks, for readable failure output.
std::string Show(const std::string& bytes);

}  // namespace zltest
