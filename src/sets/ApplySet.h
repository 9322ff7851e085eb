// Applying a set from the toolbar, and the entries of the toolbar's "Sets" submenu. Both work on the
// sets section of the settings file and a few narrow services; what applying asks of the toolbar and
// the dialog goes through ApplySetFrame.
#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"

namespace ui {
class Application;
class MenuItem;
}  // namespace ui

namespace zl::config {
class FormStorage;
}
namespace zl::desktop {
class DesktopElements;
}

namespace zl::sets {

// What applying a set asks of the toolbar and the dialog.
class ApplySetFrame {
public:
    virtual ~ApplySetFrame() = default;
    // The sets page shows set `index` (0..4), applied or not.
    virtual void ShowSetOnPage(int index) = 0;
    // Whether the sets are being edited (the dialog shows): then a click only chooses the set.
    virtual bool EditingSets() const = 0;
    // The toolbar stops its idle work and turns opaque for a question it owns.
    virtual void HoldStillForQuestion() = 0;
    virtual platform::WindowId QuestionOwner() const = 0;
    // The dialog opens on the sets page with set `index`, its Active box focused, pointed at and
    // hinted with `hint`; the toolbar shows its sets.
    virtual void ConfigureSet(int index, const std::string& hint) = 0;
    // The toolbar takes no input while a set is applied, and is usable again after (however applying
    // ends).
    virtual void BeginApplying() = 0;
    virtual void EndApplying() = 0;
    // Whether there are gadgets to show or hide.
    virtual bool GadgetsAvailable() const = 0;
    // The toolbar's background controls after the set's background: `set` when the set gave the
    // desktop a plain colour or a wallpaper, false when it left the background alone.
    virtual void BackgroundApplied(bool set) = 0;
    // The shortcut texts in the toolbar's captions and hints again.
    virtual void ShortcutTextsChanged() = 0;
    // The desktop elements changed (the toolbar's restore button follows).
    virtual void ElementsChanged() = 0;
    // What the set names was started: the toolbar collapses and takes its transparency back.
    virtual void Launched() = 0;
};

// The services applying a set works with.
struct ApplySetServices {
    const config::FormStorage& sets;
    desktop::DesktopElements& elements;
    platform::IWindowManager& windows;
    platform::IShell& shell;
    ui::Application& app;
    // The program's own texts in the current language.
    std::function<std::string(const std::string&)> translate;
};

// Applies set `n` (1..5): the sets page shows it; an inactive set offers to be configured, an active
// one changes the desktop elements and the background and launches what it names. Nothing happens
// for another number, and only the choice on the page while the sets are being edited.
void ApplySet(int n, const ApplySetServices& services, ApplySetFrame& frame);

// The five entries of the "Sets" submenu: "Set <n>: <name> [<shortcut>]", checked for an active set.
// `shortcutText` gives the display text of a set's shortcut (none: empty).
void FillSetsMenu(const config::FormStorage& sets, ui::MenuItem* const (&items)[5],
                  const std::function<std::string(int)>& shortcutText);

}  // namespace zl::sets
