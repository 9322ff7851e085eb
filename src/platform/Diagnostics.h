// What the program's error log needs from the system: the text of a recorded call stack, the current
// date and time as the user writes them, and the operating system's product name.
#pragma once

#include <string>

#include "platform/Error.h"

namespace platform {

class IDiagnostics {
public:
    virtual ~IDiagnostics() = default;
    // One line per frame, innermost first, joined by CR LF without a line break at the end: the module
    // and the offset into it, and the procedure, source file and line where the build can resolve them.
    // Empty when there is nothing to show.
    virtual std::string DescribeStack(const zl::StackFrames& frames) = 0;
    // The current local date and time in the user's short date format and long time format, separated
    // by a blank.
    virtual std::string LocalDateTimeText() = 0;
    // The operating system's product name (for example "Windows 7 Professional"); empty when unknown.
    virtual std::string OsProductName() = 0;
    // Where the calling thread last raised a C++ failure, innermost frame first, as the stack-tracing
    // hook recorded it when the failure was raised; empty when nothing was recorded. Gives the stack of
    // failures that do not record their own (those of the standard library, of the system's code).
    virtual zl::StackFrames RaiseStack() = 0;
};

}  // namespace platform
