// The about window's controls: the title area, the about panel with its four pages, the licence view
// and the wizard's panel with its three pages. Sizes are design units at 120 pixels per inch.
#include "firstrun/AboutForm.h"
#include "firstrun/AboutTexts.h"
#include "i18n/Texts.h"
#include "ui/Layout.h"

#include <utility>

namespace zl {

namespace {

// Background of the wizard's licence box, scrlbxEula.
constexpr platform::Color kWhite = 0xFFFFFF;

}  // namespace

// The base Form is built from services.app before services is moved into svc_, because base
// classes are initialized first. The body then runs three steps in an order that matters.
TfrmAbout::TfrmAbout(firstrun::AboutServices services)
    : ui::Form(services.app, "frmAbout", "TfrmAbout"), svc_(std::move(services)) {
    // The controls must come first: WireEvents dereferences the member pointers that BuildLayout
    // fills.
    CreateComponents();
    // The Setup storage reads svc_.settingsFile, which the initializer list has already set.
    CreateStorage();
    // Every handler attached here is a lambda that captures this.
    WireEvents();
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::CreateComponents() {
    SetCaption(N_("About zephLoom"));
    // The window is sized for the about view. The wizard's panel is laid out against kWizardHeight
    // instead.
    SetBounds(0, 0, kWidth, kAboutHeight);
    // With no border there is no system caption. The title controls and btnClose1 stand in for
    // one, and their mouse-downs are routed to pnlAboutMouseDown in WireEvents.
    Border = ui::BorderStyle::None;
    DropShadow = true;
    // The window is created hidden. Which panel is visible, pnlAbout, pnlEulaOnly or pnlInstProc,
    // decides whether it shows as the about box, the licence view or the wizard.
    SetVisible(false);

    // Both sets of controls are always built. Only pnlAbout starts visible; the licence view and
    // the wizard panel carry the hidden option.
    CreateAboutControls();
    CreateWizardControls();

    // Its ticks go to tCloseTimer, which is wired in WireEvents.
    tClose = &Make<ui::Timer>("tClose");
    tClose->SetInterval(1000);
}

void TfrmAbout::CreateAboutControls() {
    // pnlAbout and pnlEulaOnly both take this height below the title. They fill the same
    // rectangle, so only one of them is meant to be visible at a time.
    constexpr int kPanelHeight = kAboutHeight - kTitleHeight;
    // Each row gives the member to fill, the control's name, its parent's name (nullptr for the
    // form itself), the bounds within that parent, the caption, the hint and the options. Every
    // parent row is listed before the rows of its children.
    const ui::LayoutRow rows[] = {
        // The title area.
        {&lblzephLoom, "lblzephLoom", nullptr, {0, 0, kWidth, kTitleHeight}, N_("  zephLoom"), "", {.fontHeight = 27}},
        {&Image1, "Image1", nullptr, {8, 13, 16, 16}},
        {&lblVersion, "lblVersion", nullptr, {255, 24, 140, 15}},
        {&btnClose1, "btnClose1", nullptr, {kWidth - 20, 4, 16, 16}, "", N_("Close"),
         {.images = ui::ImageListKind::Small10, .image = 10}},
        // The about panel: four pages, Help and OK, the link to the web site.
        {&pnlAbout, "pnlAbout", nullptr, {0, kTitleHeight, kWidth, kPanelHeight}},
        {&pnlHead, "pnlHead", "pnlAbout", {0, 0, kWidth, 3}},
        {&pctrlAbout, "pctrlAbout", "pnlAbout", {8, 6, kWidth - 16, 150}},
        {&tsAbout, "tsAbout", "pctrlAbout", {}, N_("About zephLoom")},
        {&tsLicense, "tsLicense", "pctrlAbout", {}, N_("License")},
        {&tsCredits, "tsCredits", "pctrlAbout", {}, N_("Credits")},
        {&tsSystemInfo, "tsSystemInfo", "pctrlAbout", {}, N_("System Info")},
        {&lblDescriptionHead, "lblDescriptionHead", "tsAbout", {8, 8, 380, 16}, firstrun::kSlogan, "", {.bold = true}},
        {&lblDescription, "lblDescription", "tsAbout", {8, 32, 380, 80}, firstrun::kDescription},
        {&btnShowEULA, "btnShowEULA", "tsLicense", {130, 40, 130, 25}, N_("License Agreement")},
        // A fixed height taller than the box: the credits scroll.
        {&scrlbxCredits, "scrlbxCredits", "tsCredits", {4, 4, 385, 112}},
        {&lblCredits, "lblCredits", "scrlbxCredits", {4, 2, 355, 170}, firstrun::kCredits, "", {.noAccel = true}},
        // Names of the system's parts (a processor's, an edition's) are shown as the system gives them.
        {&scrlbxSystemInfo, "scrlbxSystemInfo", "tsSystemInfo", {4, 4, 385, 112}},
        {&lblSysInfL, "lblSysInfL", "scrlbxSystemInfo", {4, 2, 110, 260}, "", "", {.noAccel = true}},
        {&lblSysInfR, "lblSysInfR", "scrlbxSystemInfo", {4 + 113, 2, 245, 260}, "", "", {.noAccel = true}},
        {&btnHelp, "btnHelp", "pnlAbout", {8, 164, 75, 25}, N_("&Help")},
        {&btnClose, "btnClose", "pnlAbout", {kWidth - 83, 164, 75, 25}, N_("&OK")},
        {&imgArrow1, "imgArrow1", "pnlAbout", {100, 200, 12, 14}, ">"},
        // A link: underlined, with the hand over it.
        {&pnlBottom, "pnlBottom", "pnlAbout", {116, 200, 185, 16}, N_("visit zephLoom web site"), "",
         {.underline = true, .cursor = ui::Cursor::HandPoint}},
        {&imgArrow2, "imgArrow2", "pnlAbout", {304, 200, 12, 14}, "<"},
        // The licence view.
        {&pnlEulaOnly, "pnlEulaOnly", nullptr, {0, kTitleHeight, kWidth, kPanelHeight}, "", "", {.hidden = true}},
        {&lblEulaOnlyHead, "lblEulaOnlyHead", "pnlEulaOnly", {8, 8, 300, 18}, N_("License Agreement"), "",
         {.bold = true}},
        {&btnBack, "btnBack", "pnlEulaOnly", {kWidth - 83, 192, 75, 25}, N_("< Back")},
    };
    // BuildLayout fills each row's member pointer, so none of those pointers may be used before
    // this call.
    ui::BuildLayout(*this, rows);
    // Index 0 is tsAbout, the first sheet listed under pctrlAbout.
    pctrlAbout->SetActivePageIndex(0);
}

void TfrmAbout::CreateWizardControls() {
    // The sheets' order here fixes the page indexes the wizard code compares against: 0 is the
    // language, 1 the licence and 2 the completing page.
    const ui::LayoutRow rows[] = {
        {&pnlInstProc, "pnlInstProc", nullptr, {0, kTitleHeight, kWidth, kWizardHeight - kTitleHeight}, "", "",
         {.hidden = true}},
        {&pctrlInstProc, "pctrlInstProc", "pnlInstProc", {0, 0, kWidth, 204}},
        {&tsSelectLanguage, "tsSelectLanguage", "pctrlInstProc", {}},
        {&tsEula, "tsEula", "pctrlInstProc", {}},
        {&tsCompleting, "tsCompleting", "pctrlInstProc", {}},
        // The language.
        {&lblSelectLanguageHead, "lblSelectLanguageHead", "tsSelectLanguage", {8, 4, 395, 18},
         N_(" zephLoom first time configuration"), "", {.bold = true}},
        {&lblSelectLanguageText, "lblSelectLanguageText", "tsSelectLanguage", {16, 28, 390, 96},
         N_("The first time configuration wizard appears \r\nwhen you use zephloom (or newer version of \r\nzephLoom) "
            "the first time or the zephLoom \r\nconfiguration file does not exist.\r\nSelect the program language, "
            "then click \r\nNext to continue.")},
        // The dialog's language list comes here while the wizard runs, at its place on the dialog's
        // language panel: this panel is laid out as that one.
        {&pnlLanguage1, "pnlLanguage1", "tsSelectLanguage", {16, 124, 353, 76}},
        {&lblSelectLanguage, "lblSelectLanguage", "pnlLanguage1", {10, 48, 126, 20}, N_("Select Language")},
        // The licence, as tall as the whole text: the box scrolls through it.
        {&lblEulaHead, "lblEulaHead", "tsEula", {8, 4, 395, 18}, N_(" License Agreement "), "", {.bold = true}},
        {&scrlbxEula, "scrlbxEula", "tsEula", {8, 26, kWidth - 16, 130}, "", "", {.backColor = kWhite}},
        {&RTFLabel1, "RTFLabel1", "scrlbxEula", {6, 4, kWidth - 44, 360}, firstrun::kLicence, "", {.noAccel = true}},
        {&rdbtnReadAndAcceppt, "rdbtnReadAndAcceppt", "tsEula", {8, 160, 300, 18}, N_("I accept the agreement")},
        {&rdbtnNotAccept, "rdbtnNotAccept", "tsEula", {8, 180, 300, 18}, N_("I do not accept the agreement"), "",
         {.checked = true}},
        // The end.
        {&lblCompletingHead, "lblCompletingHead", "tsCompleting", {8, 4, 395, 18},
         N_(" Completing the zephLoom first time configuration "), "", {.bold = true}},
        {&lblCompletingText, "lblCompletingText", "tsCompleting", {40, 60, 335, 80},
         N_("The zephLoom configuration file was created succesfully.\r\n\r\nClick Finish to start zephLoom.")},
        {&btnPrev, "btnPrev", "pnlInstProc", {kWidth - 278, 214, 85, 25}, N_("< Previous"), "", {.hidden = true}},
        {&btnNext, "btnNext", "pnlInstProc", {kWidth - 185, 214, 85, 25}, N_("Next >")},
        {&btnCancel_Finish, "btnCancel_Finish", "pnlInstProc", {kWidth - 93, 214, 85, 25}, N_("Cancel")},
    };
    ui::BuildLayout(*this, rows);
    // The button states set in the rows match those that pctrlInstProcChange gives page 0:
    // Previous hidden, Next shown with "Next >", and Cancel shown. That handler therefore need not
    // run here.
    pctrlInstProc->SetActivePageIndex(0);
}

// Must run after both layouts, because every line dereferences a control pointer that BuildLayout
// filled.
void TfrmAbout::WireEvents() {
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this] { FormClose(); };
    OnPaint = [this] { FormPaint(); };
    OnActivate = [this] { FormActivate(); };

    btnClose->OnClick = [this] { btnCloseClick(); };
    // The title's close button picks by visible panel: it closes the about views, and otherwise it
    // acts as the wizard's Cancel.
    btnClose1->OnClick = [this] { btnClose1Click(); };
    btnHelp->OnClick = [this] { btnHelpClick(); };
    btnShowEULA->OnClick = [this] { btnShowEULAClick(); };
    btnBack->OnClick = [this] { btnBackClick(); };
    // The web link is a panel with hover handlers, not a button.
    pnlBottom->OnClick = [this] { pnlBottomClick(); };
    pnlBottom->OnMouseEnter = [this] { pnlBottomMouseEnter(); };
    pnlBottom->OnMouseLeave = [this] { pnlBottomMouseLeave(); };
    pctrlAbout->OnChange = [this] { pctrlAboutChange(); };
    // The static_casts give the braced list one element type, ui::Control*, which the range-for's
    // initializer list needs. A press on the title area or on the about panel's background reaches
    // the same handler.
    for (ui::Control* c : {static_cast<ui::Control*>(lblzephLoom), static_cast<ui::Control*>(Image1),
                           static_cast<ui::Control*>(lblVersion), static_cast<ui::Control*>(pnlAbout),
                           static_cast<ui::Control*>(pnlHead)})
        c->OnMouseDown = [this](const ui::MouseArgs& a) { pnlAboutMouseDown(a); };
    tClose->OnTimer = [this] { tCloseTimer(); };

    btnNext->OnClick = [this] { btnNextClick(); };
    btnPrev->OnClick = [this] { btnPrevClick(); };
    btnCancel_Finish->OnClick = [this] { btnCancel_FinishClick(); };
    // Both radio buttons recompute Next from the accept button's state. Whichever is clicked, Next
    // ends up enabled exactly when acceptance is checked.
    rdbtnReadAndAcceppt->OnClick = [this] { rdbtnReadAndAcceptClick(); };
    rdbtnNotAccept->OnClick = [this] { rdbtnNotAcceptClick(); };
    // btnNextClick and btnPrevClick also call pctrlInstProcChange directly after they change the
    // page.
    pctrlInstProc->OnChange = [this] { pctrlInstProcChange(); };
}

}  // namespace zl
