// The about box's system information: two texts side by side, the row names on the left and the
// values on the right, one line per row, every line ended by a carriage return.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace zl::firstrun {

struct SystemInfoText {
    std::string left;
    std::string right;
};

// The rows from the running system: operating system, processor and memory.
SystemInfoText BuildSystemInfo(const platform::Platform& os);

// " 64Bit" when the system is a 64-bit one (the program itself is 64-bit, or a 32-bit program runs
// under WOW64), " 32Bit" otherwise.
const char* Bitness(bool program64Bit, bool wow64);
// The edition's name; empty for none.
std::string EditionText(platform::OsEdition edition);
// Megahertz as gigahertz with at most three decimals and no trailing zeros, a whole part of 0 left
// out (".8 GHz"), with the user's decimal separator.
std::string FormatGigahertz(std::uint32_t mhz, const platform::NumberSeparators& separators);
// A byte count with the user's thousands separator every three digits, then " Bytes".
std::string FormatBytes(std::uint64_t bytes, const platform::NumberSeparators& separators);

}  // namespace zl::firstrun
