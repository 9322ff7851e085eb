// The sixteen hotkey bindings of the advanced dialog, in the order they are registered, and the
// identifiers their registrations use. Owned by the dialog: it gives every registration back while the
// dialog's window still exists.
#pragma once

#include <array>
#include <cstdint>

#include "hotkeys/AppHotKey.h"

namespace zl::hotkeys {

inline constexpr int kBindingCount = 16;
// Positions in the table.
enum BindingIndex : int {
    kHkCleanDesktop = 0,
    kHkIcons,
    kHkZephLoom,
    kHkMinMaxAll,
    kHkGadgets,
    kHkTaskbar,
    kHkOriginalBackground,
    kHkSet1,  // .. kHkSet1 + 4
    kHkRestore = kHkSet1 + 5,
    kHkSpeaker,
    kHkIncSpeaker,
    kHkDecSpeaker,
};

inline bool IsSetRow(int index) { return index >= kHkSet1 && index < kHkSet1 + 5; }
// The set number 1..5 of a set row.
inline int SetOfRow(int index) { return index - kHkSet1 + 1; }

// What the table says of one binding: its component, the field that edits it, its lamp, and the name
// its messages use (translated unless it is a set's).
struct BindingRow {
    const char* binding;
    const char* field;
    const char* lamp;
    const char* message;
    bool translated;
};
extern const std::array<BindingRow, kBindingCount> kBindingRows;

class HotKeyTable {
public:
    HotKeyTable() = default;
    ~HotKeyTable();
    HotKeyTable(const HotKeyTable&) = delete;
    HotKeyTable& operator=(const HotKeyTable&) = delete;

    // Bindings by table position (null until the dialog made them, and after DestroyAll).
    std::array<AppHotKey*, kBindingCount> bindings{};
    AppHotKey* operator[](int index) const { return bindings[static_cast<std::size_t>(index)]; }
    // The active binding registered under the identifier.
    AppHotKey* ById(int id) const;
    // A fresh identifier, never one an active binding uses (the system accepts 1 .. 0xBFFF).
    int NextId();
    // Gives the registrations back in the order the relaunch needs (the sets first, then the single
    // bindings, the volume bindings last); the bindings act no more.
    void DestroyAll();

private:
    int lastId_ = 0;
};

}  // namespace zl::hotkeys
