// The Exit Windows actions: what each of the five choices of cmbActionForExitWin is called in the
// list, in the popup menu and in the button's hint.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace zl {

struct ExitWindowsAction {
    const char* listItem;       // the choice in cmbActionForExitWin
    const char* menuCaption;    // ShutdownWindows1
    const char* hintFirstLine;  // btnShutdown
};

// By cmbActionForExitWin.ItemIndex: sleep, hibernate, shut down, sign out, the system's exit dialog.
inline constexpr std::array<ExitWindowsAction, 5> kExitWindowsActions{{
    {"Sleep", "Sleep", "Sleep Computer."},
    {"Hibernate", "Hibernate", "Hibernate the Computer."},
    {"Shut Down", "Shut Down", "Shut Down the Computer."},
    {"Sign Out / Log Off", "Sign Out", "Sign Out from Windows."},
    {"Ask User / Show Dialog", "Exit Windows Dialog", "Show Exit Windows Dialog."},
}};

// The second line of the button's hint, with its leading blank.
inline constexpr const char* kExitWindowsHintTail =
    " You can set the action for this button in the advanced configuration.";
// The designed caption and hint, kept for an index that selects no action.
inline constexpr const char* kExitWindowsDesigned = "Exit Windows";

// The dialog kind passed to the shell's exit-windows dialog from Windows Vista on.
inline constexpr int kExitWindowsDialogKind = 0;

struct ExitWindowsTexts {
    std::string caption;  // of ShutdownWindows1
    std::string hint;     // of btnShutdown
};

// The menu caption and the button hint for an action index, every fixed part passed through tr.
ExitWindowsTexts ExitWindowsTextsFor(int index, const std::function<std::string(const std::string&)>& tr);

}  // namespace zl
