// The "Run Application" fields of the sets page: the file to open and the application to open it
// with, the proposals of the standard application and the refusals of the wrong kind of file.
#include <string>

#include "config/FormStorage.h"
#include "desktop/WindowUtils.h"
#include "i18n/Texts.h"
#include "sets/LaunchRules.h"
#include "sets/OpenDialog.h"
#include "sets/SetValues.h"
#include "sets/SetsPage.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace zl::sets {

namespace {

// The button and icon combinations shared by the questions and refusals below.
constexpr unsigned kYesNoQuestion = platform::kMbIconQuestion | platform::kMbYesNo;
constexpr unsigned kOkWarning = platform::kMbIconWarning | platform::kMbOk;

// The program's two windows stop being topmost while a question about the standard application
// shows, so that the system's windows it may bring up are not covered; they are put back after.
class NotTopmostWhileAsking {
public:
    // The styles are recorded before both windows are switched to Normal, and the destructor puts
    // them back, so every return path of the caller restores them; copying is deleted so the
    // restore runs once.
    NotTopmostWhileAsking(ui::Form& toolbar, ui::Form& dialog)
        : main_(toolbar), adv_(dialog), mainStyle_(main_.Style()), advStyle_(adv_.Style()) {
        main_.SetStyle(ui::FormStyle::Normal);
        adv_.SetStyle(ui::FormStyle::Normal);
    }
    ~NotTopmostWhileAsking() {
        main_.SetStyle(mainStyle_);
        adv_.SetStyle(advStyle_);
    }
    NotTopmostWhileAsking(const NotTopmostWhileAsking&) = delete;
    NotTopmostWhileAsking& operator=(const NotTopmostWhileAsking&) = delete;

private:
    ui::Form& main_;
    ui::Form& adv_;
    ui::FormStyle mainStyle_;
    ui::FormStyle advStyle_;
};

}  // namespace

std::string SetsPage::StandardApplication(const std::string& file) {
    // Web addresses get the default browser from the registry; anything else gets its associated
    // executable, with an empty WINDIR passed when the variable is missing, and an empty result
    // means no standard application.
    if (desktop::IsWebAddress(file)) return desktop::GetDefaultBrowser(services_.registry);
    return desktop::FindAssociatedExecutable(services_.shell, file, services_.files.GetEnv("WINDIR").value_or(""));
}

void SetsPage::edtSetxFileChange() {
    frame_.ConfigurationChanged();
    const bool filled = !edtSetxFile->Text().empty();
    btnSetxFileClear->SetEnabled(filled);
    btnSetxAppReload->SetEnabled(filled);
    // While the program is starting the text is not written back to storage.
    if (!frame_.ProgramStarting()) PutSetString(*section_, "edtFilenameSet", currentSet_, edtSetxFile->Text());
}

void SetsPage::edtSetxFileExit() {
    ShowPathEnds();
    // The first leave after another set was loaded only notes the set.
    if (currentSet_ != fileExitSet_) {
        fileExitSet_ = currentSet_;
        return;
    }
    const std::string file = edtSetxFile->Text();
    if (file.empty()) return;
    const std::string standard = StandardApplication(file);
    const std::string app = edtSetxApp->Text();
    if (!standard.empty() && !app.empty()) {
        // Matching applications need no question.
        if (standard == app) return;
        const std::string text = Tr("Do you want replace application ") + "\r" + app + "\r" +
                                 Tr("with application ") + "\r" + standard + "\r" + Tr("to open ") + file +
                                 Tr(" ?");
        if (Message(platform::kNoWindow, text, Tr("replace with standard application?"), kYesNoQuestion) ==
            platform::MsgResult::Yes)
            edtSetxApp->SetText(standard);
        return;
    }
    // Reached when either side is empty: the field takes the standard application, which is empty
    // when none was found.
    edtSetxApp->SetText(standard);
}

void SetsPage::btnSetxFileOpenClick() {
    auto* dialog = OpenDialog();
    if (!dialog) return;
    auto& files = services_.files;
    // The start folder is HOMEDRIVE and HOMEPATH joined; a missing variable adds nothing.
    const std::string home =
        files.GetEnv("HOMEDRIVE").value_or("") + files.GetEnv("HOMEPATH").value_or("") + "\\.";
    PrepareOpenDialog(*dialog, "All files (*.*)|*.*", home, edtSetxFile->Text(), N_("Select file to open"));
    if (!dialog->Execute(form_.Handle())) return;
    const std::string chosen = dialog->FileName;
    // Extensions are compared in upper case with their dot, as the ".PPSX" test below shows.
    const std::string ext = UpperExtension(chosen);
    if (IsProgramExtension(ext)) {
        Message(platform::kNoWindow,
                     Tr("An executable file is not allowed here.\r\nTo specify an executable file, use the "
                             "'Application' field."),
                     Tr("Input not allowed"), kOkWarning);
        // A refused program also empties the field.
        edtSetxFile->SetText("");
        return;
    }
    edtSetxFile->SetText(chosen);
    ShowPathEnds();
    // A slide show opens in its own viewer; there is nothing to propose.
    if (ext != ".PPSX" && ext != ".PPS") btnSetxAppReloadClick();
}

void SetsPage::btnSetxFileClearClick() {
    edtSetxFile->SetText("");
    const std::string ext = UpperExtension(edtSetxApp->Text());
    // Clearing the file also clears an application whose extension is not a program one; an
    // application without extension or with a program extension stays.
    if (!ext.empty() && !IsProgramExtension(ext)) btnSetxAppClearClick();
    btnSetxFileClear->SetEnabled(false);
    btnSetxAppReload->SetEnabled(false);
}

void SetsPage::edtSetxAppChange() {
    frame_.ConfigurationChanged();
    // Every change is stored, an empty text too; the buttons are only ever enabled here, never
    // disabled.
    PutSetString(*section_, "edtAppnameSet", currentSet_, edtSetxApp->Text());
    if (edtSetxApp->Text().empty()) return;
    btnSetxAppClear->SetEnabled(true);
    if (!edtSetxFile->Text().empty()) btnSetxAppReload->SetEnabled(true);
}

void SetsPage::btnSetxAppOpenClick() {
    auto* dialog = OpenDialog();
    if (!dialog) return;
    // A missing PROGRAMFILES leaves the start folder as just "\.".
    const std::string folder = services_.files.GetEnv("PROGRAMFILES").value_or("") + "\\.";
    PrepareOpenDialog(*dialog,
                      "Executable files (*.exe), Executable files (*.com), Executable files (*.bat)|*.exe; *.com; *.bat",
                      folder, edtSetxApp->Text(), N_("Select Application"));
    if (!dialog->Execute(form_.Handle())) return;
    const std::string chosen = dialog->FileName;
    if (!IsProgramExtension(UpperExtension(chosen))) {
        Message(platform::kNoWindow,
                     Tr("Only executable files with Extension 'com/exe/bat' are allowed here.\rTo use the default "
                             "application, leave this field blank\ror click the reload button"),
                     Tr("Input not allowed"), kOkWarning);
        edtSetxApp->SetText("");
        return;
    }
    const std::string file = edtSetxFile->Text();
    // With a file set, the chosen program replaces the current one only after a Yes.
    if (!file.empty()) {
        const std::string text = Tr("Do you want replace application ") + "\r" + edtSetxApp->Text() + "\r" +
                                 Tr("with application ") + "\r" + chosen + "\r" + Tr("to open ") + file +
                                 Tr(" ?");
        if (Message(platform::kNoWindow, text, Tr("replace with standard application?"), kYesNoQuestion) ==
            platform::MsgResult::Yes)
            edtSetxApp->SetText(chosen);
    } else {
        edtSetxApp->SetText(chosen);
    }
    ShowPathEnds();
}

void SetsPage::btnSetxAppReloadClick() {
    const std::string file = edtSetxFile->Text();
    if (file.empty()) return;
    const std::string standard = StandardApplication(file);
    // Created after the lookup and held until return, including the early return for a matching
    // application.
    NotTopmostWhileAsking normal(toolbar_, form_);
    const std::string app = edtSetxApp->Text();
    // Four cases: no standard but an application (notice, then the field is cleared), both
    // differing (ask to replace), only a standard (ask to use it), neither (nothing).
    if (standard.empty() && !app.empty()) {
        std::string text = "No standard application defined to open \r\n";
        text += file;
        Message(platform::kNoWindow, text,
                     "use configured application?", platform::kMbIconQuestion | platform::kMbOk);
        // The notice offers only OK, so the application is cleared whatever the user does.
        edtSetxApp->SetText("");
    } else if (!standard.empty() && !app.empty()) {
        if (standard == app) return;
        const std::string text = Tr("Do you want replace application ") + "\n\r\n" + app + "\r\n" +
                                 Tr("with application ") + "\r\n" + standard + "\r\n" + Tr("to open ") +
                                 file + Tr(" ?");
        if (Message(platform::kNoWindow, text, Tr("replace with standard application?"), kYesNoQuestion) ==
            platform::MsgResult::Yes)
            edtSetxApp->SetText(standard);
    } else if (!standard.empty()) {
        const std::string text = Tr("Do you want use the standard application ") + "\n\r\n" + standard + "\r\n" +
                                 Tr("to open ") + file + Tr(" ?");
        if (Message(platform::kNoWindow, text, Tr("use standard application?"), kYesNoQuestion) ==
            platform::MsgResult::Yes)
            edtSetxApp->SetText(standard);
    }
    ShowPathEnds();
}

void SetsPage::btnSetxAppClearClick() {
    edtSetxApp->SetText("");
    // The clear button is disabled here; the change handler never disables it.
    btnSetxAppClear->SetEnabled(false);
}

}  // namespace zl::sets
