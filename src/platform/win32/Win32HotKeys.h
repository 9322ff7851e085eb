// IHotKeys over user32's RegisterHotKey and UnregisterHotKey; key names from the keyboard layout.
#pragma once

#include "platform/HotKeys.h"

namespace platform::win32 {

class Win32HotKeys final : public IHotKeys {
public:
    HotKeyRegistration RegisterHotKey(WindowId window, int id, unsigned modifiers, unsigned virtualKey) override;
    bool UnregisterHotKey(WindowId window, int id) override;
    std::string KeyName(unsigned virtualKey) override;
};

}  // namespace platform::win32
