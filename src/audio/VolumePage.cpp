// The advanced dialog's "Volume Control" page: the output device the volume hotkeys control, the
// hotkeys and their step width, two test buttons, the master volume bar and the peak meter. All volume
// work goes through the dialog's AudioVolume1.
#include <cmath>
#include <string>

#include "app/Program.h"
#include "audio/AudioDeviceList.h"
#include "audio/AudioVolume.h"
#include "advsettings/AdvSettingsForm.h"
#include "i18n/Texts.h"
#include "ui/Layout.h"

namespace zl {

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

void TfrmAdvSettings::CreateVolumePage() {
    constexpr const char* page = "tsVolumeControl";
    constexpr const char* g = "grpVolHotkeys";
    const ui::LayoutRow rows[] = {
        // Left column: what the page is for, the device, the hotkeys with their step, the test buttons.
        {&lblVolumeDescription, "lblVolumeDescription", page, {12, 40, 276, 66},
         N_("With the help of zephLoom you can control the master volume of your computer. Define the appropriate "
            "keyboard shortcuts here.")},
        {&lblAudioDevice, "lblAudioDevice", page, {12, 108, 276, 20}, N_("Audio Device:")},
        {&cmbAudioDevices, "cmbAudioDevices", page, {12, 128, 276, 24}, "",
         N_("Select the audio device you want to control with hotkeys")},
        {&grpVolHotkeys, g, page, {12, 160, 276, 236}, N_("Volume Hotkeys")},
        {&lblToggleMute, "lblToggleMute", g, {10, 22, 256, 18}, N_("Master Mute on/off:")},
        {&edthkSpeaker, "edthkSpeaker", g, {10, 40, 200, 22}, "", N_("Turn master volume on or off with this hotkey")},
        {&ledHkSpeaker, "ledHkSpeaker", g, {218, 42, 18, 18}, "", kLampHint},
        {&lblIncMasterVolume, "lblIncMasterVolume", g, {10, 68, 256, 18}, N_("Increase Master Volume:")},
        {&edthkIncSpeaker, "edthkIncSpeaker", g, {10, 86, 200, 22}, "",
         N_("Increase the master volume with this hotkey")},
        {&ledHkIncSpeaker, "ledHkIncSpeaker", g, {218, 88, 18, 18}, "", kLampHint},
        {&lblDecMasterVolume, "lblDecMasterVolume", g, {10, 114, 256, 18}, N_("Decrease Master Volume:")},
        {&edthkDecSpeaker, "edthkDecSpeaker", g, {10, 132, 200, 22}, "",
         N_("Decrease the master volume with this hotkey")},
        {&ledHkDecSpeaker, "ledHkDecSpeaker", g, {218, 134, 18, 18}, "", kLampHint},
        {&lblVolStepping, "lblVolStepping", g, {10, 166, 256, 18}, N_("Volume Step Distance:")},
        {&edtVolumeStepWidth, "edtVolumeStepWidth", g, {10, 186, 50, 24}, "",
         N_("Steps of change if you pressing the hotkey for increase or decrease the master volume.")},
        {&lblVolStep1, "lblVolStep1", g, {66, 190, 200, 20}, N_("Step(s) of 100")},
        {&lblTestVolDistance, "lblTestVolDistance", page, {12, 412, 100, 20}, N_("Volume Test:")},
        // Buttons to try the step with the pointer; Tab passes them by.
        {&btnIncVolume, "btnIncVolume", page, {116, 408, 26, 26}, "", N_("Increase master volume test"),
         {.images = ui::ImageListKind::Small10, .image = 19, .noTabStop = true}},
        {&btnDecVolume, "btnDecVolume", page, {146, 408, 26, 26}, "", N_("Decrease master volume test"),
         {.images = ui::ImageListKind::Small10, .image = 20, .noTabStop = true}},
        // Right column: the peak meter beside the master volume bar, loud end at the top.
        {&prbarVolume, "prbarVolume", page, {300, 44, 16, 352}, "", N_("Volume peak meter")},
        {&tbMasterVolume, "tbMasterVolume", page, {320, 40, 34, 360}, "", N_("Master Volume"), {.noTabStop = true}},
    };
    ui::BuildLayout(*this, rows);
    edtVolumeStepWidth->MinValue = 1;
    edtVolumeStepWidth->MaxValue = 20;
    edtVolumeStepWidth->SetValue(5);
    prbarVolume->Min = 0;
    prbarVolume->Max = 100;
    prbarVolume->Vertical = true;
    prbarVolume->Smooth = true;
    tbMasterVolume->Min = 0;
    tbMasterVolume->Max = kBarMax;
    tbMasterVolume->Vertical = true;
    tbMasterVolume->ShowTicks = false;

    tVolumePeak = &Make<ui::Timer>("tVolumePeak");
    tVolumePeak->SetInterval(kPeakInterval);
    tVolumePeak->OnTimer = [this] { tVolumePeakTimer(); };

    tsVolumeControl->OnShow = [this] { tsVolumeControlShow(); };
    tsVolumeControl->OnHide = [this] { tsVolumeControlHide(); };
    cmbAudioDevices->OnChange = [this] { cmbAudioDevicesChange(); };
    cmbAudioDevices->OnCloseUp = [this] { cmbAudioDevicesCloseUp(); };
    edtVolumeStepWidth->OnChange = [this] { edtVolumeStepWidthChange(); };
    btnIncVolume->OnClick = [this] { btnIncVolumeClick(); };
    btnDecVolume->OnClick = [this] { btnDecVolumeClick(); };
    tbMasterVolume->OnChange = [this] { tbMasterVolumeChange(); };

    // Said while the list offers no device; translated with the dialog, cleared once devices come.
    cmbAudioDevices->SetEmptyText(N_("No Audio Devices"));
}

void TfrmAdvSettings::AudioDevicesNeeded() {
    if (audioDevicesMade_) return;
    audioDevicesMade_ = true;

    // The component. A machine without an output device (or without the audio service) makes its
    // construction fail; the program runs on without volume control then.
    if (prog.audio) {
        try {
            AudioVolume1 = &Make<audio::TAudioVolume>("AudioVolume1", *prog.audio, prog.os.system);
        } catch (const audio::EAudioVolumeError&) {
            AudioVolume1 = nullptr;
        }
    }
    if (AudioVolume1) {
        AudioVolume1->OnMasterVolumeEvent = [this](bool ByMyAction, float Volume, bool Mute) {
            AudioVolume1MasterVolumeEvent(ByMyAction, Volume, Mute);
        };
    }

    // The device list: the component selects the last endpoint device (the speakers line in mixer
    // mode); the list shows the device the settings chose, or else that one.
    if (AudioVolume1 && AudioVolume1->Ready() && AudioVolume1->AudioDeviceCount() > 0) {
        const std::uint32_t count = AudioVolume1->AudioDeviceCount();
        const std::uint32_t preferred = AudioVolume1->WindowXPMode() ? 0 : count - 1;
        bool selected = false;
        // A device that cannot be opened is reported; the list still offers the others.
        App().Dispatch([&] { selected = AudioVolume1->SelectAudioDevice(preferred); });
        std::vector<std::string> names;
        names.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) names.push_back(AudioVolume1->AudioDeviceName(i));
        int shown = -1;
        if (selected || AudioVolume1->WindowXPMode()) {
            for (std::size_t i = 0; i < names.size() && shown < 0; ++i)
                if (names[i] == AudioVolume1->SelectedDevice()) shown = static_cast<int>(i);
        }
        cmbAudioDevices->SetEmptyText("");
        cmbAudioDevices->Fill(std::move(names));
        // A stored index the list does not have (or none) leaves the component's device selected.
        if (cmbAudioDevices->ItemIndex() < 0) cmbAudioDevices->SetItemIndex(shown);
    } else {
        cmbAudioDevices->Fill({});
        cmbAudioDevices->SetEnabled(false);
    }
    AudioDevicesFollowList();
}

void TfrmAdvSettings::AudioDevicesFollowList() {
    if (!AudioVolume1 || !cmbAudioDevices->Enabled()) return;
    const int index = cmbAudioDevices->ItemIndex();
    if (index < 0) return;
    // The component refuses the device it already has (by name); a device that fails to open is
    // reported and leaves the hotkeys on no device.
    App().Dispatch([&] {
        if (AudioVolume1->SelectAudioDevice(static_cast<std::uint32_t>(index))) {
            // Only shown: restoring the list changes no volume.
            const int p = VolumeBarPosition(AudioVolume1->GetMasterVolume());
            auto handler = std::move(tbMasterVolume->OnChange);
            tbMasterVolume->OnChange = nullptr;
            tbMasterVolume->SetPosition(p);
            tbMasterVolume->OnChange = std::move(handler);
        }
    });
}

int TfrmAdvSettings::VolumeBarPosition(float volume) const {
    return RoundHalfEven((1.0 - static_cast<double>(volume)) * tbMasterVolume->Max);
}

void TfrmAdvSettings::SetVolumeBarFromMaster() {
    // Without a component there is no volume to read: the bar shows silence.
    tbMasterVolume->SetPosition(VolumeBarPosition(AudioVolume1 ? AudioVolume1->GetMasterVolume() : 0.0f));
}

void TfrmAdvSettings::cmbAudioDevicesChange() {
    const int index = cmbAudioDevices->ItemIndex();
    // A failure ends the handler here and reaches the application's error handler.
    if (AudioVolume1 && index >= 0) AudioVolume1->SelectAudioDevice(static_cast<std::uint32_t>(index));
    SetVolumeBarFromMaster();
    MarkChanged(0);
    cmbAudioDevicesCloseUp();
}

void TfrmAdvSettings::cmbAudioDevicesCloseUp() { ClearFocus(); }

void TfrmAdvSettings::tsVolumeControlShow() {
    AudioDevicesNeeded();
    SetVolumeBarFromMaster();
    tbMasterVolume->OnChange = [this] { tbMasterVolumeChange(); };
    if (!AudioVolume1) return;
    if (AudioVolume1->WindowXPMode()) {
        prbarVolume->SetVisible(false);
    } else {
        tVolumePeak->SetEnabled(true);
    }
}

void TfrmAdvSettings::tsVolumeControlHide() { tVolumePeak->SetEnabled(false); }

void TfrmAdvSettings::tVolumePeakTimer() {
    if (!AudioVolume1) return;
    prbarVolume->SetPosition(RoundHalfEven(static_cast<double>(AudioVolume1->GetMasterPeak()) * 100.0));
}

void TfrmAdvSettings::tbMasterVolumeChange() {
    if (!AudioVolume1) return;
    const int max = tbMasterVolume->Max;
    AudioVolume1->SetMasterVolume(static_cast<float>(static_cast<double>(max - tbMasterVolume->Position()) / max));
}

void TfrmAdvSettings::AudioVolume1MasterVolumeEvent(bool /*ByMyAction*/, float Volume, bool /*Mute*/) {
    // The bar follows every change, the program's own and foreign ones, without writing it back.
    const int p = VolumeBarPosition(Volume);
    if (p == tbMasterVolume->Position()) return;
    auto handler = std::move(tbMasterVolume->OnChange);
    tbMasterVolume->OnChange = nullptr;
    tbMasterVolume->SetPosition(p);
    tbMasterVolume->OnChange = std::move(handler);
}

void TfrmAdvSettings::btnIncVolumeClick() {
    hkIncSpeakerHotKey();
    SetVolumeBarFromMaster();
    ClearFocus();
}

void TfrmAdvSettings::btnDecVolumeClick() {
    hkDecSpeakerHotKey();
    SetVolumeBarFromMaster();
    ClearFocus();
}

void TfrmAdvSettings::edtVolumeStepWidthChange() { MarkChanged(1); }

}  // namespace zl
