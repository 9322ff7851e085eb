// One hotkey binding, a component of the form it registers for: a shortcut, its registration with the
// system for the form's window, and the handlers that run when the shortcut is pressed or when the
// system refuses it. Destroying a binding gives its registration back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "hotkeys/Shortcut.h"
#include "platform/HotKeys.h"
#include "ui/Component.h"

namespace zl::hotkeys {

class AppHotKey : public ui::Component {
public:
    // `nextId` hands out a fresh identifier for every registration.
    AppHotKey(ui::Form* owner, std::string name, platform::IHotKeys& os, std::function<int()> nextId);
    ~AppHotKey() override;
    const char* ClassName() const override { return "TJvApplicationHotKey"; }

    TShortCut HotKey() const { return hotKey_; }
    // A new shortcut on an active binding is registered in place of the old one; an inactive binding
    // only keeps it.
    void SetHotKey(TShortCut shortcut);
    bool Active() const { return active_; }
    // Activating registers the shortcut (an empty shortcut, or one without Ctrl or Alt, is not offered
    // to the system and leaves the binding inactive, whatever a field sent); a refusal leaves it
    // inactive and runs OnHotKeyRegisterFailed. Deactivating gives the registration back.
    void SetActive(bool active);
    // Back to a fresh binding: no shortcut, inactive; the name and the handlers stay.
    void Reset();
    // The identifier of the current registration (0 while inactive).
    int Id() const { return id_; }
    // The system's reason for the last refusal (0 when the last registration succeeded).
    std::uint32_t LastError() const { return lastError_; }

    std::function<void()> OnHotKey;
    std::function<void()> OnHotKeyRegisterFailed;

private:
    bool Register();
    void Unregister();

    platform::IHotKeys& os_;
    // The window the current registration belongs to.
    platform::WindowId window_ = platform::kNoWindow;
    std::function<int()> nextId_;
    TShortCut hotKey_ = 0;
    bool active_ = false;
    int id_ = 0;
    std::uint32_t lastError_ = 0;
};

}  // namespace zl::hotkeys
