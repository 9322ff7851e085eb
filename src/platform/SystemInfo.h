// What the about box shows of the machine: the operating system's edition, the processor, the memory,
// and the separators the user's locale writes numbers with. Read afresh at every call.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The product type of the operating system as its version information reports it.
enum class OsEdition {
    None,
    Workstation,
    Server,
    AdvancedServer,
    HomeEdition,
    Professional,
    DatacenterServer,
    Enterprise,
    WebEdition,
};

struct ProcessorInfo {
    std::string name;           // as the processor names itself; empty when unknown
    int physicalCores = 0;      // 0 when unknown
    int logicalCores = 0;
    std::uint32_t nominalMhz = 0;
};

struct MemoryInfo {
    std::uint64_t totalPhysical = 0;
    std::uint64_t freePhysical = 0;
    std::uint32_t loadPercent = 0;
    std::uint64_t totalVirtual = 0;
    std::uint64_t freeVirtual = 0;
};

// The user's number separators (GetLocaleInfo's LOCALE_SDECIMAL and LOCALE_STHOUSAND), UTF-8.
struct NumberSeparators {
    std::string decimal = ".";
    std::string thousands = ",";
};

class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;
    virtual OsEdition Edition() = 0;
    virtual ProcessorInfo Processor() = 0;
    virtual MemoryInfo Memory() = 0;
    virtual NumberSeparators UserNumberSeparators() = 0;
};

}  // namespace platform
