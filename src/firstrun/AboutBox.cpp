// The about box: showing it (pointer, auto-close countdown, first page, system information), closing
// it (the version that closed it recorded and the file written), the licence view, the window's
// outline and dragging by the title area.
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "firstrun/SystemInfo.h"
#include "skin/SkinManager.h"

namespace zl {

void TfrmAbout::FormShow() {
    svc_.host.AboutShown();
    CloseCounter = kCloseTicks;
    if (!pnlInstProc->Visible()) tClose->SetEnabled(true);
    pctrlAbout->SetActivePageIndex(0);
    pctrlInstProc->SetActivePageIndex(0);
    ScrollBoxesToTop();
    ShowSystemInfo();
}

void TfrmAbout::ScrollBoxesToTop() {
    for (ui::ScrollBox* box : {scrlbxEula, scrlbxSystemInfo, scrlbxCredits}) box->ScrollTo(0);
}

void TfrmAbout::pctrlAboutChange() {
    scrlbxCredits->ScrollTo(0);
    scrlbxSystemInfo->ScrollTo(0);
}

void TfrmAbout::ShowSystemInfo() {
    const firstrun::SystemInfoText info = firstrun::BuildSystemInfo(svc_.os);
    lblSysInfL->SetCaption(info.left);
    lblSysInfR->SetCaption(info.right);
}

void TfrmAbout::FormCloseQuery(bool& CanClose) {
    if (pnlInstProc->Visible()) {
        // Closing the wizard's window is its Cancel: it must not record the version as set up.
        CanClose = false;
        btnCancel_FinishClick();
        return;
    }
    frmstorAbout->SetStoredValue("LastVersion", desktop::GetVersionString(svc_.os.files));
    frmstorAbout->SaveFormPlacement();
    svc_.settingsFile.Flush();
    tClose->SetEnabled(false);
    CanClose = true;
}

void TfrmAbout::FormClose() { SetHeight(Scaled(kAboutHeight)); }

void TfrmAbout::FormPaint() { DrawAboutRoundedForm(); }

void TfrmAbout::btnCloseClick() { Close(); }

void TfrmAbout::btnShowEULAClick() {
    scrlbxEula->ScrollTo(0);
    scrlbxEula->SetParent(pnlEulaOnly);
    scrlbxEula->SetBounds(scrlbxEula->Left(), Scaled(45), scrlbxEula->Width(), Scaled(141));
    btnClose1->SetVisible(false);
    scrlbxEula->SetVisible(true);
    pnlAbout->SetVisible(false);
    pnlEulaOnly->SetVisible(true);
}

void TfrmAbout::btnBackClick() {
    scrlbxEula->SetBounds(scrlbxEula->Left(), Scaled(70), scrlbxEula->Width(), Scaled(126));
    scrlbxEula->SetParent(pnlAbout);
    scrlbxEula->SetVisible(false);
    pnlEulaOnly->SetVisible(false);
    pnlAbout->SetVisible(true);
    btnClose1->SetVisible(true);
}

void TfrmAbout::pnlAboutMouseDown(const ui::MouseArgs& Args) {
    if (Args.button != ui::MouseButton::Left) return;
    // The borderless box moves as a window moves by its caption.
    svc_.os.windows.SystemMove(Handle());
}

void TfrmAbout::pnlBottomMouseEnter() {
    pnlBottom->SetFontBold(true);
    imgArrow1->SetVisible(false);
    imgArrow2->SetVisible(false);
}

void TfrmAbout::pnlBottomMouseLeave() {
    pnlBottom->SetFontBold(false);
    imgArrow1->SetVisible(true);
    imgArrow2->SetVisible(true);
}

void TfrmAbout::DrawAboutRoundedForm() {
    if (Handle() == platform::kNoWindow) return;
    // Two skins draw square frames that rounded corners would cut into.
    const std::string& skin = svc_.skins.SkinName();
    const int corner = skin == "BlueGauze" || skin == "Neutral3" ? 0 : 7;
    const OutlineRegion region{Width(), Height(), corner};
    // Applying a region repaints the window, and every paint comes here: only a new outline is applied,
    // or the window would paint for ever.
    if (Aboutregn && *Aboutregn == region) return;
    Aboutregn = region;
    svc_.os.windows.SetWindowRegion(Handle(), region.width, region.height, corner, corner);
}

}  // namespace zl
