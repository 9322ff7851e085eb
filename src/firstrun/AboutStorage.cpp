// Which settings the about window keeps: the installation's setup section.
#include "app/Program.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAbout::CreateStorage() {
    auto& s = Make<config::FormStorage>("frmstorAbout");
    s.AppStorage = prog.frmMain->AppXMLFileStorage1.get();
    s.AppStoragePath = "Setup";
    s.AddStoredValue("InstallerDir", std::string());
    s.AddStoredValue("Autostart", false);
    s.AddStoredValue("LastVersion", std::string());
    frmstorAbout = &s;
}

}  // namespace zl
