// The error log "zephLoom.error.log" in the current directory: six header lines when the file is
// created, then one error text per failure. An error text holds the failure and the failures that
// caused it, outermost first, each with the stack recorded when it was raised.
#pragma once

#include <exception>
#include <string>

#include "platform/Platform.h"

namespace zl {

// The rule under the version line and under the system line: 54 hyphens.
inline constexpr const char* kErrorLogRule = "------------------------------------------------------";

// Adds a full stop unless the text is empty or already ends in a character at or below the full stop
// (".", "!", ",", "-", a blank, a line break ...).
void AppendFullStop(std::string& text);

// " 64Bit" when the system is a 64-bit one (the program itself is 64-bit, or a 32-bit program runs
// under WOW64), " 32Bit" otherwise.
const char* Bitness(bool program64Bit, bool wow64);

// The text of one failure and its chain of causes (std::nested_exception), outermost first: for each,
// its message with the full stop, and, when it carries a stack, a blank line, the stack as the
// platform describes it and a line break. Failures are separated by a line break.
std::string ErrorText(std::exception_ptr failure, platform::IDiagnostics& diagnostics);

// The six lines that open a new log, each ended by CR LF. Parts the system cannot tell stay empty.
std::string ErrorLogHeader(const platform::Platform& os);

// The log's path: its bare name in the current directory.
std::string ErrorLogPath(platform::IFiles& files);

// Adds one error text as one line, creating the log with its header first when it does not exist.
// Never fails: a log that cannot be written (read-only folder, full disk) is left as it is, and the
// result says so.
bool AppendToErrorLog(const platform::Platform& os, const std::string& errorText) noexcept;

}  // namespace zl
