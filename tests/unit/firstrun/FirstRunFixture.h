// The whole program on SimWindows for the tests of the first-run wizard and the about box: started
// from a settings file of the test's choosing (or none), with the three windows at hand.
#pragma once

#include <memory>
#include <string>

#include "SimFixture.h"
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

namespace zl::test {

inline constexpr const char* kFirstRunCfg = "C:\\Program Files\\zephLoom\\zephLoomCfg.xml";
inline constexpr const char* kFirstRunExe = "C:\\Program Files\\zephLoom\\zephLoom.exe";

// A settings file whose Setup section says which version completed it, with extra lines for Setup,
// GeneralConfig and Sets_Configuration.
inline std::string SettingsOfVersion(const std::string& lastVersion, const std::string& setup = "",
                                     const std::string& general = "", const std::string& sets = "") {
    return "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n<Configuration>\r\n"
           "  <Setup>\r\n    <FormVersion>0</FormVersion>\r\n" +
           setup + "    <LastVersion>" + lastVersion +
           "</LastVersion>\r\n  </Setup>\r\n"
           "  <GeneralConfig>\r\n    <FormVersion>0</FormVersion>\r\n" +
           general +
           "  </GeneralConfig>\r\n"
           "  <Sets_Configuration>\r\n    <FormVersion>0</FormVersion>\r\n" +
           sets + "  </Sets_Configuration>\r\n</Configuration>\r\n";
}

struct FirstRunFixture : SimFixture {
    std::unique_ptr<Program> prog;
    TfrmMain* main = nullptr;
    TfrmAdvSettings* adv = nullptr;
    TfrmAbout* about = nullptr;

    // Starts the program with the settings file as it is now.
    void Start() {
        prog = std::make_unique<Program>(sim.AsPlatform(), app);
        ASSERT_TRUE(prog->Start());
        main = prog->frmMain.get();
        adv = prog->frmAdvSettings.get();
        about = prog->frmAbout.get();
        host.Pump();
    }
    void StartWith(const std::string& settings) {
        sim.PutFile(kFirstRunCfg, settings);
        Start();
    }

    std::string File() { return sim.FileContent(kFirstRunCfg).value_or("<missing>"); }
    bool FileHas(const std::string& text) { return File().find(text) != std::string::npos; }
    // A design size as the simulated screen (96 pixels per inch) shows it.
    int Scaled(int designUnits) { return designUnits * sim.PixelsPerInch() / 120; }

    // Next, the agreement accepted, Next: the wizard's last page.
    void ThroughToLastPage() {
        about->btnNext->UserClick();
        about->rdbtnReadAndAcceppt->UserClick();
        about->btnNext->UserClick();
    }
};

}  // namespace zl::test
