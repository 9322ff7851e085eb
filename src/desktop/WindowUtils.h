// Small window and shell routines shared across the program. Each is a plain routine without state.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace ui {
class Application;
class Form;
}  // namespace ui

namespace zl::desktop {

// The application title; windows with exactly this title are the program's own.
inline constexpr const char* kAppTitle = "zephLoom";

void MinimizeAllWindows(platform::IWindowManager& wm);
bool IsWindowCovered(platform::IWindowManager& wm, platform::WindowId window);
bool IsFormExposed(platform::IWindowManager& wm, const ui::Form& form);
bool IsCursorInClientArea(platform::IWindowManager& wm, platform::WindowId window);
// Keeps the user interface alive for ms milliseconds: every pending message is processed at least once
// per round, any handler may run. Waits on the message queue between rounds instead of spinning.
void DelayWithMessages(ui::Application& app, std::uint32_t ms);
bool IsProcessRunning(platform::IProcesses& processes, const std::string& exeName);
std::string ShellExecuteErrorText(std::uint32_t code);
void SetAutostart(platform::IRegistry& registry, platform::IProcesses& processes, bool enable);
std::string GetDefaultBrowser(platform::IRegistry& registry);
bool IsWebAddress(const std::string& text);
std::string FindAssociatedExecutable(platform::IShell& shell, const std::string& file, const std::string& folder);
std::string GetVersionPart(platform::IFiles& files, int index);
std::string GetVersionString(platform::IFiles& files);
std::int64_t FileSizeOf(platform::IFiles& files, const std::string& path);
bool IsWow64(platform::IProcesses& processes);

inline constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

}  // namespace zl::desktop
