// A window's text (a form's caption, a control's contents), read and written one way everywhere:
// UTF-8 at the boundary, as the rest of the program keeps text, and UTF-16 for the views that keep
// what they last wrote to compare with.
#pragma once

#include <string>

#include "platform/win32/WinApi.h"

namespace platform::win32 {

// The whole text.
std::wstring WindowTextUtf16(HWND h);
std::string WindowTextUtf8(HWND h);
// At most bufferChars - 1 characters, read as into a buffer of that size: for another program's
// window, whose text is asked for once rather than its length first.
std::string WindowTextUtf8(HWND h, int bufferChars);

// Writes the text only when it differs from what the window holds: a title written under Wine also
// goes to the X server, and an edit's caret stays where the user left it.
void SetWindowTextIfDifferent(HWND h, const std::wstring& text);

}  // namespace platform::win32
