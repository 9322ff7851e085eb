// The whole program on SimWindows, started from a settings file, with the advanced configuration
// dialog at hand: the fixture of the dialog's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SimFixture.h"
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

namespace zl::test {

inline constexpr const char* kAdvCfgPath = "C:\\Program Files\\zephLoom\\zephLoomCfg.xml";

// A settings file as an earlier run of this version leaves it; `general` and `sets` are extra keys
// (lines) for the dialog's sections.
inline std::string AdvSettingsFile(const std::string& general = "", const std::string& sets = "",
                                   const std::string& options = "") {
    return "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n<Configuration>\r\n"
           "  <Setup>\r\n    <FormVersion>0</FormVersion>\r\n    <LastVersion>1.0.0</LastVersion>\r\n  </Setup>\r\n"
           "  <Options>\r\n    <FormVersion>0</FormVersion>\r\n" +
           options +
           "  </Options>\r\n"
           "  <GeneralConfig>\r\n    <FormVersion>0</FormVersion>\r\n" +
           general +
           "  </GeneralConfig>\r\n"
           "  <Sets_Configuration>\r\n    <FormVersion>0</FormVersion>\r\n" +
           sets + "  </Sets_Configuration>\r\n</Configuration>\r\n";
}

struct AdvSettingsTest : SimFixture {
    std::unique_ptr<Program> prog;
    TfrmMain* main = nullptr;
    TfrmAdvSettings* dlg = nullptr;

    void Start(const std::string& file = AdvSettingsFile()) {
        sim.PutFile(kAdvCfgPath, file);
        prog = std::make_unique<Program>(sim.AsPlatform(), app);
        ASSERT_TRUE(prog->Start());
        main = prog->frmMain.get();
        dlg = prog->frmAdvSettings.get();
        host.Pump();
    }

    // Opens the dialog as a click on the toolbar's "Advanced" button does.
    void Open() {
        main->btnAdvSettings->UserPress();
        host.Pump();
        ASSERT_TRUE(dlg->Visible()) << "the Advanced button did not open the dialog";
    }

    // The controls of the General and Clean Desktop pages.
    const GeneralPage::ControlSet& General() const { return dlg->generalPage->Controls(); }
    const desktop::CleanDesktopPage::ControlSet& CleanDesktop() const { return dlg->cleanDesktopPage->Controls(); }

    std::string File() { return sim.FileContent(kAdvCfgPath).value_or("<missing>"); }

    // The text of one section of the written file, from its start tag to its end tag.
    std::string Section(const std::string& name) {
        const std::string text = File();
        const auto from = text.find("  <" + name + ">");
        const auto to = text.find("  </" + name + ">\r\n");
        if (from == std::string::npos || to == std::string::npos) return "<no section " + name + ">";
        return text.substr(from, to + name.size() + 7 - from);
    }

    // A stand-in for the sets page's controls the dialog works with, when that page has none yet.
    ui::TabControl& SetsTabs() {
        if (auto* tabs = dlg->FindAs<ui::TabControl>("tabctrlSets")) return *tabs;
        auto& tabs = dlg->Make<ui::TabControl>("tabctrlSets", dlg->tsSetsConfig);
        tabs.SetBounds(8, 40, 340, 24);
        tabs.SetTabs({"Set 1", "Set 2", "Set 3", "Set 4", "Set 5"});
        tabs.SetTabIndex(0);
        return tabs;
    }
    ui::CheckBox& SetActiveBox() {
        if (auto* box = dlg->FindAs<ui::CheckBox>("chkSetxActive")) return *box;
        auto& box = dlg->Make<ui::CheckBox>("chkSetxActive", dlg->tsSetsConfig);
        box.SetBounds(230, 70, 80, 20);
        return box;
    }
};

}  // namespace zl::test
