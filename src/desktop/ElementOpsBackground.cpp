// The background element (wallpaper and desktop colour), the backgrounds a set puts in its place and
// the colour the user picks.
#include "desktop/DesktopElements.h"
#include "desktop/WindowUtils.h"

namespace zl::desktop {

namespace {

// An auto-hiding taskbar may pop up or away while the desktop is redrawn: after a moment it is put back
// to the visibility it had before.
void KeepTaskbarVisibility(const platform::Platform& os, ui::Application& app, bool wasVisible) {
    if (!IsTaskbarAutoHide(os.desktop)) return;
    DelayWithMessages(app, 200);
    if (IsTaskbarVisible(os.windows) != wasVisible) SetTaskbarHidden(os, !wasVisible);
}

}  // namespace

void DesktopElements::doBackground(TzlActionType ActionType) {
    Operation operation(*this, Element::Background, true);
    const bool taskbarWasVisible = IsTaskbarVisible(os_.windows);

    auto setColor = [&](platform::Color c) { SetDesktopColor(os_.desktop, DskColorKind, c); };
    auto setStartWallpaper = [&] {
        SetWallpaper(os_, WallpaperChanged, WallpaperAtStart, WallpaperOrientationAtStart);
    };
    if (ActionType == zlacHide || (ActionType == zlacToggle && STATE_BACKGROUND == 1)) {
        NoteDesktopChange(kBackgroundReplaced);
        STATE_BACKGROUND = 0;
        if (view_) view_->BackgroundSet(true);
        WallpaperChanged = true;
        SetWallpaper(os_, WallpaperChanged, "", wsStretchW);
        setColor(view_ ? view_->ChosenColor() : DesktopBGcolorAtStart);
    } else if (ActionType == zlacShow) {
        STATE_BACKGROUND = 1;
        if (view_) view_->BackgroundSet(false);
        setStartWallpaper();
        setColor(DesktopBGcolorAtStart);
        RestoreWallpaperSlideShow();
    } else {
        STATE_BACKGROUND = 1;
        if (view_) view_->BackgroundSet(false);
        setColor(DesktopBGcolorAtStart);
        setStartWallpaper();
        RestoreWallpaperSlideShow();
    }
    operation.Done();
    KeepTaskbarVisibility(os_, app_, taskbarWasVisible);
}

void DesktopElements::SetPlainBackground(platform::Color color) {
    NoteDesktopChange(kBackgroundReplaced);
    DskColorKind = 1;
    SetDesktopColor(os_.desktop, DskColorKind, color);
    WallpaperChanged = true;
    SetWallpaper(os_, WallpaperChanged, "", wsStretchW);
    STATE_BACKGROUND = 0;
}

void DesktopElements::SetWallpaperBackground(const std::string& wallpaper, TWallpaperStyle style,
                                             platform::Color color) {
    NoteDesktopChange(kBackgroundReplaced);
    WallpaperChanged = true;
    // A centred or fitted picture leaves desktop around it: the colour the set offers for it.
    if (style == wsCenterW || style == wsFitW) SetDesktopColor(os_.desktop, DskColorKind, color);
    SetWallpaper(os_, WallpaperChanged, wallpaper, style);
    STATE_BACKGROUND = 0;
}

void DesktopElements::PickColor(platform::Color color) {
    const bool taskbarWasVisible = IsTaskbarVisible(os_.windows);
    NoteDesktopChange(kBackgroundReplaced);
    SetDesktopColor(os_.desktop, DskColorKind, color);
    SetWallpaper(os_, WallpaperChanged, "", wsCenterW);
    KeepTaskbarVisibility(os_, app_, taskbarWasVisible);
}

}  // namespace zl::desktop
