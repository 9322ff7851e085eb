// The "Desktop Background" fields of the sets page: the wallpaper file (chosen, never typed), its
// orientation, the switch to a plain colour and the colour itself.
#include <string>

#include "config/FormStorage.h"
#include "sets/LaunchRules.h"
#include "sets/OpenDialog.h"
#include "sets/SetValues.h"
#include "sets/SetsPage.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace zl::sets {

void SetsPage::edtSetxWallpaperChange() {
    frame_.ConfigurationChanged();
    SyncWallpaperControls();
    PutSetString(*section_, "edtWallpaperSet", currentSet_, edtSetxWallpaper->Text());
}

void SetsPage::btnSetxWallpaperOpenClick() {
    auto* dialog = OpenDialog();
    if (!dialog) return;
    const std::string windir = services_.files.GetEnv("WINDIR").value_or("");
    // JPEG wallpapers came with Vista; before it only bitmaps.
    const bool jpeg = services_.system.Version().major > 5;
    dialog->Filter = jpeg ? "Windows Bitmap (*.bmp), Jpeg (*.jpg, *.jpeg)|*.bmp;*.jpg;*.jpeg;"
                          : "Windows Bitmap (*.bmp)|*.bmp";
    dialog->InitialDir = jpeg ? windir + "\\Web\\Wallpaper\\." : windir + "\\.";
    const std::string field = edtSetxWallpaper->Text();
    if (field.empty()) {
        dialog->FileName = dialog->InitialDir;
    } else if (services_.files.Exists(field)) {
        dialog->FileName = field;
    }
    dialog->Title = Tr("Select Wallpaper for Set");
    if (!dialog->Execute(form_.Handle())) return;
    const std::string chosen = dialog->FileName;
    const std::string ext = UpperExtension(chosen);
    const bool allowed = jpeg ? (ext == ".BMP" || ext == ".JPG" || ext == ".JPEG") : ext == ".BMP";
    if (!allowed) {
        std::string text = Tr("Selected wallpaper file type is not enabled!");
        text += "\r\n";
        text += jpeg ? Tr("Select a Windows Bitmap (*.bmp) or Jpeg (*.jpg, *.jpeg) File.")
                     : Tr("Select a Windows Bitmap File (*.bmp).");
        Message(form_.Handle(), text, Tr("Wallpaper file type not enabled"),
                     platform::kMbIconWarning | platform::kMbOk);
        return;
    }
    edtSetxWallpaper->SetText(chosen);
    ShowPathEnds();
}

void SetsPage::btnSetxWallpClearClick() {
    edtSetxWallpaper->SetText("");
    SyncWallpaperControls();
}

void SetsPage::cmbWallpaperOrientationChange() {
    frame_.ConfigurationChanged();
    PutSetInt(*section_, "cmbWallpaperOrientationSet", currentSet_, cmbWallpaperOrientation->ItemIndex());
    SyncWallpaperControls();
}

void SetsPage::chkSetxDisableWallpaperClick() {
    frame_.ConfigurationChanged();
    PutSetInt(*section_, "chkDisableWallpSet", currentSet_, chkSetxDisableWallpaper->Checked() ? 1 : 0);
    SyncWallpaperControls();
}

void SetsPage::colselSetxDesktopMouseDown() {
    // The colour dialog must not open behind the program's own windows.
    toolbar_.SetStyle(ui::FormStyle::Normal);
    form_.SetStyle(ui::FormStyle::Normal);
    services_.desktop.PutWindowAtBottom(toolbar_.Handle());
    services_.desktop.PutWindowAtBottom(form_.Handle());
}

void SetsPage::colselSetxDesktopChange() {
    frame_.ConfigurationChanged();
    PutSetInt(*section_, "colselDesktopSet", currentSet_, colselSetxDesktop->ColorValue());
    // Only a colour picked by the user follows a colour dialog; loading a set moves no window.
    if (!frame_.TrackingChanges()) return;
    form_.SetStyle(ui::FormStyle::StayOnTop);
    toolbar_.BringToFront();
    form_.BringToFront();
}

}  // namespace zl::sets
