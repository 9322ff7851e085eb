// The settings that features outside the dialog act on, typed. The dialog fills them from its controls
// once they are made, whenever its sections are read (at the start, and again by Cancel) and as its
// controls change: a setting takes effect at once, Save only makes it permanent. Readers never look at
// the dialog's controls. The values below are what holds while there is no dialog (before it is made
// and once it is gone); where that differs from the dialog's own design, the dialog's creation
// replaces it.
#pragma once

namespace zl::config {

// What the start runs besides the toolbar: one of the five sets, or only the toolbar.
inline constexpr int kRunOnlyToolbar = 5;

// The tab the toolbar's rule picks.
inline constexpr int kStartWithControlTab = 0;
inline constexpr int kStartWithSetsTab = 1;
inline constexpr int kStartWithLastTab = 2;
inline constexpr int kStartWithTabAutomatic = 3;

// The entry of the language list (as shipped) whose web pages are German.
inline constexpr int kGermanLanguageEntry = 1;

// What "Clean Desktop" does.
struct CleanDesktopOptions {
    bool hideIcons = true;
    bool hideGadgets = true;
    bool hideTaskbar = true;
    bool minimizeAll = true;
    // Off: the background is shown.
    bool hideWallpaper = false;

    bool operator==(const CleanDesktopOptions&) const = default;
};

struct Options {
    // Hints over the windows' controls.
    bool showHints = true;
    // The toolbar opens and closes as the pointer enters and leaves it.
    bool mouseControl = true;
    // With mouseControl: the toolbar keeps its tab when it opens under the pointer.
    bool keepTabOnMouse = true;
    // 0 to 4: the set applied at the start; kRunOnlyToolbar: none; -1: nothing chosen.
    int runAtStart = kRunOnlyToolbar;
    // One of kStartWith…; any other value leaves the toolbar's tab as it is.
    int startTab = kStartWithTabAutomatic;
    // The Exit Windows button: 0 sleep, 1 hibernate, 2 shut down, 3 sign out, 4 the system's dialog;
    // any other value does nothing and names no action.
    int exitWindowsAction = -1;
    // The idle toolbar collapses.
    bool autoCollapse = false;
    // How far the idle toolbar fades, 0 (opaque) to 200: its alpha is 255 less this.
    int transparency = 0;
    // A failure that escapes a handler starts a new copy of the program instead of being logged.
    bool restartOnError = false;
    // The toolbar stays hidden when the taskbar goes.
    bool noForcedShow = false;
    CleanDesktopOptions cleanDesktop;
    // The selected entry of the language list; -1: none.
    int languageIndex = -1;

    bool operator==(const Options&) const = default;
};

}  // namespace zl::config
