// UTF-8 at the platform boundary, UTF-16 inside: the conversions, and the system's text for an error code.
#pragma once

#include <string>

namespace platform::win32 {

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);
std::string Narrow(const wchar_t* utf16);  // up to the first NUL; nullptr gives ""

// FormatMessage's text for a system error code, without the trailing line break;
// "Error N" when the system has none.
std::string SystemErrorText(unsigned long code);

// A buffer as a double-NUL-terminated list of one string, as SHFileOperation wants it.
std::wstring DoubleNulTerminated(const std::string& utf8);

}  // namespace platform::win32
