#include "audio/AudioEventWindow.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace zl::audio {

void NotificationMailbox::Post(unsigned msg, const VolumeNotification& values) {
    // Posting under the lock keeps the queue in ticket order, which Take relies on to discard the
    // values of messages that never arrive.
    std::lock_guard<std::mutex> guard(lock_);
    std::uint64_t ticket = ++nextTicket_;
    pending_[ticket] = values;
    host_.PostMessage(ui::Message{window_, msg, ticket, 0});
}

void NotificationMailbox::PostValue(unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    std::lock_guard<std::mutex> guard(lock_);
    host_.PostMessage(ui::Message{window_, msg, wParam, lParam});
}

std::optional<VolumeNotification> NotificationMailbox::Take(std::uint64_t ticket) {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = pending_.find(ticket);
    if (it == pending_.end()) return std::nullopt;
    VolumeNotification values = it->second;
    pending_.erase(pending_.begin(), std::next(it));
    return values;
}

EventWindow::EventWindow(ui::Application& app, const std::string& name,
                         std::function<bool(const ui::Message&)> handler)
    : app_(app), form_(std::make_unique<ui::Form>(app, name, "TPUtilWindow")) {
    // A utility window, not a form of the program: keep it out of the application's form list, so
    // nothing that walks the forms (translation, scaling, exposure tests) meets it.
    app_.UnregisterForm(form_.get());
    form_->OnWindowMessage = std::move(handler);
    form_->CreateView();
    mailbox_ = std::make_shared<NotificationMailbox>(app_.host(), form_->Handle());
}

EventWindow::~EventWindow() {
    // The window goes first: what is still queued for it is dropped by the host.
    form_->OnWindowMessage = nullptr;
    form_.reset();
}

platform::WindowId EventWindow::Handle() const { return form_->Handle(); }

}  // namespace zl::audio
