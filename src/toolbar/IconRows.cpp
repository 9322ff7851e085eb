// The light and dark pictures of the toolbar's buttons, the dialog's file buttons and the arrows: a
// skin picks one variant per group; the default row goes first, then the skin's own row.
#include "advsettings/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "skin/IconVariants.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::sSkinManager1BeforeChange(const std::string& NewName) { ApplyIconRows(NewName); }

void TfrmMain::ApplyIconRows(const std::string& SkinName) {
    const bool mouseControlOn = btnAutoControl->Tag == 1;
    ui::Form* forms[] = {this, svc.frmAdvSettings.get(), svc.frmAbout.get()};
    for (const auto& row : skin::IconRowsFor(SkinName)) {
        for (const auto& a : skin::AssignmentsFor(row, mouseControlOn)) {
            for (ui::Form* f : forms) {
                if (!f) continue;
                auto* c = f->FindAs<ui::Control>(a.control);
                if (!c) continue;
                if (a.slot == skin::IconAssignment::Slot::Image) {
                    c->SetImageIndex(a.index);
                } else {
                    c->SetHotImageIndex(a.index);
                }
            }
        }
    }
}

}  // namespace zl
