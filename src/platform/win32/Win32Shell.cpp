#include "platform/win32/Win32Shell.h"

#include "platform/win32/Text.h"
#include "platform/win32/WinApi.h"

namespace platform::win32 {

std::uint32_t Win32Shell::Execute(const std::string& file, const std::string& params, const std::string& dir,
                                  ShowCmd show) {
    std::wstring wfile = Widen(file), wparams = Widen(params), wdir = Widen(dir);
    HINSTANCE r = ::ShellExecuteW(nullptr, L"open", wfile.c_str(), params.empty() ? nullptr : wparams.c_str(),
                                  dir.empty() ? nullptr : wdir.c_str(), static_cast<int>(show));
    return static_cast<std::uint32_t>(reinterpret_cast<INT_PTR>(r));
}

IShell::FoundExecutable Win32Shell::FindExecutable(const std::string& file, const std::string& folder) {
    // FindExecutableW writes up to MAX_PATH characters and leaves the buffer alone on some failures:
    // a zeroed buffer one longer reads as "" then.
    wchar_t buf[MAX_PATH + 1] = {};
    std::wstring wfile = Widen(file), wfolder = Widen(folder);
    HINSTANCE r = ::FindExecutableW(wfile.c_str(), folder.empty() ? nullptr : wfolder.c_str(), buf);
    buf[MAX_PATH] = L'\0';
    return FoundExecutable{static_cast<std::uint32_t>(reinterpret_cast<INT_PTR>(r)), Narrow(buf)};
}

}  // namespace platform::win32
