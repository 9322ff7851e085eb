// The Hotkeys page and the bindings on their own: on a bare form, with the other pages' hotkey fields
// made by name as those pages make them, and a dialog and toolbar that write down what is asked of them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SimFixture.h"
#include "desktop/DesktopElements.h"
#include "hotkeys/HotkeyBindings.h"
#include "hotkeys/HotkeysPage.h"
#include "ui/Controls.h"
#include "ui/Host.h"

namespace zl::hotkeys {
namespace {

class Recorder final : public HotkeysFrame, public HotkeyActions {
public:
    std::vector<std::string> calls;
    bool tracking = true;
    int shownSet = 0;
    std::map<int, TShortCut> stored;

    std::string Tr(const std::string& text) const override { return text; }
    bool TracksChanges() const override { return tracking; }
    void ConfigurationChanged() override { calls.push_back("changed"); }
    int ShownSet() const override { return shownSet; }
    TShortCut StoredSetShortcut(int set) const override {
        const auto it = stored.find(set);
        return it == stored.end() ? 0 : it->second;
    }
    void StoreSetShortcut(int set, TShortCut shortcut) override {
        stored[set] = shortcut;
        calls.push_back("store set " + std::to_string(set) + " " + std::to_string(shortcut));
    }
    void SetShortcutChanged() override { calls.push_back("sets menu"); }
    void ShowShortcutsCleared() override { calls.push_back("no shortcut shows the toolbar"); }
    void ShowInformation(const std::string&, const std::string& caption) override {
        calls.push_back("information " + caption);
    }
    void ShowRegistrationWarning(const std::string&, const std::string& caption) override {
        calls.push_back("warning " + caption);
    }

    void CleanDesktop() override { calls.push_back("clean desktop"); }
    void ToggleToolbar() override { calls.push_back("toggle toolbar"); }
    void RestoreDesktop() override { calls.push_back("restore desktop"); }
    void ApplySet(int set) override { calls.push_back("apply set " + std::to_string(set)); }
    void ToggleMute() override { calls.push_back("mute"); }
    void VolumeUp() override { calls.push_back("volume up"); }
    void VolumeDown() override { calls.push_back("volume down"); }
};

constexpr TShortCut kCtrl = scCtrl;

struct HotkeyBindingsTest : test::SimFixture {
    ui::Form form{app, "frmPages", "TfrmPages"};
    platform::Platform os = sim.AsPlatform();
    desktop::DesktopElements elements{os, app, nullptr};
    Recorder recorder;
    std::unique_ptr<HotkeysPage> page;
    std::unique_ptr<HotkeyBindings> bindings;

    HotkeyBindingsTest() {
        auto& pages = form.Make<ui::PageControl>("pctrlPages", nullptr);
        auto& sheet = form.Make<ui::TabSheet>("tsHotkeys", &pages);
        pages.AddPage(&sheet);
        page = std::make_unique<HotkeysPage>(form, sheet);
        bindings = std::make_unique<HotkeyBindings>(form, sim.HotKeys(), elements, os.windows, recorder, recorder);
        for (const char* name : {"edthkCleanDesktop", "edtSetxhk", "edthkSpeaker", "edthkIncSpeaker", "edthkDecSpeaker"})
            form.Make<ui::HotKeyEdit>(name, &sheet);
        bindings->ConnectFields();
        form.OnWindowMessage = [this](const ui::Message& m) { return bindings->HandleMessage(m); };
        form.CreateView();
    }

    ui::HotKeyEdit& Field(const char* name) { return *form.FindAs<ui::HotKeyEdit>(name); }
    // The user types a combination into a field and lets go of the keys.
    void Type(ui::HotKeyEdit& field, TShortCut shortcut) {
        field.SetHotKey(shortcut);
        int key = shortcut & 0xFF;
        field.OnKeyUp(key);
    }
    // The system hands a press of the combination to the window that holds it.
    void Press(TShortCut shortcut) {
        const auto p = sim.HotKeys().Press(ShortCutModifiers(shortcut), ShortCutKey(shortcut));
        ASSERT_TRUE(p) << shortcut << " is not registered";
        host.PostMessage(ui::Message{p->window, ui::kWmHotKey, static_cast<std::uint64_t>(p->id), p->lParam});
        host.Pump();
    }
};

TEST_F(HotkeyBindingsTest, ThePageMakesItsRowsUnderTheNamesTheSettingsFileKnows) {
    std::vector<std::string> names;
    for (ui::Control* c : form.ChildrenOf(&page->Group())) names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "lblZephLoom", "edthkZephLoom", "ledHkZephLoom", "lblMinMaxAll", "edthkMinMaxAll",
                         "ledHkMinMaxAll", "lblIcons", "edthkIcons", "ledHkIcons", "lblGadgets", "edthkGadgets",
                         "ledHkGadgets", "lblTaskbar", "edthkTaskbar", "ledHkTaskBar", "lblBackground",
                         "edthkBackground", "ledHkWallpaper", "lblOriginalSettings", "edthkOriginalSettings",
                         "ledHkOriginalSettings"}));
    EXPECT_EQ(page->Field(0).HotKey(), 24660);
    EXPECT_EQ(page->Field(HotkeysPage::kRestoreRow).HotKey(), 0);
    page->PutRestoreDefault();
    EXPECT_EQ(Field("edthkOriginalSettings").HotKey(), 24658);
    page->DisableGadgets();
    EXPECT_FALSE(Field("edthkGadgets").Enabled());
    EXPECT_FALSE(form.FindAs<ui::Label>("lblGadgets")->Enabled());
    EXPECT_TRUE(Field("edthkTaskbar").Enabled());
}

// Every binding's press reaches its own action, whichever page its field is on; the sets' shortcuts
// come from the sets' stored values, set n from hkHotkeySet<n-1>.
TEST_F(HotkeyBindingsTest, EachPressRunsItsOwnActionWhileTheDialogIsHidden) {
    struct Case {
        const char* field;  // null: set `set`
        int set;
        TShortCut shortcut;
        const char* action;
    };
    const Case cases[] = {
        {"edthkCleanDesktop", 0, kCtrl | 'C', "clean desktop"},
        {"edthkZephLoom", 0, kCtrl | 'Z', "toggle toolbar"},
        {"edthkOriginalSettings", 0, kCtrl | 'R', "restore desktop"},
        {nullptr, 1, kCtrl | '1', "apply set 1"},
        {nullptr, 3, kCtrl | '3', "apply set 3"},
        {nullptr, 5, kCtrl | '5', "apply set 5"},
        {"edthkSpeaker", 0, kCtrl | 'M', "mute"},
        {"edthkIncSpeaker", 0, kCtrl | 'U', "volume up"},
        {"edthkDecSpeaker", 0, kCtrl | 'D', "volume down"},
    };
    recorder.tracking = false;  // the program puts the values in
    for (const Case& c : cases) {
        if (c.field) Field(c.field).SetHotKey(c.shortcut);
        else recorder.stored[c.set] = c.shortcut;
    }
    bindings->RegisterAll();
    ASSERT_TRUE(recorder.calls.empty()) << recorder.calls.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        recorder.calls.clear();
        Press(c.shortcut);
        EXPECT_EQ(recorder.calls, std::vector<std::string>{c.action});
    }
}

TEST_F(HotkeyBindingsTest, WhileTheDialogShowsOnlyTheVolumeHotkeysAct) {
    recorder.tracking = false;
    Field("edthkSpeaker").SetHotKey(kCtrl | 'M');
    recorder.stored[2] = kCtrl | '2';
    bindings->RegisterAll();
    form.Show();
    for (const TShortCut blocked : {TShortCut{24660} /* the toolbar's */, TShortCut{kCtrl | '2'}}) {
        recorder.calls.clear();
        Press(blocked);
        EXPECT_EQ(recorder.calls, std::vector<std::string>{"information zephLoom shortcut blocked..."});
    }
    recorder.calls.clear();
    Press(kCtrl | 'M');
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"mute"});
}

// The sets page shows set 1..5 as 0..4: the one set field edits the shown set's binding and value.
TEST_F(HotkeyBindingsTest, TheSetFieldEditsTheSetThePageShows) {
    recorder.shownSet = 2;
    Type(Field("edtSetxhk"), kCtrl | 'Q');
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"changed", "store set 3 " + std::to_string(kCtrl | 'Q'),
                                                        "sets menu"}));
    for (int set = 1; set <= 5; ++set)
        EXPECT_EQ((*bindings)[kHkSet1 + set - 1]->Active(), set == 3) << "set " << set;
    recorder.calls.clear();
    Press(kCtrl | 'Q');
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"apply set 3"});
}

TEST_F(HotkeyBindingsTest, OnlyTheUsersEditsCountAndTheLastWayBackClearedIsTold) {
    recorder.tracking = false;
    Field("edthkIcons").SetHotKey(kCtrl | 'I');
    Field("edtSetxhk").SetHotKey(kCtrl | 'S');
    EXPECT_TRUE(recorder.calls.empty()) << "the program putting values in is no edit";

    recorder.tracking = true;
    Type(Field("edthkTaskbar"), kCtrl | 'B');
    Type(Field("edthkZephLoom"), 0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"changed", "changed"})) << "the taskbar's shortcut is left";
    EXPECT_TRUE(bindings->HasShowShortcut());
    recorder.calls.clear();
    Type(Field("edthkTaskbar"), 0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"changed", "no shortcut shows the toolbar"}));
    EXPECT_FALSE(bindings->HasShowShortcut());
}

}  // namespace
}  // namespace zl::hotkeys
