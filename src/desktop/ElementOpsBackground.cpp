// The background element of the toolbar window (wallpaper and desktop colour) and the desktop colour
// selector.
#include "app/DesktopState.h"
#include "app/Program.h"
#include "app/Recovery.h"
#include "config/AdvSettingsForm.h"
#include "desktop/Desktop.h"
#include "desktop/WindowUtils.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

// An auto-hiding taskbar may pop up or away while the desktop is redrawn: after a moment it is put back
// to the visibility it had before.
void KeepTaskbarVisibility(Program& prog, bool wasVisible) {
    auto& os = prog.os;
    if (!desktop::IsTaskbarAutoHide(os.desktop)) return;
    desktop::DelayWithMessages(prog.app, 200);
    if (desktop::IsTaskbarVisible(os.windows) != wasVisible) desktop::SetTaskbarHidden(os, !wasVisible);
}

}  // namespace

void TfrmMain::doBackground(TzlActionType ActionType) {
    ElementOperationFrame frame(*this, btnBackground, true);
    auto& os = prog.os;
    const bool taskbarWasVisible = desktop::IsTaskbarVisible(os.windows);

    auto setColor = [&](platform::Color c) { desktop::SetDesktopColor(os.desktop, DskColorKind, c); };
    auto setStartWallpaper = [&] {
        desktop::SetWallpaper(os, prog.WallpaperChanged, WallpaperAtStart, WallpaperOrientationAtStart);
    };
    if (ActionType == zlacHide || (ActionType == zlacToggle && STATE_BACKGROUND == 1)) {
        NoteDesktopChange(recovery::kBackground);
        STATE_BACKGROUND = 0;
        sColorSelect1->SetEnabled(true);
        prog.WallpaperChanged = true;
        desktop::SetWallpaper(os, prog.WallpaperChanged, "", wsStretchW);
        setColor(sColorSelect1->ColorValue());
    } else if (ActionType == zlacShow) {
        STATE_BACKGROUND = 1;
        sColorSelect1->SetEnabled(false);
        setStartWallpaper();
        setColor(DesktopBGcolorAtStart);
        RestoreWallpaperSlideShow();
    } else {
        STATE_BACKGROUND = 1;
        sColorSelect1->SetEnabled(false);
        setColor(DesktopBGcolorAtStart);
        setStartWallpaper();
        RestoreWallpaperSlideShow();
    }
    frame.Finish();
    KeepTaskbarVisibility(prog, taskbarWasVisible);
}

void TfrmMain::sColorSelect1Change() {
    // The colour restored with the settings at start is only the selector's value, not a pick.
    if (prog.Starting) return;
    auto& os = prog.os;
    prog.app.SetScreenCursor(ui::Cursor::HourGlass);
    sColorSelect1->SetEnabled(false);
    struct EndOfPick {
        TfrmMain& f;
        ~EndOfPick() {
            f.prog.app.SetScreenCursor(ui::Cursor::Default);
            f.sColorSelect1->SetEnabled(true);
        }
    } end{*this};

    const bool taskbarWasVisible = desktop::IsTaskbarVisible(os.windows);
    // Undo what the mouse-down did for the colour dialog.
    if (prog.frmAdvSettings && prog.frmAdvSettings->Visible()) prog.frmAdvSettings->SetStyle(ui::FormStyle::StayOnTop);
    SetStyle(chkStayOnTop->Checked() ? ui::FormStyle::StayOnTop : ui::FormStyle::Normal);
    NoteDesktopChange(recovery::kBackground);
    desktop::SetDesktopColor(os.desktop, DskColorKind, sColorSelect1->ColorValue());
    desktop::SetWallpaper(os, prog.WallpaperChanged, "", wsCenterW);
    KeepTaskbarVisibility(prog, taskbarWasVisible);
}

void TfrmMain::sColorSelect1MouseDown() {
    // The colour dialog must not open behind the program's own windows.
    SetStyle(ui::FormStyle::Normal);
    const bool dialog = prog.frmAdvSettings && prog.frmAdvSettings->Visible();
    if (dialog) prog.frmAdvSettings->SetStyle(ui::FormStyle::Normal);
    prog.os.desktop.PutWindowAtBottom(Handle());
    if (dialog) prog.os.desktop.PutWindowAtBottom(prog.frmAdvSettings->Handle());
}

}  // namespace zl
