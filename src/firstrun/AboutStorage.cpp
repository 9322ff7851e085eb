// Which settings the about window keeps: the installation's setup section.
#include "firstrun/AboutForm.h"

namespace zl {

void TfrmAbout::CreateStorage() {
    auto& s = Make<config::FormStorage>("frmstorAbout");
    s.AppStorage = &svc_.settingsFile;
    s.AppStoragePath = "Setup";
    s.AddStoredValue("InstallerDir", std::string());
    s.AddStoredValue("Autostart", false);
    s.AddStoredValue("LastVersion", std::string());
    frmstorAbout = &s;
}

}  // namespace zl
