// The toolbar's pages: which tab the rule picks, the user's own choice remembered, and the switch of
// tabs when the pointer rests on one (when mouse-over control allows it).
#include <cstdint>
#include <optional>
#include <utility>

#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "desktop/WindowUtils.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"

namespace zl {

namespace {
constexpr int kTabControl = 0;
constexpr int kTabSets = 1;
constexpr std::uint32_t kTabHoverDelayMs = 30;

// The tab remembered in the toolbar's settings: 0 Control or 1 Sets; anything else is no tab.
std::optional<int> StoredTab(config::FormStorage& storage) {
    const auto tab = storage.StoredInt("LastSelectedTab");
    if (tab && (*tab == kTabControl || *tab == kTabSets)) return static_cast<int>(*tab);
    return std::nullopt;
}
}  // namespace

void TfrmMain::TakeStoredTab() {
    // The section is read later (by the about window's creation), so this reads the value's initial
    // content. "Last Selected Tab" is meant to last across runs: once the section is read, the tab
    // saved there becomes the toolbar's, before the section's own after-load work (which ends the
    // start-up and so applies the tab rule) runs.
    auto& storage = *frmstorConfiguration;
    LastSelectedTab = StoredTab(storage).value_or(kTabControl);
    SetMainTabIndex();
    storage.OnAfterRestorePlacement = [this, loaded = std::move(storage.OnAfterRestorePlacement)] {
        if (const auto tab = StoredTab(*frmstorConfiguration)) LastSelectedTab = *tab;
        if (loaded) loaded();
    };
}

void TfrmMain::SetMainTabIndex() {
    if (!Visible()) return;
    auto* adv = svc.frmAdvSettings.get();
    int tab = kTabControl;
    switch (svc.options.startTab) {
        case config::kStartWithControlTab: tab = kTabControl; break;
        case config::kStartWithSetsTab: tab = kTabSets; break;
        case config::kStartWithLastTab: tab = LastSelectedTab; break;
        case config::kStartWithTabAutomatic:
            // "Select Automatic": the sets are what matters once one of them is active.
            for (int i = 0; i < 5; ++i)
                if (adv && adv->setsPage->IsSetActive(i)) tab = kTabSets;
            break;
        default: return;
    }
    pctrlMain->SetActivePageIndex(tab);
}

void TfrmMain::pctrlMainChange() {
    const int tab = pctrlMain->ActivePageIndex();
    if (!DialogShowing() && (tab == kTabControl || tab == kTabSets)) LastSelectedTab = tab;
    frmstorConfiguration->SetStoredValue("LastSelectedTab", std::int64_t{LastSelectedTab});
    ClearFocus();
}

void TfrmMain::pctrlMainTabEnter(int Tab) {
    if (Tab != kTabControl && Tab != kTabSets) return;
    // A short rest first: a pointer only passing over the tabs does not switch them.
    desktop::DelayWithMessages(svc.app, kTabHoverDelayMs);
    const config::Options& options = svc.options;
    if (!svc.frmAdvSettings || !options.mouseControl || options.keepTabOnMouse) return;
    auto& wm = svc.os.windows;
    const int under = pctrlMain->TabAt(wm.CursorPos());
    if (under != kTabControl && under != kTabSets) return;
    // Clicked as the user would, so the page control runs its own selection; the model follows at once
    // in case the click is not taken (nothing changes when it already was).
    wm.MouseClick();
    pctrlMain->SetActivePageIndex(under);
    ClearFocus();
    LastSelectedTab = under;
    frmstorConfiguration->SetStoredValue("LastSelectedTab", std::int64_t{LastSelectedTab});
}

}  // namespace zl
