// Applying a set from the toolbar: the sets page shows it, an inactive set offers to be configured,
// an active one changes the desktop elements and the background and launches what it names. Also the
// "Sets" submenu built from the stored sets.
#include <string>

#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "desktop/Desktop.h"
#include "desktop/WindowUtils.h"
#include "sets/LaunchRules.h"
#include "sets/SetValues.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

constexpr int kSetsTab = 1;
constexpr int kOffGlyph = 72;

// Whatever way applying a set ends, the toolbar is usable again and the cursor normal.
struct CommonEnd {
    TfrmMain& f;
    ~CommonEnd() {
        f.prog.app.SetScreenCursor(ui::Cursor::Default);
        f.SetEnabled(true);
        f.ClearFocus();
        f.HideApplicationWindow();
    }
};

}  // namespace

void TfrmMain::ApplySet(int N) {
    if (N < 1 || N > 5) return;
    auto& adv = *prog.frmAdvSettings;
    auto& store = *adv.frmstorSets;
    const int i = N - 1;

    // The sets page shows the set, applied or not.
    adv.ShowSetOnSetsPage(i);
    // While the sets are being edited a click only chooses the set to edit.
    if (adv.Visible()) return;

    CommonEnd end{*this};
    if (sets::SetInt(store, "chkActivateSet", i) == 0) {
        tAppIdle->SetEnabled(false);
        SetAlphaBlendValue(255);
        const std::string text = prog.Tr("Set ") + std::to_string(N) +
                                 prog.Tr(" is not Activated. Do you want to activate/configure it?");
        if (prog.Message(Handle(), text, prog.Tr("Set Configuration"), platform::kMbIconQuestion | platform::kMbYesNo) !=
            platform::MsgResult::Yes)
            return;
        adv.pctrlAdvConfig->SetActivePageIndex(TfrmAdvSettings::kSetsPage);
        const auto& page = adv.setsPage->Controls();
        page.tabctrlSets->SetTabIndex(i);
        pctrlMain->SetActivePageIndex(kSetsTab);
        ShowConfig();
        adv.FocusControl(page.chkSetxActive);
        adv.PointCursorAt(2);
        adv.ShowBalloonHint(*page.chkSetxActive, prog.Tr("Activate this set here \rto use it!"));
        return;
    }

    SetEnabled(false);
    prog.app.SetScreenCursor(ui::Cursor::HourGlass);
    auto& os = prog.os;

    if (sets::SetInt(store, "chkMinimizeAppsSet", i) != 0) desktop::MinimizeAllWindows(os.windows);
    desktop::DelayWithMessages(prog.app, 100);

    auto& elements = prog.elements;
    elements.doIcons(sets::SetInt(store, "chkHideIconsSet", i) != 0 ? zlacHide : zlacShow);
    if (btnGadgets->Enabled())
        elements.doGadgets(sets::SetInt(store, "chkHideGadgetsSet", i) != 0 ? zlacHide : zlacShow);

    const auto color = static_cast<platform::Color>(sets::SetInt(store, "colselDesktopSet", i));
    const std::string wallpaper = sets::SetString(store, "edtWallpaperSet", i);
    if (sets::SetInt(store, "chkDisableWallpSet", i) != 0) {
        elements.SetPlainBackground(color);
        btnBackground->SetImageIndex(kOffGlyph);
        sColorSelect1->SetEnabled(true);
    } else if (wallpaper.empty()) {
        sColorSelect1->SetEnabled(false);
    } else {
        const auto style = static_cast<TWallpaperStyle>(sets::SetInt(store, "cmbWallpaperOrientationSet", i));
        elements.SetWallpaperBackground(wallpaper, style, color);
        btnBackground->SetImageIndex(kOffGlyph);
        sColorSelect1->SetEnabled(true);
    }

    if (RegenerateShortcutTexts) RegenerateShortcutTexts();
    elements.doTaskbar(sets::SetInt(store, "chkHideTaskbarSet", i) != 0 ? zlacHide : zlacShow);
    if (Visible()) UpdateRestoreButton();
    // The background's picture follows on the next idle turn.
    elements.DesktopMayHaveChanged();

    const std::string app = sets::SetString(store, "edtAppnameSet", i);
    const std::string file = sets::SetString(store, "edtFilenameSet", i);
    const auto launch = sets::PlanLaunch(app, file);
    if (!launch) return;
    const std::uint32_t code = os.shell.Execute(prog.app.host().ApplicationWindow(), launch->file, launch->params, "", platform::ShowCmd::ShowNormal);
    if (code > 32) {
        doCollapse();
        SetAlphaBlendValue(255 - prog.options.transparency);
        return;
    }
    const auto tr = [this](const std::string& t) { return prog.Tr(t); };
    prog.Message(platform::kNoWindow, sets::LaunchFailureText(code, app, file, tr), prog.Tr("zephLoom Failure"),
                 platform::kMbIconWarning | platform::kMbOk);
}

void TfrmMain::GenerateSetsPupMenu() {
    auto& adv = *prog.frmAdvSettings;
    const auto& store = *adv.frmstorSets;
    for (int i = 0; i < 5; ++i) {
        const int hotkey = static_cast<int>(sets::SetInt(store, "hkHotkeySet", i));
        const std::string keyText = hotkey != 0 && adv.ShortCutTextHook ? adv.ShortCutTextHook(hotkey) : std::string();
        mnuSet[i]->Checked = sets::SetInt(store, "chkActivateSet", i) == 1;
        std::string caption = "Set ";
        caption += std::to_string(i + 1);
        caption += ": ";
        caption += sets::SetString(store, "btnNameSet", i);
        caption += " [";
        caption += keyText;
        caption += "]";
        mnuSet[i]->SetCaption(caption);
    }
}

}  // namespace zl
