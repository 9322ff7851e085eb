/*
 * Describes the machine: the Windows edition from the version information, the processor's name,
 * nominal speed and core counts, memory figures, and the user's number separators. Each method
 * fills a default value object and overwrites only what its successful calls report. A failure
 * therefore shows as a default or fallback value rather than an error.
 */
#include "platform/win32/Win32SystemInfo.h"

#include <bit>
#include <vector>

#include "platform/win32/Text.h"
#include "platform/win32/WinApi.h"

namespace platform::win32 {

namespace {

constexpr const wchar_t* kProcessorKey = L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

// Only spaces and tabs count as blank. An all-blank string gives an empty result.
std::wstring Trimmed(std::wstring s) {
    const auto first = s.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    const auto last = s.find_last_not_of(L" \t");
    return s.substr(first, last - first + 1);
}

std::string LocaleText(LCTYPE type, const char* fallback) {
    wchar_t buf[16] = {};
    const int n = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buf, 16);
    if (n == 0) return fallback;  // the call failed; an empty answer is the locale's own
    return Narrow(buf);
}

}  // namespace

OsEdition Win32SystemInfo::Edition() {
    OSVERSIONINFOEXW v{};
    v.dwOSVersionInfoSize = sizeof(v);
    if (!::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&v))) return OsEdition::None;
    const WORD suite = v.wSuiteMask;
    switch (v.wProductType) {
        case VER_NT_WORKSTATION:
            if (suite & VER_SUITE_PERSONAL) return OsEdition::HomeEdition;
            // A workstation without the personal suite is Workstation up to major version 4 and
            // Professional after it.
            return v.dwMajorVersion <= 4 ? OsEdition::Workstation : OsEdition::Professional;
        case VER_NT_SERVER:
        case VER_NT_DOMAIN_CONTROLLER:
            // The suite bits are tested in the order datacenter, enterprise, blade, so a mask with
            // several bits takes the first that matches. Enterprise on version 5.0 is
            // AdvancedServer.
            if (suite & VER_SUITE_DATACENTER) return OsEdition::DatacenterServer;
            if (suite & VER_SUITE_ENTERPRISE)
                return v.dwMajorVersion == 5 && v.dwMinorVersion == 0 ? OsEdition::AdvancedServer : OsEdition::Enterprise;
            if (suite & VER_SUITE_BLADE) return OsEdition::WebEdition;
            return OsEdition::Server;
        default:
            return OsEdition::None;
    }
}

ProcessorInfo Win32SystemInfo::Processor() {
    ProcessorInfo p;
    wchar_t name[256] = {};
    // RegGetValueW takes the buffer size in bytes. A failed read leaves the name empty.
    DWORD size = sizeof(name);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kProcessorKey, L"ProcessorNameString", RRF_RT_REG_SZ, nullptr, name,
                       &size) == ERROR_SUCCESS)
        p.name = Narrow(Trimmed(name));
    DWORD mhz = 0;
    size = sizeof(mhz);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kProcessorKey, L"~MHz", RRF_RT_REG_DWORD, nullptr, &mhz, &size) ==
        ERROR_SUCCESS)
        p.nominalMhz = mhz;

    DWORD bytes = 0;
    ::GetLogicalProcessorInformation(nullptr, &bytes);
    if (bytes > 0) {
        std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> infos(bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION) + 1);
        bytes = static_cast<DWORD>(infos.size() * sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
        if (::GetLogicalProcessorInformation(infos.data(), &bytes)) {
            infos.resize(bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
            for (const auto& info : infos) {
                if (info.Relationship != RelationProcessorCore) continue;
                ++p.physicalCores;
                // Each RelationProcessorCore entry is one physical core, and the set bits of its
                // mask are its logical processors. Example: a core with mask 0b11 adds 1 physical
                // and 2 logical.
                p.logicalCores += std::popcount(static_cast<unsigned long long>(info.ProcessorMask));
            }
        }
    }
    // Zero logical cores means the query above failed or reported none.
    if (p.logicalCores == 0) {
        SYSTEM_INFO si{};
        ::GetNativeSystemInfo(&si);
        p.logicalCores = static_cast<int>(si.dwNumberOfProcessors);
    }
    return p;
}

MemoryInfo Win32SystemInfo::Memory() {
    MEMORYSTATUSEX m{};
    m.dwLength = sizeof(m);
    MemoryInfo out;
    if (!::GlobalMemoryStatusEx(&m)) return out;
    out.totalPhysical = m.ullTotalPhys;
    out.freePhysical = m.ullAvailPhys;
    out.loadPercent = m.dwMemoryLoad;
    out.totalVirtual = m.ullTotalVirtual;
    out.freeVirtual = m.ullAvailVirtual;
    return out;
}

NumberSeparators Win32SystemInfo::UserNumberSeparators() {
    NumberSeparators s;
    s.decimal = LocaleText(LOCALE_SDECIMAL, ".");
    s.thousands = LocaleText(LOCALE_STHOUSAND, ",");
    return s;
}

}  // namespace platform::win32
