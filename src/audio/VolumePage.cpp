// The advanced dialog's "Volume Control" page: the output device the volume hotkeys control, the
// hotkeys and their step width, two test buttons, the master volume bar and the peak meter. All volume
// work goes through the dialog's AudioVolume1.
#include <cmath>
#include <string>

#include "app/Program.h"
#include "audio/AudioDeviceList.h"
#include "audio/AudioVolume.h"
#include "config/AdvSettingsForm.h"
#include "i18n/Texts.h"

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
    auto* page = tsVolumeControl;
    const auto label = [this](const char* name, ui::Control* parent, int left, int top, int width, int height,
                              const char* caption) {
        auto& l = Make<ui::Label>(name, parent);
        l.SetBounds(left, top, width, height);
        l.SetCaption(caption);
        return &l;
    };
    const auto hotkey = [this](const char* name, ui::Control* parent, int top, const char* hint) {
        auto& hk = Make<ui::HotKeyEdit>(name, parent);
        hk.SetBounds(10, top, 200, 22);
        hk.SetHint(hint);
        return &hk;
    };
    const auto lamp = [this](const char* name, ui::Control* parent, int top) {
        auto& led = Make<ui::Lamp>(name, parent);
        led.SetBounds(218, top + 2, 18, 18);
        led.SetHint(kLampHint);
        return &led;
    };

    // Left column: what the page is for, the device, the hotkeys with their step, the test buttons.
    lblVolumeDescription = label("lblVolumeDescription", page, 12, 40, 276, 66,
                                 N_("With the help of zephLoom you can control the master volume of your "
                                    "computer. Define the appropriate keyboard shortcuts here."));
    lblAudioDevice = label("lblAudioDevice", page, 12, 108, 276, 20, N_("Audio Device:"));
    cmbAudioDevices = &Make<audio::TAudioDeviceList>("cmbAudioDevices", page);
    cmbAudioDevices->SetBounds(12, 128, 276, 24);
    cmbAudioDevices->SetHint("Select the audio device you want to control with hotkeys");

    grpVolHotkeys = &Make<ui::GroupBox>("grpVolHotkeys", page);
    grpVolHotkeys->SetBounds(12, 160, 276, 236);
    grpVolHotkeys->SetCaption("Volume Hotkeys");
    auto* g = grpVolHotkeys;
    lblToggleMute = label("lblToggleMute", g, 10, 22, 256, 18, N_("Master Mute on/off:"));
    edthkSpeaker = hotkey("edthkSpeaker", g, 40, N_("Turn master volume on or off with this hotkey"));
    ledHkSpeaker = lamp("ledHkSpeaker", g, 40);
    lblIncMasterVolume = label("lblIncMasterVolume", g, 10, 68, 256, 18, N_("Increase Master Volume:"));
    edthkIncSpeaker = hotkey("edthkIncSpeaker", g, 86, N_("Increase the master volume with this hotkey"));
    ledHkIncSpeaker = lamp("ledHkIncSpeaker", g, 86);
    lblDecMasterVolume = label("lblDecMasterVolume", g, 10, 114, 256, 18, N_("Decrease Master Volume:"));
    edthkDecSpeaker = hotkey("edthkDecSpeaker", g, 132, N_("Decrease the master volume with this hotkey"));
    ledHkDecSpeaker = lamp("ledHkDecSpeaker", g, 132);
    lblVolStepping = label("lblVolStepping", g, 10, 166, 256, 18, N_("Volume Step Distance:"));
    edtVolumeStepWidth = &Make<ui::SpinEdit>("edtVolumeStepWidth", g);
    edtVolumeStepWidth->SetBounds(10, 186, 50, 24);
    edtVolumeStepWidth->MinValue = 1;
    edtVolumeStepWidth->MaxValue = 20;
    edtVolumeStepWidth->SetValue(5);
    edtVolumeStepWidth->SetHint(
        "Steps of change if you pressing the hotkey for increase or decrease the master volume.");
    lblVolStep1 = label("lblVolStep1", g, 66, 190, 200, 20, N_("Step(s) of 100"));

    lblTestVolDistance = label("lblTestVolDistance", page, 12, 412, 100, 20, N_("Volume Test:"));
    const auto testButton = [this, page](const char* name, int left, int image, const char* hint) {
        auto& b = Make<ui::Button>(name, page);
        b.SetBounds(left, 408, 26, 26);
        b.Images = ui::ImageListKind::Small10;
        b.SetImageIndex(image);
        b.SetHint(hint);
        b.TabStop = false;  // buttons to try the step with the pointer; Tab passes them by
        return &b;
    };
    btnIncVolume = testButton("btnIncVolume", 116, 19, N_("Increase master volume test"));
    btnDecVolume = testButton("btnDecVolume", 146, 20, N_("Decrease master volume test"));

    // Right column: the peak meter beside the master volume bar, loud end at the top.
    prbarVolume = &Make<ui::ProgressBar>("prbarVolume", page);
    prbarVolume->SetBounds(300, 44, 16, 352);
    prbarVolume->Min = 0;
    prbarVolume->Max = 100;
    prbarVolume->Vertical = true;
    prbarVolume->Smooth = true;
    prbarVolume->SetHint("Volume peak meter");
    tbMasterVolume = &Make<ui::TrackBar>("tbMasterVolume", page);
    tbMasterVolume->SetBounds(320, 40, 34, 360);
    tbMasterVolume->Min = 0;
    tbMasterVolume->Max = kBarMax;
    tbMasterVolume->Vertical = true;
    tbMasterVolume->ShowTicks = false;
    tbMasterVolume->TabStop = false;
    tbMasterVolume->SetHint("Master Volume");

    tVolumePeak = &Make<ui::Timer>("tVolumePeak");
    tVolumePeak->SetInterval(kPeakInterval);
    tVolumePeak->OnTimer = [this] { tVolumePeakTimer(); };

    page->OnShow = [this] { tsVolumeControlShow(); };
    page->OnHide = [this] { tsVolumeControlHide(); };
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
