// The advanced configuration dialog frmAdvSettings. Declared once here; the page handlers are defined
// in the folders of the subsystems that own them (config/, sets/, hotkeys/, audio/, i18n/, skin/).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/FormStorage.h"
#include "ui/Form.h"

namespace zl {

class Program;

class TfrmAdvSettings : public ui::Form {
public:
    explicit TfrmAdvSettings(Program& program);
    ~TfrmAdvSettings() override;

    Program& prog;

    void FormCreate();
    // Whether set index 0..4 is active (its stored value chkActivateSet<i> is 1).
    bool IsSetActive(int index) const;

    // ---- dialog state ----
    bool nonetchanged = false;
    bool Cancelling = false;
    int SavedLanguageIndex = 0;
    int CurrentSet = 0;

    // Designed for 120 pixels per inch.
    static constexpr int kDesignWidth = 543;
    static constexpr int kHeight = 415;

    // ---- settings sections ----
    config::FormStorage* frmstorGeneral = nullptr;
    config::FormStorage* frmstorSets = nullptr;
    config::FormStorage* frmstorSkin = nullptr;
    // The sixty-five values of the five sets, each stem followed by the set index 0..4.
    void CreateSetsStoredValues();
    // Runs after the sets section was loaded (the sets subsystem rebuilds its menu there).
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

    // ---- page "General Settings" ----
    ui::ComboBox* cmbRunAtStartup = nullptr;
    ui::ComboBox* cmbStartWithTab = nullptr;
    ui::ComboBox* cmbActionForExitWin = nullptr;
    ui::CheckBox* chkAutoCollapseTimer = nullptr;
    ui::SpinEdit* edtAutoCollapseTime = nullptr;
    ui::CheckBox* chkMouseControl = nullptr;
    ui::CheckBox* chkNoTabControlOnMouse = nullptr;
    ui::CheckBox* chkHintBalloons = nullptr;
    ui::CheckBox* chkNoForceShowzephLoom = nullptr;
    ui::CheckBox* chkRestartOnError = nullptr;

    // ---- page "Hotkeys" (and the Clean Desktop and volume hotkeys on their pages) ----
    ui::HotKeyEdit* edthkIcons = nullptr;
    ui::HotKeyEdit* edthkGadgets = nullptr;
    ui::HotKeyEdit* edthkTaskbar = nullptr;
    ui::HotKeyEdit* edthkBackground = nullptr;
    ui::HotKeyEdit* edthkZephLoom = nullptr;
    ui::HotKeyEdit* edthkMinMaxAll = nullptr;
    ui::HotKeyEdit* edthkCleanDesktop = nullptr;
    ui::HotKeyEdit* edthkOriginalSettings = nullptr;
    ui::HotKeyEdit* edthkSpeaker = nullptr;
    ui::HotKeyEdit* edthkIncSpeaker = nullptr;
    ui::HotKeyEdit* edthkDecSpeaker = nullptr;

    // ---- page "Language" ----
    ui::ComboBox* cmbLanguages = nullptr;

    // ---- page "Skin Style" ----
    ui::TrackBar* trbSaturation = nullptr;
    ui::TrackBar* trbHue = nullptr;
    ui::TrackBar* trbAlphaBlend = nullptr;
    ui::Button* btnDefaultStyle = nullptr;

    // ---- page "Clean Desktop" ----
    ui::Label* sLabel3 = nullptr;
    ui::CheckBox* chkClrDskHideIcons = nullptr;
    ui::CheckBox* chkClrDskHideGadgets = nullptr;
    ui::CheckBox* chkClnDskHideTaskbar = nullptr;
    ui::CheckBox* chkClrDskMinimizeAll = nullptr;
    ui::CheckBox* chkClnDskHideWallpaper = nullptr;

    // ---- page "Volume Control" ----
    ui::ComboBox* cmbAudioDevices = nullptr;
    ui::SpinEdit* edtVolumeStepWidth = nullptr;

private:
    void CreateComponents();
    void CreateStorages();
    ui::TabSheet* AddPage(const char* name, const char* caption, const char* header);
    ui::HotKeyEdit* AddHotKey(ui::Control* parent, const char* name, int top);
};

}  // namespace zl
