// The frame and caption of a form window that has them (the advanced dialog's small caption), drawn
// in the skin instead of the system's colours. Hit testing stays the system's, so the window is moved
// by its caption as before. Windows with a system menu keep the system's frame: their caption buttons
// would need drawing and pressing of their own. Internal to ui/win32.
#pragma once

#include "ui/Theme.h"
#include "ui/win32/WinApi.h"

namespace ui::win32::detail {

class SkinFrame {
public:
    // Handles a non-client message of form window `h`; `t` is the theme, or nullptr while the system's
    // look applies. True when the skin answered (result set).
    bool Message(HWND h, UINT msg, WPARAM wp, LPARAM lp, const Theme* t, LRESULT& result);

private:
    // Whether the desktop composition draws the frame (Vista and later): off while the skin draws it.
    void ComposedFrame(HWND h, bool composed);
    void Paint(HWND h, const Theme& t, bool active);

    HWND window_ = nullptr;  // the window the composition was last told about
    int composed_ = -1;      // what it was told, -1 nothing yet
};

// Whether the skin draws this window's frame: it has a border or caption, and no system menu.
bool SkinnedFrame(HWND h);

}  // namespace ui::win32::detail
