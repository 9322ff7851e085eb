// System-wide keyboard shortcuts registered for a window: the system sends that window WM_HOTKEY with
// the registration's identifier whenever the combination is pressed, whichever program has the focus.
// A combination can be held by one registration only, so another program may already hold it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace platform {

// RegisterHotKey modifiers (values as Windows defines them).
inline constexpr unsigned kModAlt = 0x0001;
inline constexpr unsigned kModControl = 0x0002;
inline constexpr unsigned kModShift = 0x0004;

// The error the system gives when the combination is registered already (ERROR_HOTKEY_ALREADY_REGISTERED).
inline constexpr std::uint32_t kErrorHotkeyAlreadyRegistered = 1409;

// The outcome of one registration: the system's error code when it refused (0 on success).
struct HotKeyRegistration {
    bool ok = false;
    std::uint32_t error = 0;
};

class IHotKeys {
public:
    virtual ~IHotKeys() = default;
    // RegisterHotKey for the window with the identifier, the modifiers (kMod*) and the virtual key.
    virtual HotKeyRegistration RegisterHotKey(WindowId window, int id, unsigned modifiers, unsigned virtualKey) = 0;
    // UnregisterHotKey; false when the window holds no registration with that identifier.
    virtual bool UnregisterHotKey(WindowId window, int id) = 0;
    // The keyboard layout's own name of a key (GetKeyNameText of its scan code); empty when it has none.
    virtual std::string KeyName(unsigned virtualKey) = 0;
};

}  // namespace platform
