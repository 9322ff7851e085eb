/*
 * Converts between UTF-8 and UTF-16 with the Win32 code-page calls, and turns system error codes
 * into trimmed UTF-8 text.
 */
#include "platform/win32/Text.h"

#include "platform/win32/WinApi.h"

#include <cwchar>

namespace platform::win32 {

std::wstring Widen(const std::string& utf8) {
    if (utf8.empty()) return {};
    // A first call with no buffer only measures the result in UTF-16 units, e.g. the two UTF-8
    // bytes of "é" give n = 1; the second call fills a string of exactly that size.
    int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    // A failed measurement gives an empty string rather than an error.
    if (n <= 0) return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string Narrow(const std::wstring& utf16) {
    if (utf16.empty()) return {};
    // Same two passes the other way: measure in bytes, then convert.
    int n = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr,
                                  nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string Narrow(const wchar_t* utf16) { return utf16 ? Narrow(std::wstring(utf16)) : std::string(); }

std::string SystemErrorText(unsigned long code) {
    wchar_t* text = nullptr;
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                   FORMAT_MESSAGE_IGNORE_INSERTS,
                               nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // n counts characters without the terminator, so the copy holds just the message; the buffer
    // was allocated by FormatMessage and must go back through LocalFree.
    std::wstring w = n && text ? std::wstring(text, n) : std::wstring();
    if (text) ::LocalFree(text);
    while (!w.empty() && (w.back() == L'\r' || w.back() == L'\n' || w.back() == L' ')) w.pop_back();
    // E.g. code 12345 with no system text gives "Error 12345".
    if (w.empty()) return "Error " + std::to_string(code);
    return Narrow(w);
}

std::wstring DoubleNulTerminated(const std::string& utf8) {
    std::wstring w = Widen(utf8);
    w.push_back(L'\0');  // the string's own terminator; c_str() adds the list's
    return w;
}

}  // namespace platform::win32
