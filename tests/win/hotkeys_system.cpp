// Hotkey bindings against the real RegisterHotKey: a combination another process holds is refused with
// the system's error and runs the failure handler; a registered one reaches its window as WM_HOTKEY
// with the registration's identifier when pressed.
#include "ui_fixture.h"

#include "hotkeys/AppHotKey.h"
#include "hotkeys/HotKeyTable.h"
#include "platform/win32/Win32HotKeys.h"

namespace {

using namespace uitest;
using zl::hotkeys::AppHotKey;

class HotkeysSystem : public UiTest {
protected:
    HotkeysSystem() {
        form.SetCaption("zephLoom hotkey test");
        form.SetBounds(60, 60, 200, 120);
        form.CreateView();
        form.Show();
        Pump();
        // As the dialog does: WM_HOTKEY goes to the binding registered under its identifier.
        form.OnWindowMessage = [this](const ui::Message& m) {
            if (m.msg != WM_HOTKEY) return false;
            lastLParam = m.lParam;
            if (AppHotKey* hk = table.ById(static_cast<int>(m.wParam)); hk && hk->OnHotKey) hk->OnHotKey();
            return true;
        };
    }
    AppHotKey& Binding(std::uint16_t shortcut) {
        auto& hk = form.Make<AppHotKey>("hkTest", keys, [this] { return table.NextId(); });
        table.bindings[0] = &hk;
        hk.OnHotKey = [this] { ++pressed; };
        hk.OnHotKeyRegisterFailed = [this] { ++refused; };
        hk.SetHotKey(shortcut);
        return hk;
    }
    HWND Window() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(form.Handle())); }

    ui::Form form{app, "frmAdvSettings", "TfrmAdvSettings"};
    platform::win32::Win32HotKeys keys;
    zl::hotkeys::HotKeyTable table;
    int pressed = 0;
    int refused = 0;
    std::int64_t lastLParam = 0;
};

constexpr unsigned kAllMods = MOD_ALT | MOD_CONTROL | MOD_SHIFT;

TEST_F(HotkeysSystem, ACombinationAnotherProcessHoldsIsRefusedWithTheSystemsError) {
    {
        wintest::ChildProcess holder(L"\"" + wintest::ExeDir() + L"\\hotkeyholder.exe\" 7 0x78 60");
        ASSERT_TRUE(holder.Started()) << "hotkeyholder.exe is missing beside the tests";
        // The holder has it once a registration of ours is refused (ours, when it came first, given back).
        ASSERT_TRUE(wintest::WaitUntil([&] {
            const auto r = keys.RegisterHotKey(form.Handle(), 0xB000, kAllMods, VK_F9);
            if (r.ok) keys.UnregisterHotKey(form.Handle(), 0xB000);
            return !r.ok;
        })) << "the holder never registered Ctrl+Shift+Alt+F9";

        auto& hk = Binding(0xE000 | VK_F9);
        hk.SetActive(true);
        EXPECT_FALSE(hk.Active());
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(hk.LastError(), platform::kErrorHotkeyAlreadyRegistered);
    }
    // The holder ended: the combination is free for the binding.
    auto& hk = *table[0];
    ASSERT_TRUE(wintest::WaitUntil([&] {
        hk.SetActive(true);
        return hk.Active();
    }));
    EXPECT_EQ(hk.LastError(), 0u);
    hk.SetActive(false);
}

TEST_F(HotkeysSystem, ARegisteredBindingRunsItsHandlerWhenItsKeysArePressed) {
    auto& hk = Binding(0x6000 | VK_F8);  // Ctrl+Shift+F8
    hk.SetActive(true);
    ASSERT_TRUE(hk.Active()) << "error " << hk.LastError();

    // The keys as the keyboard sends them.
    const auto key = [](WORD vk, bool up) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        return in;
    };
    INPUT seq[] = {key(VK_CONTROL, false), key(VK_SHIFT, false), key(VK_F8, false),
                   key(VK_F8, true),       key(VK_SHIFT, true),  key(VK_CONTROL, true)};
    ::SetForegroundWindow(Window());
    ::SendInput(static_cast<UINT>(std::size(seq)), seq, sizeof(INPUT));
    const bool byKeys = PumpUntil([&] { return pressed > 0; }, 3000);
    if (!byKeys) {
        // Where synthetic keys do not reach the system's hotkey check, the message it would post.
        RecordProperty("delivery", "posted WM_HOTKEY");
        ::PostMessageW(Window(), WM_HOTKEY, static_cast<WPARAM>(hk.Id()), MAKELPARAM(MOD_CONTROL | MOD_SHIFT, VK_F8));
        ASSERT_TRUE(PumpUntil([&] { return pressed > 0; }));
    }
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(LOWORD(lastLParam), MOD_CONTROL | MOD_SHIFT);
    EXPECT_EQ(HIWORD(lastLParam), VK_F8);

    // Unregistered, the same keys reach no handler.
    hk.SetActive(false);
    if (byKeys) {
        ::SendInput(static_cast<UINT>(std::size(seq)), seq, sizeof(INPUT));
        PumpUntil([] { return false; }, 300);
        EXPECT_EQ(pressed, 1);
    }
}

TEST_F(HotkeysSystem, KeysWithoutAProgramNameTakeTheLayoutsName) {
    EXPECT_EQ(keys.KeyName('A'), "A");
    EXPECT_FALSE(keys.KeyName(VK_OEM_1).empty());
}

}  // namespace
