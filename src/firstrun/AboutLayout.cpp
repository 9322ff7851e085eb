// The about window's controls: the title area, the about panel with its four pages, the licence view
// and the wizard's panel with its three pages. Sizes are design units at 120 pixels per inch.
#include "app/Program.h"
#include "firstrun/AboutForm.h"
#include "firstrun/AboutTexts.h"
#include "i18n/Texts.h"

namespace zl {

namespace {

constexpr platform::Color kWhite = 0xFFFFFF;

}  // namespace

TfrmAbout::TfrmAbout(Program& program) : ui::Form(program.app, "frmAbout", "TfrmAbout"), prog(program) {
    CreateComponents();
    CreateStorage();
    WireEvents();
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::CreateComponents() {
    SetCaption(N_("About zephLoom"));
    SetBounds(0, 0, kWidth, kAboutHeight);
    Border = ui::BorderStyle::None;
    DropShadow = true;
    SetVisible(false);

    auto label = [this](const char* name, ui::Control* parent, int l, int t, int w, int h, const std::string& text) {
        auto& c = Make<ui::Label>(name, parent);
        c.SetBounds(l, t, w, h);
        c.SetCaption(text);
        return &c;
    };
    auto button = [this](const char* name, ui::Control* parent, int l, int t, int w, int h, const std::string& text) {
        auto& c = Make<ui::Button>(name, parent);
        c.SetBounds(l, t, w, h);
        c.SetCaption(text);
        return &c;
    };
    auto page = [this](const char* name, ui::PageControl* pages, const std::string& caption) {
        auto& p = Make<ui::TabSheet>(name, pages);
        p.SetCaption(caption);
        pages->AddPage(&p);
        return &p;
    };

    // ---- title area ----
    lblzephLoom = label("lblzephLoom", nullptr, 0, 0, kWidth, kTitleHeight, N_("  zephLoom"));
    lblzephLoom->SetFontHeight(27);
    Image1 = label("Image1", nullptr, 8, 13, 16, 16, "");
    lblVersion = label("lblVersion", nullptr, 255, 24, 140, 15, "");
    btnClose1 = button("btnClose1", nullptr, kWidth - 20, 4, 16, 16, "");
    btnClose1->Images = ui::ImageListKind::Small10;
    btnClose1->SetImageIndex(10);
    btnClose1->SetHint(N_("Close"));

    // ---- about panel ----
    pnlAbout = &Make<ui::Panel>("pnlAbout", nullptr);
    pnlAbout->SetBounds(0, kTitleHeight, kWidth, kAboutHeight - kTitleHeight);
    pnlHead = &Make<ui::Panel>("pnlHead", pnlAbout);
    pnlHead->SetBounds(0, 0, kWidth, 3);
    pctrlAbout = &Make<ui::PageControl>("pctrlAbout", pnlAbout);
    pctrlAbout->SetBounds(8, 6, kWidth - 16, 150);
    tsAbout = page("tsAbout", pctrlAbout, N_("About zephLoom"));
    tsLicense = page("tsLicense", pctrlAbout, N_("License"));
    tsCredits = page("tsCredits", pctrlAbout, N_("Credits"));
    tsSystemInfo = page("tsSystemInfo", pctrlAbout, N_("System Info"));
    pctrlAbout->SetActivePageIndex(0);

    lblDescriptionHead = label("lblDescriptionHead", tsAbout, 8, 8, 380, 16, firstrun::kSlogan);
    lblDescriptionHead->SetFontBold(true);
    lblDescription = label("lblDescription", tsAbout, 8, 32, 380, 80, firstrun::kDescription);
    btnShowEULA = button("btnShowEULA", tsLicense, 130, 40, 130, 25, N_("License Agreement"));

    scrlbxCredits = &Make<ui::ScrollBox>("scrlbxCredits", tsCredits);
    scrlbxCredits->SetBounds(4, 4, 385, 112);
    // A fixed height taller than the box: the credits scroll.
    lblCredits = label("lblCredits", scrlbxCredits, 4, 2, 355, 170, firstrun::kCredits);
    lblCredits->ShowAccelChar = false;

    scrlbxSystemInfo = &Make<ui::ScrollBox>("scrlbxSystemInfo", tsSystemInfo);
    scrlbxSystemInfo->SetBounds(4, 4, 385, 112);
    // Names of the system's parts (a processor's, an edition's) are shown as the system gives them.
    lblSysInfL = label("lblSysInfL", scrlbxSystemInfo, 4, 2, 110, 260, "");
    lblSysInfR = label("lblSysInfR", scrlbxSystemInfo, 4 + 113, 2, 245, 260, "");
    lblSysInfL->ShowAccelChar = false;
    lblSysInfR->ShowAccelChar = false;

    btnHelp = button("btnHelp", pnlAbout, 8, 164, 75, 25, N_("&Help"));
    btnClose = button("btnClose", pnlAbout, kWidth - 83, 164, 75, 25, N_("&OK"));
    imgArrow1 = label("imgArrow1", pnlAbout, 100, 200, 12, 14, ">");
    pnlBottom = label("pnlBottom", pnlAbout, 116, 200, 185, 16, N_("visit zephLoom web site"));
    // A link: underlined, with the hand over it.
    pnlBottom->SetFontUnderline(true);
    pnlBottom->PointerCursor = ui::Cursor::HandPoint;
    imgArrow2 = label("imgArrow2", pnlAbout, 304, 200, 12, 14, "<");

    // ---- licence view ----
    pnlEulaOnly = &Make<ui::Panel>("pnlEulaOnly", nullptr);
    pnlEulaOnly->SetBounds(0, kTitleHeight, kWidth, kAboutHeight - kTitleHeight);
    pnlEulaOnly->SetVisible(false);
    lblEulaOnlyHead = label("lblEulaOnlyHead", pnlEulaOnly, 8, 8, 300, 18, N_("License Agreement"));
    lblEulaOnlyHead->SetFontBold(true);
    btnBack = button("btnBack", pnlEulaOnly, kWidth - 83, 192, 75, 25, N_("< Back"));

    // ---- wizard ----
    pnlInstProc = &Make<ui::Panel>("pnlInstProc", nullptr);
    pnlInstProc->SetBounds(0, kTitleHeight, kWidth, kWizardHeight - kTitleHeight);
    pnlInstProc->SetVisible(false);
    pctrlInstProc = &Make<ui::PageControl>("pctrlInstProc", pnlInstProc);
    pctrlInstProc->SetBounds(0, 0, kWidth, 204);
    tsSelectLanguage = page("tsSelectLanguage", pctrlInstProc, "");
    tsEula = page("tsEula", pctrlInstProc, "");
    tsCompleting = page("tsCompleting", pctrlInstProc, "");
    pctrlInstProc->SetActivePageIndex(0);

    lblSelectLanguageHead =
        label("lblSelectLanguageHead", tsSelectLanguage, 8, 4, 395, 18, N_(" zephLoom first time configuration"));
    lblSelectLanguageHead->SetFontBold(true);
    lblSelectLanguageText = label("lblSelectLanguageText", tsSelectLanguage, 16, 28, 390, 96,
                                  N_("The first time configuration wizard appears \r\nwhen you use zephloom (or newer "
                                     "version of \r\nzephLoom) the first time or the zephLoom \r\nconfiguration "
                                     "file does not exist.\r\nSelect the program language, then click \r\nNext to "
                                     "continue."));
    // The dialog's language list comes here while the wizard runs, at its place on the dialog's
    // language panel: this panel is laid out as that one.
    pnlLanguage1 = &Make<ui::Panel>("pnlLanguage1", tsSelectLanguage);
    pnlLanguage1->SetBounds(16, 124, 353, 76);
    lblSelectLanguage = label("lblSelectLanguage", pnlLanguage1, 10, 48, 126, 20, N_("Select Language"));

    lblEulaHead = label("lblEulaHead", tsEula, 8, 4, 395, 18, N_(" License Agreement "));
    lblEulaHead->SetFontBold(true);
    scrlbxEula = &Make<ui::ScrollBox>("scrlbxEula", tsEula);
    scrlbxEula->SetBounds(8, 26, kWidth - 16, 130);
    scrlbxEula->SetBackColor(kWhite);
    // As tall as the whole licence: the box scrolls through it.
    RTFLabel1 = &Make<TRTFLabel>("RTFLabel1", scrlbxEula);
    RTFLabel1->SetBounds(6, 4, kWidth - 44, 360);
    RTFLabel1->SetCaption(firstrun::kLicence);
    RTFLabel1->ShowAccelChar = false;
    rdbtnReadAndAcceppt = &Make<ui::RadioButton>("rdbtnReadAndAcceppt", tsEula);
    rdbtnReadAndAcceppt->SetBounds(8, 160, 300, 18);
    rdbtnReadAndAcceppt->SetCaption(N_("I accept the agreement"));
    rdbtnNotAccept = &Make<ui::RadioButton>("rdbtnNotAccept", tsEula);
    rdbtnNotAccept->SetBounds(8, 180, 300, 18);
    rdbtnNotAccept->SetCaption(N_("I do not accept the agreement"));
    rdbtnNotAccept->SetChecked(true);

    lblCompletingHead = label("lblCompletingHead", tsCompleting, 8, 4, 395, 18,
                              " Completing the zephLoom first time configuration ");
    lblCompletingHead->SetFontBold(true);
    lblCompletingText = label("lblCompletingText", tsCompleting, 40, 60, 335, 80,
                              N_("The zephLoom configuration file was created succesfully.\r\n\r\nClick Finish "
                                 "to start zephLoom."));

    btnPrev = button("btnPrev", pnlInstProc, kWidth - 278, 214, 85, 25, N_("< Previous"));
    btnPrev->SetVisible(false);
    btnNext = button("btnNext", pnlInstProc, kWidth - 185, 214, 85, 25, N_("Next >"));
    btnCancel_Finish = button("btnCancel_Finish", pnlInstProc, kWidth - 93, 214, 85, 25, N_("Cancel"));

    tClose = &Make<ui::Timer>("tClose");
    tClose->SetInterval(1000);
}

void TfrmAbout::WireEvents() {
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this] { FormClose(); };
    OnPaint = [this] { FormPaint(); };
    OnActivate = [this] { FormActivate(); };

    btnClose->OnClick = [this] { btnCloseClick(); };
    btnClose1->OnClick = [this] { btnClose1Click(); };
    btnHelp->OnClick = [this] { btnHelpClick(); };
    btnShowEULA->OnClick = [this] { btnShowEULAClick(); };
    btnBack->OnClick = [this] { btnBackClick(); };
    pnlBottom->OnClick = [this] { pnlBottomClick(); };
    pnlBottom->OnMouseEnter = [this] { pnlBottomMouseEnter(); };
    pnlBottom->OnMouseLeave = [this] { pnlBottomMouseLeave(); };
    pctrlAbout->OnChange = [this] { pctrlAboutChange(); };
    for (ui::Control* c : {static_cast<ui::Control*>(lblzephLoom), static_cast<ui::Control*>(Image1),
                           static_cast<ui::Control*>(lblVersion), static_cast<ui::Control*>(pnlAbout),
                           static_cast<ui::Control*>(pnlHead)})
        c->OnMouseDown = [this](const ui::MouseArgs& a) { pnlAboutMouseDown(a); };
    tClose->OnTimer = [this] { tCloseTimer(); };

    btnNext->OnClick = [this] { btnNextClick(); };
    btnPrev->OnClick = [this] { btnPrevClick(); };
    btnCancel_Finish->OnClick = [this] { btnCancel_FinishClick(); };
    rdbtnReadAndAcceppt->OnClick = [this] { rdbtnReadAndAcceptClick(); };
    rdbtnNotAccept->OnClick = [this] { rdbtnNotAcceptClick(); };
    pctrlInstProc->OnChange = [this] { pctrlInstProcChange(); };
}

}  // namespace zl
