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

    // Without a sidebar program there are no gadgets to show or hide.
    auto& main = *prog.frmMain;
    if (!prog.SidebarExists && !prog.DSidebarExists) {
        edthkGadgets->SetEnabled(false);
        main.btnGadgets->SetEnabled(false);
        main.pupGadgets->Enabled = false;
        main.STATE_GADGETS = 2;
        chkClrDskHideGadgets->SetEnabled(false);
    }
    if (!main.IsSidebarRunningAtStart) {
        main.btnGadgets->SetImageIndex(72);
        main.pupGadgets->ImageIndex = 72;
    }

    treeAdvConfig->FullExpand();
    treeAdvConfig->SetSelected(0);

    main.CheckStarting();
}

bool TfrmAdvSettings::IsSetActive(int) const { return false; }

}  // namespace zl
