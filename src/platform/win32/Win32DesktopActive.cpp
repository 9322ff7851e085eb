// The shell's Active Desktop object. Each call creates the object for itself in a single-threaded
// apartment and releases both when it returns. The object lives only in such an apartment (its
// interface cannot be marshalled), so a thread that set COM up as multithreaded has the call made on a
// short-lived thread of its own.
#include "platform/win32/Win32Desktop.h"

#include "platform/win32/Text.h"
#include "platform/win32/WinApi.h"

// <wininet.h> before <shlobj.h>: the Active Desktop declarations need its types.
#include <wininet.h>
#include <shlobj.h>

#include <exception>
#include <functional>
#include <iterator>
#include <thread>

namespace platform::win32 {

namespace {

// COM for the current thread for the life of the object, in a single-threaded apartment.
class ComScope {
public:
    ComScope() : hr_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(hr_)) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    // The thread belongs to the multithreaded apartment already.
    bool OtherModel() const { return hr_ == RPC_E_CHANGED_MODE; }
    HRESULT Result() const { return hr_; }

private:
    HRESULT hr_;
};

[[noreturn]] void Fail(HRESULT hr) {
    const auto code = static_cast<unsigned>(hr);
    throw OsError(code, "The Active Desktop object cannot be created: " + SystemErrorText(code));
}

// The Active Desktop object, released when it goes. Created on a thread in a single-threaded apartment.
class ActiveDesktop {
public:
    ActiveDesktop() {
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
    IActiveDesktop* object_ = nullptr;
};

// Runs `use` with a fresh object, in this thread's apartment or, when this thread is multithreaded, on
// a thread of its own; a failure is raised here either way.
template <typename R>
R WithActiveDesktop(const std::function<R(ActiveDesktop&)>& use) {
    {
        ComScope com;
        if (!com.OtherModel()) {
            if (FAILED(com.Result())) Fail(com.Result());
            ActiveDesktop ad;
            return use(ad);
        }
    }
    R result{};
    std::exception_ptr failure;
    std::thread([&] {
        try {
            ComScope com;
            if (FAILED(com.Result())) Fail(com.Result());
            ActiveDesktop ad;
            result = use(ad);
        } catch (...) {
            failure = std::current_exception();
        }
    }).join();
    if (failure) std::rethrow_exception(failure);
    return result;
}

}  // namespace

std::optional<std::string> Win32Desktop::ActiveDesktopWallpaper() {
    return WithActiveDesktop<std::optional<std::string>>([](ActiveDesktop& ad) -> std::optional<std::string> {
        wchar_t buf[260] = {};
        if (FAILED(ad->GetWallpaper(buf, static_cast<UINT>(std::size(buf)), 0))) return std::nullopt;
        buf[std::size(buf) - 1] = L'\0';
        return Narrow(buf);
    });
}

std::optional<std::uint32_t> Win32Desktop::ActiveDesktopWallpaperStyle() {
    return WithActiveDesktop<std::optional<std::uint32_t>>([](ActiveDesktop& ad) -> std::optional<std::uint32_t> {
        WALLPAPEROPT options{};
        options.dwSize = sizeof(options);  // 8: the size and the style
        if (FAILED(ad->GetWallpaperOptions(&options, 0))) return std::nullopt;
        return static_cast<std::uint32_t>(options.dwStyle);
    });
}

bool Win32Desktop::ActiveDesktopSetWallpaper(const std::string& path, std::uint32_t applyFlags) {
    const std::wstring w = Widen(path);
    return WithActiveDesktop<bool>([&](ActiveDesktop& ad) {
        if (FAILED(ad->SetWallpaper(w.c_str(), 0))) return false;
        return SUCCEEDED(ad->ApplyChanges(applyFlags));
    });
}

std::optional<bool> Win32Desktop::ActiveDesktopEnabled() {
    return WithActiveDesktop<std::optional<bool>>([](ActiveDesktop& ad) -> std::optional<bool> {
        COMPONENTSOPT options{};
        options.dwSize = sizeof(options);
        if (FAILED(ad->GetDesktopItemOptions(&options, 0))) return std::nullopt;
        return options.fActiveDesktop != FALSE;
    });
}

}  // namespace platform::win32
