// The program's exception base: a message and the call stack at the moment the failure was raised.
// The stack is kept as raw return addresses, which costs little when raising; the error handler turns
// them into text (modules, offsets and names) through the platform's diagnostics when it writes the
// error log. A failure caused by another is raised with std::throw_with_nested, so the cause chain is
// the standard one (std::nested_exception).
//
// Header-only outside Windows on purpose: the fuzz targets compile single sources of the program
// without its libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// GCC's <unwind.h> pulls in <windows.h> on Windows, which only the platform layer may see: there the
// stack is taken by platform/win32 (RtlCaptureStackBackTrace), elsewhere by the unwinder, inline.
#if !defined(_WIN32) && (defined(__GNUC__) || defined(__clang__))
#include <unwind.h>
#define ZL_HAVE_UNWIND_BACKTRACE 1
#endif

namespace zl {

// Return addresses, innermost frame first.
using StackFrames = std::vector<std::uintptr_t>;

// Enough to reach from a handler down to the message loop; deeper frames tell nothing more.
inline constexpr std::size_t kMaxStackFrames = 62;

namespace detail {

#if ZL_HAVE_UNWIND_BACKTRACE
struct StackWalk {
    StackFrames* out;
    std::size_t skip;
};

inline _Unwind_Reason_Code CollectFrame(struct _Unwind_Context* context, void* arg) {
    auto& walk = *static_cast<StackWalk*>(arg);
    const auto ip = static_cast<std::uintptr_t>(_Unwind_GetIP(context));
    if (ip == 0) return _URC_END_OF_STACK;
    if (walk.skip > 0) {
        --walk.skip;
        return _URC_NO_REASON;
    }
    walk.out->push_back(ip);
    return walk.out->size() >= kMaxStackFrames ? _URC_END_OF_STACK : _URC_NO_REASON;
}
#endif

}  // namespace detail

// The calling thread's stack, leaving out this function's own frame and `skip` more.
#if defined(_WIN32)
StackFrames CaptureStackFrames(std::size_t skip = 0);  // platform/win32/Win32StackCapture.cpp
#elif ZL_HAVE_UNWIND_BACKTRACE
[[gnu::noinline]] inline StackFrames CaptureStackFrames(std::size_t skip = 0) {
    StackFrames frames;
    frames.reserve(kMaxStackFrames);
    detail::StackWalk walk{&frames, skip + 1};
    _Unwind_Backtrace(&detail::CollectFrame, &walk);
    return frames;
}
#else
inline StackFrames CaptureStackFrames(std::size_t = 0) { return {}; }
#endif

class Error : public std::runtime_error {
public:
    // Records the stack of the code that raises the failure. The constructors' own frames stay in: they
    // are inlined as the compiler sees fit, and leaving out a fixed count could cut the raiser's frame.
    explicit Error(const std::string& message) : std::runtime_error(message), frames_(CaptureStackFrames()) {}
    // A failure whose stack was taken elsewhere (a processor fault, from the fault's own context).
    Error(const std::string& message, StackFrames frames) : std::runtime_error(message), frames_(std::move(frames)) {}

    const StackFrames& Frames() const noexcept { return frames_; }

private:
    StackFrames frames_;
};

}  // namespace zl
