// The shortcut texts in the toolbar's hints and menu captions. They follow the fields, not the
// registrations: a refused hotkey still shows the shortcut the user chose.
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "hotkeys/DialogRows.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAdvSettings::GenerateShortcutHints() {
    TfrmMain& main = *prog.frmMain;
    const auto bracketed = [this](const ui::HotKeyEdit* field) {
        const auto shortcut = static_cast<hotkeys::TShortCut>(field ? field->HotKey() : 0);
        if (shortcut == 0) return prog.Tr("[no HotKey]");
        std::string text = "[";
        text += hotkeys::ShortCutText(*this, shortcut);
        text += "]";
        return text;
    };
    // A fixed text (translated or not) followed by a shortcut text.
    const auto tr = [this](const char* fixed, const std::string& shortcut) { return prog.Tr(fixed) + shortcut; };
    const auto as = [](const char* fixed, const std::string& shortcut) {
        std::string text = fixed;
        return text + shortcut;
    };

    const std::string zephLoom = bracketed(edthkZephLoom);
    const std::string clean = bracketed(edthkCleanDesktop);
    const std::string icons = bracketed(edthkIcons);
    const std::string gadgets = bracketed(edthkGadgets);
    const std::string taskbar = bracketed(edthkTaskbar);
    const std::string minimize = bracketed(edthkMinMaxAll);
    const std::string background = bracketed(edthkBackground);
    const std::string restore = bracketed(edthkOriginalSettings);

    main.mnuToggleZephLoom->SetCaption(tr("Show/Hide zephLoom ", zephLoom));
    main.btnTray->SetHint(tr("Minimize to Tray ", zephLoom));
    main.CleanDesktop->SetCaption(as("Clean Desktop ", clean));
    main.btnCleanDesktop->SetHint(tr("Apply 'Clean Desktop' function", clean));
    main.btnIcons->SetHint(tr("Hide/Show Icons ", icons));
    main.pupHideIcons->SetCaption(as("Icons ", icons));
    main.btnGadgets->SetHint(tr("Hide/Show Gadgets ", gadgets));
    main.pupGadgets->SetCaption(as("Gadgets ", gadgets));
    main.btnTaskbar->SetHint(tr("Hide/Show Taskbar ", taskbar));
    main.pupTaskbar->SetCaption(tr("Taskbar ", taskbar));
    main.btnMinimizeAll->SetHint(tr("Minimize Applications ", minimize));
    main.ToggleMinimizeAll->SetCaption(tr("Minimize All ", minimize));
    main.btnBackground->SetHint(tr("Hide/Show original desktop Background, apply desktop color ", background));
    main.pupBackground->SetCaption(main.btnBackground->Caption() + " " + background);
    main.mnuRestoreOriginalSettings->SetCaption(tr("Restore Original Desktop ", restore));
    main.btnRestoreOriginalSettings->SetHint(tr("Restore original desktop settings ", restore));
    main.ApplyExitWindowsTexts();
}

}  // namespace zl
