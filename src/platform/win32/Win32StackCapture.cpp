// zl::CaptureStackFrames on Windows. Built into the portable library itself (see cmake/Win32.cmake),
// since every failure the program raises records its stack, wherever it is raised.
#include "platform/Error.h"
#include "platform/win32/WinApi.h"

namespace zl {

StackFrames CaptureStackFrames(std::size_t skip) {
    void* raw[kMaxStackFrames] = {};
    // Also leaves out this function's own frame.
    const USHORT n = ::RtlCaptureStackBackTrace(static_cast<DWORD>(skip + 1), static_cast<DWORD>(kMaxStackFrames),
                                                raw, nullptr);
    StackFrames frames;
    frames.reserve(n);
    // Past the thread's start some systems report what is left on the stack: the walk ends at the
    // first frame without an address.
    for (USHORT i = 0; i < n && raw[i]; ++i) frames.push_back(reinterpret_cast<std::uintptr_t>(raw[i]));
    return frames;
}

}  // namespace zl
