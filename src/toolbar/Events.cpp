// Which handler each event of the toolbar window runs: the window's own events, the application's
// hooks, the buttons, the pages, the popup menu and the notification-area icon.
#include "desktop/DesktopElements.h"
#include "desktop/WindowUtils.h"
#include "skin/SkinManager.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"

namespace zl {

void TfrmMain::WireEvents() {
    ScreenSnap = true;
    SnapBuffer = 10;

    OnShow = [this] { FormShow(); };
    OnHide = [this] { FormHide(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    // The application's idle and message hooks capture this form through this.
    svc.app.OnIdle = [this](bool& done) { ApplicationEventsIdle(done); };
    svc.app.OnMessage = [this](const ui::Message& m, bool& handled) { ApplicationEventsMessage(m, handled); };

    tAppIdle->OnTimer = [this] { tAppIdleTimer(); };
    tBtnHead->OnTimer = [this] { tBtnHeadTimer(); };

    WireButtons();
    WirePopupMenu();
    // WirePopupMenu has already set the icon's double-click handler, so the icon works from the
    // moment it appears.
    TrayIcon->SetActive(true);

    svc.Skins.OnBeforeChange = [this](const std::string& name) { sSkinManager1BeforeChange(name); };
    // Icon rows are set for the skin in use at start. Later changes go through the before-change
    // hook above.
    ApplyIconRows(svc.Skins.SkinName());
}

void TfrmMain::WireButtons() {
    // ---- head row ----
    btnHead->OnMouseDown = [this](const ui::MouseArgs& a) { btnHeadMouseDown(a); };
    btnHead->OnMouseMove = [this](const ui::MouseArgs& a) { btnHeadMouseMove(a); };
    btnHead->OnMouseUp = [this](const ui::MouseArgs& a) { btnHeadMouseUp(a); };
    btnHead->OnMouseLeave = [this] { btnHeadMouseLeave(); };
    // All four head-row buttons share one enter handler.
    for (ui::Button* b : {btnPopupMenu, btnHead, btnAutoControl, btnTray})
        b->OnMouseEnter = [this] { HeadRowMouseEnter(); };
    pnlMain->OnMouseEnter = [this] { pnlMainMouseEnter(); };
    btnPopupMenu->OnMouseUp = [this](const ui::MouseArgs&) { btnPopupMenuMouseUp(); };
    btnRestoreOriginalSettings->OnMouseUp = [this](const ui::MouseArgs&) { RestoreInitialSettings(); };
    // When the pointer leaves the restore button, it is shown again and its glyph and blinking are
    // reset, but only while the form is exposed.
    btnRestoreOriginalSettings->OnMouseLeave = [this] {
        if (!desktop::IsFormExposed(svc.os.windows, *this)) return;
        btnRestoreOriginalSettings->SetVisible(true);
        UpdateRestoreButton();
    };
    btnAutoControl->OnClick = [this] { btnAutoControlClick(); };
    btnTray->OnMouseUp = [this](const ui::MouseArgs&) { btnTrayMouseUp(); };

    // ---- control page: any mouse button runs the command ----
    auto element = [this](void (desktop::DesktopElements::*op)(TzlActionType)) {
        return [this, op](const ui::MouseArgs&) {
            (svc.elements.*op)(zlacToggle);
            ClearFocus();
        };
    };
    btnIcons->OnMouseUp = element(&desktop::DesktopElements::doIcons);
    btnGadgets->OnMouseUp = element(&desktop::DesktopElements::doGadgets);
    btnTaskbar->OnMouseUp = element(&desktop::DesktopElements::doTaskbar);
    btnBackground->OnMouseUp = element(&desktop::DesktopElements::doBackground);
    btnCleanDesktop->OnMouseUp = [this](const ui::MouseArgs&) { btnCleanDesktopMouseUp(); };
    btnMinimizeAll->OnMouseUp = [this](const ui::MouseArgs&) { btnMinimizeAllMouseUp(); };

    // ---- sets page, configuration page, side column ----
    for (int i = 0; i < 5; ++i) {
        // i is captured by value: button and menu entry i run set i + 1. ClickSetButton(n)
        // therefore reaches RunSet(n) through btnSet[n - 1].
        auto apply = [this, i] { RunSet(i + 1); };
        btnSet[i]->OnClick = apply;
        mnuSet[i]->OnClick = apply;
    }
    chkStayOnTop->OnClick = [this] { chkStayOnTopClick(); };
    chkAutoStart->OnClick = [this] { chkAutoStartClick(); };
    btnAdvSettings->OnClick = [this] { btnAdvSettingsClick(); };
    btnConfigSets->OnClick = [this] { btnConfigSetsClick(); };
    btnHelp->OnClick = [this] { btnHelpClick(); };
    btnInfo->OnClick = [this] { btnInfoClick(); };
    pctrlMain->OnChange = [this] { pctrlMainChange(); };
    pctrlMain->OnTabEnter = [this](int tab) { pctrlMainTabEnter(tab); };
}

void TfrmMain::WirePopupMenu() {
    PopupMenu->OnPopup = [this] { PopupMenuPopup(); };
    PopupMenu->OnClose = [this] { PopupMenuClose(); };
    mnuToggleZephLoom->OnClick = [this] { mnuToggleZephLoomClick(); };
    mnuRestoreOriginalSettings->OnClick = [this] { RestoreInitialSettings(); };
    CleanDesktop->OnClick = [this] { btnCleanDesktopMouseUp(); };
    ToggleMinimizeAll->OnClick = [this] { btnMinimizeAllMouseUp(); };
    // Of the four element entries, only this one clears focus. The other three capture the
    // elements object by reference and only toggle.
    pupHideIcons->OnClick = [this] {
        svc.elements.doIcons(zlacToggle);
        ClearFocus();
    };
    pupGadgets->OnClick = [&e = svc.elements] { e.doGadgets(zlacToggle); };
    pupTaskbar->OnClick = [&e = svc.elements] { e.doTaskbar(zlacToggle); };
    pupBackground->OnClick = [&e = svc.elements] { e.doBackground(zlacToggle); };
    mnuConfigSets->OnClick = [this] { mnuConfigSetsClick(); };
    Configuration->OnClick = [this] { ConfigurationClick(); };
    AboutZephloom1->OnClick = [this] { AboutZephloom1Click(); };
    Help1->OnClick = [this] { btnHelpClick(); };
    Exit1->OnClick = [this] { Exit1Click(); };
    // Exactly what the side column's button does, whatever that is wired to.
    ShutdownWindows1->OnClick = [this] { btnShutdown->UserClick(); };

    // A double click on the icon does what the menu's toggle entry does.
    TrayIcon->OnDblClick = [this] { mnuToggleZephLoomClick(); };
}

}  // namespace zl
