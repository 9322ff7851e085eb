// What the toolbar window is given: the services it uses, the program's other two windows, and what
// it asks of the start-up and the desktop recovery, which the program keeps.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "ui/Voice.h"

namespace ui {
class Application;
}

namespace zl {

class TfrmMain;
class TfrmAdvSettings;
class TfrmAbout;
class ErrorLogWriter;
namespace config {
struct Options;
}
namespace desktop {
class DesktopElements;
}
namespace skin {
class SkinManager;
}

// What the toolbar asks of the program's start-up and its desktop recovery.
class ToolbarHost {
public:
    virtual ~ToolbarHost() = default;

    // The start-up waits from here for every window and settings section, then runs `startActions`
    // once; until they have run, the program is starting.
    virtual void BeginStart(std::function<void()> startActions) = 0;
    // The toolbar's window is made; its settings section was read (or skipped for its version).
    virtual void ToolbarCreated() = 0;
    virtual void ToolbarSettingsRead() = 0;
    // The start actions have run: the program is no longer starting.
    virtual void StartActionsDone() = 0;
    // The desktop is back as it was at start: the journal of the changes can go.
    virtual void DesktopGivenBack() = 0;
};

// The services the toolbar uses, and how it speaks to the user (Voice).
struct ToolbarServices : ui::Voice {
    platform::Platform& os;
    ui::Application& app;
    // The desktop elements the toolbar shows and switches.
    desktop::DesktopElements& elements;
    // The skin engine (one per process).
    skin::SkinManager& Skins;
    // The settings other features act on, as the dialog last read or changed them.
    config::Options& options;
    // The error log of this run, as the toolbar's exception handler writes it.
    ErrorLogWriter& errorLog;
    // The program's three windows, while they exist.
    std::unique_ptr<TfrmMain>& frmMain;
    std::unique_ptr<TfrmAdvSettings>& frmAdvSettings;
    std::unique_ptr<TfrmAbout>& frmAbout;
    // From the toolbar's creation until the start actions have run (for good when the wizard runs).
    const bool& Starting;
    // The program's folder (with a trailing separator) and its settings file.
    std::string exeDir;
    std::string configPath;
    ToolbarHost& host;

    const std::string& ExeDir() const { return exeDir; }
    const std::string& ConfigPath() const { return configPath; }
};

}  // namespace zl
