/*
 * Keeps the hotkey registrations of several simulated programs in one shared table, so a
 * combination held by one program is refused to another. Each SimHotKeys adds and removes only
 * entries stamped with its own program number, while RegisterHotKey checks for conflicts against
 * every entry in the table. Each register and unregister call appends a line to calls_ for tests
 * to read back. Press finds the holder of a combination the way the system routes a key press.
 */
#include "platform/sim/SimHotKeys.h"

#include <algorithm>
#include <stdexcept>

namespace platform::sim {

// Returns the first entry with exactly these modifiers and this key, whichever program owns it.
std::optional<SimHotKeyTable::Entry> SimHotKeyTable::Holder(unsigned modifiers, unsigned virtualKey) const {
    for (const Entry& e : entries_)
        if (e.modifiers == modifiers && e.virtualKey == virtualKey) return e;
    return std::nullopt;
}

SimHotKeys::~SimHotKeys() {
    auto& entries = table_->entries_;
    // Only this program's entries are removed; entries of other programs sharing the table stay.
    std::erase_if(entries, [this](const SimHotKeyTable::Entry& e) { return e.program == program_; });
}

HotKeyRegistration SimHotKeys::RegisterHotKey(WindowId window, int id, unsigned modifiers, unsigned virtualKey) {
    std::string call = "RegisterHotKey ";
    call += std::to_string(id) + " " + std::to_string(modifiers) + " " + std::to_string(virtualKey);
    auto& entries = table_->entries_;
    // One holder per combination, and one combination per identifier of a window.
    const bool taken = std::any_of(entries.begin(), entries.end(), [&](const SimHotKeyTable::Entry& e) {
        return (e.modifiers == modifiers && e.virtualKey == virtualKey) || (e.window == window && e.id == id);
    });
    // A refusal writes the error code where "ok" would go and leaves the table unchanged.
    if (taken) {
        calls_.push_back(call + " " + std::to_string(kErrorHotkeyAlreadyRegistered));
        return {false, kErrorHotkeyAlreadyRegistered};
    }
    entries.push_back({program_, window, id, modifiers, virtualKey});
    calls_.push_back(call + " ok");
    return {true, 0};
}

bool SimHotKeys::UnregisterHotKey(WindowId window, int id) {
    if (throwOnUnregister_) {
        // The flag is cleared before the throw, so only the next call fails and the one after it
        // works normally.
        throwOnUnregister_ = false;
        calls_.push_back("UnregisterHotKey " + std::to_string(id) + " threw");
        throw std::runtime_error("UnregisterHotKey failed");
    }
    auto& entries = table_->entries_;
    // Only this program's entry for that window and identifier is removed; an identifier held by
    // another program counts as not found and is logged as fail.
    const auto removed = std::erase_if(entries, [&](const SimHotKeyTable::Entry& e) {
        return e.program == program_ && e.window == window && e.id == id;
    });
    std::string call = "UnregisterHotKey ";
    calls_.push_back(call + std::to_string(id) + (removed ? " ok" : " fail"));
    return removed > 0;
}

std::string SimHotKeys::KeyName(unsigned virtualKey) {
    // A few keys of a US layout, enough to tell the layout's names from the program's own.
    switch (virtualKey) {
        case 0x6A: return "Num *";
        case 0x6B: return "Num +";
        case 0xBA: return ";";
        case 0xBC: return ",";
        case 0xDC: return "\\";
        default: return "";
    }
}

std::vector<SimHotKeyTable::Entry> SimHotKeys::Registrations() const {
    std::vector<SimHotKeyTable::Entry> mine;
    for (const auto& e : table_->entries_)
        if (e.program == program_) mine.push_back(e);
    return mine;
}

std::optional<HotKeyPress> SimHotKeys::Press(unsigned modifiers, unsigned virtualKey) const {
    const auto holder = table_->Holder(modifiers, virtualKey);
    if (!holder) return std::nullopt;
    // The modifiers fill the low bits and the key starts at bit 16: modifiers 2 with key 0x41 give
    // 0x410002.
    return HotKeyPress{holder->window, holder->id,
                       static_cast<std::int64_t>(modifiers | (virtualKey << 16))};
}

void SimHotKeys::DropWindow(WindowId window) {
    // Registrations that other programs hold on the same window identifier stay.
    std::erase_if(table_->entries_, [&](const SimHotKeyTable::Entry& e) {
        return e.program == program_ && e.window == window;
    });
}

}  // namespace platform::sim
