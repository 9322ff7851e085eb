/*
 * Reads window titles as UTF-16 or UTF-8, and sets a title only when it differs.
 */
#include "platform/win32/WindowText.h"

#include "platform/win32/Text.h"

namespace platform::win32 {

std::wstring WindowTextUtf16(HWND h) {
    int n = ::GetWindowTextLengthW(h);
    // The reported length may exceed the real text, so the buffer gets one extra unit for the
    // terminator and is then cut to the count actually copied.
    std::wstring s(static_cast<std::size_t>(n > 0 ? n : 0) + 1, L'\0');
    n = ::GetWindowTextW(h, s.data(), static_cast<int>(s.size()));
    s.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return s;
}

std::string WindowTextUtf8(HWND h) { return Narrow(WindowTextUtf16(h)); }

std::string WindowTextUtf8(HWND h, int bufferChars) {
    if (bufferChars <= 0) return {};
    std::wstring buf(static_cast<std::size_t>(bufferChars), L'\0');
    const int n = ::GetWindowTextW(h, buf.data(), bufferChars);
    if (n <= 0) return {};
    buf.resize(static_cast<std::size_t>(n));
    return Narrow(buf);
}

void SetWindowTextIfDifferent(HWND h, const std::wstring& text) {
    // Setting the text only on change skips a needless WM_SETTEXT.
    if (WindowTextUtf16(h) != text) ::SetWindowTextW(h, text.c_str());
}

}  // namespace platform::win32
