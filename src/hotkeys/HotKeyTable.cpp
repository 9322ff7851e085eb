/*
 * Holds the name table for the bindings and the pointers to them, hands out registration
 * identifiers that no active binding holds, and gives the registrations back, in a fixed order
 * through DestroyAll or, for whatever is left, in the destructor.
 */
#include "hotkeys/HotKeyTable.h"

namespace zl::hotkeys {

// Rows follow the BindingIndex order; the five set rows share one field name and one lamp name, as
// the sets page shows one set at a time.
const std::array<BindingRow, kBindingCount> kBindingRows{{
    {"hkCleanDesktop", "edthkCleanDesktop", "ledHkClearDesktop", "Clean Desktop", true},
    {"hkIcons", "edthkIcons", "ledHkIcons", "Toggle Icons", true},
    {"hkZephLoom", "edthkZephLoom", "ledHkZephLoom", "Toggle zephLoom", true},
    {"hkMinMaxAll", "edthkMinMaxAll", "ledHkMinMaxAll", "Minimize All", true},
    {"hkGadgets", "edthkGadgets", "ledHkGadgets", "Toggle Gadgets", true},
    {"hkTaskbar", "edthkTaskbar", "ledHkTaskBar", "Toggle Taskbar", true},
    {"hkOriginalBackground", "edthkBackground", "ledHkWallpaper", "Toggle Wallpaper", true},
    {"hkSet1", "edtSetxhk", "ledSetxHk", "Set 1", false},
    {"hkSet2", "edtSetxhk", "ledSetxHk", "Set 2", false},
    {"hkSet3", "edtSetxhk", "ledSetxHk", "Set 3", false},
    {"hkSet4", "edtSetxhk", "ledSetxHk", "Set 4", false},
    {"hkSet5", "edtSetxhk", "ledSetxHk", "Set 5", false},
    {"hkRestore", "edthkOriginalSettings", "ledHkOriginalSettings", "Restore Original Desktop ", true},
    {"hkSpeaker", "edthkSpeaker", "ledHkSpeaker", "Master mute on/off", true},
    {"hkIncSpeaker", "edthkIncSpeaker", "ledHkIncSpeaker", "Increase master volume", true},
    {"hkDecSpeaker", "edthkDecSpeaker", "ledHkDecSpeaker", "Decrease master volume", true},
}};

HotKeyTable::~HotKeyTable() {
    for (AppHotKey* hk : bindings)
        if (hk) hk->SetActive(false);
}

AppHotKey* HotKeyTable::ById(int id) const {
    // An inactive binding keeps identifier 0, so 0 never names a registration.
    if (id == 0) return nullptr;
    for (AppHotKey* hk : bindings)
        if (hk && hk->Active() && hk->Id() == id) return hk;
    return nullptr;
}

int HotKeyTable::NextId() {
    constexpr int kLastId = 0xBFFF;
    do {
        // The first call yields 1; after 0xBFFF it wraps to 1, skipping identifiers that active
        // bindings hold. With at most sixteen bindings active, the loop ends.
        lastId_ = lastId_ >= kLastId ? 1 : lastId_ + 1;
    } while (ById(lastId_) != nullptr);
    return lastId_;
}

void HotKeyTable::DestroyAll() {
    static constexpr std::array<int, kBindingCount> kOrder{
        kHkSet1,     kHkSet1 + 1,       kHkSet1 + 2, kHkSet1 + 3,          kHkSet1 + 4, kHkIcons,
        kHkGadgets,  kHkTaskbar,        kHkOriginalBackground, kHkMinMaxAll, kHkZephLoom, kHkCleanDesktop,
        kHkSpeaker,  kHkRestore,        kHkIncSpeaker, kHkDecSpeaker};
    for (int index : kOrder) {
        AppHotKey*& hk = bindings[static_cast<std::size_t>(index)];
        if (!hk) continue;
        // The components stay with the form; with their handlers cleared and the table entry
        // nulled, a press no longer reaches the program.
        hk->OnHotKey = nullptr;
        hk->OnHotKeyRegisterFailed = nullptr;
        hk->SetActive(false);
        hk = nullptr;
    }
}

}  // namespace zl::hotkeys
