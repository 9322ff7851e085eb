#include "ui/Application.h"

#include <algorithm>
#include <stdexcept>

#include "ui/Form.h"

namespace ui {

namespace {

// Posted to the thread's queue with an idle handler, so that a loop waiting for messages wakes up and
// comes to its idle turn. The message itself carries nothing; a lost one (a modal loop of the system
// drops thread messages) costs nothing either, since every loop's turn ends idle before it waits.
constexpr unsigned kWmIdleWake = 0x8000 + 0x1D1;

}  // namespace

Application::Application(Host& host) : host_(host) {}

void Application::Dispatch(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void Application::HandleException(std::exception_ptr e) {
    // First of all, before anything else raises: where the failure was raised, for failures that do
    // not carry their stack themselves.
    raisedAt_.clear();
    if (RaiseStack) {
        try {
            raisedAt_ = RaiseStack();
        } catch (...) {
        }
    }
    if (OnException && !inException_) {
        inException_ = true;
        try {
            OnException(e);
        } catch (...) {
            unhandled_.push_back(DescribeException(std::current_exception()));
        }
        inException_ = false;
        return;
    }
    unhandled_.push_back(DescribeException(e));
    if (inException_) return;  // the handler's own failure: it is running, and shows nothing
    // No handler (before the program installs one, or after the exit sequence removed it): the
    // toolkit's own handling, a standard error box with the failure's message.
    std::string text = unhandled_.back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    inException_ = true;
    try {
        host_.MessageBox(platform::kNoWindow, text, Title, platform::kMbIconError | platform::kMbOk);
    } catch (...) {
    }
    inException_ = false;
}

void Application::PostIdle(std::function<void()> handler) {
    if (!handler) return;
    idleHandlers_.push_back(std::move(handler));
    host_.PostMessage(Message{platform::kNoWindow, kWmIdleWake, 0, 0});
}

bool Application::ProcessOneMessage() {
    Message m;
    if (!host_.PeekMessage(m)) return false;
    if (m.window == platform::kNoWindow && m.msg == kWmIdleWake) return true;  // the application's own
    bool handled = false;
    if (OnMessage) Dispatch([&] { OnMessage(m, handled); });
    if (!handled) Dispatch([&] { host_.DispatchMessage(m); });
    return true;
}

void Application::ProcessMessages() {
    while (ProcessOneMessage()) {
        if (terminated_) break;
    }
}

void Application::RunIdle() {
    // Those queued by now; one that queues another leaves it to the next turn (its wake-up message
    // brings that turn about).
    for (std::size_t n = idleHandlers_.size(); n > 0 && !idleHandlers_.empty(); --n) {
        auto handler = std::move(idleHandlers_.front());
        idleHandlers_.pop_front();
        Dispatch(handler);
    }
    bool done = true;
    if (OnIdle) Dispatch([&] { OnIdle(done); });
}

void Application::Run() {
    while (!terminated_) {
        if (!ProcessOneMessage()) {
            RunIdle();
            if (terminated_) break;
            host_.WaitMessage(0xFFFFFFFFu);
        }
    }
}

void Application::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    host_.PostQuit();
}

void Application::RegisterForm(Form* f) { forms_.push_back(f); }

void Application::UnregisterForm(Form* f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    if (MainForm == f) MainForm = nullptr;
}

void Application::SetScreenCursor(Cursor c) {
    cursor_ = c;
    host_.SetCursor(c);
}

void Application::ShowApplicationWindow(bool show) {
    appWindowVisible_ = show;
    host_.ShowApplicationWindow(show);
}

std::string DescribeException(std::exception_ptr e) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
    }
    return "Unknown failure";
}

}  // namespace ui
