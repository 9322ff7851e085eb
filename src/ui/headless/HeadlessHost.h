// The host that runs the component model on SimWindows: each form is a SimWindows top-level window,
// timers run on SimWindows' virtual clock, message boxes and popup menus are answered by the test.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Host.h"

namespace ui::headless {

struct ShownBox {
    platform::WindowId owner;
    std::string text;
    std::string caption;
    unsigned flags;
};

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(platform::sim::SimWindows& sim) : sim_(sim) {}

    // The application whose loop the test drives (for RunFor).
    void Attach(Application& app) { app_ = &app; }

    // ---- test controls ----
    // Advances virtual time by ms, delivering timer ticks in order and processing messages and idle.
    void RunFor(std::uint32_t ms);
    // Processes what is pending now (messages, then one idle round).
    void Pump();
    // Answers for the next message boxes, in order; without one a box answers its first button.
    std::deque<platform::MsgResult> Answers;
    // Called while a box shows (before it answers).
    std::function<void(const ShownBox&)> OnBox;
    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    void ClearBoxes() { boxes_.clear(); }
    // Called while a popup menu is open; the test may click one of its items.
    std::function<void(PopupMenu&)> OnPopupMenu;
    int PopupCount() const { return popups_; }
    // Called while a modal form shows; the form closes when the callback returns (as if the user
    // closed it), unless the program hid it already.
    std::function<void(Form&)> OnModal;
    int ModalCount() const { return modals_; }
    // Called as a form's window appears on the screen.
    std::function<void(Form&)> OnFormWindowShown;
    Cursor LastCursor() const { return cursor_; }
    std::vector<Cursor> CursorHistory;
    bool TrayShown() const { return trayCount_ > 0; }
    std::string TrayHint() const { return trayHint_; }
    bool AppWindowShown() const { return appWindow_; }
    bool QuitPosted() const { return quit_; }
    Form* FormOf(platform::WindowId w) const;
    int ActiveTimers() const { return static_cast<int>(timers_.size()); }
    platform::sim::SimWindows& Sim() { return sim_; }

    // ---- Host ----
    std::unique_ptr<FormView> CreateFormView(Form& form) override;
    std::unique_ptr<TrayView> CreateTrayView(TrayIcon& tray) override;
    bool PeekMessage(Message& out) override;
    void DispatchMessage(const Message& m) override;
    void PostMessage(const Message& m) override;
    void WaitMessage(std::uint32_t timeoutMs) override;
    std::uint32_t TickCount() override { return sim_.TickCount(); }
    std::uintptr_t StartTimer(std::uint32_t intervalMs, std::function<void()> tick) override;
    void StopTimer(std::uintptr_t id) override;
    platform::MsgResult MessageBox(platform::WindowId owner, const std::string& text, const std::string& caption,
                                   unsigned flags) override;
    void SetCursor(Cursor c) override;
    void TrackPopupMenu(PopupMenu& menu, platform::Point at) override;
    void RunModal(Form& form) override;
    void ShowApplicationWindow(bool show) override {
        appWindow_ = show;
        sim_.Log(std::string("ShowApplicationWindow ") + (show ? "1" : "0"));
    }
    // A hidden top-level window of SimWindows, made when first asked for.
    platform::WindowId ApplicationWindow() override {
        if (appWindowId_ == platform::kNoWindow) appWindowId_ = sim_.AddWindow("TApplication", "zephLoom", 0, {}, false);
        return appWindowId_;
    }
    void PostQuit() override { quit_ = true; }

    // Used by the views.
    void RegisterForm(platform::WindowId w, Form* f) { forms_[w] = f; }
    void UnregisterForm(platform::WindowId w) { forms_.erase(w); }
    void TrayAdded(const std::string& hint) { ++trayCount_; trayHint_ = hint; }
    void TrayRemoved() { --trayCount_; }
    void TrayHintChanged(const std::string& hint) { trayHint_ = hint; }

private:
    platform::WindowId appWindowId_ = platform::kNoWindow;
    struct SimTimer {
        std::uint32_t interval;
        std::uint32_t due;
        std::function<void()> tick;
        bool pending = false;  // a WM_TIMER is queued and not yet taken
    };
    void PostDueTimers();
    std::uint32_t NextDue() const;

    platform::sim::SimWindows& sim_;
    Application* app_ = nullptr;
    std::mutex queueLock_;
    std::deque<Message> queue_;
    std::map<std::uintptr_t, SimTimer> timers_;
    std::uintptr_t nextTimer_ = 1;
    std::map<platform::WindowId, Form*> forms_;
    std::vector<ShownBox> boxes_;
    int popups_ = 0;
    int modals_ = 0;
    Cursor cursor_ = Cursor::Default;
    int trayCount_ = 0;
    std::string trayHint_;
    bool appWindow_ = false;
    bool quit_ = false;
};

}  // namespace ui::headless
