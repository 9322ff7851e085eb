/*
 * Runs the windowless components on the application's host, which each one reaches through
 * Owner()->App(), so an ownerless component keeps its settings but starts nothing. A Timer maps
 * its enabled flag and interval onto a host timer id. A PopupMenu wraps the host's menu loop in
 * its OnPopup and OnClose events. A TrayIcon owns its TrayView and delays right-click menus on a
 * host timer so that a following click can cancel them.
 */
#include "ui/NonVisual.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace ui {

// ---- Timer ----

Timer::Timer(Form* owner, std::string name) : Component(owner, std::move(name)) {}

// Stopping here keeps the host from calling Tick through the captured `this` after the timer is
// gone.
Timer::~Timer() { Stop(); }

void Timer::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    if (v) {
        Start();
    } else {
        Stop();
    }
}

void Timer::SetInterval(std::uint32_t ms) {
    if (interval_ == ms) return;
    interval_ = ms;
    if (enabled_) {
        Stop();
        Start();
    }
}

void Timer::Start() {
    // A nonzero id_ means already running, so a second Start does nothing. An interval of 0 starts
    // nothing but keeps enabled_, so a later nonzero SetInterval starts the timer.
    if (id_ || !Owner() || interval_ == 0) return;
    id_ = Owner()->App().host().StartTimer(interval_, [this] { Tick(); });
}

void Timer::Stop() {
    if (!id_) return;
    if (Owner()) Owner()->App().host().StopTimer(id_);
    id_ = 0;
}

void Timer::Tick() {
    // A tick that reaches a timer after it was disabled is dropped.
    if (enabled_) Fire(OnTimer);
}

// ---- Menus ----

MenuItem::MenuItem(Form* owner, std::string name) : Component(owner, std::move(name)) {
    // Caption and Hint are exposed as string properties read and written through the item's own
    // fields.
    AddProperty("Caption", PropType::String, [this] { return PropValue{caption_}; },
                [this](const PropValue& v) { caption_ = AsString(v); }, true);
    AddProperty("Hint", PropType::String, [this] { return PropValue{hint_}; },
                [this](const PropValue& v) { hint_ = AsString(v); }, true);
}

void MenuItem::UserClick() {
    // A separator (caption "-") never fires, and neither does a disabled or hidden item.
    if (!Enabled || !Visible || IsSeparator()) return;
    Fire(OnClick);
}

PopupMenu::PopupMenu(Form* owner, std::string name) : Component(owner, std::move(name)) {}

void PopupMenu::Popup(platform::Point at) {
    // open_ stops re-entry: a Popup while the host's menu loop runs returns at once, without
    // firing any events.
    if (open_ || !Owner()) return;
    Fire(OnPopup);
    open_ = true;
    // The host returns only when the menu closes, so open_ is true for exactly the span of the
    // menu loop.
    Owner()->App().host().TrackPopupMenu(*this, at);
    open_ = false;
    Fire(OnClose);
}

// ---- TrayIcon ----

TrayIcon::TrayIcon(Form* owner, std::string name) : Component(owner, std::move(name)) {}

TrayIcon::~TrayIcon() { CancelPendingPopup(); }

void TrayIcon::SetHint(const std::string& v) {
    hint_ = v;
    if (view_) view_->Sync();
}

void TrayIcon::SetActive(bool v) {
    if (active_ == v) return;
    active_ = v;
    if (v) {
        // The view is made on the first activation; deactivating destroys it.
        if (!view_ && Owner()) view_ = Owner()->App().host().CreateTrayView(*this);
        if (view_) view_->Sync();
    } else {
        view_.reset();
    }
}

void TrayIcon::Recreate() {
    if (!active_ || !Owner()) return;
    // The old view is destroyed before the new one is made, so two views never exist at once.
    view_.reset();
    view_ = Owner()->App().host().CreateTrayView(*this);
    if (view_) view_->Sync();
}

void TrayIcon::OptionsChanged() {
    // Clearing VisibleTaskBar hides a shown application window at once; setting it again does not
    // show the window.
    if (!VisibleTaskBar && Owner() && Owner()->App().ApplicationWindowVisible())
        Owner()->App().ShowApplicationWindow(false);
    if (view_) view_->Sync();
}

bool TrayIcon::CancelPendingPopup() {
    if (!popupTimer_) return false;
    if (Owner()) Owner()->App().host().StopTimer(popupTimer_);
    popupTimer_ = 0;
    return true;
}

void TrayIcon::UserClick() {
    // A click during the wait only cancels the menu; OnClick does not fire for it.
    if (CancelPendingPopup()) return;
    Fire(OnClick);
}

void TrayIcon::UserDblClick() {
    CancelPendingPopup();
    Fire(OnDblClick);
}

void TrayIcon::UserRightClick(platform::Point at) {
    // A second click while the menu waits: the user changed their mind.
    if (CancelPendingPopup() || !Menu || !Owner()) return;
    // A delay of 0 opens the menu immediately and never starts a timer.
    if (PopupDelayMs == 0) {
        Menu->Popup(at);
        return;
    }
    popupTimer_ = Owner()->App().host().StartTimer(PopupDelayMs, [this, at] {
        // The host timer repeats, so it is stopped before the menu opens, making it fire exactly
        // once.
        CancelPendingPopup();  // once
        if (Menu) Fire([this, at] { Menu->Popup(at); });
    });
}

}  // namespace ui
