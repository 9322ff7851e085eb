// The dialog's creation: defaults, scaling, the sections it loads, the gadget side and the barrier.
#include "app/Program.h"
#include "config/AdvSettingsForm.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAdvSettings::FormCreate() {
    Cancelling = false;
    edthkOriginalSettings->SetHotKey(24658);  // Ctrl+Shift+R

    PixelsPerInch = 120;
    const int ppi = prog.os.system.PixelsPerInch();
    if (ppi != 120 && ppi > 0) ScaleBy(ppi, 120);
    sLabel3->SetVisible(false);
    SetHeight(kHeight);

    CreateSetsStoredValues();
    // A device list that loses its selection on loading keeps the one it had.
    const int audioIndex = cmbAudioDevices->ItemIndex();
    frmstorGeneral->RestoreFormPlacement();
    if (cmbAudioDevices->ItemIndex() < 0) cmbAudioDevices->SetItemIndex(audioIndex);
    frmstorSets->RestoreFormPlacement();
    frmstorSkin->RestoreFormPlacement();

    // Without a sidebar program there are no gadgets to show or hide.
    auto& main = *prog.frmMain;
    if (!prog.SidebarExists && !prog.DSidebarExists) {
        edthkGadgets->SetEnabled(false);
        main.btnGadgets->SetEnabled(false);
        main.pupGadgets->Enabled = false;
        main.STATE_GADGETS = 2;
        chkClrDskHideGadgets->SetEnabled(false);
    }
    main.LastSelectedTab = static_cast<int>(main.frmstorConfiguration->StoredInt("LastSelectedTab").value_or(0));
    main.SetMainTabIndex();

    if (!main.IsSidebarRunningAtStart) {
        main.btnGadgets->SetImageIndex(72);
        main.pupGadgets->ImageIndex = 72;
    }

    for (int i = 0; i < 5; ++i) {
        const std::string name = frmstorSets->StoredString("btnNameSet" + std::to_string(i)).value_or("...");
        treeAdvConfig->Nodes()[static_cast<std::size_t>(i) + 4].Text = "Set" + std::to_string(i + 1) + ": " + name;
    }
    treeAdvConfig->NodesChanged();

    treeAdvConfig->FullExpand();
    treeAdvConfig->SetSelected(0);

    main.CheckStarting();
}


}  // namespace zl
