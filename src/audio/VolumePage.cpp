#include "audio/VolumePage.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioDeviceList.h"
#include "audio/AudioVolume.h"
#include "i18n/Texts.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Layout.h"
#include "ui/NonVisual.h"

namespace zl::audio {

namespace {

// Nearest integer, halves to even.
int RoundHalfEven(double x) {
    double whole = std::floor(x);
    const double frac = x - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<int>(whole);
}

constexpr int kBarMax = 100;
constexpr std::uint32_t kPeakInterval = 30;  // ms
constexpr const char* kLampHint = N_("Shows the state of the hotkey: \r\nred: inactive, green: active");

}  // namespace

VolumePage::VolumePage(ui::Form& form, ui::TabSheet& sheet, const std::optional<platform::AudioServices>& audio,
                       platform::ISystem& system, VolumePageFrame& frame)
    : form_(form), audio_(audio), system_(system), frame_(frame) {
    MakeControls(sheet);
    Wire(sheet);
}

void VolumePage::MakeControls(ui::TabSheet& sheet) {
    const char* page = sheet.Name().c_str();
    constexpr const char* g = "grpVolHotkeys";
    const ui::LayoutRow rows[] = {
        // Left column: what the page is for, the device, the hotkeys with their step, the test buttons.
        {&c_.lblVolumeDescription, "lblVolumeDescription", page, {12, 40, 276, 66},
         N_("With the help of zephLoom you can control the master volume of your computer. Define the appropriate "
            "keyboard shortcuts here.")},
        {&c_.lblAudioDevice, "lblAudioDevice", page, {12, 108, 276, 20}, N_("Audio Device:")},
        {&c_.cmbAudioDevices, "cmbAudioDevices", page, {12, 128, 276, 24}, "",
         N_("Select the audio device you want to control with hotkeys")},
        {&c_.grpVolHotkeys, g, page, {12, 160, 276, 236}, N_("Volume Hotkeys")},
        {&c_.lblToggleMute, "lblToggleMute", g, {10, 22, 256, 18}, N_("Master Mute on/off:")},
        {&c_.edthkSpeaker, "edthkSpeaker", g, {10, 40, 200, 22}, "",
         N_("Turn master volume on or off with this hotkey")},
        {&c_.ledHkSpeaker, "ledHkSpeaker", g, {218, 42, 18, 18}, "", kLampHint},
        {&c_.lblIncMasterVolume, "lblIncMasterVolume", g, {10, 68, 256, 18}, N_("Increase Master Volume:")},
        {&c_.edthkIncSpeaker, "edthkIncSpeaker", g, {10, 86, 200, 22}, "",
         N_("Increase the master volume with this hotkey")},
        {&c_.ledHkIncSpeaker, "ledHkIncSpeaker", g, {218, 88, 18, 18}, "", kLampHint},
        {&c_.lblDecMasterVolume, "lblDecMasterVolume", g, {10, 114, 256, 18}, N_("Decrease Master Volume:")},
        {&c_.edthkDecSpeaker, "edthkDecSpeaker", g, {10, 132, 200, 22}, "",
         N_("Decrease the master volume with this hotkey")},
        {&c_.ledHkDecSpeaker, "ledHkDecSpeaker", g, {218, 134, 18, 18}, "", kLampHint},
        {&c_.lblVolStepping, "lblVolStepping", g, {10, 166, 256, 18}, N_("Volume Step Distance:")},
        {&c_.edtVolumeStepWidth, "edtVolumeStepWidth", g, {10, 186, 50, 24}, "",
         N_("Steps of change if you pressing the hotkey for increase or decrease the master volume.")},
        {&c_.lblVolStep1, "lblVolStep1", g, {66, 190, 200, 20}, N_("Step(s) of 100")},
        {&c_.lblTestVolDistance, "lblTestVolDistance", page, {12, 412, 100, 20}, N_("Volume Test:")},
        // Buttons to try the step with the pointer; Tab passes them by.
        {&c_.btnIncVolume, "btnIncVolume", page, {116, 408, 26, 26}, "", N_("Increase master volume test"),
         {.images = ui::ImageListKind::Small10, .image = 19, .noTabStop = true}},
        {&c_.btnDecVolume, "btnDecVolume", page, {146, 408, 26, 26}, "", N_("Decrease master volume test"),
         {.images = ui::ImageListKind::Small10, .image = 20, .noTabStop = true}},
        // Right column: the peak meter beside the master volume bar, loud end at the top.
        {&c_.prbarVolume, "prbarVolume", page, {300, 44, 16, 352}, "", N_("Volume peak meter")},
        {&c_.tbMasterVolume, "tbMasterVolume", page, {320, 40, 34, 360}, "", N_("Master Volume"),
         {.noTabStop = true}},
    };
    ui::BuildLayout(form_, rows);
    c_.edtVolumeStepWidth->MinValue = 1;
    c_.edtVolumeStepWidth->MaxValue = 20;
    c_.edtVolumeStepWidth->SetValue(5);
    c_.prbarVolume->Min = 0;
    c_.prbarVolume->Max = 100;
    c_.prbarVolume->Vertical = true;
    c_.prbarVolume->Smooth = true;
    c_.tbMasterVolume->Min = 0;
    c_.tbMasterVolume->Max = kBarMax;
    c_.tbMasterVolume->Vertical = true;
    c_.tbMasterVolume->ShowTicks = false;
}

void VolumePage::Wire(ui::TabSheet& sheet) {
    c_.tVolumePeak = &form_.Make<ui::Timer>("tVolumePeak");
    c_.tVolumePeak->SetInterval(kPeakInterval);
    c_.tVolumePeak->OnTimer = [this] { PeakTimer(); };

    sheet.OnShow = [this] { PageShow(); };
    sheet.OnHide = [this] { PageHide(); };
    c_.cmbAudioDevices->OnChange = [this] { DeviceChange(); };
    c_.cmbAudioDevices->OnCloseUp = [this] { DeviceCloseUp(); };
    c_.edtVolumeStepWidth->OnChange = [this] { StepWidthChange(); };
    c_.btnIncVolume->OnClick = [this] { IncVolumeClick(); };
    c_.btnDecVolume->OnClick = [this] { DecVolumeClick(); };
    c_.tbMasterVolume->OnChange = [this] { BarChange(); };

    // Said while the list offers no device; translated with the dialog, cleared once devices come.
    c_.cmbAudioDevices->SetEmptyText(N_("No Audio Devices"));
}

void VolumePage::MakeDevicesWhenIdle() {
    form_.App().PostIdle([this, alive = std::weak_ptr<const bool>(lifetime_)] {
        if (!alive.expired()) DevicesNeeded();
    });
}

void VolumePage::DevicesNeeded() {
    if (devicesMade_) return;
    devicesMade_ = true;

    // The component. A machine without an output device (or without the audio service) makes its
    // construction fail; the program runs on without volume control then.
    if (audio_) {
        try {
            volume_ = &form_.Make<TAudioVolume>("AudioVolume1", *audio_, system_);
        } catch (const EAudioVolumeError&) {
            volume_ = nullptr;
        }
    }
    if (volume_) {
        volume_->OnMasterVolumeEvent = [this](bool byMyAction, float volume, bool mute) {
            MasterVolumeEvent(byMyAction, volume, mute);
        };
    }

    // The device list: the component selects the last endpoint device (the speakers line in mixer
    // mode); the list shows the device the settings chose, or else that one.
    if (volume_ && volume_->Ready() && volume_->AudioDeviceCount() > 0) {
        const std::uint32_t count = volume_->AudioDeviceCount();
        const std::uint32_t preferred = volume_->WindowXPMode() ? 0 : count - 1;
        bool selected = false;
        // A device that cannot be opened is reported; the list still offers the others.
        form_.App().Dispatch([&] { selected = volume_->SelectAudioDevice(preferred); });
        std::vector<std::string> names;
        names.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) names.push_back(volume_->AudioDeviceName(i));
        int shown = -1;
        if (selected || volume_->WindowXPMode()) {
            for (std::size_t i = 0; i < names.size() && shown < 0; ++i)
                if (names[i] == volume_->SelectedDevice()) shown = static_cast<int>(i);
        }
        c_.cmbAudioDevices->SetEmptyText("");
        c_.cmbAudioDevices->Fill(std::move(names));
        // A stored index the list does not have (or none) leaves the component's device selected.
        if (c_.cmbAudioDevices->ItemIndex() < 0) c_.cmbAudioDevices->SetItemIndex(shown);
    } else {
        c_.cmbAudioDevices->Fill({});
        c_.cmbAudioDevices->SetEnabled(false);
    }
    FollowList();
}

void VolumePage::FollowList() {
    if (!volume_ || !c_.cmbAudioDevices->Enabled()) return;
    const int index = c_.cmbAudioDevices->ItemIndex();
    if (index < 0) return;
    // The component refuses the device it already has (by name); a device that fails to open is
    // reported and leaves the hotkeys on no device.
    form_.App().Dispatch([&] {
        // Only shown: restoring the list changes no volume.
        if (volume_->SelectAudioDevice(static_cast<std::uint32_t>(index)))
            ShowOnBar(BarPosition(volume_->GetMasterVolume()));
    });
}

int VolumePage::BarPosition(float volume) const {
    return RoundHalfEven((1.0 - static_cast<double>(volume)) * c_.tbMasterVolume->Max);
}

void VolumePage::ShowOnBar(int position) {
    auto handler = std::move(c_.tbMasterVolume->OnChange);
    c_.tbMasterVolume->OnChange = nullptr;
    c_.tbMasterVolume->SetPosition(position);
    c_.tbMasterVolume->OnChange = std::move(handler);
}

void VolumePage::SetBarFromMaster() {
    // Without a component there is no volume to read: the bar shows silence.
    c_.tbMasterVolume->SetPosition(BarPosition(volume_ ? volume_->GetMasterVolume() : 0.0f));
}

void VolumePage::DeviceChange() {
    const int index = c_.cmbAudioDevices->ItemIndex();
    // A failure ends the handler here and reaches the application's error handler.
    if (volume_ && index >= 0) volume_->SelectAudioDevice(static_cast<std::uint32_t>(index));
    SetBarFromMaster();
    frame_.ConfigurationChanged();
    DeviceCloseUp();
}

void VolumePage::DeviceCloseUp() { form_.ClearFocus(); }

void VolumePage::PageShow() {
    DevicesNeeded();
    SetBarFromMaster();
    c_.tbMasterVolume->OnChange = [this] { BarChange(); };
    if (!volume_) return;
    if (volume_->WindowXPMode()) {
        c_.prbarVolume->SetVisible(false);
    } else {
        c_.tVolumePeak->SetEnabled(true);
    }
}

void VolumePage::PageHide() { c_.tVolumePeak->SetEnabled(false); }

void VolumePage::PeakTimer() {
    if (!volume_) return;
    c_.prbarVolume->SetPosition(RoundHalfEven(static_cast<double>(volume_->GetMasterPeak()) * 100.0));
}

void VolumePage::BarChange() {
    if (!volume_) return;
    const int max = c_.tbMasterVolume->Max;
    volume_->SetMasterVolume(static_cast<float>(static_cast<double>(max - c_.tbMasterVolume->Position()) / max));
}

void VolumePage::MasterVolumeEvent(bool /*byMyAction*/, float volume, bool /*mute*/) {
    // The bar follows every change, the program's own and foreign ones, without writing it back.
    const int p = BarPosition(volume);
    if (p == c_.tbMasterVolume->Position()) return;
    ShowOnBar(p);
}

void VolumePage::IncVolumeClick() {
    VolumeUp();
    SetBarFromMaster();
    form_.ClearFocus();
}

void VolumePage::DecVolumeClick() {
    VolumeDown();
    SetBarFromMaster();
    form_.ClearFocus();
}

void VolumePage::StepWidthChange() { frame_.ConfigurationChanged(); }

}  // namespace zl::audio
