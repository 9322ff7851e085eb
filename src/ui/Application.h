// The application object: the message loop with its idle and message hooks, the one dispatcher every
// event handler runs through, and the exception hook that failures escaping a handler reach.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "ui/Host.h"
#include "ui/Images.h"
#include "ui/Theme.h"

namespace ui {

class Form;

class Application {
public:
    explicit Application(Host& host);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Host& host() { return host_; }

    std::string Title = "zephLoom";
    int HintPause = 500;
    int HintHidePause = 2500;
    bool ShowMainFormOnTaskBar = false;

    // Hooks. OnIdle runs when the queue is empty; OnMessage for every message taken from the queue
    // (set handled to swallow it); OnException for every failure escaping a handler.
    std::function<void(bool& done)> OnIdle;
    std::function<void(const Message& m, bool& handled)> OnMessage;
    std::function<void(std::exception_ptr e)> OnException;

    // Runs a handler; whatever escapes goes to HandleException.
    void Dispatch(const std::function<void()>& handler);
    // Queues a handler to run once, on the loop's next idle turn: after the messages already queued
    // and the painting they cause, before OnIdle. For work that can wait until the windows are up.
    // User-interface thread only; what escapes the handler goes to HandleException.
    void PostIdle(std::function<void()> handler);
    // Hands a failure to OnException; without one (or for a failure of OnException itself) it is
    // recorded, and without one the standard error box shows its message.
    void HandleException(std::exception_ptr e);
    // Where the failure being handled was raised, when the platform's stack-tracing hook (RaiseStack)
    // recorded it: for failures that carry no stack of their own. Taken as HandleException begins.
    std::function<zl::StackFrames()> RaiseStack;
    const zl::StackFrames& RaisedAt() const { return raisedAt_; }
    // Failures seen while no exception hook was installed (or that the hook itself raised).
    const std::vector<std::string>& UnhandledFailures() const { return unhandled_; }

    // Processes every pending message once (Application.ProcessMessages).
    void ProcessMessages();
    // Takes and processes one message; false when the queue was empty.
    bool ProcessOneMessage();
    // Waits until a message arrives or the timeout passes.
    void WaitMessage(std::uint32_t timeoutMs) { host_.WaitMessage(timeoutMs); }
    // Runs the loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // The idle turn: the handlers queued by PostIdle, then OnIdle.
    void RunIdle();

    std::uint32_t TickCount() { return host_.TickCount(); }

    Form* MainForm = nullptr;
    // Where the views take the pictures of the image lists from (set by the program).
    const ImageSource* Images = nullptr;
    // How the views draw the controls (set by the program); none: the system's look.
    const Theme* Skin = nullptr;
    void RegisterForm(Form* f);
    void UnregisterForm(Form* f);
    const std::vector<Form*>& Forms() const { return forms_; }

    Cursor ScreenCursor() const { return cursor_; }
    void SetScreenCursor(Cursor c);

    platform::MsgResult MessageBox(platform::WindowId owner, const std::string& text, const std::string& caption,
                                   unsigned flags) {
        return host_.MessageBox(owner, text, caption, flags);
    }
    void ShowApplicationWindow(bool show);
    bool ApplicationWindowVisible() const { return appWindowVisible_; }

private:
    Host& host_;
    bool terminated_ = false;
    bool inException_ = false;
    bool appWindowVisible_ = false;
    Cursor cursor_ = Cursor::Default;
    std::vector<Form*> forms_;
    std::vector<std::string> unhandled_;
    zl::StackFrames raisedAt_;
    std::deque<std::function<void()>> idleHandlers_;
};

// A text for a failure: the exception's message, or a generic one.
std::string DescribeException(std::exception_ptr e);

}  // namespace ui
