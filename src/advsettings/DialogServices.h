// What the advanced dialog is given: the services it uses, what it asks of the toolbar, and what it
// tells the program's start-up. The toolbar and the program implement the two interfaces, so the
// dialog includes neither.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Audio.h"
#include "platform/Platform.h"
#include "ui/Voice.h"

namespace ui {
class Application;
class Form;
}  // namespace ui

namespace zl {

class TfrmAbout;
namespace config {
class AppXMLFileStorage;
struct Options;
}  // namespace config
namespace desktop {
class DesktopElements;
}
namespace hotkeys {
struct ShortcutTexts;
}
namespace i18n {
class Translator;
}
namespace skin {
class SkinManager;
}

// What the dialog asks of the toolbar.
class DialogToolbar {
public:
    virtual ~DialogToolbar() = default;

    // The toolbar's window (the dialog translates it with its own).
    virtual ui::Form& ToolbarForm() = 0;
    // Without a sidebar program: the gadgets' button and menu entry can do nothing.
    virtual void DisableGadgets() = 0;
    // A sidebar program that is not running: the gadgets' button and menu entry show them off.
    virtual void ShowGadgetsOff() = 0;
    // The tab the toolbar's settings keep becomes its tab now, and again whenever that section is read
    // (the section's own after-load work, which applies the tab rule, runs after that).
    virtual void TakeStoredTab() = 0;
    // The toolbar's page that goes with a page of the dialog: 1 the sets, 2 the configuration.
    virtual void ShowPage(int page) = 0;
    // The toolbar's opacity, 0..255 (fully opaque while the dialog asks something).
    virtual void SetToolbarAlpha(int alpha) = 0;
    // How long the pointer must be away before the toolbar collapses by itself.
    virtual void SetAutoCollapseSeconds(int seconds) = 0;
    // The mouse-over button shows whether the toolbar follows the pointer.
    virtual void ShowMouseControl(bool on) = 0;
    virtual void SetShowHints(bool on) = 0;
    // The shortcut texts into the toolbar's hints and captions, when the hotkeys' bindings exist.
    virtual void RefreshShortcutTexts() = 0;
    // The skin the configuration began with (empty when none was recorded).
    virtual const std::string& SkinAtConfigurationStart() const = 0;
    // The configuration ends: the toolbar leaves its configuration mode.
    virtual void ConfigurationEnded() = 0;
    // The toolbar comes to the front; the point the pointer goes to, on its head.
    virtual platform::Point BringHeadForward() = 0;
    // A set's name on its toolbar button, and the sets' submenu from the stored sets.
    virtual void ShowSetName(int set, const std::string& name) = 0;
    virtual void SetsMenuChanged() = 0;
    virtual void HideApplicationWindow() = 0;

    // What the hotkeys do on the toolbar: Clean Desktop, show or hide it, the desktop back as it was
    // at start, and set n (1..5) as a click on its button.
    virtual void RunCleanDesktop() = 0;
    virtual void ToggleToolbar() = 0;
    virtual void RestoreDesktop() = 0;
    virtual void ClickSetButton(int set) = 0;
};

// What the dialog tells the program's start-up.
class DialogHost {
public:
    virtual ~DialogHost() = default;

    // The dialog is made; its general, sets and skin sections were read (or skipped for their version).
    virtual void DialogCreated() = 0;
    virtual void GeneralSettingsRead() = 0;
    virtual void SetsRead() = 0;
    virtual void SkinSettingsRead() = 0;
    // Runs `show` (a modal message) with the start actions waiting; if `show` fails they keep waiting
    // for nothing more than they did before.
    virtual void WhileStartWaits(const std::function<void()>& show) = 0;
};

// The services the dialog uses, and how it speaks to the user (Voice).
struct DialogServices : ui::Voice {
    platform::Platform& os;
    ui::Application& app;
    desktop::DesktopElements& elements;
    skin::SkinManager& Skins;
    // The settings other features act on; the dialog's pages fill them.
    config::Options& options;
    // The settings file the dialog's sections are kept in.
    config::AppXMLFileStorage& settingsFile;
    // The translator in use (none until the translation started) and the audio services (none
    // without volume control).
    std::unique_ptr<i18n::Translator>& translator;
    std::optional<platform::AudioServices>& audio;
    // The about window, while it exists (its help and its place for the tour's pointer).
    std::unique_ptr<TfrmAbout>& frmAbout;
    // From the toolbar's creation until the start actions have run (for good when the wizard runs).
    const bool& Starting;
    DialogToolbar& toolbar;
    DialogHost& host;
};

}  // namespace zl
