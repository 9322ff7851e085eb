// The toolbar's side of the sets: applying a set (what applying asks of the toolbar and the dialog)
// and the "Sets" submenu from the stored sets.
#include <string>

#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "desktop/DesktopElements.h"
#include "hotkeys/HotkeyBindings.h"
#include "sets/ApplySet.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

// The index of the Sets page in the toolbar's page control, which is second after Control.
constexpr int kSetsTab = 1;
// The image index the background button gets when an applied set switches the background.
constexpr int kOffGlyph = 72;

// Connects the set-applying routine's callbacks to the toolbar and to the advanced-settings
// dialog. The frame holds references to both, and it lives only for the length of one ApplySet
// call.
class ToolbarApplySetFrame : public sets::ApplySetFrame {
public:
    ToolbarApplySetFrame(TfrmMain& main, TfrmAdvSettings& adv) : main_(main), adv_(adv) {}

    void ShowSetOnPage(int index) override { adv_.ShowSetOnSetsPage(index); }
    bool EditingSets() const override { return adv_.Visible(); }
    // As when the popup menu opens, the idle timer is stopped. The toolbar is also made fully
    // opaque while the question is shown.
    void HoldStillForQuestion() override {
        main_.tAppIdle->SetEnabled(false);
        main_.SetAlphaBlendValue(255);
    }
    platform::WindowId QuestionOwner() const override { return main_.Handle(); }
    // The dialog is first turned to the sets page and to this set's tab, and the toolbar to its
    // own Sets page. ShowConfig then opens the dialog, and the set's Active check box gets the
    // focus, the pointer and the hint.
    void ConfigureSet(int index, const std::string& hint) override {
        adv_.pctrlAdvConfig->SetActivePageIndex(TfrmAdvSettings::kSetsPage);
        const auto& page = adv_.setsPage->Controls();
        page.tabctrlSets->SetTabIndex(index);
        main_.pctrlMain->SetActivePageIndex(kSetsTab);
        main_.ShowConfig();
        adv_.FocusControl(page.chkSetxActive);
        adv_.PointCursorAt(2);
        adv_.ShowBalloonHint(*page.chkSetxActive, hint);
    }
    void BeginApplying() override { main_.SetEnabled(false); }
    // The toolbar is re-enabled before the focus is cleared and the application window is hidden.
    void EndApplying() override {
        main_.SetEnabled(true);
        main_.ClearFocus();
        main_.HideApplicationWindow();
    }
    bool GadgetsAvailable() const override { return main_.btnGadgets->Enabled(); }
    // The colour picker follows the flag both ways, but the off image is set only when the flag is
    // true.
    void BackgroundApplied(bool set) override {
        if (set) main_.btnBackground->SetImageIndex(kOffGlyph);
        main_.sColorSelect1->SetEnabled(set);
    }
    void ShortcutTextsChanged() override {
        main_.RefreshShortcutTexts();
    }
    void ElementsChanged() override {
        if (main_.Visible()) main_.UpdateRestoreButton();
    }
    // The toolbar's opacity returns to the configured level: for example, a transparency of 55
    // gives an alpha of 200.
    void Launched() override {
        main_.doCollapse();
        main_.SetAlphaBlendValue(255 - main_.svc.options.transparency);
    }

private:
    TfrmMain& main_;
    TfrmAdvSettings& adv_;
};

}  // namespace

// The services and the frame are built again on each call. Callers need frmAdvSettings to exist,
// as RunSet checks.
void TfrmMain::ApplySet(int N) {
    auto& adv = *svc.frmAdvSettings;
    ToolbarApplySetFrame frame(*this, adv);
    const sets::ApplySetServices services{*adv.frmstorSets, svc.elements, svc.os.windows, svc.os.shell, svc.app,
                                          [this](const std::string& text) { return svc.Tr(text); }};
    sets::ApplySet(N, services, frame);
}

// When the dialog does not exist, nothing is applied.
void TfrmMain::RunSet(int n) {
    if (!svc.frmAdvSettings) return;
    ApplySet(n);
    ClearFocus();
}

// The menu captions come from the dialog's set storage, and each set's shortcut number becomes its
// text through the dialog's hotkey bindings.
void TfrmMain::GenerateSetsPupMenu() {
    auto& adv = *svc.frmAdvSettings;
    const hotkeys::HotkeyBindings& bindings = *adv.hotkeyBindings;
    sets::FillSetsMenu(*adv.frmstorSets, mnuSet, [&bindings](int shortcut) {
        return bindings.ShortCutText(static_cast<hotkeys::TShortCut>(shortcut));
    });
}

}  // namespace zl
