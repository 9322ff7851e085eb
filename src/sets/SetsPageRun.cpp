// The "Run Application" fields of the sets page: the file to open and the application to open it
// with, the proposals of the standard application and the refusals of the wrong kind of file.
#include <string>

#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "desktop/WindowUtils.h"
#include "i18n/Texts.h"
#include "sets/LaunchRules.h"
#include "sets/OpenDialog.h"
#include "sets/SetValues.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

constexpr unsigned kYesNoQuestion = platform::kMbIconQuestion | platform::kMbYesNo;
constexpr unsigned kOkWarning = platform::kMbIconWarning | platform::kMbOk;

sets::TOpenDialog* OpenDialogOf(Program& prog) {
    return prog.frmMain->FindAs<sets::TOpenDialog>(sets::kOpenDialogName);
}

// The dialog starts in `folder`; its name field shows the folder for an empty field and the field's
// file when that exists (otherwise the name of its last use stays).
void PrepareOpenDialog(Program& prog, sets::TOpenDialog& dialog, const std::string& filter, const std::string& folder,
                       const std::string& field, const std::string& title) {
    dialog.Filter = filter;
    dialog.InitialDir = folder;
    if (field.empty()) {
        dialog.FileName = folder;
    } else if (prog.os.files.Exists(field)) {
        dialog.FileName = field;
    }
    dialog.Title = prog.Tr(title);
}

// The program's two windows stop being topmost while a question about the standard application
// shows, so that the system's windows it may bring up are not covered; they are put back after.
class NotTopmostWhileAsking {
public:
    explicit NotTopmostWhileAsking(Program& prog)
        : main_(*prog.frmMain), adv_(*prog.frmAdvSettings), mainStyle_(main_.Style()), advStyle_(adv_.Style()) {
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
    TfrmMain& main_;
    TfrmAdvSettings& adv_;
    ui::FormStyle mainStyle_;
    ui::FormStyle advStyle_;
};

}  // namespace

std::string TfrmAdvSettings::StandardApplication(const std::string& file) {
    if (desktop::IsWebAddress(file)) return desktop::GetDefaultBrowser(prog.os.registry);
    return desktop::FindAssociatedExecutable(prog.os.shell, file, prog.os.files.GetEnv("WINDIR").value_or(""));
}

void TfrmAdvSettings::edtSetxFileChange() {
    MarkChanged(1);
    const bool filled = !edtSetxFile->Text().empty();
    btnSetxFileClear->SetEnabled(filled);
    btnSetxAppReload->SetEnabled(filled);
    if (!prog.Starting) sets::PutSetString(*frmstorSets, "edtFilenameSet", CurrentSet, edtSetxFile->Text());
}

void TfrmAdvSettings::edtSetxFileExit() {
    ShowPathEnds();
    // The first leave after another set was loaded only notes the set.
    if (CurrentSet != FileExitSet) {
        FileExitSet = CurrentSet;
        return;
    }
    const std::string file = edtSetxFile->Text();
    if (file.empty()) return;
    const std::string standard = StandardApplication(file);
    const std::string app = edtSetxApp->Text();
    if (!standard.empty() && !app.empty()) {
        if (standard == app) return;
        const std::string text = prog.Tr("Do you want replace application ") + "\r" + app + "\r" +
                                 prog.Tr("with application ") + "\r" + standard + "\r" + prog.Tr("to open ") + file +
                                 prog.Tr(" ?");
        if (prog.Message(platform::kNoWindow, text, prog.Tr("replace with standard application?"), kYesNoQuestion) ==
            platform::MsgResult::Yes)
            edtSetxApp->SetText(standard);
        return;
    }
    edtSetxApp->SetText(standard);
}

void TfrmAdvSettings::btnSetxFileOpenClick() {
    auto* dialog = OpenDialogOf(prog);
    if (!dialog) return;
    auto& files = prog.os.files;
    const std::string home =
        files.GetEnv("HOMEDRIVE").value_or("") + files.GetEnv("HOMEPATH").value_or("") + "\\.";
    PrepareOpenDialog(prog, *dialog, "All files (*.*)|*.*", home, edtSetxFile->Text(), N_("Select file to open"));
    if (!dialog->Execute(Handle())) return;
    const std::string chosen = dialog->FileName;
    const std::string ext = sets::UpperExtension(chosen);
    if (sets::IsProgramExtension(ext)) {
        prog.Message(platform::kNoWindow,
                     prog.Tr("An executable file is not allowed here.\r\nTo specify an executable file, use the "
                             "'Application' field."),
                     prog.Tr("Input not allowed"), kOkWarning);
        edtSetxFile->SetText("");
        return;
    }
    edtSetxFile->SetText(chosen);
    ShowPathEnds();
    // A slide show opens in its own viewer; there is nothing to propose.
    if (ext != ".PPSX" && ext != ".PPS") btnSetxAppReloadClick();
}

void TfrmAdvSettings::btnSetxFileClearClick() {
    edtSetxFile->SetText("");
    const std::string ext = sets::UpperExtension(edtSetxApp->Text());
    if (!ext.empty() && !sets::IsProgramExtension(ext)) btnSetxAppClearClick();
    btnSetxFileClear->SetEnabled(false);
    btnSetxAppReload->SetEnabled(false);
}

void TfrmAdvSettings::edtSetxAppChange() {
    MarkChanged(1);
    sets::PutSetString(*frmstorSets, "edtAppnameSet", CurrentSet, edtSetxApp->Text());
    if (edtSetxApp->Text().empty()) return;
    btnSetxAppClear->SetEnabled(true);
    if (!edtSetxFile->Text().empty()) btnSetxAppReload->SetEnabled(true);
}

void TfrmAdvSettings::btnSetxAppOpenClick() {
    auto* dialog = OpenDialogOf(prog);
    if (!dialog) return;
    const std::string folder = prog.os.files.GetEnv("PROGRAMFILES").value_or("") + "\\.";
    PrepareOpenDialog(prog, *dialog,
                      "Executable files (*.exe), Executable files (*.com), Executable files (*.bat)|*.exe; *.com; *.bat",
                      folder, edtSetxApp->Text(), N_("Select Application"));
    if (!dialog->Execute(Handle())) return;
    const std::string chosen = dialog->FileName;
    if (!sets::IsProgramExtension(sets::UpperExtension(chosen))) {
        prog.Message(platform::kNoWindow,
                     prog.Tr("Only executable files with Extension 'com/exe/bat' are allowed here.\rTo use the default "
                             "application, leave this field blank\ror click the reload button"),
                     prog.Tr("Input not allowed"), kOkWarning);
        edtSetxApp->SetText("");
        return;
    }
    const std::string file = edtSetxFile->Text();
    if (!file.empty()) {
        const std::string text = prog.Tr("Do you want replace application ") + "\r" + edtSetxApp->Text() + "\r" +
                                 prog.Tr("with application ") + "\r" + chosen + "\r" + prog.Tr("to open ") + file +
                                 prog.Tr(" ?");
        if (prog.Message(platform::kNoWindow, text, prog.Tr("replace with standard application?"), kYesNoQuestion) ==
            platform::MsgResult::Yes)
            edtSetxApp->SetText(chosen);
    } else {
        edtSetxApp->SetText(chosen);
    }
    ShowPathEnds();
}

void TfrmAdvSettings::btnSetxAppReloadClick() {
    const std::string file = edtSetxFile->Text();
    if (file.empty()) return;
    const std::string standard = StandardApplication(file);
    NotTopmostWhileAsking normal(prog);
    const std::string app = edtSetxApp->Text();
    if (standard.empty() && !app.empty()) {
        std::string text = "No standard application defined to open \r\n";
        text += file;
        prog.Message(platform::kNoWindow, text,
                     "use configured application?", platform::kMbIconQuestion | platform::kMbOk);
        edtSetxApp->SetText("");
    } else if (!standard.empty() && !app.empty()) {
        if (standard == app) return;
        const std::string text = prog.Tr("Do you want replace application ") + "\n\r\n" + app + "\r\n" +
                                 prog.Tr("with application ") + "\r\n" + standard + "\r\n" + prog.Tr("to open ") +
                                 file + prog.Tr(" ?");
        if (prog.Message(platform::kNoWindow, text, prog.Tr("replace with standard application?"), kYesNoQuestion) ==
            platform::MsgResult::Yes)
            edtSetxApp->SetText(standard);
    } else if (!standard.empty()) {
        const std::string text = prog.Tr("Do you want use the standard application ") + "\n\r\n" + standard + "\r\n" +
                                 prog.Tr("to open ") + file + prog.Tr(" ?");
        if (prog.Message(platform::kNoWindow, text, prog.Tr("use standard application?"), kYesNoQuestion) ==
            platform::MsgResult::Yes)
            edtSetxApp->SetText(standard);
    }
    ShowPathEnds();
}

void TfrmAdvSettings::btnSetxAppClearClick() {
    edtSetxApp->SetText("");
    btnSetxAppClear->SetEnabled(false);
}

}  // namespace zl
