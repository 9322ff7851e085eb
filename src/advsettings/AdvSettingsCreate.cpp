// The dialog's creation: defaults, scaling and the frame's arrangement, the sections it loads, the
// gadget side, the set names, the tree, and the start-up barrier.
#include <optional>
#include <string>

#include "advsettings/AdvSettingsForm.h"
#include "desktop/DesktopElements.h"
#include "ui/Application.h"

namespace zl {

namespace {

// Windows before 7 know neither "Fill" nor "Fit" as a wallpaper style.
void DropStylesWindowsLacks(ui::Form& dialog, const platform::OsVersion& version) {
    if (version.major < 6 || (version.major == 6 && version.minor == 0)) {
        if (auto* orientation = dialog.FindAs<ui::ComboBox>("cmbWallpaperOrientation");
            orientation && orientation->Items().size() == 5) {
            auto items = orientation->Items();
            items.erase(items.begin() + 3, items.end());
            orientation->SetItems(std::move(items));
        }
    }
}

}  // namespace

// Laid out for 120 pixels per inch: scale to the screen, then give the window its working height and
// let the tree and the pages take the room above the buttons.
void TfrmAdvSettings::ScaleToScreen() {
    PixelsPerInch = 120;
    int ppi = svc.os.system.PixelsPerInch();
    if (ppi <= 0) ppi = 120;
    if (ppi != 120) ScaleBy(ppi, 120);
    SetHeight(kHeight);
    ArrangeFrame(ppi);
}

// Without a sidebar program there are no gadgets to show or hide.
void TfrmAdvSettings::DisableGadgets() {
    hotkeysPage->DisableGadgets();
    svc.toolbar.DisableGadgets();
    svc.elements.STATE_GADGETS = 2;
    cleanDesktopPage->DisableGadgets();
    if (auto* setOption = FindAs<ui::Control>("chkSetxHideGadgets")) setOption->SetEnabled(false);
}

void TfrmAdvSettings::FormCreate() {
    Cancelling = false;
    hotkeysPage->PutRestoreDefault();
    ScaleToScreen();
    DropStylesWindowsLacks(*this, svc.os.system.Version());

    setsPage->AddStoredValues();
    frmstorGeneral->RestoreFormPlacement();
    // Nothing shown at the start needs the audio devices, and bringing up the audio service costs the
    // start dearly: the device list (which has kept the stored index) is filled once the program runs.
    volumePage->MakeDevicesWhenIdle();
    frmstorSets->RestoreFormPlacement();
    frmstorSkin->RestoreFormPlacement();

    hotkeyBindings->RegisterAll();
    setsPage->ShowSelectedSet();
    skinStylePage->Refresh();

    if (!svc.elements.HasGadgetHost()) DisableGadgets();

    svc.toolbar.TakeStoredTab();
    GenerateHints();

    if (!svc.elements.IsSidebarRunningAtStart) svc.toolbar.ShowGadgetsOff();

    if (auto* tabs = FindAs<ui::TabControl>("tabctrlSets")) {
        for (int i = 0; i < 5 && i < static_cast<int>(tabs->Tabs().size()); ++i)
            tabs->SetTabText(i, frmstorSets->StoredString("btnNameSet" + std::to_string(i)).value_or("..."));
    }
    RefreshSetNodes();

    treeAdvConfig->FullExpand();
    UpdateTreeImages();
    treeAdvConfig->SetSelected(0);

    svc.host.DialogCreated();
    GenerateHints();
}

}  // namespace zl
