/*
 * Gathers the running system's product name, edition, version, processor and memory through the
 * platform interface and turns them into the two column texts for the about box's System Info
 * page. Each query goes through Asked, so a query that throws gives its fallback value and the
 * rest of the page is still built. The formatters turn raw numbers into text with the user's own
 * separators. Every row appends one line to both columns at once, so line n of the names always
 * sits beside line n of the values.
 */
#include "firstrun/SystemInfo.h"

#include "desktop/Desktop.h"
#include "desktop/WindowUtils.h"

namespace zl::firstrun {

namespace {

// A value the system cannot tell stays empty rather than keeping the box from showing.
template <typename F>
auto Asked(F&& f, decltype(f()) otherwise) -> decltype(f()) {
    // The fallback has the query's own result type (decltype(f())), so each caller passes a value
    // of exactly what the query returns. catch (...) takes an exception of any type.
    try {
        return f();
    } catch (...) {
        return otherwise;
    }
}

}  // namespace

// Either flag alone is enough: a 64-bit program, or a 32-bit one under WOW64, both mean a 64-bit
// system.
const char* Bitness(bool program64Bit, bool wow64) { return program64Bit || wow64 ? " 64Bit" : " 32Bit"; }

std::string EditionText(platform::OsEdition edition) {
    using platform::OsEdition;
    switch (edition) {
        case OsEdition::Workstation: return "Workstation";
        case OsEdition::Server: return "Server";
        case OsEdition::AdvancedServer: return "Advanced Server";
        case OsEdition::HomeEdition: return "Home Edition";
        case OsEdition::Professional: return "Professional";
        case OsEdition::DatacenterServer: return "Datacenter Server";
        case OsEdition::Enterprise: return "Enterprise";
        case OsEdition::WebEdition: return "Web Edition";
        // None leaves the switch, as does any value no case names, and gives the empty string.
        case OsEdition::None: break;
    }
    return {};
}

std::string FormatGigahertz(std::uint32_t mhz, const platform::NumberSeparators& separators) {
    // Whole megahertz make at most three decimals of a gigahertz: exact, no rounding needed.
    const std::uint32_t whole = mhz / 1000;
    // Adding 1000 before converting zero-pads the remainder to three digits, which substr(1)
    // keeps. For 2050 MHz: 2050 % 1000 = 50, plus 1000 is "1050", which gives "050".
    std::string decimals = std::to_string(mhz % 1000 + 1000).substr(1);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    // A whole part of 0 is left out, so 800 gives ".8 GHz". 0 MHz leaves both parts empty, which
    // gives " GHz".
    std::string text = whole > 0 ? std::to_string(whole) : std::string();
    if (!decimals.empty()) text += separators.decimal + decimals;
    return text + " GHz";
}

std::string FormatBytes(std::uint64_t bytes, const platform::NumberSeparators& separators) {
    const std::string digits = std::to_string(bytes);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before every digit whose count of remaining digits is a multiple of
        // three. For "1234567" (size 7), that happens at i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separators.thousands;
        text += digits[i];
    }
    return text + " Bytes";
}

SystemInfoText BuildSystemInfo(const platform::Platform& os) {
    SystemInfoText t;
    // Each row ends both sides with "\r". A blank row("", "") therefore adds a spacer line to both
    // columns and keeps them aligned.
    auto row = [&t](const std::string& left, const std::string& right) {
        t.left += left + "\r";
        t.right += right + "\r";
    };

    const std::string product = Asked([&] { return os.diagnostics.OsProductName(); }, std::string());
    const bool wow64 = Asked([&] { return desktop::IsWow64(os.processes); }, false);
    const platform::OsEdition edition = Asked([&] { return os.systemInfo.Edition(); }, platform::OsEdition::None);
    // The all-zero fallback reads "0.0.0" with no service-pack suffix.
    const platform::OsVersion v = Asked([&] { return os.system.Version(); }, platform::OsVersion{0, 0, 0, 0, {}});
    const platform::ProcessorInfo cpu = Asked([&] { return os.systemInfo.Processor(); }, platform::ProcessorInfo{});
    const platform::MemoryInfo mem = Asked([&] { return os.systemInfo.Memory(); }, platform::MemoryInfo{});
    const platform::NumberSeparators sep =
        Asked([&] { return os.systemInfo.UserNumberSeparators(); }, platform::NumberSeparators{});

    std::string version = std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.build);
    // The suffix is added only for a nonzero service pack. Major 5, minor 1, build 2600, pack 3
    // gives "5.1.2600 SP3".
    if (v.servicePackMajor != 0) version += " SP" + std::to_string(v.servicePackMajor);

    row("OS Product", product);
    // The system's bitness: this build may itself be the 64-bit program.
    row("  Type", EditionText(edition) + Bitness(sizeof(void*) == 8, wow64));
    row("  Version", version);
    row("", "");
    // Its two lines are added to both columns, so the rows below stay aligned whether or not it
    // appears.
    if (desktop::IsActiveDesktopOn(os.windows)) {
        row("", "Active Desktop Detected");
        row("", "");
    }
    row("CPU", cpu.name);
    // Reads as physical then logical count, e.g. "4 / (8)".
    row("  Cores Phys./(Log.)", std::to_string(cpu.physicalCores) + " / (" + std::to_string(cpu.logicalCores) + ")");
    row("  Frequency", FormatGigahertz(cpu.nominalMhz, sep));
    row("", "");
    row("Physical Memory", FormatBytes(mem.totalPhysical, sep));
    row("  Free", FormatBytes(mem.freePhysical, sep));
    row("Memory Load", std::to_string(mem.loadPercent) + "%");
    row("", "");
    row("Virtual Memory", FormatBytes(mem.totalVirtual, sep));
    row("  Free", FormatBytes(mem.freeVirtual, sep));
    return t;
}

}  // namespace zl::firstrun
