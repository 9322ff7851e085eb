/*
 * Turns a failure into log text and appends it to the error log. ErrorText walks the chain of
 * causes through Examine, outermost first, and uses the hook's recorded stack for the outermost
 * failure when that failure carries none. AppendToErrorLog writes the header only when the file is
 * missing, then adds the text. ErrorLogWriter sits on top of AppendToErrorLog. Its last_,
 * repeats_, counted_ and full_ fold repeated texts into count lines and stop the log at its size
 * cap. Each public entry point catches everything, so the exception handler cannot fail again
 * while it is logging.
 */
#include "toolbar/ErrorLog.h"

#include "desktop/WindowUtils.h"
#include "firstrun/SystemInfo.h"
#include "platform/Error.h"

#include <cstdint>

namespace zl {

namespace {

constexpr const char* kCrLf = "\r\n";
// How many causes are followed; a chain that long is broken anyway.
constexpr int kMaxChain = 32;

// One link of the chain. frames is filled only for the program's Error type, and cause is null at
// the end of the chain.
struct Failure {
    std::string message;
    StackFrames frames;
    std::exception_ptr cause;
};

// Rethrowing is the only way to look inside an exception_ptr. A std::exception that also derives
// from std::nested_exception, as std::throw_with_nested makes it, yields both its message and its
// cause.
Failure Examine(const std::exception_ptr& e) {
    Failure f;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        f.message = ex.what();
        if (const auto* error = dynamic_cast<const Error*>(&ex)) f.frames = error->Frames();
        if (const auto* nested = dynamic_cast<const std::nested_exception*>(&ex)) f.cause = nested->nested_ptr();
    } catch (const std::nested_exception& nested) {
        f.message = "Unknown failure";
        f.cause = nested.nested_ptr();
    } catch (...) {
        f.message = "Unknown failure";
    }
    return f;
}

// A piece of the header that the system may fail to tell: empty then.
template <typename F>
std::string Part(F&& f) {
    try {
        return f();
    } catch (...) {
        return {};
    }
}

}  // namespace

void AppendFullStop(std::string& text) {
    // The unsigned comparison makes a byte of a non-ASCII character, which is negative as a signed
    // char, count as above the full stop. So a text ending in such a byte still gets its stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
}


std::string ErrorText(std::exception_ptr failure, platform::IDiagnostics& diagnostics, const StackFrames& raisedAt) {
    std::string text;
    std::exception_ptr current = std::move(failure);
    // The loop ends at a null cause or after kMaxChain links, so a chain that loops back on itself
    // cannot hang the handler.
    for (int depth = 0; current && depth < kMaxChain; ++depth) {
        Failure f = Examine(current);
        // Only the outermost failure takes raisedAt, because the hook recorded where that failure
        // was raised.
        if (depth == 0 && f.frames.empty()) f.frames = raisedAt;
        if (!text.empty()) text += kCrLf;
        text += f.message;
        // An empty message leaves the text ending in the previous line break, which is below the
        // full stop, so no stray stop is added.
        AppendFullStop(text);
        if (!f.frames.empty()) {
            // If describing the stack throws, Part returns an empty string and the stack block is
            // skipped.
            const std::string stack = Part([&] { return diagnostics.DescribeStack(f.frames); });
            if (!stack.empty()) {
                if (!text.empty()) text += "\r\n\r\n";
                text += stack;
                text += kCrLf;
            }
        }
        current = f.cause;
    }
    return text;
}

std::string ErrorLogHeader(const platform::Platform& os) {
    const std::string date = Part([&] { return os.diagnostics.LocalDateTimeText(); });
    const std::string version = Part([&] {
        return desktop::GetVersionString(os.files) + "." + desktop::GetVersionPart(os.files, 3);
    });
    const std::string product = Part([&] { return os.diagnostics.OsProductName(); });
    // This is a bool, not text, so it needs its own try instead of Part. A failure reads as not
    // WOW64.
    const bool wow64 = [&] {
        try {
            return desktop::IsWow64(os.processes);
        } catch (...) {
            return false;
        }
    }();
    const std::string osVersion = Part([&] {
        const platform::OsVersion v = os.system.Version();
        std::string s = std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.build);
        if (v.servicePackMajor > 0) s += " SP" + std::to_string(v.servicePackMajor);
        return s;
    });

    std::string header;
    header += "zephLoom Error Log";
    header += kCrLf;
    header += "Date: " + date + kCrLf;
    header += "zephLoom Version: " + version + kCrLf;
    header += std::string(kErrorLogRule) + kCrLf;
    // The bitness and the version share the line, parted by a carriage return alone.
    header += "OS Product: " + product + firstrun::Bitness(sizeof(void*) == 8, wow64) + "\r" + "  Version " + osVersion + kCrLf;
    header += std::string(kErrorLogRule) + kCrLf;
    return header;
}

std::string ErrorLogPath(platform::IFiles& files) {
    std::string dir = files.CurrentDirectory();
    // An empty directory leaves the bare name, which the system resolves against the current
    // directory.
    if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
    return dir + kErrorLogName;
}

bool AppendToErrorLog(const platform::Platform& os, const std::string& errorText) noexcept {
    try {
        const std::string path = ErrorLogPath(os.files);
        std::string bytes;
        if (!os.files.Exists(path)) bytes = ErrorLogHeader(os);
        bytes += errorText;
        bytes += kCrLf;
        return os.files.AppendFile(path, bytes);
    } catch (...) {
        return false;
    }
}

bool ErrorLogWriter::Write(const platform::Platform& os, const std::string& line) noexcept {
    if (full_) return false;
    try {
        const std::string path = ErrorLogPath(os.files);
        // A missing file counts as size 0.
        const std::int64_t size = os.files.Size(path).value_or(0);
        // The 2 is the CR LF that AppendToErrorLog adds. For example, 262000 + 200 + 2 = 262202 >
        // 262144, so the log is full. The notice line is still written past the cap.
        if (size + static_cast<std::int64_t>(line.size()) + 2 > kMaxErrorLogBytes) {
            full_ = true;
            return AppendToErrorLog(os, "The error log is full: later failures are not written.");
        }
    } catch (...) {
    }
    return AppendToErrorLog(os, line);
}

void ErrorLogWriter::WriteCount(const platform::Platform& os) noexcept {
    // No count line is written when nothing has repeated since the last one.
    if (repeats_ == counted_) return;
    counted_ = repeats_;
    try {
        Write(os, "The failure above occurred " + std::to_string(repeats_) + " more time" + (repeats_ == 1 ? "." : "s."));
    } catch (...) {
    }
}

bool ErrorLogWriter::Add(const platform::Platform& os, const std::string& errorText) noexcept {
    try {
        // A text equal to the last one written is only counted.
        if (!last_.empty() && errorText == last_) {
            ++repeats_;
            // Now and then, so that a run that never ends normally still shows how often.
            std::int64_t power = 10;
            while (power < repeats_ && power <= INT64_MAX / 10) power *= 10;
            if (power == repeats_) WriteCount(os);
            return true;
        }
        // The pending count is written before the new text, so it stays under the failure it
        // belongs to.
        WriteCount(os);
        last_ = errorText;
        repeats_ = counted_ = 0;
        return Write(os, errorText);
    } catch (...) {
        return false;
    }
}

// Writes any repeats left unwritten.
void ErrorLogWriter::Finish(const platform::Platform& os) noexcept { WriteCount(os); }

}  // namespace zl
