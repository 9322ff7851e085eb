// The audio component's hidden message window and the mailbox its notification sinks post through.
// Sinks run on the audio service's threads: they only store their values and post a message; the
// handlers run on the user-interface thread, one at a time, in posting order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Audio.h"
#include "ui/Host.h"

namespace ui {
class Form;
class Application;
}  // namespace ui

namespace zl::audio {

// One notification's values, handed over whole.
struct VolumeNotification {
    float volume = 0.0f;
    bool muted = false;
    platform::Guid context;
};

// Where the sinks post: a message window of the host. Each posted message carries a ticket for the
// values stored with it, so the handler sees exactly the (volume, mute, context) of that
// notification, however many others arrived meanwhile. Safe to use from any thread; it outlives the
// component while a late callback still holds it, and a message to a window that is gone is dropped by
// the host.
class NotificationMailbox {
public:
    NotificationMailbox(ui::Host& host, platform::WindowId window) : host_(host), window_(window) {}
    NotificationMailbox(const NotificationMailbox&) = delete;
    NotificationMailbox& operator=(const NotificationMailbox&) = delete;

    // Stores the values and posts msg with the ticket as wParam.
    void Post(unsigned msg, const VolumeNotification& values);
    // Posts a message that carries its value in wParam and needs no stored values.
    void PostValue(unsigned msg, std::uint64_t wParam, std::int64_t lParam);
    // The values posted with this ticket (UI thread). Values of older tickets whose messages never
    // arrived are discarded on the way.
    std::optional<VolumeNotification> Take(std::uint64_t ticket);

private:
    ui::Host& host_;
    platform::WindowId window_;
    std::mutex lock_;
    std::uint64_t nextTicket_ = 0;
    std::map<std::uint64_t, VolumeNotification> pending_;
};

// A hidden window that exists only to receive messages: a form that is never shown and is not one of
// the application's forms.
class EventWindow {
public:
    EventWindow(ui::Application& app, const std::string& name, std::function<bool(const ui::Message&)> handler);
    ~EventWindow();
    EventWindow(const EventWindow&) = delete;
    EventWindow& operator=(const EventWindow&) = delete;

    platform::WindowId Handle() const;
    const std::shared_ptr<NotificationMailbox>& Mailbox() const { return mailbox_; }

private:
    ui::Application& app_;
    std::unique_ptr<ui::Form> form_;
    std::shared_ptr<NotificationMailbox> mailbox_;
};

}  // namespace zl::audio
