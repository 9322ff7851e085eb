// The Volume page on its own: built on a bare dialog form with the simulated audio services and a frame
// that counts what the page asks of the dialog.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "AudioFixture.h"
#include "audio/VolumePage.h"
#include "hotkeys/HotKeyTable.h"
#include "ui/Controls.h"

namespace zl::audio::testing {
namespace {

// Counts ConfigurationChanged, the call the page makes when the user has changed something the
// dialog saves.
class CountingFrame : public VolumePageFrame {
public:
    int changed = 0;
    void ConfigurationChanged() override { ++changed; }
};

struct VolumePageAlone : AudioFixture {
    std::optional<platform::AudioServices> services{audio.AsServices()};
    CountingFrame frame;
    ui::TabSheet* sheet = nullptr;
    std::unique_ptr<VolumePage> page;

    // Builds the page control and the sheet under the names the page uses, with no whole program
    // around them.
    VolumePageAlone() {
        auto& pages = dialog->Make<ui::PageControl>("pctrlAdvConfig", nullptr);
        sheet = &dialog->Make<ui::TabSheet>("tsVolumeControl", &pages);
        pages.AddPage(sheet);
    }
    VolumePage& MakePage() {
        // Member order destroys the page before the fixture's dialog and services.
        page = std::make_unique<VolumePage>(*dialog, *sheet, services, sim, frame);
        return *page;
    }
};

TEST_F(VolumePageAlone, MakesTheFieldsTheVolumeBindingsAndTheGeneralSectionFindByName) {
    const auto& c = MakePage().Controls();
    // The hotkey subsystem finds the page's fields and lamps by the names its table gives.
    struct Row {
        int binding;
        ui::HotKeyEdit* field;
        ui::Lamp* lamp;
    };
    for (const Row& r : {Row{hotkeys::kHkSpeaker, c.edthkSpeaker, c.ledHkSpeaker},
                         Row{hotkeys::kHkIncSpeaker, c.edthkIncSpeaker, c.ledHkIncSpeaker},
                         Row{hotkeys::kHkDecSpeaker, c.edthkDecSpeaker, c.ledHkDecSpeaker}}) {
        // The binding indexes kBindingRows; that row holds the names of the field and lamp, which
        // must resolve to the page's own controls.
        const hotkeys::BindingRow& row = hotkeys::kBindingRows[static_cast<std::size_t>(r.binding)];
        SCOPED_TRACE(row.binding);
        EXPECT_EQ(dialog->FindAs<ui::HotKeyEdit>(row.field), r.field);
        EXPECT_EQ(dialog->FindAs<ui::Lamp>(row.lamp), r.lamp);
        EXPECT_EQ(r.field->Parent(), c.grpVolHotkeys);
    }
    // What the dialog's general section stores of the page.
    for (std::string_view stored : {"cmbAudioDevices.ItemIndex", "edtVolumeStepWidth.Value", "edthkSpeaker.HotKey",
                                    "edthkIncSpeaker.HotKey", "edthkDecSpeaker.HotKey"}) {
        SCOPED_TRACE(stored);
        // Each stored entry is "component.property"; the part before the dot finds the component,
        // and the property must have a value.
        const auto dot = stored.find('.');
        const ui::Component* component = dialog->FindComponent(stored.substr(0, dot));
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->GetProperty(stored.substr(dot + 1)).has_value());
    }
}

TEST_F(VolumePageAlone, TheDevicesComeAtTheLoopsIdleTurn) {
    AddDevice("A");
    AddDevice("B");
    // MakeDevicesWhenIdle defers the work, so no component or session sink exists until the pump
    // gives the loop's idle turn; the last device, "B", is then selected.
    MakePage().MakeDevicesWhenIdle();
    EXPECT_EQ(page->Volume(), nullptr);
    EXPECT_EQ(audio.SessionSinksRegistered(), 0);
    host.Pump();
    ASSERT_NE(page->Volume(), nullptr);
    EXPECT_EQ(page->Controls().cmbAudioDevices->Items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(page->Volume()->SelectedDevice(), "B");
    EXPECT_EQ(page->Controls().cmbAudioDevices->ItemIndex(), 1);
    EXPECT_EQ(frame.changed, 0) << "making the devices is no change of the user's";
}

// The page is destroyed before the idle turn it requested, so the turn makes no component,
// registers no sink and calls the audio service not at all.
TEST_F(VolumePageAlone, AnIdleTurnAfterThePageWentFindsNothingToDo) {
    AddDevice("A");
    MakePage().MakeDevicesWhenIdle();
    page.reset();
    host.Pump();
    EXPECT_EQ(dialog->FindComponent("AudioVolume1"), nullptr);
    EXPECT_EQ(audio.SessionSinksRegistered(), 0);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(VolumePageAlone, EachChangeOfTheUsersAsksForTheChangeMarkOnceAndAFailedDeviceNot) {
    AddDevice("A", 0.2f);
    AddDevice("B", 0.6f);
    const auto& c = MakePage().Controls();
    // DevicesNeeded makes the devices at once, which is what the user's changes below need.
    page->DevicesNeeded();
    c.edtVolumeStepWidth->SetText("9");
    EXPECT_EQ(frame.changed, 1);
    c.cmbAudioDevices->UserSelect(0);
    EXPECT_EQ(frame.changed, 2);
    EXPECT_EQ(page->Volume()->SelectedDevice(), "A");
    EXPECT_EQ(dialog->ActiveControl, nullptr);

    // Opening the device fails: the handler ends there, before the mark.
    app.OnException = [](std::exception_ptr) {};
    // Device 1 fails to activate, so selecting it throws out of the handler; OnException swallows
    // the exception and the count stays at 2.
    audio.Fail(platform::sim::AudioFault::ActivateAudioClient, 1);
    c.cmbAudioDevices->UserSelect(1);
    EXPECT_EQ(frame.changed, 2);

    // The hotkey actions and the bar are no configuration.
    page->VolumeUp();
    page->ToggleMute();
    c.tbMasterVolume->SetPosition(30);
    EXPECT_EQ(frame.changed, 2);
}

}  // namespace
}  // namespace zl::audio::testing
