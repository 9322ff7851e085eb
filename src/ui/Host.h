// What the component model needs from the thing that shows it: real Win32 windows (ui/win32) or the
// headless host over SimWindows (ui/headless). The model calls these; nothing here knows zephLoom's rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace ui {

class Form;
class Control;
class TrayIcon;
class PopupMenu;
class PageControl;

// One message taken from the queue, as the application's message hook sees it.
struct Message {
    platform::WindowId window = platform::kNoWindow;
    unsigned msg = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
};

inline constexpr unsigned kWmTimer = 0x0113;
inline constexpr unsigned kWmSysKeyDown = 0x0104;
inline constexpr unsigned kWmHotKey = 0x0312;
inline constexpr unsigned kWmUser = 0x0400;
inline constexpr unsigned kVkF4 = 0x73;

enum class Cursor { Default, HourGlass, Drag, HandPoint };

// The live counterpart of a form: keeps a window in step with the model.
class FormView {
public:
    virtual ~FormView() = default;
    virtual platform::WindowId Handle() const = 0;
    // The form's own properties changed (bounds, visibility, caption, alpha, style).
    virtual void SyncForm() = 0;
    // One control's properties changed (or it was just created).
    virtual void SyncControl(Control& c) = 0;
    // Raises the window within its band (the z-order only).
    virtual void BringToFront() = 0;
    // Makes the window the foreground one, which takes the keyboard, as far as the system lets the
    // program (it does right after the user's own input to the program: a hotkey, a click on its
    // notification icon or menu).
    virtual void SetForeground() { BringToFront(); }
    virtual void Repaint() = 0;
    // The keyboard focus goes to one control's window (a view without focus ignores it).
    virtual void FocusControl(Control& c) { (void)c; }
    // The window of one of the form's controls (made now if it has none yet); kNoWindow for none.
    virtual platform::WindowId ControlHandle(Control& c) {
        (void)c;
        return platform::kNoWindow;
    }
    // The page of a page control whose tab lies under a screen point; -1 for none.
    virtual int TabAt(const PageControl& /*pages*/, platform::Point /*screen*/) const { return -1; }
    // A balloon hint with the text points at the control for a while (a view without one shows none).
    virtual void ShowBalloon(Control& c, const std::string& text) {
        (void)c;
        (void)text;
    }
};

class TrayView {
public:
    virtual ~TrayView() = default;
    virtual void Sync() = 0;  // icon, hint, visibility
};

class Host {
public:
    virtual ~Host() = default;
    virtual std::unique_ptr<FormView> CreateFormView(Form& form) = 0;
    virtual std::unique_ptr<TrayView> CreateTrayView(TrayIcon& tray) = 0;

    // Takes the next message from the queue when there is one.
    virtual bool PeekMessage(Message& out) = 0;
    // Delivers a message the application has taken and not swallowed.
    virtual void DispatchMessage(const Message& m) = 0;
    // Queues a message for a form's window; safe to call from any thread.
    virtual void PostMessage(const Message& m) = 0;
    // Blocks until a message arrives or timeoutMs passes.
    virtual void WaitMessage(std::uint32_t timeoutMs) = 0;
    virtual std::uint32_t TickCount() = 0;

    // A repeating timer on the host's clock; its ticks arrive as WM_TIMER messages.
    virtual std::uintptr_t StartTimer(std::uint32_t intervalMs, std::function<void()> tick) = 0;
    virtual void StopTimer(std::uintptr_t id) = 0;

    virtual platform::MsgResult MessageBox(platform::WindowId owner, const std::string& text,
                                           const std::string& caption, unsigned flags) = 0;
    virtual void SetCursor(Cursor c) = 0;
    // Shows the popup menu at a screen point; returns when it closes.
    virtual void TrackPopupMenu(PopupMenu& menu, platform::Point at) = 0;
    // Runs while a modal form shows (Form::ShowModal): returns once the form is hidden again or the
    // application ends.
    virtual void RunModal(Form& form) = 0;
    // The application's own (taskbar-button) window: the owner of what the program asks the shell to
    // start, and of its boxes that belong to no form.
    virtual void ShowApplicationWindow(bool show) = 0;
    virtual platform::WindowId ApplicationWindow() = 0;
    virtual void PostQuit() = 0;
};

}  // namespace ui
