// Structured exceptions as the program's failures: the text of a processor fault (access violation,
// division by zero ...) and the stack walked from the fault's own context, so that a fault reaches the
// error log like any other failure.
#pragma once

#include "platform/Error.h"
#include "platform/win32/WinApi.h"

namespace platform::win32 {

// The exceptions that stop the code that raised them: processor faults and the system's own
// failures (not the C++ exceptions, not debugger notifications, not exceptions raised to be handled).
bool IsFault(DWORD code);

// The failure for a fault: a text like "Access violation at address 0000000140001234 in module
// 'zephLoom.exe'. Write of address 0000000000000000" and the stack from the faulting instruction on.
zl::Error FaultFailure(const EXCEPTION_RECORD& record, const CONTEXT& context);

// The return addresses of a stack, walked from a thread context with the system's unwind tables,
// the context's own instruction first.
zl::StackFrames StackOfContext(const CONTEXT& context);

}  // namespace platform::win32
