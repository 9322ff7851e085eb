// One binding against the session's hotkey table: registration for its form's window, refusals when
// another program holds the combination, re-registration on a new shortcut, and giving it back.
#include <memory>
#include <string>

#include "SimFixture.h"
#include "hotkeys/AppHotKey.h"
#include "hotkeys/HotKeyTable.h"

namespace {

using zl::hotkeys::AppHotKey;

struct BindingTest : zl::test::SimFixture {
    ui::Form form{app, "frmAdvSettings", "TfrmAdvSettings"};
    zl::hotkeys::HotKeyTable table;
    // Another program of the session, with a window of its own.
    platform::sim::SimHotKeys other{sim.HotKeys().Table(), 2};
    platform::WindowId otherWindow = sim.AddWindow("OtherApp", "Other");
    int pressed = 0;
    int refused = 0;

    // CreateView gives the form its window, which is the window registrations are made for.
    BindingTest() { form.CreateView(); }

    // Creates a binding on the form whose identifiers come from the table's NextId and puts it in
    // the given slot, so ById and DestroyAll can find it. The handlers count presses and refusals.
    AppHotKey& Make(const char* name, int index) {
        auto& hk = form.Make<AppHotKey>(name, sim.HotKeys(), [this] { return table.NextId(); });
        table.bindings[static_cast<std::size_t>(index)] = &hk;
        hk.OnHotKey = [this] { ++pressed; };
        hk.OnHotKeyRegisterFailed = [this] { ++refused; };
        return hk;
    }
    bool HeldByDialog(unsigned mods, unsigned key) {
        const auto h = sim.HotKeys().Table()->Holder(mods, key);
        // A combination counts as the dialog's only if its holder's window is the form's.
        return h && h->window == form.Handle();
    }
};

TEST_F(BindingTest, ActivatingRegistersForTheFormsWindowWithAFreshIdentifierEachTime) {
    auto& hk = Make("hkZephLoom", 2);
    // The test expects 24660 to be held as Control+Shift+T once the binding is active.
    hk.SetHotKey(24660);
    EXPECT_FALSE(hk.Active());
    EXPECT_TRUE(sim.HotKeys().Registrations().empty()) << "an inactive binding only keeps its shortcut";

    hk.SetActive(true);
    ASSERT_TRUE(hk.Active());
    EXPECT_TRUE(HeldByDialog(platform::kModControl | platform::kModShift, 'T'));
    const int first = hk.Id();
    EXPECT_EQ(table.ById(first), &hk);

    // A new shortcut on the active binding: the old combination is free again, the new one held.
    hk.SetHotKey(0x4000 | 'Y');
    EXPECT_TRUE(hk.Active());
    EXPECT_FALSE(sim.HotKeys().Table()->Holder(platform::kModControl | platform::kModShift, 'T'));
    EXPECT_TRUE(HeldByDialog(platform::kModControl, 'Y'));
    EXPECT_NE(hk.Id(), first);
    EXPECT_EQ(table.ById(first), nullptr);

    hk.SetActive(false);
    EXPECT_TRUE(sim.HotKeys().Registrations().empty());
    // An inactive binding has identifier 0.
    EXPECT_EQ(hk.Id(), 0);
    EXPECT_EQ(refused, 0);
}

TEST_F(BindingTest, ARefusalLeavesTheBindingInactiveAndRunsTheFailureHandlerOnce) {
    // The other program holds Control+Shift+T first.
    ASSERT_TRUE(other.RegisterHotKey(otherWindow, 1, platform::kModControl | platform::kModShift, 'T').ok);
    auto& hk = Make("hkZephLoom", 2);
    hk.SetHotKey(24660);
    hk.SetActive(true);
    EXPECT_FALSE(hk.Active());
    EXPECT_EQ(refused, 1);
    // The refusal's error is kept on the binding and the failure handler runs once, while the
    // other program keeps the combination.
    EXPECT_EQ(hk.LastError(), platform::kErrorHotkeyAlreadyRegistered);
    EXPECT_EQ(sim.HotKeys().Table()->Holder(platform::kModControl | platform::kModShift, 'T')->window, otherWindow);

    // Once the other program lets go, the same binding registers.
    other.UnregisterHotKey(otherWindow, 1);
    hk.SetActive(true);
    EXPECT_TRUE(hk.Active());
    // A successful registration clears the last error and doesn't run the failure handler.
    EXPECT_EQ(hk.LastError(), 0u);
    EXPECT_EQ(refused, 1);
}

TEST_F(BindingTest, AnEmptyShortcutIsNeverOfferedToTheSystem) {
    auto& hk = Make("hkIcons", 1);
    hk.SetActive(true);
    EXPECT_FALSE(hk.Active());
    EXPECT_EQ(refused, 0);
    // With no shortcut set, activation makes no call to the system at all and is not counted as a
    // refusal.
    EXPECT_TRUE(sim.HotKeys().Calls().empty());
}

TEST_F(BindingTest, ResetKeepsNameAndHandlersButDropsShortcutAndRegistration) {
    auto& hk = Make("hkIcons", 1);
    hk.SetHotKey(0x4000 | 'I');
    hk.SetActive(true);
    // Reset gives back the registration and zeroes the shortcut, while the name and the OnHotKey
    // handler stay usable.
    hk.Reset();
    EXPECT_EQ(hk.HotKey(), 0);
    EXPECT_FALSE(hk.Active());
    EXPECT_TRUE(sim.HotKeys().Registrations().empty());
    EXPECT_EQ(hk.Name(), "hkIcons");
    ASSERT_TRUE(hk.OnHotKey);
    hk.OnHotKey();
    EXPECT_EQ(pressed, 1);
}

TEST_F(BindingTest, TheTableGivesEveryRegistrationBackAndDestroyAllSilencesTheBindings) {
    {
        zl::hotkeys::HotKeyTable scoped;
        auto& a = form.Make<AppHotKey>("hkA", sim.HotKeys(), [&scoped] { return scoped.NextId(); });
        auto& b = form.Make<AppHotKey>("hkB", sim.HotKeys(), [&scoped] { return scoped.NextId(); });
        scoped.bindings[0] = &a;
        scoped.bindings[1] = &b;
        a.SetHotKey(0x4000 | 'A');
        b.SetHotKey(0x4000 | 'B');
        a.SetActive(true);
        b.SetActive(true);
        EXPECT_NE(a.Id(), b.Id());
        EXPECT_EQ(sim.HotKeys().Registrations().size(), 2u);
    }
    EXPECT_TRUE(sim.HotKeys().Registrations().empty()) << "the table's end gave the registrations back";

    auto& hk = Make("hkSet1", 7);
    hk.SetHotKey(0x4000 | '1');
    hk.SetActive(true);
    const int id = hk.Id();
    // DestroyAll frees the registration, forgets the identifier, clears the binding's OnHotKey and
    // empties slot 7.
    table.DestroyAll();
    EXPECT_TRUE(sim.HotKeys().Registrations().empty());
    EXPECT_EQ(table.ById(id), nullptr);
    EXPECT_FALSE(hk.OnHotKey);
    EXPECT_EQ(table[7], nullptr);
}

}  // namespace
