// Reading and writing the settings file: the document is parsed once at start and written whole at
// every save, so both run while the user waits (start-up, closing the dialog, exit). The file is the
// edited settings file of the configuration tests, which carries every section the program keeps
// (the toolbar's options, the general configuration, the sets, the skin settings, the plug-ins) plus
// the set-up section. The budget is one millisecond for each direction.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "config/AppXMLFileStorage.h"
#include "platform/sim/SimWindows.h"

namespace {

constexpr const char* kPath = "C:\\Program Files\\zephLoom\\zephLoomCfg.xml";
constexpr const char* kSections[] = {"Setup", "Options", "GeneralConfig", "Sets_Configuration", "SkinConfig",
                                     "Plugins"};

std::string SettingsFileBytes() {
    std::ifstream in(ZL_BENCH_SETTINGS_FILE, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct Machine {
    platform::sim::SimWindows sim;
    Machine() {
        sim.PutDirectory("C:\\Program Files\\zephLoom");
        sim.PutFile(kPath, SettingsFileBytes());
    }
};

void BM_LoadSettingsFile(benchmark::State& state) {
    Machine m;
    {
        // A file that fails to parse, or lost a section, would make the figure meaningless.
        zl::config::AppXMLFileStorage storage(m.sim, m.sim, kPath);
        if (storage.LoadProblem()) {
            state.SkipWithError(storage.LoadProblem()->c_str());
            return;
        }
        for (const char* section : kSections) {
            if (storage.Document().FindSection(section) == nullptr) {
                state.SkipWithError((std::string("the settings file has no section ") + section).c_str());
                return;
            }
        }
    }
    for (auto _ : state) {
        zl::config::AppXMLFileStorage storage(m.sim, m.sim, kPath);
        benchmark::DoNotOptimize(&storage.Document().Root());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(m.sim.FileContent(kPath)->size()));
}
BENCHMARK(BM_LoadSettingsFile);

void BM_SaveSettingsFile(benchmark::State& state) {
    Machine m;
    zl::config::AppXMLFileStorage storage(m.sim, m.sim, kPath);
    for (auto _ : state) {
        if (!storage.Flush()) {
            state.SkipWithError("the settings file was not written");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(m.sim.FileContent(kPath)->size()));
}
BENCHMARK(BM_SaveSettingsFile);

}  // namespace
