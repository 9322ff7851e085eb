/*
 * Implements Host without real windows so tests can drive forms. Form views become windows in the
 * sim, mapped back to their Form. The tray view reports to the host, and message boxes, cursors,
 * modal runs and popup menus are recorded or answered from a queue instead of being shown. Timers
 * live in a map on the sim clock, and each due timer is posted as a timer message with no window.
 * A timer stays pending until that message is dispatched, so at most one tick per timer waits in
 * the queue. WaitMessage and RunFor move the sim clock forward instead of sleeping.
 */
#include "ui/headless/HeadlessHost.h"

#include <limits>

#include "ui/Form.h"

namespace ui::headless {

namespace {

class SimFormView final : public FormView {
public:
    // The window starts hidden. Registering its id lets DispatchMessage route messages to this
    // form.
    SimFormView(HeadlessHost& host, Form& form) : host_(host), form_(form) {
        auto& sim = host_.Sim();
        id_ = sim.AddWindow(form.ClassName(), form.Caption(), 0, Bounds(), false);
        host_.RegisterForm(id_, &form_);
    }
    ~SimFormView() override {
        // Unregistered before removal so that no lookup maps a removed window to the form.
        host_.UnregisterForm(id_);
        host_.Sim().RemoveWindow(id_);
    }
    platform::WindowId Handle() const override { return id_; }
    void SyncForm() override {
        auto& w = host_.Sim().Window(id_);
        w.title = form_.Caption();
        w.rect = Bounds();
        // Only a change of visibility acts here. Showing raises the window and calls
        // OnFormWindowShown; hiding gives up the foreground if the window held it.
        if (w.visible != form_.OnScreen()) {
            w.visible = form_.OnScreen();
            if (w.visible) {
                host_.Sim().BringToTop(id_);
                if (host_.OnFormWindowShown) host_.OnFormWindowShown(form_);
            } else if (host_.Sim().Foreground() == id_) {
                host_.Sim().SetForeground(0);  // a hidden window takes no keys
            }
        }
        auto& w2 = host_.Sim().Window(id_);
        // The extended style is rebuilt whole on each sync from the form's style, border and alpha
        // setting.
        w2.exStyle = (form_.Style() == FormStyle::StayOnTop ? platform::kWsExTopmost : 0) |
                     (form_.Border == BorderStyle::ToolWindow ? platform::kWsExToolWindow : 0) |
                     (form_.AlphaBlend ? platform::kWsExLayered : 0);
        w2.enabled = form_.Enabled();
    }
    void SyncControl(Control&) override {}
    void BringToFront() override { host_.Sim().BringToTop(id_); }
    void SetForeground() override {
        // Only a shown, enabled form can take the foreground; otherwise the call does nothing.
        if (form_.OnScreen() && form_.Enabled()) host_.Sim().SetForeground(id_);
    }
    void Repaint() override { ++repaints_; }
    int TabAt(const PageControl& pc, platform::Point screen) const override {
        // Tabs as the model lays them out: in a row along the top, or stacked down the left edge.
        platform::Point at{screen.x - form_.Left(), screen.y - form_.Top()};
        // Turns the screen point into the page control's own coordinates by subtracting the form's
        // position and every ancestor's offset up to the form.
        for (const Control* c = &pc; c && c != &form_; c = c->Parent()) {
            at.x -= c->Left();
            at.y -= c->Top();
        }
        // An unset TabWidth counts as 60 and an unset TabHeight as 20.
        const int along = pc.TabWidth > 0 ? pc.TabWidth : 60;
        const int across = pc.TabHeight > 0 ? pc.TabHeight : 20;
        const bool left = pc.TabPosition == TabSide::Left;
        const int pos = left ? at.y : at.x;
        const int off = left ? at.x : at.y;
        // A point outside the band the tabs lie in, or before the first tab, hits no tab.
        if (off < 0 || off >= across || pos < 0) return -1;
        int slot = pos / along;
        for (std::size_t i = 0; i < pc.Pages().size(); ++i) {
            if (!pc.Pages()[i]->TabVisible) continue;
            // Only visible tabs use up a slot. Example: with top tabs 60 wide, a point 130 across
            // gives slot 2, which is the third visible tab.
            if (slot-- == 0) return static_cast<int>(i);
        }
        return -1;
    }

private:
    platform::Rect Bounds() const {
        return {form_.Left(), form_.Top(), form_.Left() + form_.Width(), form_.Top() + form_.Height()};
    }
    HeadlessHost& host_;
    Form& form_;
    platform::WindowId id_ = 0;
    int repaints_ = 0;
};

class SimTrayView final : public TrayView {
public:
    // Adding, changing the hint and removing are forwarded to the host, which holds the tray state
    // that tests read.
    SimTrayView(HeadlessHost& host, TrayIcon& tray) : host_(host), tray_(tray) { host_.TrayAdded(tray.Hint()); }
    ~SimTrayView() override { host_.TrayRemoved(); }
    void Sync() override { host_.TrayHintChanged(tray_.Hint()); }

private:
    HeadlessHost& host_;
    TrayIcon& tray_;
};

}  // namespace

std::unique_ptr<FormView> HeadlessHost::CreateFormView(Form& form) { return std::make_unique<SimFormView>(*this, form); }

std::unique_ptr<TrayView> HeadlessHost::CreateTrayView(TrayIcon& tray) {
    return std::make_unique<SimTrayView>(*this, tray);
}

Form* HeadlessHost::FormOf(platform::WindowId w) const {
    auto it = forms_.find(w);
    return it == forms_.end() ? nullptr : it->second;
}

bool HeadlessHost::PeekMessage(Message& out) {
    // Locked because PostMessage may be called from other threads.
    std::lock_guard<std::mutex> lock(queueLock_);
    if (queue_.empty()) return false;
    out = queue_.front();
    queue_.pop_front();
    return true;
}

void HeadlessHost::DispatchMessage(const Message& m) {
    // A timer tick has no window and carries the timer id in wParam. A tick whose timer was
    // stopped finds no entry and is dropped.
    if (m.msg == kWmTimer && m.window == platform::kNoWindow) {
        auto it = timers_.find(static_cast<std::uintptr_t>(m.wParam));
        if (it == timers_.end()) return;
        // Cleared before the tick runs, so the timer can be posted again.
        it->second.pending = false;
        auto tick = it->second.tick;  // the handler may stop or restart its own timer
        tick();
        return;
    }
    // Every other message goes only to a registered form's OnWindowMessage; messages for unknown
    // windows are dropped.
    if (Form* f = FormOf(m.window)) {
        if (f->OnWindowMessage) f->OnWindowMessage(m);
    }
}

void HeadlessHost::PostMessage(const Message& m) {
    std::lock_guard<std::mutex> lock(queueLock_);
    queue_.push_back(m);
}

// Returns the earliest due time among timers with no tick queued; the type's maximum means there
// is none.
std::uint32_t HeadlessHost::NextDue() const {
    std::uint32_t next = std::numeric_limits<std::uint32_t>::max();
    for (const auto& [id, t] : timers_)
        if (!t.pending && t.due < next) next = t.due;
    return next;
}

void HeadlessHost::PostDueTimers() {
    std::uint32_t now = sim_.TickCount();
    for (auto& [id, t] : timers_) {
        if (t.pending || t.due > now) continue;
        t.pending = true;
        while (t.due <= now) t.due += t.interval;
        PostMessage(Message{platform::kNoWindow, kWmTimer, id, 0});
    }
}

// Returns at once when a message waits. Otherwise, instead of blocking, it moves the clock to the
// next due timer within the timeout and posts it, or else to the timeout's end.
void HeadlessHost::WaitMessage(std::uint32_t timeoutMs) {
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        if (!queue_.empty()) return;
    }
    std::uint32_t now = sim_.TickCount();
    // Computed in 64 bits so that now plus a large timeout cannot wrap.
    std::uint64_t target = static_cast<std::uint64_t>(now) + timeoutMs;
    std::uint32_t next = NextDue();
    if (next != std::numeric_limits<std::uint32_t>::max() && next <= target) {
        // A timer already overdue leaves the clock where it is; the clock never moves back.
        if (next > now) sim_.SetTick(next);
        PostDueTimers();
    } else if (timeoutMs != 0xFFFFFFFFu) {
        sim_.SetTick(static_cast<std::uint32_t>(target));
    }
}

void HeadlessHost::Pump() {
    // Nothing runs until an application is attached.
    if (!app_) return;
    PostDueTimers();
    app_->ProcessMessages();
    app_->RunIdle();
}

// Advances simulated time by ms, pumping at each timer's due time up to the end, then once more at
// the end itself.
void HeadlessHost::RunFor(std::uint32_t ms) {
    std::uint32_t end = sim_.TickCount() + ms;
    Pump();
    for (;;) {
        std::uint32_t next = NextDue();
        if (next == std::numeric_limits<std::uint32_t>::max() || next > end) break;
        if (next > sim_.TickCount()) sim_.SetTick(next);
        Pump();
    }
    if (sim_.TickCount() < end) sim_.SetTick(end);
    Pump();
}

std::uintptr_t HeadlessHost::StartTimer(std::uint32_t intervalMs, std::function<void()> tick) {
    std::uintptr_t id = nextTimer_++;
    // The first tick falls one interval after now.
    timers_[id] = SimTimer{intervalMs, sim_.TickCount() + intervalMs, std::move(tick)};
    return id;
}

void HeadlessHost::StopTimer(std::uintptr_t id) {
    // The map entry and any tick already queued for it are both removed, so a stopped timer never
    // fires again.
    timers_.erase(id);
    std::lock_guard<std::mutex> lock(queueLock_);
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->msg == kWmTimer && it->window == platform::kNoWindow && it->wParam == id) {
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
}

platform::MsgResult HeadlessHost::MessageBox(platform::WindowId owner, const std::string& text,
                                             const std::string& caption, unsigned flags) {
    // Every box is recorded, and OnBox sees it before the answer is chosen.
    ShownBox box{owner, text, caption, flags};
    boxes_.push_back(box);
    if (OnBox) OnBox(box);
    if (!Answers.empty()) {
        auto a = Answers.front();
        Answers.pop_front();
        return a;
    }
    // With no queued answer, the low four bits choose the result: yes/no boxes get Yes, every
    // other kind gets Ok.
    switch (flags & 0xF) {
        case platform::kMbYesNo: return platform::MsgResult::Yes;
        default: return platform::MsgResult::Ok;
    }
}

void HeadlessHost::SetCursor(Cursor c) {
    cursor_ = c;
    CursorHistory.push_back(c);
}

void HeadlessHost::RunModal(Form& form) {
    // Returns as soon as OnModal does, not when the form is hidden; the count lets tests check how
    // many modal runs happened.
    ++modals_;
    if (OnModal) OnModal(form);
}

void HeadlessHost::TrackPopupMenu(PopupMenu& menu, platform::Point) {
    // Counts popups and hands the menu to OnPopupMenu, then returns as if the menu had closed.
    ++popups_;
    if (OnPopupMenu) OnPopupMenu(menu);
}

}  // namespace ui::headless
