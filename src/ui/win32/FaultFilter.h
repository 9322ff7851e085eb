// Processor faults in handlers (access violation, division by zero ...) reach the application's
// exception handler like every other failure, with their text and the stack of the faulting code.
//
// Mingw has no __try, and a fault cannot be turned into a C++ exception soundly: the unwinder may meet
// a frame whose faulting instruction lies outside every range its cleanup tables describe, and then
// ends the process in the middle of the unwinding. So the fault is taken where nothing else handled it,
// in the process's top-level exception filter: the failure goes to Application::HandleException (which
// writes the error log or relaunches the program), then the last words run (the desktop comes back),
// and then the process ends, since no code can go on soundly from an arbitrary faulting instruction.
#pragma once

#include <memory>

#include "ui/Application.h"

namespace ui::win32 {

class FaultFilter {
public:
    // Installs the filter for faults on the calling thread (the user-interface thread); faults on
    // other threads go on to the filter that was there before. lastWords, when given, runs after the
    // failure was handed on and before the process ends.
    explicit FaultFilter(Application& app, void (*lastWords)() noexcept = nullptr);
    // Puts the previous filter back.
    ~FaultFilter();
    FaultFilter(const FaultFilter&) = delete;
    FaultFilter& operator=(const FaultFilter&) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui::win32
