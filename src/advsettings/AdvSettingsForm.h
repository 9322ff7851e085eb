// The advanced configuration dialog frmAdvSettings: the frame (the tree, the page control, Help,
// Cancel, Save Settings and the change tracking) and the sections of the settings file it keeps. Each
// page is an object of its own that the dialog owns, made on its sheet in page order: General
// (GeneralPage), Hotkeys (hotkeys::HotkeysPage, with the hotkey bindings), Language
// (i18n::LanguagePage), Sets (sets::SetsPage), Skin Style (skin::SkinStylePage), Clean Desktop
// (desktop::CleanDesktopPage) and Volume (audio::VolumePage).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "advsettings/DialogServices.h"
#include "advsettings/GeneralPage.h"
#include "audio/VolumePage.h"
#include "config/FormStorage.h"
#include "desktop/CleanDesktopPage.h"
#include "hotkeys/HotkeyBindings.h"
#include "hotkeys/HotkeysPage.h"
#include "i18n/LanguagePage.h"
#include "sets/SetsPage.h"
#include "skin/SkinStylePage.h"
#include "ui/Form.h"

namespace zl {

class DialogHotkeys;

class TfrmAdvSettings : public ui::Form, private GeneralPageFrame, private i18n::LanguagePageFrame,
                        private sets::SetsPageFrame, private skin::SkinStylePageFrame,
                        private desktop::CleanDesktopPageFrame, private audio::VolumePageFrame {
public:
    explicit TfrmAdvSettings(DialogServices services);
    ~TfrmAdvSettings() override;

    // What the dialog is given by the program (DialogServices.h).
    DialogServices svc;

    void FormCreate();

    // ---- opening and closing ----
    void FormShow();
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    void FormDeactivate();
    void btnSaveClick();
    void btnCancelClick();
    void btnHelpClick();
    // Enables "Save Settings" while change tracking is on; the count has no other effect.
    void MarkChanged(int count);
    // Moves the pointer onto the toolbar's head (0), the sets page's Active box (2) or into the about
    // window (3), after bringing that window to the front.
    void PointCursorAt(int target);

    // ---- navigation ----
    void treeAdvConfigChange();
    void treeAdvConfigClick();
    void treeAdvConfigDblClick();
    void btnExpandClick();
    void btnCollapseClick();
    // Nodes with the collapsible image show 76 while expanded with children, else 75.
    void UpdateTreeImages();
    // Gives every node that is not a set node the caption of the next page, in page order.
    void HandleTreeView(ui::TreeView& tree);
    // "Set<n>: <name>": the first "Set" and the first ":" (counted from 1) add up to 6.
    static bool IsSetNodeText(const std::string& text);
    // Shows the page whose caption equals the node's text, in any case; other texts keep the page.
    void ShowPageOfNode(int node);
    // The set nodes' texts from the set names ("Set" + number + ": " + name).
    void RefreshSetNodes();
    // The caption of tab `index` of the sets page: its tab when the page exists, else what the tab
    // shows for the set's name.
    std::string SetTabCaption(int index) const;
    // What a sets tab shows for a set's name: the name, or "Set " + number for an unnamed set.
    std::string SetNameCaption(int index) const;
    static constexpr int kFirstSetNode = 4;
    static constexpr int kSetsPage = 3;

    // The program's options take the values the pages hold now.
    void UpdateOptions();

    // ---- dialog state ----
    bool nonetchanged = false;
    bool Cancelling = false;
    int SavedLanguageIndex = 0;

    // Designed for 120 pixels per inch.
    static constexpr int kDesignWidth = 543;
    static constexpr int kHeight = 415;

    // ---- settings sections ----
    config::FormStorage* frmstorGeneral = nullptr;
    config::FormStorage* frmstorSets = nullptr;
    config::FormStorage* frmstorSkin = nullptr;
    // Runs after the sets section was loaded (the toolbar rebuilds its sets menu there).
    ui::Handler OnSetsLoaded;

    // ---- frame ----
    ui::TreeView* treeAdvConfig = nullptr;
    ui::Button* btnExpand = nullptr;
    ui::Button* btnCollapse = nullptr;
    ui::PageControl* pctrlAdvConfig = nullptr;
    std::array<ui::TabSheet*, 7> pages{};
    ui::TabSheet* tsGeneralSettings = nullptr;
    ui::TabSheet* tsHotkeys = nullptr;
    ui::TabSheet* tsLanguage = nullptr;
    ui::TabSheet* tsSetsConfig = nullptr;
    ui::TabSheet* tsSkinStyle = nullptr;
    ui::TabSheet* tsCleanDesktop = nullptr;
    ui::TabSheet* tsVolumeControl = nullptr;
    ui::Button* btnHelp = nullptr;
    ui::Button* btnCancel = nullptr;
    ui::Button* btnSave = nullptr;
    // The page captions on top of the pages, by page index.
    std::array<ui::Panel*, 7> headers{};

    // ---- page "General Settings" ----
    // Made first of the pages; asks the dialog through GeneralPageFrame.
    std::unique_ptr<GeneralPage> generalPage;

    // ---- page "Hotkeys" and the hotkeys (hotkeys/) ----
    // Made with the other pages, in page order.
    std::unique_ptr<hotkeys::HotkeysPage> hotkeysPage;
    // The sixteen bindings ("hkCleanDesktop" ... "hkDecSpeaker", components of this form, made right
    // after the Hotkeys page), registered for this window; they serve the hotkey fields of every page.
    std::unique_ptr<hotkeys::HotkeyBindings> hotkeyBindings;

    // ---- page "Language" (i18n/) ----
    // Made with the other pages, in page order; asks the dialog through LanguagePageFrame.
    std::unique_ptr<i18n::LanguagePage> languagePage;
    // The dialog (and its tree), the toolbar (and its set buttons) and the about window into the
    // current language, the selections of the four lists kept. `first` is the one translation at
    // the start; later calls translate again what was recorded then.
    void TranslateWindows(bool first);

    // ---- page "Skin Style" (skin/) ----
    // Made with the other pages, in page order; asks the dialog through SkinStylePageFrame.
    std::unique_ptr<skin::SkinStylePage> skinStylePage;

    // ---- page "Clean Desktop" (desktop/) ----
    // Made with the other pages, in page order; asks the dialog through CleanDesktopPageFrame.
    std::unique_ptr<desktop::CleanDesktopPage> cleanDesktopPage;

    // ---- page "Sets Configuration" (sets/) ----
    // Made with the other pages, in page order; asks the dialog and the toolbar through SetsPageFrame.
    std::unique_ptr<sets::SetsPage> setsPage;
    // Selects tab `index` of the sets page and loads that set into the page.
    void ShowSetOnSetsPage(int index);

    // ---- page "Volume Control" (audio/) ----
    // Made with the other pages, in page order; asks the dialog through VolumePageFrame. It makes the
    // volume hotkey fields and owns the volume hotkeys' actions.
    std::unique_ptr<audio::VolumePage> volumePage;

private:
    void CreateComponents();
    // The tree, the page control with its seven pages, Help, Cancel and Save.
    void CreateFrame();
    void CreateGeneralPage();
    void CreateLanguagePage();
    // The Hotkeys page and the bindings, with what they ask of the dialog.
    void CreateHotkeysPage();
    // The hotkey fields of every page and WM_HOTKEY.
    void WireHotkeys();
    // The sets page, what the toolbar asks of the sets, and the open-file dialog the page uses.
    void CreateSetsPage();
    void CreateSkinStylePage();
    void CreateCleanDesktopPage();
    void CreateVolumePage();
    void CreateStorages();
    void WireEvents();
    // Places the frame's controls in the client area (the tree and the pages take the height, the
    // buttons stay at the bottom); `ppi` is the screen's pixels per inch.
    void ArrangeFrame(int ppi);
    // The shortcut texts in the toolbar's captions and hints (the hotkeys' work, wired on the toolbar).
    void GenerateHints();
    // Steps of FormCreate.
    void ScaleToScreen();
    void DisableGadgets();
    ui::TabSheet* AddPage(const char* name, const char* caption, const char* header);

    // What the hotkey bindings ask of the dialog and what a pressed hotkey does (nothing of it is asked
    // while the bindings give their registrations back).
    std::unique_ptr<DialogHotkeys> hotkeysFrame_;

    // What the General page asks of the dialog.
    void OptionsChanged() override { UpdateOptions(); }
    bool RestoringSettings() const override { return svc.Starting || Cancelling; }
    bool HasShowShortcut() const override;
    bool SetActive(int set) const override;
    std::string SetName(int set) const override { return SetTabCaption(set); }
    void ActivateSet(int set) override;

    // What the pages ask of the dialog (the Language, Skin Style and Volume pages).
    void StoreGeneralValue(std::string_view name, std::int64_t value) override;
    void RetranslateWindows() override { TranslateWindows(false); }
    // Every page's frame: the count MarkChanged takes makes no difference.
    void ConfigurationChanged() override { MarkChanged(0); }
    void FocusNavigation() override { FocusControl(treeAdvConfig); }
    void TransparencyChanged() override { UpdateOptions(); }
    void SetToolbarOpacity(int alpha) override;

    // What the Sets page asks of the dialog and the toolbar.
    bool TrackingChanges() const override { return nonetchanged; }
    void SetTrackingChanges(bool on) override { nonetchanged = on; }
    bool ProgramStarting() const override;
    void FollowShownSet(int set) override;
    void ShowSetNameInNavigation(int set, const std::string& name) override;
    void ShowSetNameOnToolbar(int set, const std::string& name) override;
    void SetsMenuChanged() override;
    int SetRunAtStart() const override;
    void RunNoSetAtStart() override;
};

}  // namespace zl
