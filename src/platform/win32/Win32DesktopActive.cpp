// The shell's Active Desktop object. Each call creates the object for itself on a thread where COM is
// set up for the call (or already was), and releases both when it returns.
#include "platform/win32/Win32Desktop.h"

#include "platform/win32/Text.h"
#include "platform/win32/WinApi.h"

// <wininet.h> before <shlobj.h>: the Active Desktop declarations need its types.
#include <wininet.h>
#include <shlobj.h>

#include <iterator>

namespace platform::win32 {

namespace {

// COM for the current thread for the life of the object. A thread already set up in another
// apartment model keeps its set-up (RPC_E_CHANGED_MODE), and nothing is undone for it.
class ComScope {
public:
    ComScope() : hr_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(hr_)) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    bool Usable() const { return SUCCEEDED(hr_) || hr_ == RPC_E_CHANGED_MODE; }
    HRESULT Result() const { return hr_; }

private:
    HRESULT hr_;
};

// The Active Desktop object, released when it goes.
class ActiveDesktop {
public:
    ActiveDesktop() {
        if (!com_.Usable()) Fail(com_.Result());
        const HRESULT hr = ::CoCreateInstance(CLSID_ActiveDesktop, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveDesktop,
                                              reinterpret_cast<void**>(&object_));
        if (FAILED(hr) || !object_) Fail(hr);
    }
    ~ActiveDesktop() {
        if (object_) object_->Release();
    }
    ActiveDesktop(const ActiveDesktop&) = delete;
    ActiveDesktop& operator=(const ActiveDesktop&) = delete;
    IActiveDesktop* operator->() const { return object_; }

private:
    [[noreturn]] static void Fail(HRESULT hr) {
        const auto code = static_cast<unsigned>(hr);
        throw OsError(code, "The Active Desktop object cannot be created: " + SystemErrorText(code));
    }
    ComScope com_;  // declared first: set up before the object and torn down after it
    IActiveDesktop* object_ = nullptr;
};

}  // namespace

std::optional<std::string> Win32Desktop::ActiveDesktopWallpaper() {
    ActiveDesktop ad;
    wchar_t buf[260] = {};
    if (FAILED(ad->GetWallpaper(buf, static_cast<UINT>(std::size(buf)), 0))) return std::nullopt;
    buf[std::size(buf) - 1] = L'\0';
    return Narrow(buf);
}

std::optional<std::uint32_t> Win32Desktop::ActiveDesktopWallpaperStyle() {
    ActiveDesktop ad;
    WALLPAPEROPT options{};
    options.dwSize = sizeof(options);  // 8: the size and the style
    if (FAILED(ad->GetWallpaperOptions(&options, 0))) return std::nullopt;
    return static_cast<std::uint32_t>(options.dwStyle);
}

bool Win32Desktop::ActiveDesktopSetWallpaper(const std::string& path, std::uint32_t applyFlags) {
    ActiveDesktop ad;
    const std::wstring w = Widen(path);
    if (FAILED(ad->SetWallpaper(w.c_str(), 0))) return false;
    return SUCCEEDED(ad->ApplyChanges(applyFlags));
}

std::optional<bool> Win32Desktop::ActiveDesktopEnabled() {
    ActiveDesktop ad;
    COMPONENTSOPT options{};
    options.dwSize = sizeof(options);
    if (FAILED(ad->GetDesktopItemOptions(&options, 0))) return std::nullopt;
    return options.fActiveDesktop != FALSE;
}

}  // namespace platform::win32
