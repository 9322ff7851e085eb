// The dialog's creation: defaults, scaling and the frame's arrangement, the sections it loads, the
// gadget side, the set names, the tree, and the start-up barrier.
#include <optional>
#include <string>

#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

// The toolbar's tab remembered in its settings: 0 Control or 1 Sets; anything else is no tab.
std::optional<int> StoredToolbarTab(config::FormStorage& storage) {
    const auto tab = storage.StoredInt("LastSelectedTab");
    if (tab && (*tab == 0 || *tab == 1)) return static_cast<int>(*tab);
    return std::nullopt;
}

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

// "Last Selected Tab" is meant to last across runs: once the toolbar's section is loaded, the tab
// saved there becomes the toolbar's, before the toolbar's own after-load work (which ends the start-up
// and so applies the tab rule) runs.
void KeepToolbarTabAcrossRuns(TfrmMain& main) {
    auto& storage = *main.frmstorConfiguration;
    storage.OnAfterRestorePlacement = [&main, loaded = std::move(storage.OnAfterRestorePlacement)] {
        if (const auto tab = StoredToolbarTab(*main.frmstorConfiguration)) main.LastSelectedTab = *tab;
        if (loaded) loaded();
    };
}

}  // namespace

// Laid out for 120 pixels per inch: scale to the screen, then give the window its working height and
// let the tree and the pages take the room above the buttons.
void TfrmAdvSettings::ScaleToScreen() {
    PixelsPerInch = 120;
    int ppi = prog.os.system.PixelsPerInch();
    if (ppi <= 0) ppi = 120;
    if (ppi != 120) ScaleBy(ppi, 120);
    sLabel3->SetVisible(false);
    SetHeight(kHeight);
    ArrangeFrame(ppi);
}

// Without a sidebar program there are no gadgets to show or hide.
void TfrmAdvSettings::DisableGadgets() {
    auto& main = *prog.frmMain;
    hotkeysPage->DisableGadgets();
    main.btnGadgets->SetEnabled(false);
    main.pupGadgets->Enabled = false;
    prog.elements.STATE_GADGETS = 2;
    chkClrDskHideGadgets->SetEnabled(false);
    if (auto* setOption = FindAs<ui::Control>("chkSetxHideGadgets")) setOption->SetEnabled(false);
}

void TfrmAdvSettings::FormCreate() {
    Cancelling = false;
    hotkeysPage->PutRestoreDefault();
    ScaleToScreen();
    DropStylesWindowsLacks(*this, prog.os.system.Version());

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

    if (!prog.elements.HasGadgetHost()) DisableGadgets();

    // The toolbar's settings are loaded later (by the about window's creation), so this reads the
    // value's initial content; the after-load handler set below takes the saved tab over.
    auto& main = *prog.frmMain;
    main.LastSelectedTab = StoredToolbarTab(*main.frmstorConfiguration).value_or(0);
    main.SetMainTabIndex();
    GenerateHints();
    KeepToolbarTabAcrossRuns(main);

    if (!prog.elements.IsSidebarRunningAtStart) {
        main.btnGadgets->SetImageIndex(72);
        main.pupGadgets->ImageIndex = 72;
    }

    if (auto* tabs = FindAs<ui::TabControl>("tabctrlSets")) {
        for (int i = 0; i < 5 && i < static_cast<int>(tabs->Tabs().size()); ++i)
            tabs->SetTabText(i, frmstorSets->StoredString("btnNameSet" + std::to_string(i)).value_or("..."));
    }
    RefreshSetNodes();

    treeAdvConfig->FullExpand();
    UpdateTreeImages();
    treeAdvConfig->SetSelected(0);

    prog.startBarrier.Arrive(StartArrival::DialogCreated);
    GenerateHints();
}

}  // namespace zl
