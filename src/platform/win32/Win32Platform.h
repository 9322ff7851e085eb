// The real Windows: one object that owns an implementation of every platform interface and hands
// them out as the Platform bundle.
#pragma once

#include "platform/Platform.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32DesktopEvents.h"
#include "platform/win32/Win32Diagnostics.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32HotKeys.h"
#include "platform/win32/Win32Power.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32System.h"
#include "platform/win32/Win32SystemInfo.h"
#include "platform/win32/Win32WindowManager.h"

namespace platform::win32 {

// AsPlatform passes this object's own members, so this object must stay alive while the Platform
// it returns is in use. The members are built in declaration order and destroyed in reverse.
class Win32Platform {
public:
    // The order of the arguments must match what Platform expects, because they are given by
    // position, not by name.
    Platform AsPlatform() {
        return Platform{windows,     registry,   processes, files,  shell, system, desktop,
                        power,       diagnostics, systemInfo, hotkeys, events};
    }

    Win32WindowManager windows;
    Win32Registry registry;
    Win32Processes processes;
    Win32Files files;
    Win32Shell shell;
    Win32System system;
    Win32Desktop desktop;
    Win32Power power;
    Win32Diagnostics diagnostics;
    Win32SystemInfo systemInfo;
    Win32HotKeys hotkeys;
    Win32DesktopEvents events;
};

}  // namespace platform::win32
