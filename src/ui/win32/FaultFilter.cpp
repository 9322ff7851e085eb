#include "ui/win32/FaultFilter.h"

#include <exception>

#include "platform/win32/Win32Faults.h"
#include "ui/win32/Gdi.h"
#include "ui/win32/WinApi.h"

namespace ui::win32 {

namespace {

// The system's filter takes no argument of ours. Each filter keeps a message-only window that carries
// its state, and the filter function finds it again by class, process and thread: no global variable.
constexpr wchar_t kAnchorClass[] = L"zephLoomFaultFilter";

}  // namespace

struct FaultFilter::Impl {
    Application& app;
    void (*lastWords)() noexcept = nullptr;
    DWORD thread = ::GetCurrentThreadId();
    LPTOP_LEVEL_EXCEPTION_FILTER previous = nullptr;
    bool handling = false;
    UniqueWindow anchor;

    explicit Impl(Application& a) : app(a) {}

    static LONG WINAPI Filter(EXCEPTION_POINTERS* info);
};

namespace {

// The state of a filter of this process: one installed on the calling thread when there is one,
// else any (for its predecessor).
FaultFilter::Impl* FindFilter(bool& onThisThread) {
    FaultFilter::Impl* any = nullptr;
    onThisThread = false;
    for (HWND w = ::FindWindowExW(HWND_MESSAGE, nullptr, kAnchorClass, nullptr); w;
         w = ::FindWindowExW(HWND_MESSAGE, w, kAnchorClass, nullptr)) {
        DWORD pid = 0;
        const DWORD thread = ::GetWindowThreadProcessId(w, &pid);
        if (pid != ::GetCurrentProcessId()) continue;
        auto* impl = reinterpret_cast<FaultFilter::Impl*>(::GetWindowLongPtrW(w, GWLP_USERDATA));
        if (!impl) continue;
        if (thread == ::GetCurrentThreadId()) {
            onThisThread = true;
            return impl;
        }
        if (!any) any = impl;
    }
    return any;
}

}  // namespace

LONG WINAPI FaultFilter::Impl::Filter(EXCEPTION_POINTERS* info) {
    bool onThisThread = false;
    Impl* self = FindFilter(onThisThread);
    if (!self) return EXCEPTION_CONTINUE_SEARCH;
    const DWORD code = info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionCode : 0;
    // A stack overflow leaves no stack to write a log with; a fault while handling one ends at once.
    if (!onThisThread || !platform::win32::IsFault(code) || code == EXCEPTION_STACK_OVERFLOW || self->handling ||
        !info->ContextRecord)
        return self->previous ? self->previous(info) : EXCEPTION_CONTINUE_SEARCH;
    self->handling = true;
    try {
        self->app.HandleException(
            std::make_exception_ptr(platform::win32::FaultFailure(*info->ExceptionRecord, *info->ContextRecord)));
    } catch (...) {
        // The handler never fails; should it, the process still ends below.
    }
    if (self->lastWords) self->lastWords();
    return EXCEPTION_EXECUTE_HANDLER;
}

FaultFilter::FaultFilter(Application& app, void (*lastWords)() noexcept) : impl_(std::make_unique<Impl>(app)) {
    impl_->lastWords = lastWords;
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = instance;
    wc.lpszClassName = kAnchorClass;
    ::RegisterClassExW(&wc);  // already registered by an earlier filter of this process: fine
    impl_->anchor.reset(
        ::CreateWindowExW(0, kAnchorClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr));
    if (!impl_->anchor) return;  // without its window the filter could not find its state
    ::SetWindowLongPtrW(impl_->anchor.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl_.get()));
    impl_->previous = ::SetUnhandledExceptionFilter(&Impl::Filter);
}

FaultFilter::~FaultFilter() {
    if (!impl_->anchor) return;
    ::SetUnhandledExceptionFilter(impl_->previous);
    ::SetWindowLongPtrW(impl_->anchor.get(), GWLP_USERDATA, 0);
}

}  // namespace ui::win32
