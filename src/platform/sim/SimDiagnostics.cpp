// SimWindows' diagnostics: a fixed date, time and product name the tests can set, stack frames as
// plain addresses, and appending to the simulated files.
#include <cstdio>

#include "platform/sim/SimWindows.h"

namespace platform::sim {

std::string SimWindows::DescribeStack(const zl::StackFrames& frames) {
    if (StackDescriber) return StackDescriber(frames);
    std::string text;
    for (std::uintptr_t f : frames) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(f));
        if (!text.empty()) text += "\r\n";
        text += buf;
    }
    return text;
}

bool SimWindows::AppendFile(const std::string& path, const std::string& bytes) {
    if (appendFails_) return false;
    const std::string before = FileContent(path).value_or(std::string());
    if (!WriteFile(path, before + bytes)) return false;
    Log("AppendFile " + path);
    return true;
}

}  // namespace platform::sim
