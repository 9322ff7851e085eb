// Word from the system that something the desktop elements' state is read from may have changed, so
// that the program re-reads that state when it can have changed instead of after every message.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// What to watch. Window classes name top-level windows: such a window and every window inside it
// count (the desktop's icon list inside Progman, the Start button inside the taskbar). Processes name
// executables ("sidebar.exe"): their top-level windows count. Keys are below HKEY_CURRENT_USER; a key
// that does not exist yet is watched from the nearest one above it that does.
struct DesktopWatch {
    std::vector<std::string> windowClasses;
    std::vector<std::string> processes;
    std::vector<std::string> currentUserKeys;
};

class IDesktopEvents {
public:
    virtual ~IDesktopEvents() = default;
    // Starts watching (a second call replaces the first). `changed` runs on the user-interface thread
    // from its message loop, also while no message comes to the program, whenever one of the windows
    // is created, destroyed, shown or hidden, a value of one of the keys changes, the system's settings
    // or the display change, or the taskbar is made anew. One change may bring several calls; nothing
    // is read or decided here.
    virtual void Watch(const DesktopWatch& what, std::function<void()> changed) = 0;
    virtual void StopWatching() = 0;
    // Whether the program shows the state right now (the toolbar in view). A system that does not
    // report other programs' windows being shown and hidden has their visibility looked at often
    // instead, but only while this is on.
    virtual void SetAttentive(bool attentive) = 0;
};

}  // namespace platform
