// The volume page polls the selected device's peak level every 30 ms while it shows, for as long as
// the user keeps it open: the read must not touch the heap. This benchmark reads the peak through
// TAudioVolume on the simulated audio services and reports, beside the time, the heap allocations
// per call ("allocs_per_call"), counted by the global operator new and delete of this binary. The
// figure must be 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "audio/AudioVolume.h"
#include "platform/sim/SimAudio.h"
#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

namespace {

// Every allocation of the process, from any thread; the benchmark reads the difference around its loop.
std::atomic<std::size_t> gAllocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* p = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        p = std::malloc(size);
    } else {
        // aligned_alloc wants a size that is a multiple of the alignment.
        p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// The advanced dialog's component on a simulated Windows 7 with two output devices, the second
// selected (as the volume page does) and playing.
struct Machine {
    platform::sim::SimWindows sim;
    platform::sim::SimAudio audio;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    std::unique_ptr<ui::Form> dialog;
    std::unique_ptr<zl::audio::TAudioVolume> vol;

    Machine() {
        host.Attach(app);
        platform::OsVersion v;
        v.major = 6;
        v.minor = 1;
        sim.SetOsVersion(v);
        audio.PostToWindow = [this](platform::WindowId w, unsigned msg, std::uint64_t wp, std::int64_t lp) {
            host.PostMessage(ui::Message{w, msg, wp, lp});
        };
        for (const char* name : {"Speakers (High Definition Audio Device)", "Headphones (USB Audio)"}) {
            platform::sim::SimAudioDevice d;
            d.id = name;
            d.name = name;
            audio.AddDevice(d);
        }
        dialog = std::make_unique<ui::Form>(app, "frmAdvSettings", "TfrmAdvSettings");
        vol = std::make_unique<zl::audio::TAudioVolume>(dialog.get(), "AudioVolume1", audio.AsServices(), sim);
        vol->SelectAudioDevice(1);
        audio.SetPeak(1, 0.625f);
    }
};

void BM_GetMasterPeak(benchmark::State& state) {
    Machine m;
    if (m.vol->GetMasterPeak() != 0.625f) {
        state.SkipWithError("the peak read did not reach the selected device's meter");
        return;
    }
    const std::size_t before = gAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) benchmark::DoNotOptimize(m.vol->GetMasterPeak());
    const std::size_t allocations = gAllocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetMasterPeak);

}  // namespace
