// ISystemInfo over kernel32 and the registry's processor description.
#pragma once

#include "platform/SystemInfo.h"

namespace platform::win32 {

class Win32SystemInfo final : public ISystemInfo {
public:
    // From the product type and suite mask of the version information.
    OsEdition Edition() override;
    // Name and nominal frequency from HKLM\HARDWARE\DESCRIPTION\System\CentralProcessor\0; cores from
    // GetLogicalProcessorInformation (logical ones from GetNativeSystemInfo when it is missing).
    ProcessorInfo Processor() override;
    // GlobalMemoryStatusEx.
    MemoryInfo Memory() override;
    // The user's locale.
    NumberSeparators UserNumberSeparators() override;
};

}  // namespace platform::win32
