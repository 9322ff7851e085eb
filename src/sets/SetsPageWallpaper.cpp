// The "Desktop Background" fields of the sets page: the wallpaper file (chosen, never typed), its
// orientation, the switch to a plain colour and the colour itself.
#include <string>

#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "sets/LaunchRules.h"
#include "sets/OpenDialog.h"
#include "sets/SetValues.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAdvSettings::edtSetxWallpaperChange() {
    MarkChanged(1);
    SyncWallpaperControls();
    sets::PutSetString(*frmstorSets, "edtWallpaperSet", CurrentSet, edtSetxWallpaper->Text());
}

void TfrmAdvSettings::btnSetxWallpaperOpenClick() {
    auto* dialog = prog.frmMain->FindAs<sets::TOpenDialog>(sets::kOpenDialogName);
    if (!dialog) return;
    const std::string windir = prog.os.files.GetEnv("WINDIR").value_or("");
    // JPEG wallpapers came with Vista; before it only bitmaps.
    const bool jpeg = prog.os.system.Version().major > 5;
    dialog->Filter = jpeg ? "Windows Bitmap (*.bmp), Jpeg (*.jpg, *.jpeg)|*.bmp;*.jpg;*.jpeg;"
                          : "Windows Bitmap (*.bmp)|*.bmp";
    dialog->InitialDir = jpeg ? windir + "\\Web\\Wallpaper\\." : windir + "\\.";
    const std::string field = edtSetxWallpaper->Text();
    if (field.empty()) {
        dialog->FileName = dialog->InitialDir;
    } else if (prog.os.files.Exists(field)) {
        dialog->FileName = field;
    }
    dialog->Title = prog.Tr("Select Wallpaper for Set");
    if (!dialog->Execute(Handle())) return;
    const std::string chosen = dialog->FileName;
    const std::string ext = sets::UpperExtension(chosen);
    const bool allowed = jpeg ? (ext == ".BMP" || ext == ".JPG" || ext == ".JPEG") : ext == ".BMP";
    if (!allowed) {
        std::string text = prog.Tr("Selected wallpaper file type is not enabled!");
        text += "\r\n";
        text += jpeg ? prog.Tr("Select a Windows Bitmap (*.bmp) or Jpeg (*.jpg, *.jpeg) File.")
                     : prog.Tr("Select a Windows Bitmap File (*.bmp).");
        prog.Message(Handle(), text, prog.Tr("Wallpaper file type not enabled"),
                     platform::kMbIconWarning | platform::kMbOk);
        return;
    }
    edtSetxWallpaper->SetText(chosen);
    ShowPathEnds();
}

void TfrmAdvSettings::btnSetxWallpClearClick() {
    edtSetxWallpaper->SetText("");
    SyncWallpaperControls();
}

void TfrmAdvSettings::cmbWallpaperOrientationChange() {
    MarkChanged(1);
    sets::PutSetInt(*frmstorSets, "cmbWallpaperOrientationSet", CurrentSet, cmbWallpaperOrientation->ItemIndex());
    SyncWallpaperControls();
}

void TfrmAdvSettings::chkSetxDisableWallpaperClick() {
    MarkChanged(1);
    sets::PutSetInt(*frmstorSets, "chkDisableWallpSet", CurrentSet, chkSetxDisableWallpaper->Checked() ? 1 : 0);
    SyncWallpaperControls();
}

void TfrmAdvSettings::colselSetxDesktopMouseDown() {
    // The colour dialog must not open behind the program's own windows.
    auto& main = *prog.frmMain;
    main.SetStyle(ui::FormStyle::Normal);
    SetStyle(ui::FormStyle::Normal);
    prog.os.desktop.PutWindowAtBottom(main.Handle());
    prog.os.desktop.PutWindowAtBottom(Handle());
}

void TfrmAdvSettings::colselSetxDesktopChange() {
    MarkChanged(1);
    sets::PutSetInt(*frmstorSets, "colselDesktopSet", CurrentSet, colselSetxDesktop->ColorValue());
    // Only a colour picked by the user follows a colour dialog; loading a set moves no window.
    if (!nonetchanged) return;
    SetStyle(ui::FormStyle::StayOnTop);
    prog.frmMain->BringToFront();
    BringToFront();
}

}  // namespace zl
