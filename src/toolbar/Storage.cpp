// Which settings the toolbar keeps, in the order they are written to the file.
#include "skin/SkinComponent.h"
#include "skin/SkinManager.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::CreateStorage() {
    AppXMLFileStorage1 = std::make_unique<config::AppXMLFileStorage>(svc.os.files, svc.os.system, svc.ConfigPath());
    AppXMLFileStorage1->OnError = [this](const config::FlushFailure& f) { AppXMLFileStorage1Error(f); };
    sSkinManager1 = &Make<skin::SkinComponent>("sSkinManager1", svc.Skins);

    auto& s = Make<config::FormStorage>("frmstorConfiguration");
    s.AppStorage = AppXMLFileStorage1.get();
    s.AppStoragePath = "Options";
    s.KeepPosition = true;
    s.Windows = &svc.os.windows;
    s.StoredProps = {"sSkinManager1.SkinName",     "chkStayOnTop.Checked",      "sColorSelect1.ColorValue",
                     "chkMinApplications.Checked", "rbtnStartCollapsed.Checked", "rbtnStartExpanded.Checked",
                     "rbtnStartInTray.Checked"};
    s.AddStoredValue("Version", std::string("Application.Version"));
    s.AddStoredValue("Reserve", std::int64_t{0});
    s.AddStoredValue("LastSelectedTab", std::int64_t{0});
    s.AddStoredValue("frmTopPos", std::int64_t{0});
    s.OnAfterRestorePlacement = [this] { frmstorConfigurationAfterRestorePlacement(); };
    // A section skipped for its version is still one of the loads the start-up waits for; without
    // its event the toolbar would never finish starting.
    s.OnSkippedRestorePlacement = [this] { svc.host.ToolbarSettingsRead(); };
    frmstorConfiguration = &s;
}

}  // namespace zl
