// Ownership of the application's exception hook: the toolbar installs its handler there and takes it
// away again at the start of the exit sequence, and at the latest when the toolbar goes, so that the
// application never calls into a toolbar that no longer exists.
#pragma once

#include <exception>
#include <functional>

namespace ui {
class Application;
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

}  // namespace zl
