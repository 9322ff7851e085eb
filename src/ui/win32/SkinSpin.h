// The arrows of a spin edit (its up-down control) in the skin: two small buttons, one above the
// other, hot under the pointer and pressed while held. Internal to ui/win32.
#pragma once

#include "ui/Theme.h"
#include "ui/win32/WinApi.h"

namespace ui::win32::detail {

// Handles a message of up-down control `h` drawn in theme `t`; true when the skin answered it (result
// set). Messages that change what the arrows show go on to the control after a repaint is asked for.
bool SkinSpinMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, const Theme& t, LRESULT& result);

}  // namespace ui::win32::detail
