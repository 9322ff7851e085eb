/*
 * Puts the system volume behind one component with one of two back ends, chosen at construction.
 * Systems whose major version is below 6 use the legacy mixer: its speakers line and, when
 * present, its headphones line. Later ones use endpoints: a device collection, the default
 * device's session, and the endpoint volume of the selected device. The sinks post through the
 * event window's mailbox, and EventWndProc turns those messages and the mixer's change messages
 * into the On…Event handlers on the UI thread. MyVolSet/MyVolVal and MyMuteSet/MyMuteVal remember
 * the component's own last writes, so that a notification can be flagged ByMyAction.
 */
#include "audio/AudioVolume.h"

#include <cmath>
#include <stdexcept>

#include "audio/AudioEventWindow.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace zl::audio {

using platform::HResult;
using platform::MmResult;
using platform::Succeeded;

namespace {

// Takes an interface only from a call that succeeded and returned one.
template <typename T>
bool Got(HResult hr, std::unique_ptr<T>& out) {
    // Both a success code and a non-null result are needed; a call that succeeds but leaves the
    // pointer empty counts as a failure, and the pointer is reset in every failing case.
    if (Succeeded(hr) && out) return true;
    out.reset();
    return false;
}

[[noreturn]] void Raise(const std::string& text) { throw EAudioVolumeError(text); }

// The mixer's integer steps: nearest integer, halves to even (0.5 of 65535 is 32768).
std::uint32_t RoundHalfEven(double x) {
    // Worked: 0.5 × 65535 = 32767.5 gives whole 32767 (odd) and frac 0.5, so 32768; 2.5 gives
    // whole 2 (even) and stays 2.
    double whole = std::floor(x);
    double frac = x - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<std::uint32_t>(whole);
}

bool InUnitRange(float v) { return v >= 0.0f && v <= 1.0f; }  // false for a NaN

// A written mixer level reads back rounded to the mixer's steps; this absorbs that.
constexpr double kOwnWriteTolerance = 0.0001;

// The channel buffer of a mixer read or write.
constexpr std::uint32_t kMaxMixerChannels = 8;

}  // namespace

// No error gives empty text; ShowMixerError returns before asking for it in that case.
std::string MixerErrorText(MmResult result) {
    switch (result) {
        case platform::kMmNoError: return {};
        case platform::kMmSysErrError: return "Unspecified error";
        case platform::kMmSysErrBadDeviceId: return "Bad Device Id";
        case platform::kMmSysErrAllocated: return "Already allocated";
        case platform::kMmSysErrInvalHandle: return "Invalid HANDLE";
        case platform::kMmSysErrNoDriver: return "No Mixer device is available for the object specified by hmxob";
        case platform::kMmSysErrNoMem: return "Unable to allocate or lock memory";
        case platform::kMmSysErrInvalFlag: return "Invalid Flag";
        case platform::kMmSysErrInvalParam: return "Invalid PARAMETER";
        case platform::kMixErrInvalLine: return "Invalid Mixer Line";
        case platform::kMixErrInvalControl: return "Invalid Mixer Control";
        default: return "Unknown Error";
    }
}

// ---------------------------------------------------------------------------------------------------
// Construction and destruction

TAudioVolume::TAudioVolume(ui::Form* owner, std::string name, platform::AudioServices audio,
                           platform::ISystem& system)
    : ui::Component(owner, std::move(name)), FAudio(audio) {
    // Needed first: the event window is made from the owner's application through Owner()->App().
    if (!owner) throw std::invalid_argument("TAudioVolume needs an owner form");
    FMixerObj = 0;
    // Major version below 6 selects the mixer back end; 6 and later select endpoints.
    FMixerMode = system.Version().major < 6;
    try {
        if (FMixerMode) {
            CreateMixerMode();
        } else {
            CreateEndpointMode();
        }
    } catch (...) {
        // A failed construction leaves nothing registered with the audio service.
        Release();
        // A throwing constructor runs no destructor, so this Release is the only unregistration of
        // sinks that were already registered.
        throw;
    }
}

TAudioVolume::~TAudioVolume() { Release(); }

void TAudioVolume::CreateEndpointMode() {
    // The window comes first because its mailbox is what the sinks capture; each lambda holds the
    // shared mailbox, not this component.
    FEventHandle = std::make_unique<EventWindow>(Owner()->App(), Name() + "EventWindow",
                                                 [this](const ui::Message& m) { return EventWndProc(m); });
    // The sinks only hand their values to the mailbox; everything else happens when the message
    // arrives on the user-interface thread.
    std::shared_ptr<NotificationMailbox> mailbox = FEventHandle->Mailbox();
    SessionEvents = FAudio.endpoints.CreateSessionSink(platform::SessionCallbacks{
        [mailbox](float volume, bool muted) {
            mailbox->Post(WM_SESSIONVOLUME_EVENT, VolumeNotification{volume, muted, platform::Guid{}});
        },
        [mailbox](std::int32_t state) {
            // The signed state travels as an unsigned 32-bit wParam, and EventWndProc casts it
            // back: −1 goes as 0xFFFFFFFF and returns as −1.
            mailbox->PostValue(WM_SESSIONSTATE_EVENT, static_cast<std::uint32_t>(state), 0);
        }});
    AudioEndpointEvents =
        FAudio.endpoints.CreateEndpointSink([mailbox](float volume, bool muted, const platform::Guid& context) {
            mailbox->Post(WM_MASTERVOLUME_EVENT, VolumeNotification{volume, muted, context});
        });

    std::unique_ptr<platform::IEndpointEnumerator> enumerator;
    // Every Raise below throws EAudioVolumeError, which the constructor catches to Release and
    // rethrow.
    if (!Got(FAudio.endpoints.CreateDeviceEnumerator(enumerator), enumerator))
        Raise("Error : Unable to instantiate device enumerator");
    if (!Got(enumerator->EnumActiveRenderEndpoints(DeviceCollection), DeviceCollection))
        Raise("Error : Unable to retrieve device collection");
    std::uint32_t count = 0;
    if (!Succeeded(DeviceCollection->GetCount(count))) Raise("Error : Unable to get device collection length");
    // No active output device is an error in this mode, while the mixer mode without a speakers
    // line ends quietly.
    if (count == 0) Raise("Error : No device to be controlled");

    // Names are gathered into a local, so a throw from GetDeviceFriendlyName leaves FDeviceNames
    // and FDeviceCount unchanged.
    std::vector<std::string> names(count);
    for (std::uint32_t i = 0; i < count; ++i) names[i] = GetDeviceFriendlyName(i);
    FDeviceNames = std::move(names);
    FDeviceCount = count;

    InitSession(*enumerator);
    FReady = true;
}

std::string TAudioVolume::GetDeviceFriendlyName(std::uint32_t i) {
    const std::string index = std::to_string(i);
    std::unique_ptr<platform::IEndpoint> device;
    if (!Got(DeviceCollection->Item(i, device), device)) Raise("Unable to get IMMDevice interface for device #" + index);
    std::string id;
    if (!Succeeded(device->GetId(id))) Raise("Unable to get device id for device #" + index);
    std::unique_ptr<platform::IEndpointProperties> properties;
    if (!Got(device->OpenPropertyStore(properties), properties))
        Raise("Unable to open device property store for device #" + index);
    std::optional<std::string> name;
    if (!Succeeded(properties->GetFriendlyName(name))) Raise("Unable to retrieve friendly name for device #" + index);
    // A property store that has no friendly name gives an empty name, not an error.
    return name.value_or(std::string());
}

void TAudioVolume::InitSession(platform::IEndpointEnumerator& enumerator) {
    // The session half always works on the default multimedia output, whatever device is selected.
    std::unique_ptr<platform::IEndpoint> device;
    if (!Got(enumerator.GetDefaultRenderEndpoint(device), device))
        Raise("Error : Unable to get DefaultAudioEndpoint Device");
    std::unique_ptr<platform::ISessionManager> manager;
    if (!Got(device->ActivateSessionManager(manager), manager))
        Raise("Error : Unable to get AudioSessionManager Interface");
    if (!Got(manager->GetSimpleAudioVolume(SimpleAudioVolume), SimpleAudioVolume))
        Raise("Error : Unable to get SimpleAudioVolume Interface");
    if (!Got(manager->GetAudioSessionControl(SessionControl), SessionControl))
        Raise("Error : Unable to get AudioSessionControl");
    // The session sink is registered here. The endpoint sink waits for SelectEndpoint. The flag
    // tells Release and SetSuppressEvent that there is something to unregister.
    if (!Succeeded(SessionControl->RegisterAudioSessionNotification(SessionEvents)))
        Raise("Error : Unable to Register Session Notification Event");
    FSessionSinkRegistered = true;
    // This meter belongs to the default device; GetMasterPeak reads MasterMeter of the selected
    // device instead.
    if (!Got(device->ActivateMeter(PeakMeter), PeakMeter)) Raise("Error : Unable to get AudioMeterInformation Interface");
}

void TAudioVolume::CreateMixerMode() {
    TDestLineInfo speakers;
    // No mixer with a speakers line: construction still succeeds with FReady and FMixerAPIReady
    // false and no event window, so the mixer getters return 0 or false.
    if (FindDestLine(platform::kMixerLineDstSpeakers, speakers) != platform::kMmNoError) return;
    // Slot 0 is always speakers and slot 1 headphones; SelectMixerLine indexes DestLineInfo by the
    // device index, which FDeviceCount (1 or 2) bounds.
    DestLineInfo[0] = speakers;
    FDeviceNames = {speakers.LineName};
    FDeviceCount = 1;
    TDestLineInfo headphones;
    if (FindDestLine(platform::kMixerLineDstHeadphones, headphones) == platform::kMmNoError) {
        DestLineInfo[1] = headphones;
        FDeviceNames.push_back(headphones.LineName);
        FDeviceCount = 2;
    }
    // Made before selection because SelectMixerLine opens the mixer with this window's handle as
    // the target of its change messages.
    FEventHandle = std::make_unique<EventWindow>(Owner()->App(), Name() + "EventWindow",
                                                 [this](const ui::Message& m) { return EventWndProc(m); });
    FMixerAPIReady = true;
    FReady = true;
}

// Each sink is unregistered while its interface is still held. The registered flags are cleared
// even when unregistering throws, and resets of empty pointers do nothing, so calling Release
// twice does no harm.
void TAudioVolume::Release() noexcept {
    // Unregistration failures cannot be reported from here; the service drops the sink with the
    // interface anyway.
    try {
        if (AudioEndpointVolume && FEndpointSinkRegistered)
            AudioEndpointVolume->UnregisterControlChangeNotify(AudioEndpointEvents);
    } catch (...) {
    }
    FEndpointSinkRegistered = false;
    try {
        if (SessionControl && FSessionSinkRegistered) SessionControl->UnregisterAudioSessionNotification(SessionEvents);
    } catch (...) {
    }
    FSessionSinkRegistered = false;
    HMixer.reset();
    // The window goes before the sinks; a late callback still posts through the shared mailbox,
    // and the host drops the message for the destroyed window.
    FEventHandle.reset();
    MasterMeter.reset();
    PeakMeter.reset();
    AudioEndpointVolume.reset();
    SimpleAudioVolume.reset();
    SessionControl.reset();
    DeviceCollection.reset();
    AudioEndpointEvents.reset();
    SessionEvents.reset();
}

platform::WindowId TAudioVolume::EventHandle() const {
    return FEventHandle ? FEventHandle->Handle() : platform::kNoWindow;
}

// ---------------------------------------------------------------------------------------------------
// Devices

std::string TAudioVolume::AudioDeviceName(std::uint32_t DeviceIndex) const {
    // An index past the list gives an empty name rather than throwing.
    return DeviceIndex < FDeviceCount ? FDeviceNames[DeviceIndex] : std::string();
}

bool TAudioVolume::SelectAudioDevice(std::uint32_t DeviceIndex) {
    // The zero check comes first: FDeviceCount − 1 on an unsigned zero wraps to the maximum and
    // would admit any index.
    if (FDeviceCount == 0 || DeviceIndex > FDeviceCount - 1) return false;
    // By name: of two devices with the same name, the second cannot be selected while the first is.
    if (FDeviceSelected && FDeviceNames[DeviceIndex] == FSelectedDevice) return false;
    return FMixerMode ? SelectMixerLine(DeviceIndex) : SelectEndpoint(DeviceIndex);
}

bool TAudioVolume::SelectEndpoint(std::uint32_t DeviceIndex) {
    const std::string index = std::to_string(DeviceIndex);
    // Only when a device was selected before; its sink is taken off before its interfaces are
    // dropped.
    if (AudioEndpointVolume) {
        if (FEndpointSinkRegistered) {
            if (!Succeeded(AudioEndpointVolume->UnregisterControlChangeNotify(AudioEndpointEvents)))
                Raise("Unable to unregister AudioEndpointEvents for device #" + index);
            FEndpointSinkRegistered = false;
        }
        AudioEndpointVolume.reset();
        MasterMeter.reset();
        // From here on the previous device is no longer controlled, so it no longer counts as
        // selected: a failure below must not leave its name behind (it could not be picked again).
        FSelectedDevice.clear();
        FDeviceSelected = false;
    }
    std::unique_ptr<platform::IEndpoint> device;
    // A throw from here on leaves AudioEndpointVolume empty and no device selected, so the master
    // getters return 0 until a later selection succeeds.
    if (!Got(DeviceCollection->Item(DeviceIndex, device), device))
        Raise("Unable to get IMMDevice interface for device #" + index);
    std::unique_ptr<platform::IMixFormatClient> client;
    if (!Got(device->ActivateAudioClient(client), client)) Raise("Unable to get AudioClient interface for device #" + index);
    platform::WaveFormat format;
    if (!Succeeded(client->GetMixFormat(format))) Raise("Unable to get MixFormat for device #" + index);
    FMixFormat = format;
    // FChannels follows the selected device's mix format.
    FChannels = format.channels;
    if (!Got(device->ActivateEndpointVolume(AudioEndpointVolume), AudioEndpointVolume))
        Raise("Unable to get IAudioEndpointVolume interface for device #" + index);
    if (!Got(device->ActivateMeter(MasterMeter), MasterMeter))
        Raise("Unable to get MasterMeter interface for device #" + index);
    // While events are suppressed the sink stays unregistered; clearing the suppression registers it.
    if (!FSuppressEvent) {
        if (!Succeeded(AudioEndpointVolume->RegisterControlChangeNotify(AudioEndpointEvents)))
            Raise("Unable to register AudioEndpointEvents for device #" + index);
        FEndpointSinkRegistered = true;
    }
    // The name is recorded only after every step succeeded, which is what the duplicate check in
    // SelectAudioDevice compares against.
    FSelectedDevice = FDeviceNames[DeviceIndex];
    FDeviceSelected = true;
    return true;
}

bool TAudioVolume::SelectMixerLine(std::uint32_t DeviceIndex) {
    // The previous mixer's handle is closed before the new one is opened.
    HMixer.reset();
    const TDestLineInfo& line = DestLineInfo[DeviceIndex];
    FSelectedDevice = line.LineName;
    FDeviceSelected = true;
    FMixerObj = static_cast<std::int32_t>(line.MixerId);
    FChannels = line.Channels;
    MasterMute = line.MuteControl;
    MasterVol = line.VolumeControl;
    // Reads and writes address the mixer by its index; only the change notifications need the open
    // handle, so the line stays selected when the open fails.
    std::unique_ptr<platform::IMixerHandle> handle;
    // Opening with the event window's handle routes control changes to EventWndProc as
    // kMmMixmControlChange.
    if (FAudio.mixer.Open(line.MixerId, EventHandle(), handle) != platform::kMmNoError || !handle) return false;
    HMixer = std::move(handle);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Master volume and mute

float TAudioVolume::GetMasterVolume() {
    if (FMixerMode) {
        if (!FMixerAPIReady) return 0.0f;
        std::uint32_t first = 0;
        if (!GetMixerValues(MasterVol, first)) return 0.0f;
        // A control without a range has no meaningful level (and must not divide by zero).
        if (MasterVol.maximum == 0) return 0.0f;
        // Worked: 32768 of a maximum of 65535 reads as about 0.50001, within kOwnWriteTolerance of
        // a written 0.5.
        return static_cast<float>(static_cast<double>(first) / MasterVol.maximum);
    }
    if (!AudioEndpointVolume) return 0.0f;
    float level = 0.0f;
    if (!Succeeded(AudioEndpointVolume->GetMasterVolumeLevelScalar(level))) return 0.0f;
    return level;
}

void TAudioVolume::SetMasterVolume(float Value) {
    // Values outside 0..1, NaN included, are ignored in both modes.
    if (!InUnitRange(Value)) return;
    if (FMixerMode) {
        if (!FMixerAPIReady) return;
        // Worked: 0.5 × 65535 = 32767.5, which rounds to 32768.
        std::uint32_t level = RoundHalfEven(static_cast<double>(Value) * MasterVol.maximum);
        // Recorded before the write so the change message it causes can be matched in
        // HandleMixerControlChange.
        MyVolSet = true;
        MyVolVal = Value;
        SetMixerValues(MasterVol, level);
        return;
    }
    // In endpoint mode the notification carries OwnEventContext back, and that is how
    // HandleMasterVolumeEvent recognises this write.
    if (AudioEndpointVolume) AudioEndpointVolume->SetMasterVolumeLevelScalar(Value, OwnEventContext);
}

bool TAudioVolume::IsMasterMuted() {
    if (FMixerMode) return FMixerAPIReady && GetMixerBool(MasterMute);
    if (!AudioEndpointVolume) return false;
    bool muted = false;
    return Succeeded(AudioEndpointVolume->GetMute(muted)) && muted;
}

void TAudioVolume::SetMasterMute(bool Value) {
    if (FMixerMode) {
        if (!FMixerAPIReady) return;
        MyMuteSet = true;
        MyMuteVal = Value;
        SetMixerBool(MasterMute, Value);
        return;
    }
    if (!AudioEndpointVolume) return;
    bool muted = false;
    // Writes only when the state differs; a failed read writes nothing.
    if (Succeeded(AudioEndpointVolume->GetMute(muted)) && muted != Value)
        AudioEndpointVolume->SetMute(Value, OwnEventContext);
}

float TAudioVolume::GetMasterPeak() {
    // The mixer mode has no meter, and MasterMeter exists only once an endpoint is selected.
    if (FMixerMode || !MasterMeter) return 0.0f;
    float peak = 0.0f;
    // The meter is read repeatedly; a failure or an exception reads as silence, 0.
    try {
        if (!Succeeded(MasterMeter->GetPeakValue(peak))) return 0.0f;
    } catch (...) {
        return 0.0f;
    }
    return peak;
}

// ---------------------------------------------------------------------------------------------------
// The program's session

float TAudioVolume::GetVolume() {
    // The session half exists only in endpoint mode, after InitSession.
    if (FMixerMode || !SimpleAudioVolume) return 0.0f;
    float level = 0.0f;
    if (!Succeeded(SimpleAudioVolume->GetMasterVolume(level))) return 0.0f;
    return level;
}

void TAudioVolume::SetVolume(float Value) {
    if (FMixerMode || !SimpleAudioVolume || !InUnitRange(Value)) return;
    // The session sink passes an empty context, so HandleSessionVolumeEvent recognises this write
    // through MyVolSet and MyVolVal.
    MyVolSet = true;
    MyVolVal = Value;
    SimpleAudioVolume->SetMasterVolume(Value, OwnEventContext);
}

bool TAudioVolume::IsMuted() {
    if (FMixerMode || !SimpleAudioVolume) return false;
    bool muted = false;
    return Succeeded(SimpleAudioVolume->GetMute(muted)) && muted;
}

void TAudioVolume::SetMute(bool Value) {
    if (FMixerMode || !SimpleAudioVolume) return;
    MyMuteSet = true;
    MyMuteVal = Value;
    SimpleAudioVolume->SetMute(Value, OwnEventContext);
}

// ---------------------------------------------------------------------------------------------------
// Events

void TAudioVolume::SetSuppressEvent(bool Value) {
    // No change requested: nothing is registered or unregistered.
    if (Value == FSuppressEvent) return;
    if (!SessionControl && !AudioEndpointVolume) return;  // always so in mixer mode
    FSuppressEvent = Value;
    // The flag equal to Value means the sink is in the wrong state: registered while suppressing,
    // or unregistered while not. FSuppressEvent is already set, so a Raise here leaves the new
    // flag but the old registration.
    if (AudioEndpointVolume && FEndpointSinkRegistered == Value) {
        HResult hr = Value ? AudioEndpointVolume->UnregisterControlChangeNotify(AudioEndpointEvents)
                           : AudioEndpointVolume->RegisterControlChangeNotify(AudioEndpointEvents);
        if (!Succeeded(hr)) Raise("Unable to (un)register AudioEndpointEvents");
        FEndpointSinkRegistered = !Value;
    }
    if (SessionControl && FSessionSinkRegistered == Value) {
        HResult hr = Value ? SessionControl->UnregisterAudioSessionNotification(SessionEvents)
                           : SessionControl->RegisterAudioSessionNotification(SessionEvents);
        if (!Succeeded(hr)) Raise("Unable to (un)register AudioSessionNotification");
        FSessionSinkRegistered = !Value;
    }
}

bool TAudioVolume::EventWndProc(const ui::Message& m) {
    switch (m.msg) {
        case WM_MASTERVOLUME_EVENT: HandleMasterVolumeEvent(m); return true;
        case WM_SESSIONVOLUME_EVENT: HandleSessionVolumeEvent(m); return true;
        case WM_SESSIONSTATE_EVENT:
            if (OnStateEvent) {
                // Casting back through 32 bits restores the signed state posted by the session
                // sink.
                auto state = static_cast<std::int32_t>(static_cast<std::uint32_t>(m.wParam));
                Fire([handler = OnStateEvent, state] { handler(state); });
            }
            return true;
        case platform::kMmMixmControlChange: HandleMixerControlChange(m); return true;
        // Line changes are consumed and nothing is fired.
        case platform::kMmMixmLineChange: return true;
        default: return false;
    }
}

void TAudioVolume::HandleMasterVolumeEvent(const ui::Message& m) {
    // wParam is the ticket; Take also discards the values of older tickets, and returns nullopt
    // when this one is already gone, in which case nothing fires.
    std::optional<VolumeNotification> n = FEventHandle->Mailbox()->Take(m.wParam);
    if (!n) return;
    // Not gated by SuppressEvent: suppression unregisters the sink instead.
    FireVolumeEvent(OnMasterVolumeEvent, n->context == OwnEventContext, n->volume, n->muted);
}

void TAudioVolume::HandleSessionVolumeEvent(const ui::Message& m) {
    std::optional<VolumeNotification> n = FEventHandle->Mailbox()->Take(m.wParam);
    if (!n) return;
    bool ByMyAction = false;
    // The volume is matched first, the mute only when the volume does not match. Worked: MyVolVal
    // 0.3 and a notified 0.30004 differ by 0.00004 < 0.0001, so the change counts as own and
    // MyVolSet is cleared, so that only the first matching notification is flagged.
    if (MyVolSet && std::fabs(static_cast<double>(n->volume) - MyVolVal) < kOwnWriteTolerance) {
        ByMyAction = true;
        MyVolSet = false;
    } else if (MyMuteSet && n->muted == MyMuteVal) {
        ByMyAction = true;
        MyMuteSet = false;
    }
    FireVolumeEvent(OnVolumeEvent, ByMyAction, n->volume, n->muted);
}

void TAudioVolume::HandleMixerControlChange(const ui::Message& m) {
    // lParam carries the control id; only the selected line's master mute and volume are reported.
    auto control = static_cast<std::uint32_t>(m.lParam);
    bool forMute = control == MasterMute.controlId;
    if (!forMute && control != MasterVol.controlId) return;
    // The message carries only the control id, so both values are read back from the mixer.
    bool Muted = IsMasterMuted();
    float Volume = GetMasterVolume();
    bool ByMyAction = false;
    if (forMute) {
        ByMyAction = MyMuteSet && Muted == MyMuteVal;
        if (ByMyAction) MyMuteSet = false;
    } else {
        ByMyAction = MyVolSet && std::fabs(static_cast<double>(Volume) - MyVolVal) < kOwnWriteTolerance;
        if (ByMyAction) MyVolSet = false;
    }
    if (!FSuppressEvent) FireVolumeEvent(OnMasterVolumeEvent, ByMyAction, Volume, Muted);
}

void TAudioVolume::FireVolumeEvent(const TOnVolumeEvent& handler, bool ByMyAction, float Volume, bool Mute) {
    if (!handler) return;
    // A copy: the handler may assign another handler while it runs.
    Fire([handler, ByMyAction, Volume, Mute] { handler(ByMyAction, Volume, Mute); });
}

// ---------------------------------------------------------------------------------------------------
// Mixer

MmResult TAudioVolume::GetDestLineControls(std::uint32_t MixerId, std::uint32_t ComponentType, TDestLineInfo& info) {
    // A line counts only when it has both a mute and a volume control; info is written only when
    // all three lookups succeed.
    platform::MixerLine line;
    MmResult r = FAudio.mixer.GetLineInfoByComponentType(MixerId, ComponentType, line);
    if (r != platform::kMmNoError) return r;
    platform::MixerControl mute;
    r = FAudio.mixer.GetLineControlByType(MixerId, line.lineId, platform::kMixerControlTypeMute, mute);
    if (r != platform::kMmNoError) return r;
    platform::MixerControl volume;
    r = FAudio.mixer.GetLineControlByType(MixerId, line.lineId, platform::kMixerControlTypeVolume, volume);
    if (r != platform::kMmNoError) return r;
    info = TDestLineInfo{MixerId, ComponentType, line.name, line.channels, mute, volume};
    return platform::kMmNoError;
}

MmResult TAudioVolume::FindDestLine(std::uint32_t ComponentType, TDestLineInfo& info) {
    // With no mixers at all the loop does not run and kMmSysErrError is returned; otherwise the
    // last mixer's error is returned.
    MmResult last = platform::kMmSysErrError;
    std::uint32_t mixers = FAudio.mixer.GetNumDevs();
    // The first mixer that has a complete line of that type wins.
    for (std::uint32_t id = 0; id < mixers; ++id) {
        last = GetDestLineControls(id, ComponentType, info);
        if (last == platform::kMmNoError) return last;
    }
    return last;
}

std::uint32_t TAudioVolume::MixerChannelCount(const platform::MixerControl& control) const {
    // A uniform control takes a single value for all its channels. Worked: FChannels 2 gives 2
    // values, and FChannels 10 gives 1.
    if (control.flags & platform::kMixerControlfUniform) return 1;
    // A line wider than the channel buffer is addressed as uniform: one value for every channel.
    return FChannels > kMaxMixerChannels ? 1 : FChannels;
}

bool TAudioVolume::GetMixerBool(const platform::MixerControl& control) {
    std::array<std::uint32_t, 1> value{};
    MmResult r = FAudio.mixer.GetControlDetails(static_cast<std::uint32_t>(FMixerObj), control.controlId, value);
    ShowMixerError(r);
    return r == platform::kMmNoError && value[0] != 0;
}

void TAudioVolume::SetMixerBool(const platform::MixerControl& control, bool value) {
    const std::array<std::uint32_t, 1> detail{value ? 1u : 0u};
    ShowMixerError(FAudio.mixer.SetControlDetails(static_cast<std::uint32_t>(FMixerObj), control.controlId, detail));
}

bool TAudioVolume::GetMixerValues(const platform::MixerControl& control, std::uint32_t& first) {
    std::array<std::uint32_t, kMaxMixerChannels> values{};
    // The span's length tells the mixer how many channels to read; only the first channel's value
    // is reported.
    std::span<std::uint32_t> channels(values.data(), MixerChannelCount(control));
    MmResult r = FAudio.mixer.GetControlDetails(static_cast<std::uint32_t>(FMixerObj), control.controlId, channels);
    ShowMixerError(r);
    if (r != platform::kMmNoError) return false;
    first = values[0];
    return true;
}

void TAudioVolume::SetMixerValues(const platform::MixerControl& control, std::uint32_t level) {
    std::array<std::uint32_t, kMaxMixerChannels> values{};
    // Every channel gets the same level.
    values.fill(level);
    std::span<const std::uint32_t> channels(values.data(), MixerChannelCount(control));
    ShowMixerError(FAudio.mixer.SetControlDetails(static_cast<std::uint32_t>(FMixerObj), control.controlId, channels));
}

void TAudioVolume::ShowMixerError(MmResult result) {
    if (result == platform::kMmNoError) return;
    // Every failing mixer call, reads included, shows a message box; the getters then also return
    // 0 or false.
    Owner()->App().MessageBox(platform::kNoWindow, MixerErrorText(result), "Confirm",
                              platform::kMbProgramFlags | platform::kMbOk);
}

}  // namespace zl::audio
