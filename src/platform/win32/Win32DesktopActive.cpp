// The shell's Active Desktop object. Each call creates the object for itself in a single-threaded
// apartment and releases both when it returns. The object lives only in such an apartment (its
// interface cannot be marshalled), so a thread that set COM up as multithreaded has the call made on a
// short-lived thread of its own. ole32 is loaded with the first call.
#include "platform/win32/Win32Desktop.h"

#include "platform/win32/Com.h"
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

[[noreturn]] void Fail(HRESULT hr) {
    const auto code = static_cast<unsigned>(hr);
    throw OsError(code, "The Active Desktop object cannot be created: " + SystemErrorText(code));
}

// The Active Desktop object, released when it goes. Created on a thread in a single-threaded apartment.
class ActiveDesktop {
public:
    explicit ActiveDesktop(const ComLibrary& com) {
        const HRESULT hr = com.CreateInstance(CLSID_ActiveDesktop, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveDesktop,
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
R WithActiveDesktop(ComLibrary& library, const std::function<R(ActiveDesktop&)>& use) {
    // Loaded here, on the calling thread, before any other thread may use it.
    if (!library.Load()) Fail(ComLibraryMissing());
    {
        ComScope com(library);
        if (!com.OtherModel()) {
            if (FAILED(com.Result())) Fail(com.Result());
            ActiveDesktop ad(library);
            return use(ad);
        }
    }
    R result{};
    std::exception_ptr failure;
    std::thread([&] {
        try {
            ComScope com(library);
            if (FAILED(com.Result())) Fail(com.Result());
            ActiveDesktop ad(library);
            result = use(ad);
        } catch (...) {
            failure = std::current_exception();
        }
    }).join();
    if (failure) std::rethrow_exception(failure);
    return result;
}

}  // namespace

Win32Desktop::Win32Desktop() : com_(std::make_unique<ComLibrary>()) {}

Win32Desktop::~Win32Desktop() = default;

std::optional<std::string> Win32Desktop::ActiveDesktopWallpaper() {
    return WithActiveDesktop<std::optional<std::string>>(*com_, [](ActiveDesktop& ad) -> std::optional<std::string> {
        wchar_t buf[260] = {};
        if (FAILED(ad->GetWallpaper(buf, static_cast<UINT>(std::size(buf)), 0))) return std::nullopt;
        buf[std::size(buf) - 1] = L'\0';
        return Narrow(buf);
    });
}

std::optional<std::uint32_t> Win32Desktop::ActiveDesktopWallpaperStyle() {
    using Style = std::optional<std::uint32_t>;
    return WithActiveDesktop<Style>(*com_, [](ActiveDesktop& ad) -> Style {
        WALLPAPEROPT options{};
        options.dwSize = sizeof(options);  // 8: the size and the style
        if (FAILED(ad->GetWallpaperOptions(&options, 0))) return std::nullopt;
        return static_cast<std::uint32_t>(options.dwStyle);
    });
}

bool Win32Desktop::ActiveDesktopSetWallpaper(const std::string& path, std::uint32_t applyFlags) {
    const std::wstring w = Widen(path);
    return WithActiveDesktop<bool>(*com_, [&](ActiveDesktop& ad) {
        if (FAILED(ad->SetWallpaper(w.c_str(), 0))) return false;
        return SUCCEEDED(ad->ApplyChanges(applyFlags));
    });
}

std::optional<bool> Win32Desktop::ActiveDesktopEnabled() {
    return WithActiveDesktop<std::optional<bool>>(*com_, [](ActiveDesktop& ad) -> std::optional<bool> {
        COMPONENTSOPT options{};
        options.dwSize = sizeof(options);
        if (FAILED(ad->GetDesktopItemOptions(&options, 0))) return std::nullopt;
        return options.fActiveDesktop != FALSE;
    });
}

}  // namespace platform::win32
