// IAudioEndpoints over Core Audio. Every wrapper holds its COM interface in a ComPtr and passes each
// call through with its HRESULT. The ole32 procedures come from the owner's ComLibrary, loaded before
// the first wrapper exists and kept until the owner goes.
#include "platform/win32/Win32Audio.h"

#include "platform/win32/WinApi.h"

// PKEY_Device_FriendlyName is defined (not only declared) where INITGUID is set.
#include <initguid.h>

#include <audioclient.h>
#include <audiopolicy.h>
#include <endpointvolume.h>
#include <functiondiscoverykeys_devpkey.h>
#include <mmdeviceapi.h>
#include <wrl/client.h>

#include <atomic>

#include "platform/win32/Com.h"
#include "platform/win32/Text.h"

using Microsoft::WRL::ComPtr;

namespace platform::win32 {

namespace {

// Copies a platform Guid field by field into a Windows GUID, the 8 bytes of Data4 one at a time.
// The Set calls below pass the result as their event context.
GUID ToGuid(const Guid& g) {
    GUID out{};
    out.Data1 = g.data1;
    out.Data2 = g.data2;
    out.Data3 = g.data3;
    for (std::size_t i = 0; i < 8; ++i) out.Data4[i] = g.data4[i];
    return out;
}

// The inverse of ToGuid. It hands the event context of a volume notification back to the callback.
Guid FromGuid(const GUID& g) {
    Guid out;
    out.data1 = g.Data1;
    out.data2 = g.Data2;
    out.data3 = g.Data3;
    for (std::size_t i = 0; i < 8; ++i) out.data4[i] = g.Data4[i];
    return out;
}

// A string the callee allocated with CoTaskMemAlloc.
class CoTaskString {
public:
    // Keeps a reference to the owner's ComLibrary, which outlives every wrapper. The string is
    // therefore freed through the dynamically loaded procedure rather than an import.
    explicit CoTaskString(const ComLibrary& com) : com_(com) {}
    // Frees whatever the callee stored through Put, whether the call succeeded or failed. p_ stays
    // null when the callee never wrote it.
    ~CoTaskString() { com_.TaskMemFree(p_); }
    CoTaskString(const CoTaskString&) = delete;
    CoTaskString& operator=(const CoTaskString&) = delete;
    LPWSTR* Put() { return &p_; }
    LPCWSTR Get() const { return p_; }

private:
    const ComLibrary& com_;
    LPWSTR p_ = nullptr;
};

// A PROPVARIANT, cleared on every path.
class PropVariant {
public:
    // PropVariantInit leaves the variant empty, so the clear in the destructor works on a defined
    // value even when GetValue fails before writing it.
    explicit PropVariant(const ComLibrary& com) : com_(com) { PropVariantInit(&v_); }
    ~PropVariant() { com_.PropVariantClear(&v_); }
    PropVariant(const PropVariant&) = delete;
    PropVariant& operator=(const PropVariant&) = delete;
    PROPVARIANT* Put() { return &v_; }
    const PROPVARIANT& Get() const { return v_; }

private:
    const ComLibrary& com_;
    PROPVARIANT v_;
};

// The reference counting shared by the two sinks. The object is created with one reference, which the
// ComPtr of the sink handle takes over; the audio service adds its own while the sink is registered.
template <typename Self, typename Interface>
class ComSink : public Interface {
public:
    // The count is atomic because the audio service adds and drops references from its own
    // threads, while the component holds its handle on another.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The result of the decrement is kept in a local. After the delete, refs_ no longer
        // exists, so reading it to return would touch freed memory.
        ULONG left = --refs_;
        // ComSink's destructor is virtual and protected, and the delete goes through Self. The
        // whole sink, its callbacks included, is destroyed.
        if (left == 0) std::unique_ptr<Self> last(static_cast<Self*>(this));  // the last reference frees it
        return left;
    }
    // Only IUnknown and the one sink interface are handed out, and every success adds a reference
    // that the caller releases. Any other id gets null and E_NOINTERFACE.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(Interface)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    template <typename... Args>
    static ComPtr<Interface> Create(Args&&... args) {
        ComPtr<Interface> p;
        // The new object already counts one reference, and Attach adopts a pointer without AddRef,
        // so the returned ComPtr holds exactly that one. If construction throws, make_unique frees
        // the memory and nothing is attached.
        p.Attach(std::make_unique<Self>(std::forward<Args>(args)...).release());
        return p;
    }

protected:
    ComSink() = default;
    virtual ~ComSink() = default;

private:
    std::atomic<ULONG> refs_{1};
};

class EndpointVolumeSink final : public ComSink<EndpointVolumeSink, IAudioEndpointVolumeCallback> {
public:
    explicit EndpointVolumeSink(EndpointVolumeCallback onNotify) : onNotify_(std::move(onNotify)) {}
    // Forwards the master scalar volume, the mute flag as bool, and the event context, which is
    // the GUID given to the Set call that caused the change. A null notification is refused with
    // E_POINTER before the callback runs.
    HRESULT STDMETHODCALLTYPE OnNotify(PAUDIO_VOLUME_NOTIFICATION_DATA data) override {
        if (!data) return E_POINTER;
        // The per-channel volumes are not used. Nothing may escape into the audio service.
        try {
            if (onNotify_) onNotify_(data->fMasterVolume, data->bMuted != FALSE, FromGuid(data->guidEventContext));
        } catch (...) {
        }
        return S_OK;
    }

private:
    EndpointVolumeCallback onNotify_;
};

// Only simple-volume and state changes reach the callbacks. Every other session event is
// acknowledged with S_OK and dropped, so the service sees no error.
class SessionEventsSink final : public ComSink<SessionEventsSink, IAudioSessionEvents> {
public:
    explicit SessionEventsSink(SessionCallbacks callbacks) : callbacks_(std::move(callbacks)) {}
    HRESULT STDMETHODCALLTYPE OnDisplayNameChanged(LPCWSTR, LPCGUID) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnIconPathChanged(LPCWSTR, LPCGUID) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnSimpleVolumeChanged(float volume, WINBOOL muted, LPCGUID) override {
        try {
            if (callbacks_.simpleVolumeChanged) callbacks_.simpleVolumeChanged(volume, muted != FALSE);
        } catch (...) {
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnChannelVolumeChanged(DWORD, float[], DWORD, LPCGUID) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnGroupingParamChanged(LPCGUID, LPCGUID) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnStateChanged(AudioSessionState state) override {
        try {
            // The AudioSessionState crosses as its plain integer value; for example, an active
            // session arrives as 1.
            if (callbacks_.stateChanged) callbacks_.stateChanged(static_cast<std::int32_t>(state));
        } catch (...) {
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnSessionDisconnected(AudioSessionDisconnectReason) override { return S_OK; }

private:
    SessionCallbacks callbacks_;
};

// The handle the component keeps: one reference to the COM sink.
class Win32Sink final : public IAudioSink {
public:
    // Only one of the two is set: CreateEndpointSink fills endpoint and CreateSessionSink fills
    // session. Registration checks the matching member, so a session sink passed to
    // RegisterControlChangeNotify gets E_INVALIDARG.
    ComPtr<IAudioEndpointVolumeCallback> endpoint;
    ComPtr<IAudioSessionEvents> session;
};

// Yields null for an empty pointer or for an IAudioSink of another implementation. The register
// methods turn that into E_INVALIDARG.
Win32Sink* AsWin32Sink(const std::shared_ptr<IAudioSink>& sink) { return dynamic_cast<Win32Sink*>(sink.get()); }

// The installed SDK headers only forward-declare IAudioMeterInformation. The meter is therefore held
// as IUnknown, activated by its interface id, and GetPeakValue is called through the vtable: it is the
// interface's first method, right after IUnknown's three, and the COM ABI fixes that layout.
constexpr GUID kIidAudioMeterInformation{0xC02216F6, 0x8C67, 0x4B5B, {0x9D, 0x00, 0xD0, 0x08, 0xE7, 0x3E, 0x00, 0x64}};
// Index 3 follows QueryInterface at 0, AddRef at 1 and Release at 2.
constexpr std::size_t kGetPeakValueSlot = 3;

class PeakMeter final : public IPeakMeter {
public:
    explicit PeakMeter(ComPtr<IUnknown> meter) : meter_(std::move(meter)) {}
    HResult GetPeakValue(float& peak) override {
        using GetPeakValueFn = HRESULT(STDMETHODCALLTYPE*)(IUnknown*, float*);
        // The first word of a COM object is its vtable pointer, and the object itself is passed as
        // the first argument in place of this. meter_ is never null because Activate wraps only a
        // non-null result.
        auto* const* vtable = *reinterpret_cast<GetPeakValueFn* const*>(meter_.Get());
        return vtable[kGetPeakValueSlot](meter_.Get(), &peak);
    }

private:
    ComPtr<IUnknown> meter_;
};

class MixFormatClient final : public IMixFormatClient {
public:
    MixFormatClient(const ComLibrary& com, ComPtr<IAudioClient> client) : com_(com), client_(std::move(client)) {}
    // format is filled only when the call succeeds with a format; otherwise it keeps its old
    // value, and raw is freed on every path. Only the WAVEFORMATEX fields are copied, not any
    // extension bytes that cbSize counts after them.
    HResult GetMixFormat(WaveFormat& format) override {
        WAVEFORMATEX* raw = nullptr;
        HRESULT hr = client_->GetMixFormat(&raw);
        if (SUCCEEDED(hr) && raw) {
            format = WaveFormat{raw->wFormatTag,  raw->nChannels,      raw->nSamplesPerSec, raw->nAvgBytesPerSec,
                                raw->nBlockAlign, raw->wBitsPerSample, raw->cbSize};
        }
        com_.TaskMemFree(raw);
        return hr;
    }

private:
    const ComLibrary& com_;
    ComPtr<IAudioClient> client_;
};

class EndpointVolumeControl final : public IEndpointVolumeControl {
public:
    explicit EndpointVolumeControl(ComPtr<IAudioEndpointVolume> volume) : volume_(std::move(volume)) {}
    // The scalar level runs from 0.0 to 1.0 and is not in decibels.
    HResult GetMasterVolumeLevelScalar(float& level) override { return volume_->GetMasterVolumeLevelScalar(&level); }
    HResult SetMasterVolumeLevelScalar(float level, const Guid& context) override {
        // The interface takes the context by pointer, so it is converted into a local that lives
        // through the call.
        GUID ctx = ToGuid(context);
        return volume_->SetMasterVolumeLevelScalar(level, &ctx);
    }
    HResult GetMute(bool& muted) override {
        // BOOL becomes bool only on success; on failure, muted keeps the caller's value.
        BOOL value = FALSE;
        HRESULT hr = volume_->GetMute(&value);
        if (SUCCEEDED(hr)) muted = value != FALSE;
        return hr;
    }
    HResult SetMute(bool muted, const Guid& context) override {
        GUID ctx = ToGuid(context);
        return volume_->SetMute(muted ? TRUE : FALSE, &ctx);
    }
    // The service keeps its own reference to the sink while it is registered. Unregistering must
    // be given the same sink handle, so that the same COM pointer is removed.
    HResult RegisterControlChangeNotify(const std::shared_ptr<IAudioSink>& sink) override {
        Win32Sink* s = AsWin32Sink(sink);
        if (!s || !s->endpoint) return E_INVALIDARG;
        return volume_->RegisterControlChangeNotify(s->endpoint.Get());
    }
    HResult UnregisterControlChangeNotify(const std::shared_ptr<IAudioSink>& sink) override {
        Win32Sink* s = AsWin32Sink(sink);
        if (!s || !s->endpoint) return E_INVALIDARG;
        return volume_->UnregisterControlChangeNotify(s->endpoint.Get());
    }

private:
    ComPtr<IAudioEndpointVolume> volume_;
};

class SessionVolume final : public ISessionVolume {
public:
    explicit SessionVolume(ComPtr<ISimpleAudioVolume> volume) : volume_(std::move(volume)) {}
    HResult GetMasterVolume(float& level) override { return volume_->GetMasterVolume(&level); }
    HResult SetMasterVolume(float level, const Guid& context) override {
        GUID ctx = ToGuid(context);
        return volume_->SetMasterVolume(level, &ctx);
    }
    HResult GetMute(bool& muted) override {
        BOOL value = FALSE;
        HRESULT hr = volume_->GetMute(&value);
        if (SUCCEEDED(hr)) muted = value != FALSE;
        return hr;
    }
    HResult SetMute(bool muted, const Guid& context) override {
        GUID ctx = ToGuid(context);
        return volume_->SetMute(muted ? TRUE : FALSE, &ctx);
    }

private:
    ComPtr<ISimpleAudioVolume> volume_;
};

class SessionControl final : public ISessionControl {
public:
    explicit SessionControl(ComPtr<IAudioSessionControl> control) : control_(std::move(control)) {}
    // Works like the endpoint registration, but for session sinks: a handle without a session
    // member is refused with E_INVALIDARG before Core Audio is called.
    HResult RegisterAudioSessionNotification(const std::shared_ptr<IAudioSink>& sink) override {
        Win32Sink* s = AsWin32Sink(sink);
        if (!s || !s->session) return E_INVALIDARG;
        return control_->RegisterAudioSessionNotification(s->session.Get());
    }
    HResult UnregisterAudioSessionNotification(const std::shared_ptr<IAudioSink>& sink) override {
        Win32Sink* s = AsWin32Sink(sink);
        if (!s || !s->session) return E_INVALIDARG;
        return control_->UnregisterAudioSessionNotification(s->session.Get());
    }

private:
    ComPtr<IAudioSessionControl> control_;
};

class SessionManager final : public ISessionManager {
public:
    explicit SessionManager(ComPtr<IAudioSessionManager> manager) : manager_(std::move(manager)) {}
    HResult GetSimpleAudioVolume(std::unique_ptr<ISessionVolume>& out) override {
        ComPtr<ISimpleAudioVolume> p;
        // A null session GUID and FALSE select the default session of this process, not a
        // cross-process one.
        HRESULT hr = manager_->GetSimpleAudioVolume(nullptr, FALSE, p.GetAddressOf());
        if (SUCCEEDED(hr) && p) out = std::make_unique<SessionVolume>(std::move(p));
        return hr;
    }
    HResult GetAudioSessionControl(std::unique_ptr<ISessionControl>& out) override {
        ComPtr<IAudioSessionControl> p;
        HRESULT hr = manager_->GetAudioSessionControl(nullptr, 0, p.GetAddressOf());
        if (SUCCEEDED(hr) && p) out = std::make_unique<SessionControl>(std::move(p));
        return hr;
    }

private:
    ComPtr<IAudioSessionManager> manager_;
};

class EndpointProperties final : public IEndpointProperties {
public:
    EndpointProperties(const ComLibrary& com, ComPtr<IPropertyStore> store) : com_(com), store_(std::move(store)) {}
    // name is set from a string property and reset when the value has another type, such as
    // VT_EMPTY. It is left untouched when GetValue fails.
    HResult GetFriendlyName(std::optional<std::string>& name) override {
        PropVariant value(com_);
        HRESULT hr = store_->GetValue(PKEY_Device_FriendlyName, value.Put());
        if (SUCCEEDED(hr)) {
            if (value.Get().vt == VT_LPWSTR) {
                name = Narrow(value.Get().pwszVal);
            } else {
                name.reset();
            }
        }
        return hr;
    }

private:
    const ComLibrary& com_;
    ComPtr<IPropertyStore> store_;
};

class Endpoint final : public IEndpoint {
public:
    Endpoint(const ComLibrary& com, ComPtr<IMMDevice> device) : com_(com), device_(std::move(device)) {}
    // id keeps its old value when GetId fails. CoTaskString frees the raw string either way.
    HResult GetId(std::string& id) override {
        CoTaskString raw(com_);
        HRESULT hr = device_->GetId(raw.Put());
        if (SUCCEEDED(hr)) id = Narrow(raw.Get());
        return hr;
    }
    HResult OpenPropertyStore(std::unique_ptr<IEndpointProperties>& out) override {
        ComPtr<IPropertyStore> p;
        // STGM_READ opens the store read-only, which is enough for reading the friendly name.
        HRESULT hr = device_->OpenPropertyStore(STGM_READ, p.GetAddressOf());
        if (SUCCEEDED(hr) && p) out = std::make_unique<EndpointProperties>(com_, std::move(p));
        return hr;
    }
    HResult ActivateAudioClient(std::unique_ptr<IMixFormatClient>& out) override {
        ComPtr<IAudioClient> p;
        // Activated here rather than through Activate because MixFormatClient also needs the
        // ComLibrary, to free the format that GetMixFormat allocates.
        HRESULT hr = device_->Activate(__uuidof(IAudioClient), CLSCTX_INPROC_SERVER, nullptr,
                                       reinterpret_cast<void**>(p.GetAddressOf()));
        if (SUCCEEDED(hr) && p) out = std::make_unique<MixFormatClient>(com_, std::move(p));
        return hr;
    }
    HResult ActivateEndpointVolume(std::unique_ptr<IEndpointVolumeControl>& out) override {
        return Activate<IAudioEndpointVolume, EndpointVolumeControl>(CLSCTX_INPROC_SERVER, out);
    }
    HResult ActivateMeter(std::unique_ptr<IPeakMeter>& out) override {
        // The meter is requested as IUnknown under its own interface id, so the stored pointer is
        // the meter interface that PeakMeter calls through. Unlike the other activations, it
        // allows any class context.
        return Activate<IUnknown, PeakMeter>(CLSCTX_ALL, out, kIidAudioMeterInformation);
    }
    HResult ActivateSessionManager(std::unique_ptr<ISessionManager>& out) override {
        return Activate<IAudioSessionManager, SessionManager>(CLSCTX_INPROC_SERVER, out);
    }

private:
    // Activates by iid, which defaults to the COM type's own, and wraps the result in Wrapper. out
    // is set only on success with a non-null pointer; otherwise it keeps its old value.
    template <typename Com, typename Wrapper, typename Out>
    HResult Activate(DWORD context, std::unique_ptr<Out>& out, const GUID& iid = __uuidof(Com)) {
        ComPtr<Com> p;
        HRESULT hr = device_->Activate(iid, context, nullptr, reinterpret_cast<void**>(p.GetAddressOf()));
        if (SUCCEEDED(hr) && p) out = std::make_unique<Wrapper>(std::move(p));
        return hr;
    }
    const ComLibrary& com_;
    ComPtr<IMMDevice> device_;
};

class EndpointCollection final : public IEndpointCollection {
public:
    EndpointCollection(const ComLibrary& com, ComPtr<IMMDeviceCollection> collection)
        : com_(com), collection_(std::move(collection)) {}
    HResult GetCount(std::uint32_t& count) override {
        UINT n = 0;
        HRESULT hr = collection_->GetCount(&n);
        if (SUCCEEDED(hr)) count = n;
        return hr;
    }
    // Indexes run from 0 to one less than GetCount. Any error from the collection, an out-of-range
    // index included, is returned as is, and out is left unchanged.
    HResult Item(std::uint32_t index, std::unique_ptr<IEndpoint>& out) override {
        ComPtr<IMMDevice> p;
        HRESULT hr = collection_->Item(index, p.GetAddressOf());
        if (SUCCEEDED(hr) && p) out = std::make_unique<Endpoint>(com_, std::move(p));
        return hr;
    }

private:
    const ComLibrary& com_;
    ComPtr<IMMDeviceCollection> collection_;
};

class EndpointEnumerator final : public IEndpointEnumerator {
public:
    EndpointEnumerator(const ComLibrary& com, ComPtr<IMMDeviceEnumerator> enumerator)
        : com_(com), enumerator_(std::move(enumerator)) {}
    HResult EnumActiveRenderEndpoints(std::unique_ptr<IEndpointCollection>& out) override {
        ComPtr<IMMDeviceCollection> p;
        // Takes only playback endpoints whose state is active; disabled, absent and unplugged
        // devices are left out.
        HRESULT hr = enumerator_->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, p.GetAddressOf());
        if (SUCCEEDED(hr) && p) out = std::make_unique<EndpointCollection>(com_, std::move(p));
        return hr;
    }
    HResult GetDefaultRenderEndpoint(std::unique_ptr<IEndpoint>& out) override {
        ComPtr<IMMDevice> p;
        // The default playback endpoint for the multimedia role.
        HRESULT hr = enumerator_->GetDefaultAudioEndpoint(eRender, eMultimedia, p.GetAddressOf());
        if (SUCCEEDED(hr) && p) out = std::make_unique<Endpoint>(com_, std::move(p));
        return hr;
    }

private:
    const ComLibrary& com_;
    ComPtr<IMMDeviceEnumerator> enumerator_;
};

}  // namespace

// The library first, so that the apartment is left before the library is unloaded.
struct Win32AudioEndpoints::Com {
    explicit Com(const wchar_t* fileName) : library(fileName) {}
    ComLibrary library;
    std::unique_ptr<ComScope> apartment;
};

// Only records the library name: nothing is loaded and COM is not entered until
// CreateDeviceEnumerator. Com lives on the heap, so the library reference held by the wrappers
// keeps one address.
Win32AudioEndpoints::Win32AudioEndpoints(const wchar_t* comLibrary) : com_(std::make_unique<Com>(comLibrary)) {}

// Defaulted here, where Com is complete, so that unique_ptr can destroy it.
Win32AudioEndpoints::~Win32AudioEndpoints() = default;

HResult Win32AudioEndpoints::CreateDeviceEnumerator(std::unique_ptr<IEndpointEnumerator>& out) {
    // When ole32 cannot be loaded, the code from ComLibraryMissing is returned and out stays
    // empty.
    if (!com_->library.Load()) return ComLibraryMissing();
    // The apartment is entered once and kept: the interfaces handed out live in it. A thread that
    // is multithreaded already can use COM as it is; a failure to enter is tried again next time.
    if (!com_->apartment || !com_->apartment->Usable()) {
        // The unusable scope is destroyed before the new one is built, so it has left before the
        // new scope tries to enter.
        com_->apartment.reset();
        com_->apartment = std::make_unique<ComScope>(com_->library);
        if (!com_->apartment->Usable()) return com_->apartment->Result();
    }
    ComPtr<IMMDeviceEnumerator> p;
    // Object creation goes through the loaded library, in-process, asking directly for
    // IMMDeviceEnumerator.
    HRESULT hr = com_->library.CreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                              __uuidof(IMMDeviceEnumerator),
                                              reinterpret_cast<void**>(p.GetAddressOf()));
    // Every wrapper handed out holds a reference to com_->library, so all of them must be gone
    // before this object is.
    if (SUCCEEDED(hr) && p) out = std::make_unique<EndpointEnumerator>(com_->library, std::move(p));
    return hr;
}

// The shared_ptr owns the one ComPtr reference. When the component drops its last handle, that
// reference is released, and the COM sink lives on only while the service still holds its own.
std::shared_ptr<IAudioSink> Win32AudioEndpoints::CreateEndpointSink(EndpointVolumeCallback onNotify) {
    auto sink = std::make_shared<Win32Sink>();
    sink->endpoint = EndpointVolumeSink::Create(std::move(onNotify));
    return sink;
}

std::shared_ptr<IAudioSink> Win32AudioEndpoints::CreateSessionSink(SessionCallbacks callbacks) {
    auto sink = std::make_shared<Win32Sink>();
    sink->session = SessionEventsSink::Create(std::move(callbacks));
    return sink;
}

}  // namespace platform::win32
