// What the about window and the first-run wizard are given, and what they ask of the other windows.
// The program builds both; the about window includes neither the toolbar nor the dialog.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Platform.h"
#include "ui/Voice.h"

namespace ui {
class Application;
}

namespace zl {
namespace config {
class AppXMLFileStorage;
class FormStorage;
struct Options;
}  // namespace config
namespace i18n {
class LanguagePage;
}
namespace skin {
class SkinManager;
}

namespace firstrun {

// What the about window and the wizard ask of the toolbar, the dialog and the start-up.
class AboutHost {
public:
    virtual ~AboutHost() = default;

    // The other windows' sections of the settings file: the toolbar's, and the dialog's general, sets
    // and skin sections in that order.
    virtual config::FormStorage& ToolbarSection() = 0;
    virtual std::array<config::FormStorage*, 3> DialogSections() = 0;
    // The toolbar's section was read just now: the toolbar takes its head's position from it.
    virtual void ToolbarSectionRead() = 0;
    // The toolbar's "start with Windows" box.
    virtual bool AutostartBox() const = 0;
    virtual void SetAutostartBox(bool on) = 0;
    // The toolbar and its tray icon out of sight while the wizard runs.
    virtual void HideToolbarForWizard() = 0;

    // The dialog's Language page, whose list the wizard borrows, and the entry the settings keep.
    virtual i18n::LanguagePage& LanguagePage() = 0;
    virtual std::int64_t StoredLanguageEntry() = 0;
    // The dialog, the toolbar and this window into the current language, the one time at the start.
    virtual void TranslateWindowsFirstTime() = 0;
    // The shortcut texts in the toolbar's hints and captions, from the hotkeys as they are now.
    virtual void RegenerateShortcutTexts() = 0;
    // This window shows: the dialog's tour moves the pointer into it.
    virtual void AboutShown() = 0;
    // Every global hotkey and the single-instance guard let go, so that a new copy can start.
    virtual void StartNewCopy() = 0;

    // The start-up: this window is made; or the start actions will never run in this process.
    virtual void AboutCreated() = 0;
    virtual void StartAbandoned() = 0;
};

// The services the about window uses, and how it speaks to the user (Voice).
struct AboutServices : ui::Voice {
    platform::Platform& os;
    ui::Application& app;
    config::AppXMLFileStorage& settingsFile;
    const skin::SkinManager& skins;
    const config::Options& options;
    // The program's folder (with a trailing separator) and its settings file.
    std::string exeDir;
    std::string configPath;
    AboutHost& host;
};

}  // namespace firstrun
}  // namespace zl
