// The model of the four desktop elements on the toolbar window: the start snapshot, the state read back
// from the system, the blinking restore button and the restoration of the snapshot.
#include "app/DesktopState.h"

#include "app/Program.h"
#include "app/Recovery.h"
#include "config/AdvSettingsForm.h"
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

namespace zl {

int ElementGlyph(int state) { return state == 1 ? kGlyphElementOn : kGlyphElementOff; }

void RepaintSkinnedForms(Program& prog) {
    if (prog.frmMain) prog.frmMain->Repaint();
    if (prog.frmAdvSettings) prog.frmAdvSettings->Repaint();
    if (prog.frmAbout) prog.frmAbout->Repaint();
}

desktop::Sidebars SidebarsOf(const Program& prog) {
    return desktop::Sidebars{prog.SidebarExists, prog.DSidebarExists, prog.SidebarPath, prog.DSidebarPath};
}

void StoreToolbarTopPosition(TfrmMain& form) {
    // Into the document only; the file is written at exit or by the next save.
    form.frmstorConfiguration->SetStoredValue("frmTopPos", std::int64_t{form.Top()});
    form.frmstorConfiguration->SaveFormPlacement();
}

ElementOperationFrame::ElementOperationFrame(TfrmMain& form, ui::Button* button, bool repaintForms)
    : form_(form), button_(button) {
    button_->SetEnabled(false);
    if (repaintForms) RepaintSkinnedForms(form_.prog);
    form_.prog.app.SetScreenCursor(ui::Cursor::HourGlass);
}

ElementOperationFrame::~ElementOperationFrame() {
    form_.prog.app.SetScreenCursor(ui::Cursor::Default);
    button_->SetEnabled(true);
    // The operation changed a state field or the desktop itself: the pictures follow on the next idle
    // turn.
    form_.DesktopMayHaveChanged();
}

void ElementOperationFrame::Finish() {
    if (form_.Visible()) form_.UpdateRestoreButton();
}

namespace {

// The restore button's normal glyph: the light set is in use when btnConfigSets shows entry 12.
int NormalRestoreGlyph(const TfrmMain& f) {
    return f.btnConfigSets->ImageIndex() == kGlyphConfigSetsLight ? kGlyphRestoreLight : kGlyphRestoreDark;
}

void SetRestoreGlyph(TfrmMain& f, int glyph) {
    f.btnRestoreOriginalSettings->SetImageIndex(glyph);
    f.btnRestoreOriginalSettings->SetHotImageIndex(glyph);
}

void ShowElementGlyphs(TfrmMain& f) {
    f.btnIcons->SetImageIndex(ElementGlyph(f.STATE_ICONS));
    f.btnGadgets->SetImageIndex(ElementGlyph(f.STATE_GADGETS));
    f.btnTaskbar->SetImageIndex(ElementGlyph(f.STATE_TASKBAR));
    f.btnBackground->SetImageIndex(ElementGlyph(f.STATE_BACKGROUND));
    f.pupHideIcons->ImageIndex = ElementGlyph(f.STATE_ICONS);
    f.pupGadgets->ImageIndex = ElementGlyph(f.STATE_GADGETS);
    f.pupTaskbar->ImageIndex = ElementGlyph(f.STATE_TASKBAR);
    f.pupBackground->ImageIndex = ElementGlyph(f.STATE_BACKGROUND);
}

// Disables a control (or the form) for the life of the scope; enabled again also when the work fails.
class DisabledWhile {
public:
    explicit DisabledWhile(ui::Control& c) : c_(c) { c_.SetEnabled(false); }
    ~DisabledWhile() { c_.SetEnabled(true); }
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

private:
    ui::Control& c_;
};

}  // namespace

void TfrmMain::TakeStartSnapshot() {
    tBlinkRestorebtn->OnTimer = [this] { tBlinkRestorebtnTimer(); };
    tDesktopState->OnTimer = [this] { DesktopMayHaveChanged(); };
    sColorSelect1->OnChange = [this] { sColorSelect1Change(); };
    sColorSelect1->OnMouseDown = [this](const ui::MouseArgs&) { sColorSelect1MouseDown(); };

    auto& os = prog.os;
    // Each element is read on its own: one that cannot be read (a registry value of the wrong type)
    // is logged, keeps what it would be without the reading, and the start goes on with the others.
    const auto element = [&a = prog.app](const std::function<void()>& read) { a.Dispatch(read); };

    // The icons are made visible whatever their state.
    element([&] { doIcons(zlacShow); });
    STATE_ICONS = 1;

    element([&] { WallpaperAtStart = desktop::GetWallpaper(os); });
    STATE_BACKGROUND = 1;
    element([&] { WallpaperOrientationAtStart = desktop::GetWallpaperOrientation(os); });

    element([&] {
        DesktopBGcolorAtStart = os.desktop.SysColor(DskColorKind);
        sColorSelect1->SetColorValue(DesktopBGcolorAtStart);
    });
    imgBgColorSel->Images = ui::ImageListKind::Icons16;
    imgBgColorSel->SetImageIndex(kGlyphColorOverlay);

    // A taskbar that cannot be told counts as shown, which the exit brings back in any case.
    STATE_TASKBAR = 1;
    element([&] { STATE_TASKBAR = desktop::IsTaskbarVisible(os.windows) ? 1 : 0; });
    btnTaskbar->SetImageIndex(ElementGlyph(STATE_TASKBAR));
    pupTaskbar->ImageIndex = ElementGlyph(STATE_TASKBAR);

    element([&] { IsSidebarRunningAtStart = desktop::ReadGadgetsState(os).value_or(0) == 1; });
    STATE_GADGETS = IsSidebarRunningAtStart ? 1 : 0;
    btnGadgets->SetImageIndex(ElementGlyph(STATE_GADGETS));
    pupGadgets->ImageIndex = ElementGlyph(STATE_GADGETS);

    DSK_STATE_START = StateMask();
}

void TfrmMain::RefreshDesktopState() {
    auto& os = prog.os;
    desktopStale_ = false;
    DSK_STATE_BEFORE = DSK_STATE;
    if (desktop::IsFencesActive(os.files, os.registry)) {
        STATE_ICONS = 1 - desktop::ReadFencesQuickHide(os.registry);
    } else {
        STATE_ICONS = 1 - desktop::ReadHideIcons(os.registry);
    }
    if (auto gadgets = desktop::ReadGadgetsState(os)) STATE_GADGETS = *gadgets;
    // Another program may hide or show the taskbar too; its picture follows as the others do.
    STATE_TASKBAR = desktop::IsTaskbarVisible(os.windows) ? 1 : 0;
    DSK_STATE = StateMask();
    if (DSK_STATE == DSK_STATE_BEFORE) return;
    ShowElementGlyphs(*this);
    UpdateRestoreButton();
    RepaintSkinnedForms(prog);
}

void TfrmMain::DesktopMayHaveChanged() {
    desktopStale_ = true;
    // Hidden (menu closed), the state is read when the toolbar shows again.
    if (desktopRefreshQueued_ || (!Visible() && PopupMenu->Tag != 1)) return;
    desktopRefreshQueued_ = true;
    prog.app.PostIdle([this, alive = std::weak_ptr<const bool>(lifetime_)] {
        if (alive.expired()) return;
        desktopRefreshQueued_ = false;
        if (desktopStale_ && (Visible() || PopupMenu->Tag == 1)) RefreshDesktopState();
    });
}

void TfrmMain::WatchDesktop() {
    platform::DesktopWatch what;
    // The taskbar with its Start button, the desktop with its icon list, a top-level Start button and
    // the sidebar programs' windows.
    what.windowClasses = {"Shell_TrayWnd", "Progman", "WorkerW", "Button"};
    what.processes = {"sidebar.exe", "dsidebar.exe"};
    what.currentUserKeys = {desktop::kExplorerAdvancedKey, desktop::kFencesKey, desktop::kFencesSettingsKey,
                            desktop::kSidebarSettingsKey};
    prog.os.events.Watch(what, [this, alive = std::weak_ptr<const bool>(lifetime_)] {
        if (!alive.expired()) DesktopMayHaveChanged();
    });
}

void TfrmMain::StopWatchingDesktop() { prog.os.events.StopWatching(); }

void TfrmMain::DesktopStateShown() {
    tDesktopState->SetEnabled(true);
    prog.os.events.SetAttentive(true);
    if (desktopStale_) DesktopMayHaveChanged();
}

void TfrmMain::DesktopStateHidden() {
    tDesktopState->SetEnabled(false);
    prog.os.events.SetAttentive(false);
    // What changes while the toolbar is hidden is read when it shows.
    desktopStale_ = true;
}

void TfrmMain::UpdateRestoreButton() {
    if (DSK_STATE == DSK_STATE_START) {
        tBlinkRestorebtn->SetEnabled(false);
        SetRestoreGlyph(*this, NormalRestoreGlyph(*this));
    } else {
        tBlinkRestorebtn->SetEnabled(true);
    }
}

void TfrmMain::tBlinkRestorebtnTimer() {
    // The dialog and the about window keep the button as it is.
    if ((prog.frmAdvSettings && prog.frmAdvSettings->Visible()) || (prog.frmAbout && prog.frmAbout->Visible())) return;
    const int shown = btnRestoreOriginalSettings->ImageIndex();
    if (shown == kGlyphRestoreLight || shown == kGlyphRestoreDark) {
        SetRestoreGlyph(*this, kGlyphRestoreBlink);
    } else if (shown == kGlyphRestoreBlink) {
        SetRestoreGlyph(*this, NormalRestoreGlyph(*this));
    }
    RepaintSkinnedForms(prog);
}

void TfrmMain::RestoreInitialSettings() {
    auto& os = prog.os;
    DisabledWhile buttonOff(*btnRestoreOriginalSettings);
    DisabledWhile formOff(*this);
    prog.app.SetScreenCursor(ui::Cursor::HourGlass);
    // Declared last, so the cursor comes back first, then the window and the button are enabled.
    struct DefaultCursorAtEnd {
        ui::Application& app;
        ~DefaultCursorAtEnd() { app.SetScreenCursor(ui::Cursor::Default); }
    } cursorBack{prog.app};

    StoreToolbarTopPosition(*this);
    desktop::SetDesktopColor(os.desktop, DskColorKind, DesktopBGcolorAtStart);
    if (prog.WallpaperChanged) {
        doBackground(zlacShow);
        prog.WallpaperChanged = false;
    }
    doTaskbar(zlacShow);
    btnTray->SetEnabled(true);
    mnuToggleZephLoom->Enabled = true;
    doIcons(zlacShow);
    doGadgets(IsSidebarRunningAtStart ? zlacShow : zlacHide);
    ClearFocus();
    RepaintSkinnedForms(prog);
    RestoreWallpaperSlideShow();
}

void TfrmMain::NoteDesktopChange(unsigned changes) {
    if (prog.journal)
        prog.journal->Note(changes, WallpaperAtStart, WallpaperOrientationAtStart, DesktopBGcolorAtStart);
}

void TfrmMain::RestoreWallpaperSlideShow() { RestoreSlideShowState(prog.os.files); }

void RestoreSlideShowState(platform::IFiles& files) {
    const auto appdata = files.GetEnv("APPDATA");
    if (!appdata) return;
    const std::string ini = *appdata + desktop::kSlideshowIni;
    const std::string bak = ini + ".bak";
    // Only an emptied state file is put back; one with content is the system's own.
    if (files.Exists(bak) && files.Exists(ini) && desktop::FileSizeOf(files, bak) > 0 &&
        desktop::FileSizeOf(files, ini) == 0)
        files.ShellCopy(bak, ini);
}

}  // namespace zl
