// The advanced dialog's "Volume Control" page: the output device the volume hotkeys control, the
// hotkey fields and their step width, two test buttons, the master volume bar and the peak meter. The
// page makes its controls on the dialog's form and keeps them, and it owns the volume work: the audio
// component (made once the program runs, or at the first need) and the three volume hotkey actions,
// which act whether or not the dialog shows.
#pragma once

#include <memory>
#include <optional>

#include "audio/AudioDeviceList.h"
#include "platform/Audio.h"
#include "ui/Controls.h"

namespace platform {
class ISystem;
}

namespace ui {
class Form;
class Timer;
}  // namespace ui

namespace zl::audio {

class TAudioVolume;

// What the page asks of the dialog it is a page of.
class VolumePageFrame {
public:
    virtual ~VolumePageFrame() = default;
    // The configuration changed: "Save Settings" becomes possible.
    virtual void ConfigurationChanged() = 0;
};

class VolumePage {
public:
    // The page's controls (and its timer), under the names the settings file, the translator and the
    // hotkey bindings know.
    struct ControlSet {
        ui::Label* lblVolumeDescription = nullptr;
        ui::Label* lblAudioDevice = nullptr;
        TAudioDeviceList* cmbAudioDevices = nullptr;
        ui::GroupBox* grpVolHotkeys = nullptr;
        ui::Label* lblToggleMute = nullptr;
        ui::HotKeyEdit* edthkSpeaker = nullptr;
        ui::Lamp* ledHkSpeaker = nullptr;
        ui::Label* lblIncMasterVolume = nullptr;
        ui::HotKeyEdit* edthkIncSpeaker = nullptr;
        ui::Lamp* ledHkIncSpeaker = nullptr;
        ui::Label* lblDecMasterVolume = nullptr;
        ui::HotKeyEdit* edthkDecSpeaker = nullptr;
        ui::Lamp* ledHkDecSpeaker = nullptr;
        ui::Label* lblVolStepping = nullptr;
        ui::SpinEdit* edtVolumeStepWidth = nullptr;
        ui::Label* lblVolStep1 = nullptr;
        ui::Label* lblTestVolDistance = nullptr;
        ui::Button* btnIncVolume = nullptr;
        ui::Button* btnDecVolume = nullptr;
        ui::ProgressBar* prbarVolume = nullptr;
        ui::TrackBar* tbMasterVolume = nullptr;
        ui::Timer* tVolumePeak = nullptr;
    };

    // Makes the page's controls on `sheet` of `form` (which owns them, and later the audio component)
    // and wires them. `audio` is the program's: read when the devices are first needed; without
    // services there is no volume control.
    VolumePage(ui::Form& form, ui::TabSheet& sheet, const std::optional<platform::AudioServices>& audio,
               platform::ISystem& system, VolumePageFrame& frame);
    VolumePage(const VolumePage&) = delete;
    VolumePage& operator=(const VolumePage&) = delete;

    const ControlSet& Controls() const { return c_; }
    // The master volume of the device picked on this page ("AudioVolume1"); null until the audio
    // devices are made, and for good when the component cannot be made.
    TAudioVolume* Volume() const { return volume_; }

    // Leaves the audio devices to the loop's first idle turn, unless something needs them earlier; the
    // turn finds nothing to do once the page is gone.
    void MakeDevicesWhenIdle();
    // Makes the component, fills the device list, selects the stored device and lets the component
    // follow the list, unless that was done already. Whatever needs a device (the page shown, a volume
    // hotkey) calls it first.
    void DevicesNeeded();
    // After the list's index was restored (at creation and at Cancel): the component selects the
    // device the list shows, so that the hotkeys control that device.
    void FollowList();

    // The volume hotkeys' actions (also run by the page's test buttons), whether or not the dialog
    // shows: mute on/off, and the master volume up or down by the step width in hundredths.
    void ToggleMute();
    void VolumeUp();
    void VolumeDown();

    // The bar's position for a volume: position 0 is full volume, Max silence.
    int BarPosition(float volume) const;

private:
    void MakeControls(ui::TabSheet& sheet);
    void Wire(ui::TabSheet& sheet);
    // The step width the hotkeys use: the step box's current text, saved or not (empty = 0, text that
    // is not a number = the box's minimum).
    int StepWidth() const;
    // Puts the bar at the component's master volume; the attached change handler writes the bar's
    // value back.
    void SetBarFromMaster();
    // The bar at a position, without writing it to the volume.
    void ShowOnBar(int position);
    void DeviceChange();
    void DeviceCloseUp();
    void PageShow();
    void PageHide();
    void PeakTimer();
    void BarChange();
    void MasterVolumeEvent(bool byMyAction, float volume, bool mute);
    void IncVolumeClick();
    void DecVolumeClick();
    void StepWidthChange();

    ui::Form& form_;
    const std::optional<platform::AudioServices>& audio_;
    platform::ISystem& system_;
    VolumePageFrame& frame_;
    ControlSet c_;
    TAudioVolume* volume_ = nullptr;
    bool devicesMade_ = false;
    // Lives as long as the page, so that work queued for later can tell whether it still exists.
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace zl::audio
