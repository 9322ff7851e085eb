// The error log "zephLoom.error.log" in the current directory: six header lines when the file is
// created, then one error text per failure. An error text holds the failure and the failures that
// caused it, outermost first, each with the stack recorded when it was raised.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/Platform.h"

namespace zl {

// The rule under the version line and under the system line: 54 hyphens.
inline constexpr const char* kErrorLogRule = "------------------------------------------------------";

// Adds a full stop unless the text is empty or already ends in a character at or below the full stop
// (".", "!", ",", "-", a blank, a line break ...).
void AppendFullStop(std::string& text);

// The text of one failure and its chain of causes (std::nested_exception), outermost first: for each,
// its message with the full stop, and, when it carries a stack, a blank line, the stack as the
// platform describes it and a line break. Failures are separated by a line break.
// `raisedAt` is where the outermost failure was raised as the platform's hook recorded it: the stack
// of a failure that is not the program's own type (a standard library failure) and so carries none.
std::string ErrorText(std::exception_ptr failure, platform::IDiagnostics& diagnostics,
                      const StackFrames& raisedAt = {});

// The six lines that open a new log, each ended by CR LF. Parts the system cannot tell stay empty.
std::string ErrorLogHeader(const platform::Platform& os);

// The log's path: its bare name in the current directory.
std::string ErrorLogPath(platform::IFiles& files);

// Adds one error text as one line, creating the log with its header first when it does not exist.
// Never fails: a log that cannot be written (read-only folder, full disk) is left as it is, and the
// result says so.
bool AppendToErrorLog(const platform::Platform& os, const std::string& errorText) noexcept;

// The log stops growing at this size: a failure that recurs on every message must not fill the disk.
inline constexpr std::int64_t kMaxErrorLogBytes = 256 * 1024;

// The error log of this run as the exception handler writes it. A failure whose text is the same as
// the one written last is not written again but counted: a count line ("The failure above occurred N
// more times.") follows when the count reaches 10, 100, 1000 ..., when another failure comes and at
// Finish. Once the log has reached kMaxErrorLogBytes one line says so and nothing more is written.
// The error log's name, in the program's folder.
inline constexpr const char* kErrorLogName = "zephLoom.error.log";

class ErrorLogWriter {
public:
    // Never fails: a log that cannot be written is left as it is, and the result says so.
    bool Add(const platform::Platform& os, const std::string& errorText) noexcept;
    // Writes the count of the last failure's repeats not yet written.
    void Finish(const platform::Platform& os) noexcept;

private:
    bool Write(const platform::Platform& os, const std::string& line) noexcept;
    void WriteCount(const platform::Platform& os) noexcept;

    std::string last_;
    std::int64_t repeats_ = 0;  // of the last failure, since it was written
    std::int64_t counted_ = 0;  // the repeats the last count line gave
    bool full_ = false;
};

}  // namespace zl
