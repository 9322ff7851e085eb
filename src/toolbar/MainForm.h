// The toolbar window frmMain. Declared once here; its methods are defined in toolbar/ (creation,
// geometry, modes, commands, menu, exit, the view of the desktop elements) and, for now, sets/. The desktop elements themselves are a model of their
// own (desktop::DesktopElements); the toolbar shows it.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "advsettings/DialogServices.h"
#include "config/AppXMLFileStorage.h"
#include "config/FormStorage.h"
#include "desktop/DesktopElements.h"
#include "hotkeys/ShortcutTexts.h"
#include "platform/Types.h"
#include "toolbar/ErrorHandler.h"
#include "toolbar/ExitWindows.h"
#include "toolbar/ToolbarServices.h"
#include "ui/Form.h"

namespace zl {

class TfrmMain : public ui::Form, private desktop::ElementsView, public DialogToolbar {
public:
    explicit TfrmMain(ToolbarServices services);
    ~TfrmMain() override;

    // What the toolbar is given by the program (ToolbarServices.h).
    ToolbarServices svc;

    // ---- creation and start-up ----
    void FormCreate();
    // What the toolbar takes of the dialog once it is made: the sets' menu after their section is
    // read, and the open-file dialog the sets page uses.
    void ConnectDialog(TfrmAdvSettings& dialog);
    void ApplyVisibility();
    void frmstorConfigurationAfterRestorePlacement();
    void StartActions();
    // ---- sets (toolbar/Sets.cpp, the work in sets/) ----
    // Brings the desktop into the state set N (1..5) describes and runs what it launches.
    void ApplySet(int N);
    // Set n (1..5) as its button, its menu entry and the start apply it, the focus off the toolbar's
    // buttons afterwards; nothing while there is no dialog (it keeps the sets).
    void RunSet(int n);
    // The captions and check marks of the "Sets" submenu from the stored set values.
    void GenerateSetsPupMenu();

    // ---- the view of the desktop elements (toolbar/ElementsView.cpp) ----
    // The pictures of the start snapshot: the colour selector, the taskbar and the gadgets.
    void ShowStartSnapshot();
    // Gives the desktop back as it was at start, the toolbar busy meanwhile.
    void RestoreInitialSettings();
    // The restore button blinks while the desktop differs from the start.
    void UpdateRestoreButton();
    void tBlinkRestorebtnTimer();
    void sColorSelect1Change();
    void sColorSelect1MouseDown();
    void EnsureToolbarShown();

    // ---- geometry and tabs ----
    void doCollapse();
    void doExpand();
    void SetMainTabIndex();
    // The first showing puts a window that no stored placement moved into the screen's middle.
    void CentreOnScreen();

    // ---- window events, modes and hooks (toolbar/) ----
    void FormShow();
    void FormHide();
    void FormActivate();
    void FormPaint();
    void FormCloseQuery(bool& CanClose);
    // The exit sequence: the desktop as it was at start (icons and taskbar always shown), the settings
    // saved and written.
    void CloseProc();
    void ApplicationEventsIdle(bool& Done);
    void ApplicationEventsMessage(const ui::Message& Msg, bool& Handled);
    void tAppIdleTimer();
    void tBtnHeadTimer();
    void btnHeadMouseDown(const ui::MouseArgs& Args);
    void btnHeadMouseMove(const ui::MouseArgs& Args);
    void btnHeadMouseUp(const ui::MouseArgs& Args);
    void btnHeadMouseLeave();
    void pnlMainMouseEnter();
    // The pointer came onto a button of the head row: expand when mouse-over control asks for it.
    void HeadRowMouseEnter();
    void btnAutoControlClick();
    void pctrlMainChange();
    void pctrlMainTabEnter(int Tab);
    void chkStayOnTopClick();
    // Stay on top exactly while chkStayOnTop is checked.
    void ApplyStayOnTop();
    // The toggle-window command (menu "Toggle zephLoom", tray double click, toggle hotkey).
    void mnuToggleZephLoomClick();
    void btnTrayMouseUp();
    // Moves the pointer onto the head button (a third of the way along, at the head's lower edge).
    void PointCursorAtHead();
    void HideApplicationWindow() override;
    // The configuration mode: the dialog beside the toolbar, the head row locked.
    void ShowConfig();
    // Everything the toolbar restores when the configuration dialog closes (called by its close query).
    void EndConfigMode();
    // The shortcut texts into the captions and hints of the commands they run, and the Exit Windows
    // texts with them.
    void ShowShortcutTexts(const hotkeys::ShortcutTexts& texts);

    // ---- commands (toolbar/) ----
    void btnCleanDesktopMouseUp();
    void btnMinimizeAllMouseUp();
    void btnAdvSettingsClick();
    void btnConfigSetsClick();
    void ConfigurationClick();
    void mnuConfigSetsClick();
    void AboutZephloom1Click();
    void btnInfoClick();
    void btnHelpClick();
    void Exit1Click();
    void chkAutoStartClick();
    void PopupMenuPopup();
    void PopupMenuClose();
    void btnPopupMenuMouseUp();
    // The skin's icon rows (default row, then the skin's own) on the three windows' controls.
    void sSkinManager1BeforeChange(const std::string& NewName);
    void ApplyIconRows(const std::string& SkinName);

    // ---- what the dialog asks of the toolbar (toolbar/DialogSide.cpp, Tabs.cpp) ----
    ui::Form& ToolbarForm() override;
    void DisableGadgets() override;
    void ShowGadgetsOff() override;
    void TakeStoredTab() override;
    void ShowPage(int page) override;
    void SetToolbarAlpha(int alpha) override;
    void SetAutoCollapseSeconds(int seconds) override;
    void ShowMouseControl(bool on) override;
    void SetShowHints(bool on) override;
    void RefreshShortcutTexts() override;
    const std::string& SkinAtConfigurationStart() const override;
    void ConfigurationEnded() override;
    platform::Point BringHeadForward() override;
    void ShowSetName(int set, const std::string& name) override;
    void SetsMenuChanged() override;
    void RunCleanDesktop() override;
    void ToggleToolbar() override;
    void RestoreDesktop() override;
    void ClickSetButton(int set) override;

    // ---- toolbar state ----
    bool Collapsed = false;
    int LastSelectedTab = 0;
    int HeadTop = 0;
    bool HeadClickCollapsed = false;
    std::string SavedSkinName;
    int SavedSkinIndex = -1;
    bool SavedTrayEnabled = true;

    // The toolbar's own geometry, never scaled.
    static constexpr int kWidth = 122;
    static constexpr int kCollapsedHeight = 20;
    static constexpr int kExpandedHeight = 190;

    // ---- settings ----
    // The settings document, read when the toolbar is created and written by Flush.
    std::unique_ptr<config::AppXMLFileStorage> AppXMLFileStorage1;
    config::FormStorage* frmstorConfiguration = nullptr;
    ui::Component* sSkinManager1 = nullptr;
    void AppXMLFileStorage1Error(const config::FlushFailure& failure);
    // Tells the user, once, that the settings file is there but cannot be used, so this run keeps
    // default settings and saves none.
    void ShowSettingsHeldMessage();

    // ---- components ----
    ui::Panel* pnlMain = nullptr;
    ui::Button* btnPopupMenu = nullptr;
    ui::Button* btnHead = nullptr;
    ui::Button* btnRestoreOriginalSettings = nullptr;
    ui::Button* btnKiosk = nullptr;
    ui::Button* btnAutoControl = nullptr;
    ui::Button* btnTray = nullptr;
    ui::PageControl* pctrlMain = nullptr;
    ui::TabSheet* tsMainControl = nullptr;
    ui::TabSheet* tsSets = nullptr;
    ui::TabSheet* tsToolConfig = nullptr;
    ui::Button* btnIcons = nullptr;
    ui::Button* btnGadgets = nullptr;
    ui::Button* btnTaskbar = nullptr;
    ui::Button* btnBackground = nullptr;
    ui::Button* btnCleanDesktop = nullptr;
    ui::Button* btnMinimizeAll = nullptr;
    ui::ColorSelect* sColorSelect1 = nullptr;
    ui::Label* imgBgColorSel = nullptr;
    ui::Button* btnSet[5] = {};
    ui::CheckBox* chkStayOnTop = nullptr;
    ui::GroupBox* grpStart = nullptr;
    ui::RadioButton* rbtnStartCollapsed = nullptr;
    ui::RadioButton* rbtnStartExpanded = nullptr;
    ui::RadioButton* rbtnStartInTray = nullptr;
    ui::CheckBox* chkAutoStart = nullptr;
    ui::CheckBox* chkMinApplications = nullptr;
    ui::Button* btnAdvSettings = nullptr;
    ui::Button* btnConfigSets = nullptr;
    ui::Button* btnHelp = nullptr;
    ui::Button* btnInfo = nullptr;
    ui::Button* btnShutdown = nullptr;

    ui::PopupMenu* PopupMenu = nullptr;
    ui::MenuItem* mnuToggleZephLoom = nullptr;
    ui::MenuItem* mnuRestoreOriginalSettings = nullptr;
    ui::MenuItem* CleanDesktop = nullptr;
    ui::MenuItem* ToggleMinimizeAll = nullptr;
    ui::MenuItem* pupHideIcons = nullptr;
    ui::MenuItem* pupGadgets = nullptr;
    ui::MenuItem* pupTaskbar = nullptr;
    ui::MenuItem* pupBackground = nullptr;
    ui::MenuItem* mnuSets = nullptr;
    ui::MenuItem* mnuSet[5] = {};
    ui::MenuItem* mnuConfigSets = nullptr;
    ui::MenuItem* Configuration = nullptr;
    ui::MenuItem* AboutZephloom1 = nullptr;
    ui::MenuItem* Help1 = nullptr;
    ui::MenuItem* Exit1 = nullptr;
    ui::MenuItem* ShutdownWindows1 = nullptr;
    ui::TrayIcon* TrayIcon = nullptr;

    ui::Timer* tAppIdle = nullptr;
    ui::Timer* tBtnHead = nullptr;
    ui::Timer* tBlinkRestorebtn = nullptr;
    // The safety net of the event-driven desktop state, for a change no event reports (Fences
    // installed, a process started without a window); on while the model asks for it.
    ui::Timer* tDesktopState = nullptr;

    // ---- Exit Windows (toolbar/ExitWindows.cpp) ----
    // Runs the action chosen in cmbActionForExitWin at once.
    void btnShutdownClick();
    // The action 4: the system's exit-windows dialog, with the toolbar normal and collapsed and the skin
    // engine off while it shows.
    void ShowExitWindowsDialog();
    // The caption of ShutdownWindows1 and the hint of btnShutdown for the selected action, translated
    // (the hint step regenerates them with this), and setting them on the two components.
    ExitWindowsTexts ExitWindowsCaptionAndHint() const;
    void ApplyExitWindowsTexts();

    // ---- error handling (toolbar/ErrorHandler.cpp) ----
    // The application exception handler: writes the error log, or relaunches when chkRestartOnError is
    // checked. Installed at the start of the toolbar's creation; the exit sequence removes it first.
    void ApplicationEvents1Exception(std::exception_ptr E) noexcept;
    void InstallErrorHandler();
    void RemoveErrorHandler();
    bool RestartOnError() const;
    // Writes the settings file's load problem, if any, into the fresh error log.
    void WriteLoadProblemToErrorLog() noexcept;
    // The relaunch's first part, shared with the end of the first-run wizard: the hotkey bindings and
    // the dialog destroyed, the instance mutex closed, the new copy started.
    void StartNewCopy() noexcept;
    // The whole relaunch: StartNewCopy, the tray icon gone, the process ended at once.
    void Relaunch() noexcept;
    // Destroys the sixteen hotkey bindings in their fixed order (hkSet1 ... hkDecSpeaker), which
    // unregisters them; the dialog owns them, and without it there are none.
    void DestroyHotKeyBindings();

private:
    ExceptionHook errorHook_;
    // Set once the relaunch limit was reached: this copy logs its failures from then on.
    bool relaunchesSpent_ = false;

    void CreateComponents();
    void CreateControls();
    void CreatePopupMenu();
    void CreateStorage();
    void WireEvents();
    // The head row, the pages and the side column; the popup menu and the tray icon's double click.
    void WireButtons();
    void WirePopupMenu();
    bool DialogShowing() const;
    bool AboutShowing() const;
    bool shownOnce_ = false;
    bool exiting_ = false;
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
    // Where the head button was pressed (in its own coordinates).
    platform::Point headPressAt_{};
    ui::MenuItem* AddMenuItem(std::vector<ui::MenuItem*>& into, const std::string& name, const std::string& caption,
                              int image);

    // ---- desktop::ElementsView ----
    bool ShowsState() const override;
    void OperationBegins(desktop::Element element, bool repaintForms) override;
    void OperationDone(desktop::Element element) override;
    void OperationEnds(desktop::Element element) noexcept override;
    void TaskbarSet(bool hidden) override;
    void BackgroundSet(bool replaced) override;
    platform::Color ChosenColor() const override;
    void StateChanged() override;
    void SafetyNet(bool on) override;
    ui::Button* ElementButton(desktop::Element element) const;
};

}  // namespace zl
