// Ownership of the application's exception hook: the toolbar installs its handler there and takes it
// away again at the start of the exit sequence, and at the latest when the toolbar goes, so that the
// application never calls into a toolbar that no longer exists.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>

namespace ui {
class Application;
}
namespace platform {
class IFiles;
}

namespace zl {

class ExceptionHook {
public:
    ExceptionHook() = default;
    ~ExceptionHook() { Remove(); }
    ExceptionHook(const ExceptionHook&) = delete;
    ExceptionHook& operator=(const ExceptionHook&) = delete;

    void Install(ui::Application& app, std::function<void(std::exception_ptr)> handler);
    void Remove();
    bool Installed() const { return app_ != nullptr; }

private:
    ui::Application* app_ = nullptr;
};

// The relaunch after an error is allowed at most kMaxRelaunches times within kRelaunchWindowMs: a
// failure that recurs at every start would otherwise restart the program for ever. The count travels
// to the new copy in the environment variable kRelaunchVariable ("<count> <tick of the first>"), which
// the copy the program starts inherits. Takes one relaunch when one is left and says whether it did.
inline constexpr int kMaxRelaunches = 3;
inline constexpr std::uint32_t kRelaunchWindowMs = 60000;
inline constexpr const char* kRelaunchVariable = "ZEPHLOOM_RELAUNCHES";
bool TakeRelaunch(platform::IFiles& files, std::uint32_t now);

}  // namespace zl
