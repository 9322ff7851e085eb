// Applying a set from the toolbar: the sets page shows it, an inactive set offers to be configured,
// an active one changes the desktop elements and the background and launches what it names. Also the
// "Sets" submenu built from the stored sets.
#include "sets/ApplySet.h"

#include <string>

#include "config/FormStorage.h"
#include "desktop/DesktopElements.h"
#include "desktop/WindowUtils.h"
#include "sets/LaunchRules.h"
#include "sets/SetValues.h"
#include "ui/Application.h"
#include "ui/NonVisual.h"

namespace zl::sets {

namespace {

// Whatever way applying a set ends, the toolbar is usable again and the cursor normal.
struct CommonEnd {
    ui::Application& app;
    ApplySetFrame& frame;
    ~CommonEnd() {
        app.SetScreenCursor(ui::Cursor::Default);
        frame.EndApplying();
    }
};

platform::MsgResult Message(ui::Application& app, platform::WindowId owner, const std::string& text,
                            const std::string& caption, unsigned iconAndButtons) {
    return app.MessageBox(owner, text, caption, platform::kMbProgramFlags | iconAndButtons);
}

// An inactive set: the user may go and configure it (the toolbar shows its sets, the dialog the set).
void OfferToConfigure(int n, const ApplySetServices& s, ApplySetFrame& frame) {
    const auto tr = [&s](const std::string& t) { return s.translate ? s.translate(t) : t; };
    frame.HoldStillForQuestion();
    const std::string text =
        tr("Set ") + std::to_string(n) + tr(" is not Activated. Do you want to activate/configure it?");
    if (Message(s.app, frame.QuestionOwner(), text, tr("Set Configuration"),
                platform::kMbIconQuestion | platform::kMbYesNo) != platform::MsgResult::Yes)
        return;
    frame.ConfigureSet(n - 1, tr("Activate this set here \rto use it!"));
}

// The set's background: a plain colour, its wallpaper on that colour, or the background left alone.
void ApplyBackground(int i, const ApplySetServices& s, ApplySetFrame& frame) {
    const auto color = static_cast<platform::Color>(SetInt(s.sets, "colselDesktopSet", i));
    const std::string wallpaper = SetString(s.sets, "edtWallpaperSet", i);
    if (SetInt(s.sets, "chkDisableWallpSet", i) != 0) {
        s.elements.SetPlainBackground(color);
        frame.BackgroundApplied(true);
    } else if (wallpaper.empty()) {
        frame.BackgroundApplied(false);
    } else {
        const auto style = static_cast<TWallpaperStyle>(SetInt(s.sets, "cmbWallpaperOrientationSet", i));
        s.elements.SetWallpaperBackground(wallpaper, style, color);
        frame.BackgroundApplied(true);
    }
}

// Starts what the set names; a refusal of the shell is reported.
void StartWhatItNames(int i, const ApplySetServices& s, ApplySetFrame& frame) {
    const std::string app = SetString(s.sets, "edtAppnameSet", i);
    const std::string file = SetString(s.sets, "edtFilenameSet", i);
    const auto launch = PlanLaunch(app, file);
    if (!launch) return;
    const std::uint32_t code = s.shell.Execute(s.app.host().ApplicationWindow(), launch->file, launch->params, "",
                                               platform::ShowCmd::ShowNormal);
    if (code > 32) {
        frame.Launched();
        return;
    }
    const auto tr = [&s](const std::string& t) { return s.translate ? s.translate(t) : t; };
    Message(s.app, platform::kNoWindow, LaunchFailureText(code, app, file, tr), tr("zephLoom Failure"),
            platform::kMbIconWarning | platform::kMbOk);
}

}  // namespace

void ApplySet(int n, const ApplySetServices& s, ApplySetFrame& frame) {
    if (n < 1 || n > 5) return;
    const int i = n - 1;

    // The sets page shows the set, applied or not.
    frame.ShowSetOnPage(i);
    // While the sets are being edited a click only chooses the set to edit.
    if (frame.EditingSets()) return;

    CommonEnd end{s.app, frame};
    if (SetInt(s.sets, "chkActivateSet", i) == 0) {
        OfferToConfigure(n, s, frame);
        return;
    }

    frame.BeginApplying();
    s.app.SetScreenCursor(ui::Cursor::HourGlass);

    if (SetInt(s.sets, "chkMinimizeAppsSet", i) != 0) desktop::MinimizeAllWindows(s.windows);
    desktop::DelayWithMessages(s.app, 100);

    auto& elements = s.elements;
    elements.doIcons(SetInt(s.sets, "chkHideIconsSet", i) != 0 ? zlacHide : zlacShow);
    if (frame.GadgetsAvailable())
        elements.doGadgets(SetInt(s.sets, "chkHideGadgetsSet", i) != 0 ? zlacHide : zlacShow);
    ApplyBackground(i, s, frame);

    frame.ShortcutTextsChanged();
    elements.doTaskbar(SetInt(s.sets, "chkHideTaskbarSet", i) != 0 ? zlacHide : zlacShow);
    frame.ElementsChanged();
    // The background's picture follows on the next idle turn.
    elements.DesktopMayHaveChanged();

    StartWhatItNames(i, s, frame);
}

void FillSetsMenu(const config::FormStorage& sets, ui::MenuItem* const (&items)[5],
                  const std::function<std::string(int)>& shortcutText) {
    for (int i = 0; i < 5; ++i) {
        const int hotkey = static_cast<int>(SetInt(sets, "hkHotkeySet", i));
        const std::string keyText = hotkey != 0 && shortcutText ? shortcutText(hotkey) : std::string();
        items[i]->Checked = SetInt(sets, "chkActivateSet", i) == 1;
        std::string caption = "Set ";
        caption += std::to_string(i + 1);
        caption += ": ";
        caption += SetString(sets, "btnNameSet", i);
        caption += " [";
        caption += keyText;
        caption += "]";
        items[i]->SetCaption(caption);
    }
}

}  // namespace zl::sets
