// The settings that features outside the dialog act on, typed. The dialog fills them whenever its
// section is read (at the start, and again by Cancel) and as its controls change: a setting takes
// effect at once, Save only makes it permanent. Readers never look at the dialog's controls.
#pragma once

namespace zl::config {

// What the start runs besides the toolbar: one of the five sets, or only the toolbar.
inline constexpr int kRunOnlyToolbar = 5;

struct Options {
    // Hints over the windows' controls.
    bool showHints = true;
    // The toolbar opens and closes as the pointer enters and leaves it.
    bool mouseControl = true;
    // With mouseControl: the toolbar keeps its tab when it opens under the pointer.
    bool keepTabOnMouse = true;
    // 0 to 4: the set applied at the start; kRunOnlyToolbar: none; -1: nothing chosen.
    int runAtStart = kRunOnlyToolbar;
};

}  // namespace zl::config
