// The program object: the platform, the application and the three windows, plus the few values that
// live for the whole process (the start-up barrier and flags, the instance mutex, the desktop elements).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/StartBarrier.h"
#include "config/AppXMLFileStorage.h"
#include "config/Options.h"
#include "desktop/DesktopElements.h"
#include "i18n/CatalogueTable.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/ProcessWatch.h"
#include "skin/Glyphs.h"
#include "skin/SkinManager.h"
#include "toolbar/ErrorLog.h"
#include "ui/Application.h"
#include "ui/Voice.h"

namespace zl {

class TfrmMain;
class TfrmAdvSettings;
class TfrmAbout;
namespace i18n {
class Translator;
}
class AboutLink;
class DialogLink;
class ToolbarLink;
namespace recovery {
class DesktopJournal;
}

// Paths and file names the program derives at start.
inline constexpr const char* kConfigFileName = config::kConfigFileName;
inline constexpr const char* kMutexName = "zephLoom";

class Program {
public:
    Program(platform::Platform os, ui::Application& app);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Process start up to the message loop: guards, translation set-up, the three windows.
    // Returns false when the process must end at once (second instance, guest account).
    bool Start();
    // Start, then run the message loop until the application ends. The exit code is 1 when the start
    // failed.
    int Run();

    platform::Platform os;
    ui::Application& app;
    // The audio services the volume page drives (set before Start); without them the program runs
    // with no volume control.
    std::optional<platform::AudioServices> audio;
    // The process services of the desktop recovery (set before Start); without them the program keeps
    // no journal and starts no guard.
    platform::IProcessWatch* processWatch = nullptr;
    // The journal of what the program changed on the desktop, for the guard and the next start.
    std::unique_ptr<recovery::DesktopJournal> journal;
    // The desktop elements: their state, the start snapshot and its restoration. Every change they
    // make is noted in the journal first.
    desktop::DesktopElements elements;

    // Translation of the program's own texts (identity until a catalogue is in use).
    std::function<std::string(const std::string&)> Translate;
    std::string Tr(const std::string& text) const { return Translate ? Translate(text) : text; }
    // The translator behind Translate, made first thing at the start in the language of the user's
    // environment; the stored language replaces it when the about window is created.
    std::unique_ptr<i18n::Translator> translator;
    // Where the catalogue table appended to this executable starts (0 when none is).
    std::uint64_t CatalogueTableOffset = i18n::EmbeddedTableOffset();
    // Makes the translator, wires Translate to it and sets up what it leaves untranslated.
    void StartTranslation();
    // Before the first change to the desktop: gives back what an earlier copy left changed and starts
    // the guard that watches this process.
    void StartRecovery();

    // The start actions wait here for every window and settings section.
    StartBarrier startBarrier;
    // From the toolbar's creation until the start actions have run (for good when the wizard runs).
    bool Starting = false;
    // The settings other features act on, as the dialog last read or changed them.
    config::Options options;

    // The skin engine's state (one per process).
    skin::SkinManager Skins;
    // The pictures of the image lists, which the views draw (the application's Images).
    skin::Glyphs Pictures;

    // The error log of this run, as the exception handler writes it.
    ErrorLogWriter errorLog;

    std::unique_ptr<TfrmMain> frmMain;
    std::unique_ptr<TfrmAdvSettings> frmAdvSettings;
    std::unique_ptr<TfrmAbout> frmAbout;

    // Folder of the running executable, with a trailing separator.
    std::string ExeDir() const;
    std::string ConfigPath() const { return ExeDir() + kConfigFileName; }
    // How the windows speak to the user: Tr and Message, as the program does them when called.
    ui::Voice Voice();
    // Shows one of the program's own message boxes (system-modal, topmost, no focus, foreground).
    platform::MsgResult Message(platform::WindowId owner, const std::string& text, const std::string& caption,
                                unsigned iconAndButtons);

    // Called with the name of each creation step of the start just before it runs, inside the step:
    // what it raises fails that step as a failure of the step itself would. Lets the tests make each
    // step fail; nothing is set in the program.
    std::function<void(const std::string& step)> CreationProbe;

private:
    // What the toolbar, the dialog and the about window ask of the program and the other windows; each made with
    // its window, and kept until the program goes.
    std::unique_ptr<ToolbarLink> toolbarLink_;
    std::unique_ptr<DialogLink> dialogLink_;
    std::unique_ptr<AboutLink> aboutLink_;
    bool ended_ = false;
    int exitCode_ = 0;

    // Runs one creation step of the start. A failure goes through the application's exception
    // handling (the error log, or the relaunch); the result says whether the step ran to its end.
    bool CreationStep(const std::string& name, const std::function<void()>& step);
    // The start cannot go on: what it changed on the desktop is given back, and the windows go
    // without saving anything.
    void AbandonStart() noexcept;
};

}  // namespace zl
