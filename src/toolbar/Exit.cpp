// The exit sequence. Every way the toolbar closes ("Exit Program", the system's close, Windows ending
// the session) goes through its close query, which runs it once: the desktop goes back to how it was at
// start, with the icons and the taskbar always visible, and every settings section is saved and the
// file written.
#include <cstdint>
#include <exception>
#include <functional>

#include "advsettings/AdvSettingsForm.h"
#include "desktop/Desktop.h"
#include "desktop/DesktopElements.h"
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"

namespace zl {

namespace {
constexpr std::uint32_t kSettleMs = 300;
}  // namespace

void TfrmMain::FormCloseQuery(bool& CanClose) {
    CanClose = true;
    // A close that arrives while the sequence waits (the session ending meanwhile) lets it finish.
    if (exiting_) return;
    exiting_ = true;
    CloseProc();
}

void TfrmMain::CloseProc() {
    auto& app = svc.app;
    auto& os = svc.os;
    app.OnIdle = nullptr;
    app.OnMessage = nullptr;
    RemoveErrorHandler();
    auto& elements = svc.elements;
    elements.StopWatchingDesktop();

    // Each step runs even when one before it failed: a desktop left half restored is bad, settings
    // left unsaved are lost. A failure is still reported to the application.
    auto step = [&app](const std::function<void()>& work) { app.Dispatch(work); };
    // The journal of the changes goes only once the desktop is back: after a failed step the guard
    // and the next start still find it.
    bool desktopBack = true;
    auto desktopStep = [&](const std::function<void()>& work) {
        bool done = false;
        app.Dispatch([&] {
            work();
            done = true;
        });
        desktopBack = desktopBack && done;
    };

    step([&] {
        Show();
        BringToFront();
    });
    desktopStep([&] { desktop::ShowIconsAtExit(os, app); });
    desktopStep([&] { elements.RestoreStartColor(); });
    desktopStep([&] { elements.RestoreStartWallpaper(); });
    desktopStep([&] { elements.doTaskbar(zlacShow); });
    step([&] { elements.RestoreStartGadgets(); });
    step([&] { desktop::DelayWithMessages(app, kSettleMs); });
    step([&] { elements.DropSlideShowCopy(); });
    step([&] {
        if (svc.frmAbout) svc.frmAbout->frmstorAbout->SaveFormPlacement();
        if (auto* adv = svc.frmAdvSettings.get()) {
            adv->frmstorGeneral->SaveFormPlacement();
            adv->frmstorSets->SaveFormPlacement();
            adv->frmstorSkin->SaveFormPlacement();
        }
        HeadTop = Top();
        frmstorConfiguration->SetStoredValue("frmTopPos", std::int64_t{HeadTop});
        frmstorConfiguration->SaveFormPlacement();
        AppXMLFileStorage1->Flush();
    });
    step([&] {
        if (desktopBack) svc.host.DesktopGivenBack();
    });
}

}  // namespace zl
