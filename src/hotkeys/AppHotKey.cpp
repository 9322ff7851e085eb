/*
 * A binding's registration follows its shortcut and its Active flag: the setters decide whether to
 * register, Register asks the system under a fresh identifier and records the window and
 * identifier it used, and Unregister gives that registration back; the destructor unregisters too.
 */
#include "hotkeys/AppHotKey.h"

#include "ui/Form.h"

namespace zl::hotkeys {

AppHotKey::AppHotKey(ui::Form* owner, std::string name, platform::IHotKeys& os, std::function<int()> nextId)
    : ui::Component(owner, std::move(name)), os_(os), nextId_(std::move(nextId)) {
    // Reachable by name too, as the pages that only know the component read them.
    AddProperty("HotKey", ui::PropType::HotKey, [this] { return ui::PropValue{std::int64_t{hotKey_}}; },
                [this](const ui::PropValue& v) { SetHotKey(static_cast<TShortCut>(ui::AsInt(v))); });
    AddProperty("Active", ui::PropType::Boolean, [this] { return ui::PropValue{active_}; },
                [this](const ui::PropValue& v) { SetActive(ui::AsBool(v)); });
}

AppHotKey::~AppHotKey() { Unregister(); }

void AppHotKey::SetHotKey(TShortCut shortcut) {
    if (shortcut == hotKey_) return;
    hotKey_ = shortcut;
    if (!active_) return;
    // Unregister clears active_, so the SetActive(true) below does not return early and registers
    // the new shortcut; if the new one cannot be offered to the system, the binding ends inactive
    // without the failure handler running.
    Unregister();
    SetActive(true);
}

void AppHotKey::SetActive(bool active) {
    if (!active) {
        Unregister();
        return;
    }
    // Already active: nothing to do here; a changed shortcut comes through SetHotKey, which
    // unregisters first.
    if (active_) return;
    if (!IsSystemWideShortcut(hotKey_)) return;
    if (Register()) return;
    // The handler may reset this binding; nothing here touches it afterwards.
    if (OnHotKeyRegisterFailed) OnHotKeyRegisterFailed();
}

void AppHotKey::Reset() {
    Unregister();
    hotKey_ = 0;
}

bool AppHotKey::Register() {
    // Every attempt draws a new identifier, including one the system then refuses.
    const int id = nextId_();
    const platform::WindowId window = Owner() ? Owner()->Handle() : platform::kNoWindow;
    const platform::HotKeyRegistration r =
        os_.RegisterHotKey(window, id, ShortCutModifiers(hotKey_), ShortCutKey(hotKey_));
    lastError_ = r.ok ? 0 : r.error;
    if (!r.ok) return false;
    window_ = window;
    id_ = id;
    active_ = true;
    return true;
}

void AppHotKey::Unregister() {
    if (!active_) return;
    os_.UnregisterHotKey(window_, id_);
    active_ = false;
    id_ = 0;
}

}  // namespace zl::hotkeys
