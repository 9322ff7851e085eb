// The shortcut texts in the toolbar's hints and menu captions. Some fixed texts go through the
// catalogue, others (the menu's element entries, Clean Desktop) stay as they are.
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::ShowShortcutTexts(const hotkeys::ShortcutTexts& texts) {
    // A fixed text (translated or not) followed by a shortcut text.
    const auto tr = [this](const char* fixed, const std::string& shortcut) { return svc.Tr(fixed) + shortcut; };
    const auto as = [](const char* fixed, const std::string& shortcut) {
        std::string text = fixed;
        return text + shortcut;
    };
    mnuToggleZephLoom->SetCaption(tr("Show/Hide zephLoom ", texts.toggleToolbar));
    btnTray->SetHint(tr("Minimize to Tray ", texts.toggleToolbar));
    CleanDesktop->SetCaption(as("Clean Desktop ", texts.cleanDesktop));
    btnCleanDesktop->SetHint(tr("Apply 'Clean Desktop' function", texts.cleanDesktop));
    btnIcons->SetHint(tr("Hide/Show Icons ", texts.icons));
    pupHideIcons->SetCaption(as("Icons ", texts.icons));
    btnGadgets->SetHint(tr("Hide/Show Gadgets ", texts.gadgets));
    pupGadgets->SetCaption(as("Gadgets ", texts.gadgets));
    btnTaskbar->SetHint(tr("Hide/Show Taskbar ", texts.taskbar));
    pupTaskbar->SetCaption(tr("Taskbar ", texts.taskbar));
    btnMinimizeAll->SetHint(tr("Minimize Applications ", texts.minimizeAll));
    ToggleMinimizeAll->SetCaption(tr("Minimize All ", texts.minimizeAll));
    btnBackground->SetHint(tr("Hide/Show original desktop Background, apply desktop color ", texts.background));
    pupBackground->SetCaption(btnBackground->Caption() + " " + texts.background);
    mnuRestoreOriginalSettings->SetCaption(tr("Restore Original Desktop ", texts.restore));
    btnRestoreOriginalSettings->SetHint(tr("Restore original desktop settings ", texts.restore));
    ApplyExitWindowsTexts();
}

}  // namespace zl
