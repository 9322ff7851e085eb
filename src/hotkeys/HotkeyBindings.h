// The sixteen global hotkeys of the program as one object: the bindings (components of the advanced
// dialog's form, registered for its window), the refusals on record and their reports, the rules and
// handlers of every hotkey field whichever page made it, the lamps, the shortcut texts, and what a press
// does. What that needs of the dialog and of the toolbar it asks through two small interfaces.
#pragma once

#include <array>
#include <string>

#include "hotkeys/HotKeyTable.h"
#include "hotkeys/Shortcut.h"
#include "hotkeys/ShortcutTexts.h"

namespace platform {
class IHotKeys;
class IWindowManager;
}  // namespace platform

namespace ui {
class Control;
class Form;
class HotKeyEdit;
class Lamp;
struct Message;
}  // namespace ui

namespace zl::desktop {
class DesktopElements;
}

namespace zl::hotkeys {

// What the bindings ask of the dialog they are part of.
class HotkeysFrame {
public:
    virtual ~HotkeysFrame() = default;
    // The program's translation of one of its texts.
    virtual std::string Tr(const std::string& text) const = 0;
    // Whether change tracking is on: an edit now is the user's, not the program putting values in.
    virtual bool TracksChanges() const = 0;
    // The configuration changed: "Save Settings" becomes possible.
    virtual void ConfigurationChanged() = 0;
    // The set the sets page shows, 0 .. 4.
    virtual int ShownSet() const = 0;
    // The shortcut set 1 .. 5 keeps in the sets' settings (0 for none, or before they exist).
    virtual TShortCut StoredSetShortcut(int set) const = 0;
    // Keeps a new shortcut of set 1 .. 5 in the sets' settings; the file gets it with the next save.
    virtual void StoreSetShortcut(int set, TShortCut shortcut) = 0;
    // A set's shortcut changed: the sets' menu shows the new one.
    virtual void SetShortcutChanged() = 0;
    // Neither the toolbar's nor the taskbar's field holds a shortcut any more: the option that keeps
    // the toolbar hidden with the taskbar goes off, as there would be no way back.
    virtual void ShowShortcutsCleared() = 0;
    // An information over the dialog.
    virtual void ShowInformation(const std::string& text, const std::string& caption) = 0;
    // The warning of a refused registration, a window of its own; the start actions wait while it shows.
    virtual void ShowRegistrationWarning(const std::string& text, const std::string& caption) = 0;
};

// What a pressed hotkey does beyond the desktop elements' toggles and Minimize All.
class HotkeyActions {
public:
    virtual ~HotkeyActions() = default;
    virtual void CleanDesktop() = 0;
    // Shows or minimizes the toolbar.
    virtual void ToggleToolbar() = 0;
    virtual void RestoreDesktop() = 0;
    // Set 1 .. 5, as a click on its toolbar button applies it.
    virtual void ApplySet(int set) = 0;
    virtual void ToggleMute() = 0;
    virtual void VolumeUp() = 0;
    virtual void VolumeDown() = 0;
};

class HotkeyBindings {
public:
    // Makes the sixteen bindings on `form` ("hkCleanDesktop" ... "hkDecSpeaker"); they register for its
    // window once it exists.
    HotkeyBindings(ui::Form& form, platform::IHotKeys& keys, desktop::DesktopElements& elements,
                   platform::IWindowManager& windows, HotkeysFrame& frame, HotkeyActions& actions);
    HotkeyBindings(const HotkeyBindings&) = delete;
    HotkeyBindings& operator=(const HotkeyBindings&) = delete;

    // The binding at a table position (null after DestroyAll).
    AppHotKey* operator[](int index) const { return table_[index]; }

    // Once every page has made its fields: the rules of every hotkey field of the form, the fields'
    // handlers and the bindings' handlers.
    void ConnectFields();
    // WM_HOTKEY runs the action of the binding whose registration it names; false for other messages.
    bool HandleMessage(const ui::Message& m);

    // (Re)registers the sixteen bindings in table order and reports each result.
    void RegisterAll();
    // The lamp from the registration result; a recorded refusal (the refused shortcut, 0 for none) is
    // shown in a message.
    void ReportRegistration(AppHotKey& hk, const std::string& name, ui::Lamp* lamp, TShortCut refused);
    // The refusal on record for the binding at a table position since creation or the last save: 0, or
    // the refused shortcut.
    TShortCut Refusal(int index) const { return refusals_.at(static_cast<std::size_t>(index)); }
    void RecordRefusal(int index, TShortCut shortcut) { refusals_.at(static_cast<std::size_t>(index)) = shortcut; }
    // A save starts with no refusals on record.
    void ForgetRefusals() { refusals_.fill(0); }
    // The lamps when the dialog opens: the single fields' from their content, the set's from its binding.
    void ShowLamps();
    // The lamps after Cancel: red where a refusal is on record.
    void ShowRecordedRefusals();
    // After Cancel restored the fields: every binding registered with its field's (or stored set) value.
    void RealignWithFields();
    // Gives every registration back, in the order the relaunch needs; the bindings act no more.
    void DestroyAll() { table_.DestroyAll(); }

    // The display text of a shortcut with the program's translation.
    std::string ShortCutText(TShortCut shortcut) const;
    // The shortcuts of the toolbar's functions as its hints and captions show them.
    ShortcutTexts Texts() const;
    // Whether the toolbar's or the taskbar's field holds a shortcut.
    bool HasShowShortcut() const;

private:
    // What the table says of a binding, looked up in the form.
    ui::HotKeyEdit* RowField(int index) const;
    TShortCut RowShortcut(int index) const;
    ui::Lamp* RowLamp(int index) const;
    std::string RowName(int index) const;

    void Pressed(int index);
    void ShowShortcutBlocked(const std::string& name);
    void RegisterFailed(int index);
    void FieldChange(int index);
    void FieldKeyDown(int index, int& key);
    void FieldKeyUp(int index);
    void FocusNext(ui::Control& from);
    // The set field of the sets page, bound to the set that page shows.
    AppHotKey* SetBinding() const;
    void SetFieldChange();
    void SetFieldKeyDown(int& key);
    void SetFieldKeyUp();

    ui::Form& form_;
    platform::IHotKeys& keys_;
    desktop::DesktopElements& elements_;
    platform::IWindowManager& windows_;
    HotkeysFrame& frame_;
    HotkeyActions& actions_;
    HotKeyTable table_;
    std::array<TShortCut, kBindingCount> refusals_{};
};

}  // namespace zl::hotkeys
