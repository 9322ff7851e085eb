// The start snapshot, its restoration and the event-driven state of the desktop elements. The element
// operations themselves are in ElementOps*.cpp.
#include "desktop/DesktopElements.h"

#include <utility>

#include "desktop/WindowUtils.h"
#include "ui/Application.h"

namespace zl::desktop {

DesktopElements::DesktopElements(const platform::Platform& os, ui::Application& app,
                                 std::function<void(unsigned)> noteChange)
    : os_(os), app_(app), noteChange_(std::move(noteChange)) {}

DesktopElements::Operation::Operation(DesktopElements& model, Element element, bool repaintForms)
    : model_(model), element_(element) {
    if (model_.view_) model_.view_->OperationBegins(element_, repaintForms);
}

DesktopElements::Operation::~Operation() {
    if (model_.view_) model_.view_->OperationEnds(element_);
    // The operation changed a state field or the desktop itself: the view follows on the next idle turn.
    model_.DesktopMayHaveChanged();
}

void DesktopElements::Operation::Done() {
    if (model_.view_) model_.view_->OperationDone(element_);
}

void DesktopElements::FindSidebars() {
    auto& files = os_.files;
    const std::string base = files.GetEnv(IsWow64(os_.processes) ? "ProgramW6432" : "PROGRAMFILES").value_or("");
    sidebars.sidebarPath = base + "\\Windows Sidebar\\sidebar.exe";
    sidebars.dsidebarPath = base + "\\Desktop Sidebar\\dsidebar.exe";
    sidebars.sidebarExists = files.Exists(sidebars.sidebarPath);
    sidebars.dsidebarExists = files.Exists(sidebars.dsidebarPath);
}

void DesktopElements::KeepSlideShowState() {
    auto& files = os_.files;
    if (auto appdata = files.GetEnv("APPDATA")) {
        const std::string ini = *appdata + kSlideshowIni;
        if (files.Exists(ini) && FileSizeOf(files, ini) > 0) files.ShellCopy(ini, ini + ".bak");
    }
}

void DesktopElements::DropSlideShowCopy() {
    if (auto appdata = os_.files.GetEnv("APPDATA")) {
        const std::string bak = *appdata + kSlideshowIni + ".bak";
        if (os_.files.Exists(bak)) os_.files.ShellDelete(bak);
    }
}

void DesktopElements::TakeStartSnapshot() {
    const auto element = [this](const std::function<void()>& read) { app_.Dispatch(read); };

    // The icons are made visible whatever their state.
    element([&] { doIcons(zlacShow); });
    STATE_ICONS = 1;

    element([&] { WallpaperAtStart = GetWallpaper(os_); });
    STATE_BACKGROUND = 1;
    element([&] { WallpaperOrientationAtStart = GetWallpaperOrientation(os_); });

    element([&] {
        DesktopBGcolorAtStart = os_.desktop.SysColor(DskColorKind);
        DesktopBGcolorRead = true;
    });

    // A taskbar that cannot be told counts as shown, which the exit brings back in any case.
    STATE_TASKBAR = 1;
    element([&] { STATE_TASKBAR = IsTaskbarVisible(os_.windows) ? 1 : 0; });

    element([&] { IsSidebarRunningAtStart = ReadGadgetsState(os_).value_or(0) == 1; });
    STATE_GADGETS = IsSidebarRunningAtStart ? 1 : 0;

    DSK_STATE_START = StateMask();
}

void DesktopElements::RefreshDesktopState() {
    stale_ = false;
    DSK_STATE_BEFORE = DSK_STATE;
    if (IsFencesActive(os_.files, os_.registry)) {
        STATE_ICONS = 1 - ReadFencesQuickHide(os_.registry);
    } else {
        STATE_ICONS = 1 - ReadHideIcons(os_.registry);
    }
    if (auto gadgets = ReadGadgetsState(os_)) STATE_GADGETS = *gadgets;
    // Another program may hide or show the taskbar too; the state follows as the others do.
    STATE_TASKBAR = IsTaskbarVisible(os_.windows) ? 1 : 0;
    DSK_STATE = StateMask();
    if (DSK_STATE == DSK_STATE_BEFORE) return;
    if (view_) view_->StateChanged();
}

void DesktopElements::DesktopMayHaveChanged() {
    stale_ = true;
    // Not shown, the state is read when the view shows it again.
    if (refreshQueued_ || !ShowsState()) return;
    refreshQueued_ = true;
    app_.PostIdle([this, alive = std::weak_ptr<const bool>(lifetime_)] {
        if (alive.expired()) return;
        refreshQueued_ = false;
        if (stale_ && ShowsState()) RefreshDesktopState();
    });
}

void DesktopElements::WatchDesktop() {
    platform::DesktopWatch what;
    // The taskbar with its Start button, the desktop with its icon list, a top-level Start button and
    // the sidebar programs' windows.
    what.windowClasses = {"Shell_TrayWnd", "Progman", "WorkerW", "Button"};
    what.processes = {"sidebar.exe", "dsidebar.exe"};
    what.currentUserKeys = {kExplorerAdvancedKey, kFencesKey, kFencesSettingsKey, kSidebarSettingsKey};
    os_.events.Watch(what, [this, alive = std::weak_ptr<const bool>(lifetime_)] {
        if (!alive.expired()) DesktopMayHaveChanged();
    });
}

void DesktopElements::StopWatchingDesktop() { os_.events.StopWatching(); }

void DesktopElements::DesktopStateShown() {
    if (view_) view_->SafetyNet(true);
    os_.events.SetAttentive(true);
    if (stale_) DesktopMayHaveChanged();
}

void DesktopElements::DesktopStateHidden() {
    if (view_) view_->SafetyNet(false);
    os_.events.SetAttentive(false);
    // What changes while the state cannot be seen is read when it shows.
    stale_ = true;
}

void DesktopElements::RestoreStart() {
    RestoreStartColor();
    if (WallpaperChanged) {
        doBackground(zlacShow);
        WallpaperChanged = false;
    }
    doTaskbar(zlacShow);
    doIcons(zlacShow);
    RestoreStartGadgets();
    RestoreWallpaperSlideShow();
}

void DesktopElements::RestoreStartColor() { SetDesktopColor(os_.desktop, DskColorKind, DesktopBGcolorAtStart); }

void DesktopElements::RestoreStartWallpaper() {
    SetWallpaper(os_, WallpaperChanged, WallpaperAtStart, WallpaperOrientationAtStart);
    RestoreWallpaperSlideShow();
}

void DesktopElements::NoteDesktopChange(unsigned changes) {
    if (noteChange_) noteChange_(changes);
}

void DesktopElements::RestoreWallpaperSlideShow() { RestoreSlideShowState(os_.files); }

void RestoreSlideShowState(platform::IFiles& files) {
    const auto appdata = files.GetEnv("APPDATA");
    if (!appdata) return;
    const std::string ini = *appdata + kSlideshowIni;
    const std::string bak = ini + ".bak";
    // Only an emptied state file is put back; one with content is the system's own.
    if (files.Exists(bak) && files.Exists(ini) && FileSizeOf(files, bak) > 0 && FileSizeOf(files, ini) == 0)
        files.ShellCopy(bak, ini);
}

}  // namespace zl::desktop
