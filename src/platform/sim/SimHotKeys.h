// Hotkey registrations in memory. The table stands for the whole session: every SimHotKeys that shares
// it is one program, so a test can let another program take a combination before zephLoom asks for it,
// and can press a combination to learn which window the system would send WM_HOTKEY to.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HotKeys.h"

namespace platform::sim {

class SimHotKeyTable {
public:
    struct Entry {
        std::uint32_t program = 0;
        WindowId window = kNoWindow;
        int id = 0;
        unsigned modifiers = 0;
        unsigned virtualKey = 0;
    };
    // The registration a press of the combination reaches, when one holds it.
    std::optional<Entry> Holder(unsigned modifiers, unsigned virtualKey) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    friend class SimHotKeys;
    std::vector<Entry> entries_;
};

// What the system posts for a press: WM_HOTKEY to the window, wParam the identifier, lParam the
// modifiers in the low word and the key in the high word.
struct HotKeyPress {
    WindowId window = kNoWindow;
    int id = 0;
    std::int64_t lParam = 0;
};

class SimHotKeys final : public IHotKeys {
public:
    SimHotKeys(std::shared_ptr<SimHotKeyTable> table, std::uint32_t program)
        : table_(std::move(table)), program_(program) {}
    // A program that ends gives its combinations back.
    ~SimHotKeys() override;
    SimHotKeys(const SimHotKeys&) = delete;
    SimHotKeys& operator=(const SimHotKeys&) = delete;

    HotKeyRegistration RegisterHotKey(WindowId window, int id, unsigned modifiers, unsigned virtualKey) override;
    bool UnregisterHotKey(WindowId window, int id) override;
    std::string KeyName(unsigned virtualKey) override;

    // ---- for tests ----
    std::shared_ptr<SimHotKeyTable> Table() const { return table_; }
    // This program's registrations.
    std::vector<SimHotKeyTable::Entry> Registrations() const;
    // The press of a combination, when anyone holds it.
    std::optional<HotKeyPress> Press(unsigned modifiers, unsigned virtualKey) const;
    // A window that goes away loses its registrations, as on Windows.
    void DropWindow(WindowId window);
    // Every call, as "RegisterHotKey <id> <modifiers> <key> ok|1409" and "UnregisterHotKey <id> ok|fail".
    const std::vector<std::string>& Calls() const { return calls_; }
    // The next unregistration throws (as "UnregisterHotKey <id> threw") and removes nothing: a failure
    // the program cannot foresee.
    void ThrowOnNextUnregister() { throwOnUnregister_ = true; }

private:
    std::shared_ptr<SimHotKeyTable> table_;
    std::uint32_t program_;
    std::vector<std::string> calls_;
    bool throwOnUnregister_ = false;
};

}  // namespace platform::sim
