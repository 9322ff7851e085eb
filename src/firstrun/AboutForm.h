// The about window frmAbout, which also hosts the first-run wizard. Declared once here; its methods are
// defined in firstrun/, one file per topic.
#pragma once

#include <optional>
#include <string>

#include "config/AppXMLFileStorage.h"
#include "config/FormStorage.h"
#include "firstrun/AboutHost.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/ScrollBox.h"

namespace zl {

// The licence text's label: a rich-text label that the translator leaves alone.
class TRTFLabel : public ui::Label {
public:
    using ui::Label::Label;
    const char* ClassName() const override { return "TRTFLabel"; }
};

class TfrmAbout : public ui::Form {
public:
    explicit TfrmAbout(firstrun::AboutServices services);
    ~TfrmAbout() override;

    // ---- creation: the normal start or the wizard (AboutCreate.cpp) ----
    void FormCreate();
    // True while the first-run wizard runs in this process.
    bool WizardRunning = false;

    // ---- wizard pages and buttons (WizardPages.cpp, WizardButtons.cpp) ----
    void pctrlInstProcChange();
    // Page 2: the configuration file with this version's keys written, an older file's values kept.
    void CreateConfiguration();
    void rdbtnReadAndAcceptClick();
    void rdbtnNotAcceptClick();
    void btnNextClick();
    void btnPrevClick();
    void btnCancel_FinishClick();
    void btnClose1Click();
    void FormActivate();
    // The dialog's language list shows on the wizard's first page while the wizard lets the user
    // choose, and goes back to the dialog's language page afterwards.
    void BorrowLanguageList();
    void ReturnLanguageList();

    // ---- the about box (AboutBox.cpp, AboutAutoClose.cpp) ----
    void FormShow();
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    void FormPaint();
    void btnCloseClick();
    void btnShowEULAClick();
    void btnBackClick();
    void pctrlAboutChange();
    void pnlAboutMouseDown(const ui::MouseArgs& Args);
    void pnlBottomMouseEnter();
    void pnlBottomMouseLeave();
    void DrawAboutRoundedForm();
    // The outline last applied to the window.
    struct OutlineRegion {
        int width = 0, height = 0, corner = 0;
        bool operator==(const OutlineRegion&) const = default;
    };
    std::optional<OutlineRegion> Aboutregn;
    void tCloseTimer();
    // Ticks left before the box closes by itself.
    int CloseCounter = 0;
    static constexpr int kCloseTicks = 17;
    // Builds the system information into lblSysInfL and lblSysInfR.
    void ShowSystemInfo();

    // ---- links (AboutLinks.cpp) ----
    // The "Help" command: the help pages (also the toolbar's and the dialog's help command).
    void btnHelpClick();
    void pnlBottomClick();
    void CallWebLink(const std::string& WebLink);
    // "de" when the language list's entry 1 is selected, "en" otherwise.
    std::string WebLanguage() const;

    config::FormStorage* frmstorAbout = nullptr;

    // Designed sizes.
    static constexpr int kWidth = 415;
    static constexpr int kAboutHeight = 265;
    static constexpr int kWizardHeight = 290;
    static constexpr int kTitleHeight = 41;

    // ---- title area ----
    ui::Label* lblzephLoom = nullptr;
    ui::Label* Image1 = nullptr;
    ui::Label* lblVersion = nullptr;
    ui::Button* btnClose1 = nullptr;

    // ---- about panel ----
    ui::Panel* pnlAbout = nullptr;
    ui::Panel* pnlHead = nullptr;
    ui::PageControl* pctrlAbout = nullptr;
    ui::TabSheet* tsAbout = nullptr;
    ui::TabSheet* tsLicense = nullptr;
    ui::TabSheet* tsCredits = nullptr;
    ui::TabSheet* tsSystemInfo = nullptr;
    ui::Label* lblDescriptionHead = nullptr;
    ui::Label* lblDescription = nullptr;
    ui::Button* btnShowEULA = nullptr;
    ui::ScrollBox* scrlbxCredits = nullptr;
    ui::Label* lblCredits = nullptr;
    ui::ScrollBox* scrlbxSystemInfo = nullptr;
    ui::Label* lblSysInfL = nullptr;
    ui::Label* lblSysInfR = nullptr;
    ui::Button* btnHelp = nullptr;
    ui::Button* btnClose = nullptr;
    ui::Label* pnlBottom = nullptr;
    ui::Label* imgArrow1 = nullptr;
    ui::Label* imgArrow2 = nullptr;

    // ---- licence view ----
    ui::Panel* pnlEulaOnly = nullptr;
    ui::Label* lblEulaOnlyHead = nullptr;
    ui::Button* btnBack = nullptr;
    ui::ScrollBox* scrlbxEula = nullptr;
    TRTFLabel* RTFLabel1 = nullptr;

    // ---- wizard ----
    ui::Panel* pnlInstProc = nullptr;
    ui::PageControl* pctrlInstProc = nullptr;
    ui::TabSheet* tsSelectLanguage = nullptr;
    ui::TabSheet* tsEula = nullptr;
    ui::TabSheet* tsCompleting = nullptr;
    ui::Label* lblSelectLanguageHead = nullptr;
    ui::Label* lblSelectLanguageText = nullptr;
    ui::Panel* pnlLanguage1 = nullptr;
    ui::Label* lblSelectLanguage = nullptr;
    ui::Label* lblEulaHead = nullptr;
    ui::RadioButton* rdbtnReadAndAcceppt = nullptr;
    ui::RadioButton* rdbtnNotAccept = nullptr;
    ui::Label* lblCompletingHead = nullptr;
    ui::Label* lblCompletingText = nullptr;
    ui::Button* btnPrev = nullptr;
    ui::Button* btnNext = nullptr;
    ui::Button* btnCancel_Finish = nullptr;

    ui::Timer* tClose = nullptr;

    // A design size on this screen (the window scales itself from 120 pixels per inch).
    int Scaled(int designUnits) const { return designUnits * screenPpi_ / 120; }

private:
    void CreateComponents();
    // The title area, the about panel with its four pages and the licence view.
    void CreateAboutControls();
    // The wizard's panel with its three pages.
    void CreateWizardControls();
    void CreateStorage();
    void WireEvents();
    // The normal start and the wizard's start (AboutCreate.cpp).
    void NormalStart();
    void StartWizard();
    // The language the start uses (the stored one, or English for the wizard) made current and the
    // three windows translated.
    void ApplyLanguage(bool wizard);
    // The licence, credits and system-information boxes show the top of their texts.
    void ScrollBoxesToTop();
    firstrun::AboutServices svc_;
    int screenPpi_ = 120;
};

}  // namespace zl
