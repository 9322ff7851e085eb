/*
 * Simulates the system audio endpoints, the audio session and the legacy mixer so that tests can
 * drive the audio code without hardware. Every interface object handed out holds a reference to
 * one SimAudio and, where it has one, a device index, and each call locks the shared mutex mu_,
 * asks FaultLocked or MixerFaultLocked for an injected failure, then reads or writes the shared
 * state and adds a journal entry. Volume and mute changes queue notifications with the sinks
 * registered at that moment, and DeliverNotifications later runs them on a separate thread without
 * the lock. Mixer changes collect window posts under the lock and send them through PostToWindow
 * after it is released. Objects handed out keep only a reference, so they must not outlive the
 * SimAudio.
 */
#include "platform/sim/SimAudio.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace platform::sim {

// The only sink type the register calls accept; CreateEndpointSink fills just endpoint and
// CreateSessionSink just session, so Deliver calls only the callback matching the kind of
// notification.
struct SimAudio::Sink final : IAudioSink {
    EndpointVolumeCallback endpoint;
    SessionCallbacks session;
};

namespace {

// The context the system volume control passes: anything but the program's.
constexpr Guid kForeignContext{0x5A5A5A5A, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};

// Uses the stream's default float formatting for journal lines, so 0.5f gives "0.5" and 1.0f gives
// "1".
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The foreign context is checked first; a value-initialised Guid{} is logged as "none" and any
// other context as "own".
std::string ContextName(const Guid& g) { return g == kForeignContext ? "foreign" : g == Guid{} ? "none" : "own"; }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The objects handed out through the interfaces. Each names its device by index and asks SimAudio.

class SimPeakMeter final : public IPeakMeter {
public:
    SimPeakMeter(SimAudio& sim, std::size_t device) : sim_(sim), device_(device) {}
    // The throw switch is checked before the injected fault, so it wins over a failing HRESULT; on
    // any failure peak is left as the caller passed it.
    HResult GetPeakValue(float& peak) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (sim_.peakThrows_) throw std::runtime_error("meter failure");
        // FaultLocked looks for a fault set for this device first and falls back to one set for
        // kAnyDevice.
        if (HResult hr = sim_.FaultLocked(AudioFault::GetPeakValue, device_); hr != kHrOk) return hr;
        peak = sim_.devices_[device_].peak;
        return kHrOk;
    }

private:
    SimAudio& sim_;
    std::size_t device_;
};

class SimMixFormatClient final : public IMixFormatClient {
public:
    SimMixFormatClient(SimAudio& sim, std::size_t device) : sim_(sim), device_(device) {}
    HResult GetMixFormat(WaveFormat& format) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::GetMixFormat, device_); hr != kHrOk) return hr;
        format = sim_.devices_[device_].format;
        return kHrOk;
    }

private:
    SimAudio& sim_;
    std::size_t device_;
};

class SimEndpointVolume final : public IEndpointVolumeControl {
public:
    SimEndpointVolume(SimAudio& sim, std::size_t device) : sim_(sim), device_(device) {}
    HResult GetMasterVolumeLevelScalar(float& level) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::GetMasterVolume, device_); hr != kHrOk) return hr;
        level = sim_.devices_[device_].volume;
        return kHrOk;
    }
    HResult SetMasterVolumeLevelScalar(float level, const Guid& context) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::SetMasterVolume, device_); hr != kHrOk) return hr;
        // Checked after the fault lookup and written as a negation so that NaN is rejected too; a
        // rejected level changes nothing, writes no journal entry and queues nothing.
        if (!(level >= 0.0f && level <= 1.0f)) return kHrInvalidArg;
        sim_.devices_[device_].volume = level;
        sim_.LogLocked("SetMasterVolume " + std::to_string(device_) + " " + Num(level) + " " + ContextName(context));
        // Only queues the notification; sinks see it at the next DeliverNotifications, with the
        // context so they can tell their own changes from others.
        sim_.QueueEndpointLocked(device_, context);
        return kHrOk;
    }
    HResult GetMute(bool& muted) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::GetMute, device_); hr != kHrOk) return hr;
        muted = sim_.devices_[device_].muted;
        return kHrOk;
    }
    // Unlike the volume setters there is no range to check, so after the fault lookup every call
    // is written, journalled and queued.
    HResult SetMute(bool muted, const Guid& context) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::SetMute, device_); hr != kHrOk) return hr;
        sim_.devices_[device_].muted = muted;
        sim_.LogLocked("SetMute " + std::to_string(device_) + " " + (muted ? "1" : "0") + " " + ContextName(context));
        sim_.QueueEndpointLocked(device_, context);
        return kHrOk;
    }
    HResult RegisterControlChangeNotify(const std::shared_ptr<IAudioSink>& sink) override {
        // The cast is done before taking the lock; a sink not made by CreateEndpointSink or
        // CreateSessionSink fails with kHrInvalidArg, but only once an injected fault has had its
        // say.
        auto own = std::dynamic_pointer_cast<SimAudio::Sink>(sink);
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::RegisterControlChangeNotify, device_); hr != kHrOk) return hr;
        if (!own) return kHrInvalidArg;
        // Registering the same sink twice adds it twice, so it is then called twice per change and
        // counted twice by EndpointSinksRegistered.
        sim_.endpointSinks_[device_].push_back(own);
        sim_.LogLocked("Register " + std::to_string(device_));
        return kHrOk;
    }
    HResult UnregisterControlChangeNotify(const std::shared_ptr<IAudioSink>& sink) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::UnregisterControlChangeNotify, device_); hr != kHrOk) return hr;
        auto& sinks = sim_.endpointSinks_[device_];
        // Matches by pointer identity and erases only the first match, so a sink registered twice
        // needs two unregister calls; an unknown sink gives kHrInvalidArg.
        auto it = std::find_if(sinks.begin(), sinks.end(), [&](const auto& s) { return s == sink; });
        if (it == sinks.end()) return kHrInvalidArg;  // not registered
        sinks.erase(it);
        sim_.LogLocked("Unregister " + std::to_string(device_));
        return kHrOk;
    }

private:
    SimAudio& sim_;
    std::size_t device_;
};

class SimSessionVolume final : public ISessionVolume {
public:
    // All session volume objects share the one session state in SimAudio, whichever endpoint's
    // session manager created them.
    explicit SimSessionVolume(SimAudio& sim) : sim_(sim) {}
    HResult GetMasterVolume(float& level) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        // Faults are looked up only under kAnyDevice and with the same AudioFault values as the
        // endpoint volume, so a fault set for kAnyDevice fails both the endpoint and the session
        // call.
        if (HResult hr = sim_.FaultLocked(AudioFault::GetMasterVolume, kAnyDevice); hr != kHrOk) return hr;
        level = sim_.sessionVolume_;
        return kHrOk;
    }
    HResult SetMasterVolume(float level, const Guid& context) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::SetMasterVolume, kAnyDevice); hr != kHrOk) return hr;
        // Same range rule as the endpoint volume: out of range or NaN returns kHrInvalidArg with
        // no state change and no notification.
        if (!(level >= 0.0f && level <= 1.0f)) return kHrInvalidArg;
        sim_.sessionVolume_ = level;
        sim_.LogLocked("SetSessionVolume " + Num(level) + " " + ContextName(context));
        sim_.QueueSessionLocked(context);
        return kHrOk;
    }
    HResult GetMute(bool& muted) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::GetMute, kAnyDevice); hr != kHrOk) return hr;
        muted = sim_.sessionMuted_;
        return kHrOk;
    }
    HResult SetMute(bool muted, const Guid& context) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::SetMute, kAnyDevice); hr != kHrOk) return hr;
        sim_.sessionMuted_ = muted;
        sim_.LogLocked(std::string("SetSessionMute ") + (muted ? "1" : "0") + " " + ContextName(context));
        sim_.QueueSessionLocked(context);
        return kHrOk;
    }

private:
    SimAudio& sim_;
};

class SimSessionControl final : public ISessionControl {
public:
    explicit SimSessionControl(SimAudio& sim) : sim_(sim) {}
    // Session sinks go into one list shared by every session control; the fault check comes before
    // the sink type check, as for endpoint sinks.
    HResult RegisterAudioSessionNotification(const std::shared_ptr<IAudioSink>& sink) override {
        auto own = std::dynamic_pointer_cast<SimAudio::Sink>(sink);
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::RegisterSessionNotification, kAnyDevice); hr != kHrOk) return hr;
        if (!own) return kHrInvalidArg;
        sim_.sessionSinks_.push_back(own);
        sim_.LogLocked("RegisterSession");
        return kHrOk;
    }
    HResult UnregisterAudioSessionNotification(const std::shared_ptr<IAudioSink>& sink) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::UnregisterSessionNotification, kAnyDevice); hr != kHrOk)
            return hr;
        auto& sinks = sim_.sessionSinks_;
        auto it = std::find_if(sinks.begin(), sinks.end(), [&](const auto& s) { return s == sink; });
        if (it == sinks.end()) return kHrInvalidArg;
        sinks.erase(it);
        sim_.LogLocked("UnregisterSession");
        return kHrOk;
    }

private:
    SimAudio& sim_;
};

class SimSessionManager final : public ISessionManager {
public:
    explicit SimSessionManager(SimAudio& sim) : sim_(sim) {}
    // Each call makes a new object over the same shared session state, so values set through one
    // are read through any other.
    HResult GetSimpleAudioVolume(std::unique_ptr<ISessionVolume>& out) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::GetSimpleAudioVolume, kAnyDevice); hr != kHrOk) return hr;
        out = std::make_unique<SimSessionVolume>(sim_);
        return kHrOk;
    }
    HResult GetAudioSessionControl(std::unique_ptr<ISessionControl>& out) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::GetSessionControl, kAnyDevice); hr != kHrOk) return hr;
        out = std::make_unique<SimSessionControl>(sim_);
        return kHrOk;
    }

private:
    SimAudio& sim_;
};

class SimEndpointProperties final : public IEndpointProperties {
public:
    SimEndpointProperties(SimAudio& sim, std::size_t device) : sim_(sim), device_(device) {}
    // Copies the device's stored name as it is, including an empty optional when the device was
    // added without one.
    HResult GetFriendlyName(std::optional<std::string>& name) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::GetFriendlyName, device_); hr != kHrOk) return hr;
        name = sim_.devices_[device_].name;
        return kHrOk;
    }

private:
    SimAudio& sim_;
    std::size_t device_;
};

class SimEndpoint final : public IEndpoint {
public:
    SimEndpoint(SimAudio& sim, std::size_t device) : sim_(sim), device_(device) {}
    HResult GetId(std::string& id) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::GetId, device_); hr != kHrOk) return hr;
        id = sim_.devices_[device_].id;
        return kHrOk;
    }
    HResult OpenPropertyStore(std::unique_ptr<IEndpointProperties>& out) override {
        // OpenPropertyStore and the three Activate calls go through Make, so their faults are
        // keyed on this endpoint's device.
        return Make<SimEndpointProperties>(AudioFault::OpenPropertyStore, out);
    }
    HResult ActivateAudioClient(std::unique_ptr<IMixFormatClient>& out) override {
        return Make<SimMixFormatClient>(AudioFault::ActivateAudioClient, out);
    }
    HResult ActivateEndpointVolume(std::unique_ptr<IEndpointVolumeControl>& out) override {
        return Make<SimEndpointVolume>(AudioFault::ActivateEndpointVolume, out);
    }
    HResult ActivateMeter(std::unique_ptr<IPeakMeter>& out) override {
        return Make<SimPeakMeter>(AudioFault::ActivateMeter, out);
    }
    // The fault is keyed on this device, but the manager it returns is not tied to any device and
    // reaches the one shared session.
    HResult ActivateSessionManager(std::unique_ptr<ISessionManager>& out) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::ActivateSessionManager, device_); hr != kHrOk) return hr;
        out = std::make_unique<SimSessionManager>(sim_);
        return kHrOk;
    }

private:
    // Builds T from this SimAudio and this endpoint's device index once the fault for that device
    // and call has been checked.
    template <typename T, typename I>
    HResult Make(AudioFault fault, std::unique_ptr<I>& out) {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(fault, device_); hr != kHrOk) return hr;
        out = std::make_unique<T>(sim_, device_);
        return kHrOk;
    }
    SimAudio& sim_;
    std::size_t device_;
};

class SimEndpointCollection final : public IEndpointCollection {
public:
    // Holds device indices into devices_, not positions; the list is taken once and does not
    // follow later changes to which devices are active.
    SimEndpointCollection(SimAudio& sim, std::vector<std::size_t> devices) : sim_(sim), devices_(std::move(devices)) {}
    HResult GetCount(std::uint32_t& count) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::GetCount, kAnyDevice); hr != kHrOk) return hr;
        count = static_cast<std::uint32_t>(devices_.size());
        return kHrOk;
    }
    HResult Item(std::uint32_t index, std::unique_ptr<IEndpoint>& out) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        // The index is checked before the fault, so an out-of-range index returns kHrInvalidArg
        // even when Item is set to fail. The fault is keyed on the device index: with devices_ {0,
        // 2}, Item(1) looks for a fault of device 2.
        if (index >= devices_.size()) return kHrInvalidArg;
        if (HResult hr = sim_.FaultLocked(AudioFault::Item, devices_[index]); hr != kHrOk) return hr;
        out = std::make_unique<SimEndpoint>(sim_, devices_[index]);
        return kHrOk;
    }

private:
    SimAudio& sim_;
    std::vector<std::size_t> devices_;  // a snapshot: the list is not refreshed
};

class SimEndpointEnumerator final : public IEndpointEnumerator {
public:
    explicit SimEndpointEnumerator(SimAudio& sim) : sim_(sim) {}
    // Keeps only active devices, in the order they were added, so the collection's positions can
    // differ from device indices.
    HResult EnumActiveRenderEndpoints(std::unique_ptr<IEndpointCollection>& out) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::EnumEndpoints, kAnyDevice); hr != kHrOk) return hr;
        std::vector<std::size_t> active;
        for (std::size_t i = 0; i < sim_.devices_.size(); ++i)
            if (sim_.devices_[i].active) active.push_back(i);
        out = std::make_unique<SimEndpointCollection>(sim_, std::move(active));
        return kHrOk;
    }
    HResult GetDefaultRenderEndpoint(std::unique_ptr<IEndpoint>& out) override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        if (HResult hr = sim_.FaultLocked(AudioFault::DefaultEndpoint, kAnyDevice); hr != kHrOk) return hr;
        // An empty default gives kHrNotFound and leaves out as it was.
        auto d = sim_.DefaultLocked();
        if (!d) return kHrNotFound;
        out = std::make_unique<SimEndpoint>(sim_, *d);
        return kHrOk;
    }

private:
    SimAudio& sim_;
};

class SimMixerHandle final : public IMixerHandle {
public:
    SimMixerHandle(SimAudio& sim, std::uint32_t mixer, WindowId window) : sim_(sim), mixer_(mixer), window_(window) {}
    // Removes only the first entry of this window, so a window opened twice stays notified until
    // both handles are gone. The destructor takes mu_, so a handle must not be destroyed by code
    // already holding that lock.
    ~SimMixerHandle() override {
        std::lock_guard<std::mutex> lock(sim_.mu_);
        auto& open = sim_.mixers_[mixer_].openWindows;
        auto it = std::find(open.begin(), open.end(), window_);
        if (it != open.end()) open.erase(it);
        sim_.LogLocked("mixerClose " + std::to_string(mixer_));
    }

private:
    SimAudio& sim_;
    std::uint32_t mixer_;
    WindowId window_;
};

// ---------------------------------------------------------------------------------------------------

SimAudio::SimAudio() = default;
SimAudio::~SimAudio() = default;

std::size_t SimAudio::AddDevice(SimAudioDevice device) {
    std::lock_guard<std::mutex> lock(mu_);
    // A device added without an id gets the fixed prefix followed by a suffix from the index it is
    // about to take, so the third device added gets "{sim-2}".
    if (device.id.empty()) device.id = "{0.0.0.00000000}.{sim-" + std::to_string(devices_.size()) + "}";
    devices_.push_back(std::move(device));
    // Devices are never removed, so the returned index stays valid for the life of the SimAudio.
    return devices_.size() - 1;
}

SimAudioDevice SimAudio::Device(std::size_t index) const {
    std::lock_guard<std::mutex> lock(mu_);
    // at throws std::out_of_range for an index never returned by AddDevice.
    return devices_.at(index);
}

// Once called, the automatic choice in DefaultLocked no longer applies; passing nullopt means
// there is no default at all rather than a return to the automatic choice.
void SimAudio::SetDefaultDevice(std::optional<std::size_t> index) {
    std::lock_guard<std::mutex> lock(mu_);
    default_ = index;
    defaultChosen_ = true;
}

// Until SetDefaultDevice is called the default is the first active device, and none when no device
// is active.
std::optional<std::size_t> SimAudio::DefaultLocked() const {
    if (defaultChosen_) return default_;
    for (std::size_t i = 0; i < devices_.size(); ++i)
        if (devices_[i].active) return i;
    return std::nullopt;
}

void SimAudio::SetPeak(std::size_t index, float peak) {
    std::lock_guard<std::mutex> lock(mu_);
    devices_.at(index).peak = peak;
}

void SimAudio::SetPeakThrows(bool raise) {
    std::lock_guard<std::mutex> lock(mu_);
    peakThrows_ = raise;
}

float SimAudio::SessionVolume() const {
    std::lock_guard<std::mutex> lock(mu_);
    return sessionVolume_;
}

bool SimAudio::SessionMuted() const {
    std::lock_guard<std::mutex> lock(mu_);
    return sessionMuted_;
}

// Uses find so that asking does not create an empty entry for the device.
int SimAudio::EndpointSinksRegistered(std::size_t device) const {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = endpointSinks_.find(device);
    return it == endpointSinks_.end() ? 0 : static_cast<int>(it->second.size());
}

int SimAudio::SessionSinksRegistered() const {
    std::lock_guard<std::mutex> lock(mu_);
    return static_cast<int>(sessionSinks_.size());
}

// A later call for the same fault and device replaces the earlier result. Storing kHrOk for one
// device makes FaultLocked find that entry first, so that device is exempt from a kAnyDevice fault
// of the same call.
void SimAudio::Fail(AudioFault fault, std::size_t device, HResult hr) {
    std::lock_guard<std::mutex> lock(mu_);
    faults_[{fault, device}] = hr;
}

// Mixer faults have no device key: one entry fails that call on every mixer.
void SimAudio::FailMixer(MixerCall call, MmResult result) {
    std::lock_guard<std::mutex> lock(mu_);
    mixerFaults_[call] = result;
}

// Clears both fault tables; the switch set by SetPeakThrows is left as it is.
void SimAudio::ClearFaults() {
    std::lock_guard<std::mutex> lock(mu_);
    faults_.clear();
    mixerFaults_.clear();
}

// Callers must hold mu_; a missing entry for both the device and kAnyDevice means success.
HResult SimAudio::FaultLocked(AudioFault fault, std::size_t device) const {
    auto it = faults_.find({fault, device});
    if (it == faults_.end()) it = faults_.find({fault, kAnyDevice});
    return it == faults_.end() ? kHrOk : it->second;
}

std::optional<MmResult> SimAudio::MixerFaultLocked(MixerCall call) const {
    auto it = mixerFaults_.find(call);
    if (it == mixerFaults_.end()) return std::nullopt;
    return it->second;
}

// ---------------------------------------------------------------------------------------------------
// Notifications

void SimAudio::QueueEndpointLocked(std::size_t device, const Guid& context) {
    // The sinks and values are copied now, so a sink registered after the change is not told of
    // it, one unregistered before delivery still is, and later changes do not alter what this
    // notification carries.
    Notification n;
    n.sinks = endpointSinks_[device];  // the sinks registered when the change happened
    n.volume = devices_[device].volume;
    n.muted = devices_[device].muted;
    n.context = context;
    // With no registered sink nothing is queued, so PendingNotifications counts only changes
    // someone would hear.
    if (!n.sinks.empty()) pending_.push_back(std::move(n));
}

void SimAudio::QueueSessionLocked(const Guid& context) {
    Notification n;
    n.sinks = sessionSinks_;
    n.session = true;
    n.volume = sessionVolume_;
    n.muted = sessionMuted_;
    n.context = context;
    if (!n.sinks.empty()) pending_.push_back(std::move(n));
}

// Bypasses fault injection, range checks and the journal, and marks the change with the foreign
// context as a change made by another program would be.
void SimAudio::ChangeFromOutside(std::size_t device, float volume, bool muted) {
    std::lock_guard<std::mutex> lock(mu_);
    devices_.at(device).volume = volume;
    devices_.at(device).muted = muted;
    QueueEndpointLocked(device, kForeignContext);
}

void SimAudio::ChangeSessionFromOutside(float volume, bool muted) {
    std::lock_guard<std::mutex> lock(mu_);
    sessionVolume_ = volume;
    sessionMuted_ = muted;
    QueueSessionLocked(kForeignContext);
}

// A state notification carries no volume or mute; Deliver sends it only to session sinks'
// stateChanged callbacks.
void SimAudio::ChangeSessionState(std::int32_t state) {
    std::lock_guard<std::mutex> lock(mu_);
    Notification n;
    n.sinks = sessionSinks_;
    n.session = true;
    n.state = true;
    n.newState = state;
    if (!n.sinks.empty()) pending_.push_back(std::move(n));
}

std::size_t SimAudio::PendingNotifications() const {
    std::lock_guard<std::mutex> lock(mu_);
    return pending_.size();
}

// Runs without mu_, so callbacks may call back into SimAudio. A state notification goes only to
// stateChanged, a session one only to simpleVolumeChanged, an endpoint one only to the endpoint
// callback; a sink lacking the matching callback is skipped.
void SimAudio::Deliver(const Notification& n) {
    for (const auto& sink : n.sinks) {
        if (n.state) {
            if (sink->session.stateChanged) sink->session.stateChanged(n.newState);
        } else if (n.session) {
            if (sink->session.simpleVolumeChanged) sink->session.simpleVolumeChanged(n.volume, n.muted);
        } else if (sink->endpoint) {
            sink->endpoint(n.volume, n.muted, n.context);
        }
    }
}

// Takes the whole queue under the lock and delivers it on a new thread, so callbacks never run on
// the caller's thread; the join keeps the captured batch alive until every callback has returned.
// Notifications queued by callbacks during delivery wait for the next call.
void SimAudio::DeliverNotifications() {
    std::vector<Notification> batch;
    {
        std::lock_guard<std::mutex> lock(mu_);
        batch.swap(pending_);
    }
    if (batch.empty()) return;
    std::thread service([&batch] {
        for (const auto& n : batch) Deliver(n);
    });
    service.join();
}

// Delivers at once on the calling thread with the given values, without changing the device's
// state and without queueing; endpointSinks_[device] creates an empty entry for a device with no
// sinks.
void SimAudio::NotifyOnThisThread(std::size_t device, float volume, bool muted, const Guid& context) {
    Notification n;
    {
        std::lock_guard<std::mutex> lock(mu_);
        n.sinks = endpointSinks_[device];
    }
    n.volume = volume;
    n.muted = muted;
    n.context = context;
    Deliver(n);
}

// Returns a copy so the caller can read it while calls keep adding entries.
std::vector<std::string> SimAudio::Journal() const {
    std::lock_guard<std::mutex> lock(mu_);
    return journal_;
}

void SimAudio::ClearJournal() {
    std::lock_guard<std::mutex> lock(mu_);
    journal_.clear();
}

// ---------------------------------------------------------------------------------------------------
// IAudioEndpoints

HResult SimAudio::CreateDeviceEnumerator(std::unique_ptr<IEndpointEnumerator>& out) {
    std::lock_guard<std::mutex> lock(mu_);
    if (HResult hr = FaultLocked(AudioFault::CreateEnumerator, kAnyDevice); hr != kHrOk) return hr;
    out = std::make_unique<SimEndpointEnumerator>(*this);
    return kHrOk;
}

// Touches no shared state, so no lock is needed; the sink does nothing until registered.
std::shared_ptr<IAudioSink> SimAudio::CreateEndpointSink(EndpointVolumeCallback onNotify) {
    auto sink = std::make_shared<Sink>();
    sink->endpoint = std::move(onNotify);
    return sink;
}

std::shared_ptr<IAudioSink> SimAudio::CreateSessionSink(SessionCallbacks callbacks) {
    auto sink = std::make_shared<Sink>();
    sink->session = std::move(callbacks);
    return sink;
}

// ---------------------------------------------------------------------------------------------------
// Mixer

std::uint32_t SimAudio::AddMixer() {
    std::lock_guard<std::mutex> lock(mu_);
    mixers_.emplace_back();
    return static_cast<std::uint32_t>(mixers_.size() - 1);
}

void SimAudio::AddMixerLine(std::uint32_t mixer, SimMixerLine line) {
    std::lock_guard<std::mutex> lock(mu_);
    auto& m = mixers_.at(mixer);
    // A line added with id 0 gets an id from its position: the third line of a mixer gets
    // 0xFFFF0002.
    if (line.lineId == 0) line.lineId = 0xFFFF0000u + static_cast<std::uint32_t>(m.lines.size());
    // At least one stored value per control even for a line declaring zero channels; the line
    // itself keeps its declared channel count.
    std::uint32_t channels = std::max<std::uint32_t>(line.channels, 1);
    if (line.mute) m.values[line.mute->id] = std::vector<std::uint32_t>(channels, 0);
    // Mute starts off on every channel and volume at half the maximum by integer division, so a
    // maximum of 65535 starts at 32767.
    if (line.volume) m.values[line.volume->id] = std::vector<std::uint32_t>(channels, line.volume->maximum / 2);
    m.lines.push_back(std::move(line));
}

// Affects only SetControlDetails; SetMixerValuesFromOutside posts whatever this is set to.
void SimAudio::SetMixerNotifies(bool notifies) {
    std::lock_guard<std::mutex> lock(mu_);
    mixerNotifies_ = notifies;
}

std::vector<std::uint32_t> SimAudio::MixerValues(std::uint32_t mixer, std::uint32_t controlId) const {
    std::lock_guard<std::mutex> lock(mu_);
    return mixers_.at(mixer).values.at(controlId);
}

int SimAudio::OpenMixerHandles(std::uint32_t mixer) const {
    std::lock_guard<std::mutex> lock(mu_);
    return static_cast<int>(mixers_.at(mixer).openWindows.size());
}

// Returns the first line that holds the control id as its mute or volume control; callers must
// hold mu_.
const SimMixerLine* SimAudio::LineOfControlLocked(const MixerDevice& m, std::uint32_t controlId) const {
    for (const auto& line : m.lines)
        if ((line.mute && line.mute->id == controlId) || (line.volume && line.volume->id == controlId)) return &line;
    return nullptr;
}

std::vector<SimAudio::PendingPost> SimAudio::ControlChangedLocked(std::uint32_t mixer, std::uint32_t controlId) {
    std::vector<PendingPost> posts;
    // One post per entry of openWindows, so a window opened twice on the mixer gets two posts.
    for (WindowId w : mixers_[mixer].openWindows) posts.push_back(PendingPost{w, mixer, controlId});
    return posts;
}

// Called after mu_ is released so a PostToWindow that calls back into SimAudio does not meet the
// held mutex; without PostToWindow set, posts are dropped.
void SimAudio::Post(const std::vector<PendingPost>& posts) {
    for (const auto& p : posts)
        if (PostToWindow) PostToWindow(p.window, kMmMixmControlChange, p.wParam, p.lParam);
}

void SimAudio::SetMixerValuesFromOutside(std::uint32_t mixer, std::uint32_t controlId,
                                         std::vector<std::uint32_t> values) {
    std::vector<PendingPost> posts;
    {
        std::lock_guard<std::mutex> lock(mu_);
        // Replaces the stored values with no size check and no journal entry; at throws for an
        // unknown mixer or control.
        mixers_.at(mixer).values.at(controlId) = std::move(values);
        posts = ControlChangedLocked(mixer, controlId);
    }
    Post(posts);
}

std::uint32_t SimAudio::GetNumDevs() {
    std::lock_guard<std::mutex> lock(mu_);
    return static_cast<std::uint32_t>(mixers_.size());
}

MmResult SimAudio::GetLineInfoByComponentType(std::uint32_t mixerId, std::uint32_t componentType, MixerLine& line) {
    std::lock_guard<std::mutex> lock(mu_);
    // An injected mixer fault is returned before the mixer id is even checked.
    if (auto f = MixerFaultLocked(MixerCall::GetLineInfo)) return *f;
    if (mixerId >= mixers_.size()) return kMmSysErrBadDeviceId;
    const auto& lines = mixers_[mixerId].lines;
    for (std::uint32_t i = 0; i < lines.size(); ++i) {
        if (lines[i].componentType != componentType) continue;
        // Reports the line's position in the mixer and its stored channel count; only the first
        // line of the asked component type is found.
        line = MixerLine{i, lines[i].lineId, componentType, lines[i].channels, lines[i].name};
        return kMmNoError;
    }
    return kMixErrInvalLine;
}

MmResult SimAudio::GetLineControlByType(std::uint32_t mixerId, std::uint32_t lineId, std::uint32_t controlType,
                                        MixerControl& control) {
    std::lock_guard<std::mutex> lock(mu_);
    if (auto f = MixerFaultLocked(MixerCall::GetLineControls)) return *f;
    if (mixerId >= mixers_.size()) return kMmSysErrBadDeviceId;
    for (const auto& line : mixers_[mixerId].lines) {
        if (line.lineId != lineId) continue;
        const auto& c = controlType == kMixerControlTypeMute     ? line.mute
                        : controlType == kMixerControlTypeVolume ? line.volume
                                                                 : std::optional<SimMixerControl>{};
        // Any control type other than mute and volume, or a line lacking that control, gives
        // kMixErrInvalControl.
        if (!c) return kMixErrInvalControl;
        // A mute control always reports a range of 0 to 1 whatever maximum it was given; a volume
        // reports 0 to its own maximum.
        std::uint32_t max = controlType == kMixerControlTypeMute ? 1 : c->maximum;
        control = MixerControl{c->id, controlType, c->flags, 0, max, c->name};
        return kMmNoError;
    }
    return kMixErrInvalLine;
}

MmResult SimAudio::GetControlDetails(std::uint32_t mixerId, std::uint32_t controlId, std::span<std::uint32_t> values) {
    std::lock_guard<std::mutex> lock(mu_);
    if (auto f = MixerFaultLocked(MixerCall::GetControlDetails)) return *f;
    if (mixerId >= mixers_.size()) return kMmSysErrBadDeviceId;
    const auto& m = mixers_[mixerId];
    const SimMixerLine* line = LineOfControlLocked(m, controlId);
    if (!line) return kMixErrInvalControl;
    const auto& stored = m.values.at(controlId);
    // One channel reads the control as uniform; otherwise every channel of the line is asked for.
    if (values.size() != 1 && values.size() != stored.size()) return kMmSysErrInvalParam;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = stored[i];
    return kMmNoError;
}

MmResult SimAudio::SetControlDetails(std::uint32_t mixerId, std::uint32_t controlId,
                                     std::span<const std::uint32_t> values) {
    std::vector<PendingPost> posts;
    {
        std::lock_guard<std::mutex> lock(mu_);
        if (auto f = MixerFaultLocked(MixerCall::SetControlDetails)) return *f;
        if (mixerId >= mixers_.size()) return kMmSysErrBadDeviceId;
        auto& m = mixers_[mixerId];
        const SimMixerLine* line = LineOfControlLocked(m, controlId);
        if (!line) return kMixErrInvalControl;
        auto& stored = m.values.at(controlId);
        if (values.size() != 1 && values.size() != stored.size()) return kMmSysErrInvalParam;
        // The entry is written only after every check has passed, so failed calls leave no trace
        // in the journal.
        std::string entry = "SetControlDetails " + std::to_string(mixerId) + " " + std::to_string(controlId) + " ";
        for (std::size_t i = 0; i < values.size(); ++i) entry += (i ? "," : "") + std::to_string(values[i]);
        LogLocked(entry);
        // A single value is written to every channel: {7} on a stereo control stores {7, 7}.
        for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = values.size() == 1 ? values[0] : values[i];
        // Posts are only collected here and sent after the lock is released; with notifications
        // switched off the change is stored but no window hears of it.
        if (mixerNotifies_) posts = ControlChangedLocked(mixerId, controlId);
    }
    Post(posts);
    return kMmNoError;
}

MmResult SimAudio::Open(std::uint32_t mixerId, WindowId notifyWindow, std::unique_ptr<IMixerHandle>& out) {
    std::lock_guard<std::mutex> lock(mu_);
    if (auto f = MixerFaultLocked(MixerCall::Open)) return *f;
    if (mixerId >= mixers_.size()) return kMmSysErrBadDeviceId;
    // The window is added even when it is kNoWindow or already present; the returned handle
    // removes one entry of it when destroyed.
    mixers_[mixerId].openWindows.push_back(notifyWindow);
    LogLocked("mixerOpen " + std::to_string(mixerId));
    out = std::make_unique<SimMixerHandle>(*this, mixerId, notifyWindow);
    return kMmNoError;
}

}  // namespace platform::sim
