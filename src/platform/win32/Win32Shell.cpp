#include "platform/win32/Win32Shell.h"

#include "platform/win32/Text.h"
#include "platform/win32/WinApi.h"

#include <commdlg.h>

#include "platform/win32/Com.h"
#include "platform/win32/DynamicLibrary.h"

#include <optional>
#include <vector>

namespace platform::win32 {

Win32Shell::Win32Shell()
    : dialogs_(std::make_unique<DynamicLibrary>(L"comdlg32.dll")), com_(std::make_unique<ComLibrary>()) {}

Win32Shell::~Win32Shell() = default;

std::uint32_t Win32Shell::Execute(WindowId owner, const std::string& file, const std::string& params,
                                  const std::string& dir, ShowCmd show) {
    std::wstring wfile = Widen(file), wparams = Widen(params), wdir = Widen(dir);
    // Without ole32 the call is made all the same: plain programs and documents need no COM.
    std::optional<ComScope> com;
    if (com_->Load()) com.emplace(*com_);
    HINSTANCE r = ::ShellExecuteW(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(owner)), L"open", wfile.c_str(), params.empty() ? nullptr : wparams.c_str(),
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

std::optional<std::string> Win32Shell::OpenFileDialog(const OpenFileRequest& request) {
    // The filter's "|" separators become the zeros the dialog expects, ended by a double zero.
    std::wstring filter = Widen(request.filter);
    for (auto& ch : filter)
        if (ch == L'|') ch = L'\0';
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    const std::wstring title = Widen(request.title);
    const std::wstring dir = Widen(request.initialDir);

    // Room for long paths; a start name that does not fit is left out rather than cut.
    constexpr std::size_t kPathRoom = 32768;
    std::vector<wchar_t> file(kPathRoom, L'\0');
    const std::wstring start = Widen(request.fileName);
    if (start.size() < kPathRoom) std::copy(start.begin(), start.end(), file.begin());

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(request.owner));
    ofn.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = dir.empty() ? nullptr : dir.c_str();
    ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
    ofn.Flags = OFN_EXPLORER | request.options;
    auto* getOpenFileName = dialogs_->Proc<decltype(::GetOpenFileNameW)>("GetOpenFileNameW");
    if (!getOpenFileName || !getOpenFileName(&ofn)) return std::nullopt;
    return Narrow(file.data());
}

}  // namespace platform::win32
