// The Clean Desktop page on its own: built on a bare form, with a frame that writes down what the page
// asks of the dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/CleanDesktopPage.h"
#include "hotkeys/HotKeyTable.h"
#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

namespace zl::desktop {
namespace {

// Stands in for the dialog and records, in order, each notification the page sends it, so tests
// can check both which calls came and in what sequence.
class RecordingFrame : public CleanDesktopPageFrame {
public:
    std::vector<std::string> calls;
    void ConfigurationChanged() override { calls.push_back("changed"); }
    void OptionsChanged() override { calls.push_back("options"); }
};

// Members are initialised in declaration order, so each one can use those above it: host over sim,
// app over host, form over app. frame is declared before page, so it outlives the page that holds
// a reference to it.
struct CleanDesktopPageAlone : ::testing::Test {
    platform::sim::SimWindows sim;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    ui::Form form{app, "frmPages", "TfrmPages"};
    ui::TabSheet* sheet = nullptr;
    RecordingFrame frame;
    std::unique_ptr<CleanDesktopPage> page;

    CleanDesktopPageAlone() {
        host.Attach(app);
        auto& pages = form.Make<ui::PageControl>("pctrlPages", nullptr);
        // The tab sheet is created with the page control as its parent and added to it before the
        // page is built on it.
        sheet = &form.Make<ui::TabSheet>("tsCleanDesktop", &pages);
        // The dialog's pages at 120 pixels per inch.
        sheet->SetBounds(0, 0, 369, 600);
        pages.AddPage(sheet);
        // The page is built on the form and sheet above and reports changes to frame.
        page = std::make_unique<CleanDesktopPage>(form, *sheet, frame);
    }
};

// The page must create its controls under the names that the hotkey binding table and the stored
// settings use. Looked up on the form by those names, they must be the same objects that
// Controls() exposes.
TEST_F(CleanDesktopPageAlone, MakesTheFieldTheBindingsAndTheGeneralSectionFindByName) {
    const auto& c = page->Controls();
    const hotkeys::BindingRow& row = hotkeys::kBindingRows[hotkeys::kHkCleanDesktop];
    EXPECT_EQ(form.FindAs<ui::HotKeyEdit>(row.field), c.edthkCleanDesktop);
    EXPECT_EQ(form.FindAs<ui::Lamp>(row.lamp), c.ledHkClearDesktop);
    EXPECT_EQ(c.edthkCleanDesktop->HotKey(), 24644) << "Ctrl+Shift+D";
    for (std::string_view stored : {"edthkCleanDesktop.HotKey", "chkClrDskHideIcons.Checked",
                                    "chkClnDskHideTaskbar.Checked", "chkClrDskHideGadgets.Checked",
                                    "chkClrDskMinimizeAll.Checked", "chkClnDskHideWallpaper.Checked"}) {
        SCOPED_TRACE(stored);
        // Each entry reads "component.property"; it is split at the dot to find the component,
        // then the property.
        const auto dot = stored.find('.');
        const ui::Component* component = form.FindComponent(stored.substr(0, dot));
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->GetProperty(stored.substr(dot + 1)).has_value());
    }
    EXPECT_FALSE(c.sLabel3->Visible());
    // Building the page sends no notification.
    EXPECT_TRUE(frame.calls.empty()) << "making the page is no change of the user's";
}

// Each box must flip exactly one option field, and a user click must send "options" and then
// "changed".
TEST_F(CleanDesktopPageAlone, EachBoxSaysWhatCleanDesktopDoes) {
    const auto& c = page->Controls();
    EXPECT_EQ(page->Options(), config::CleanDesktopOptions{}) << "the page's design is the program's default";
    struct Case {
        ui::CheckBox* box;
        // A pointer to member picks out the option this box controls.
        bool config::CleanDesktopOptions::* option;
    };
    for (const Case& k : {Case{c.chkClrDskHideIcons, &config::CleanDesktopOptions::hideIcons},
                          Case{c.chkClrDskHideGadgets, &config::CleanDesktopOptions::hideGadgets},
                          Case{c.chkClnDskHideTaskbar, &config::CleanDesktopOptions::hideTaskbar},
                          Case{c.chkClrDskMinimizeAll, &config::CleanDesktopOptions::minimizeAll},
                          Case{c.chkClnDskHideWallpaper, &config::CleanDesktopOptions::hideWallpaper}}) {
        SCOPED_TRACE(k.box->Name());
        frame.calls.clear();
        config::CleanDesktopOptions expected = page->Options();
        // Only the chosen field is flipped in expected, so a click that also changed another field
        // fails the comparison.
        expected.*k.option = !(expected.*k.option);
        k.box->UserClick();
        EXPECT_EQ(page->Options(), expected);
        EXPECT_EQ(frame.calls, (std::vector<std::string>{"options", "changed"}));
    }
}

// Enter, key code 13, moves focus to the next box, wrapping from the last back to the first,
// without changing the box's checked state. The key is set to 0 so it is consumed. Once gadgets
// are disabled, their box is skipped, and any other key passes through unchanged.
TEST_F(CleanDesktopPageAlone, EnterMovesThroughTheOptionsAndIsConsumed) {
    struct Case {
        bool gadgets;  // a sidebar program exists
        std::vector<std::pair<std::string, std::string>> moves;
    };
    const Case cases[] = {
        {true,
         {{"chkClrDskHideIcons", "chkClrDskHideGadgets"},
          {"chkClrDskHideGadgets", "chkClnDskHideTaskbar"},
          {"chkClnDskHideTaskbar", "chkClrDskMinimizeAll"},
          {"chkClrDskMinimizeAll", "chkClnDskHideWallpaper"},
          {"chkClnDskHideWallpaper", "chkClrDskHideIcons"}}},
        {false, {{"chkClrDskHideIcons", "chkClnDskHideTaskbar"}}},
    };
    for (const Case& c : cases) {
        // The cases share one page. Gadgets are disabled only in the second case, after the full
        // walk has been checked with them enabled.
        if (!c.gadgets) page->DisableGadgets();
        EXPECT_EQ(page->Controls().chkClrDskHideGadgets->Enabled(), c.gadgets);
        for (const auto& [from, to] : c.moves) {
            auto* box = form.FindAs<ui::CheckBox>(from);
            ASSERT_TRUE(box && box->OnKeyPress);
            const bool checked = box->Checked();
            int key = 13;
            box->OnKeyPress(key);
            EXPECT_EQ(key, 0) << from;
            ASSERT_NE(form.ActiveControl, nullptr) << from;
            EXPECT_EQ(form.ActiveControl->Name(), to) << from;
            EXPECT_EQ(box->Checked(), checked) << from;
        }
        int other = 'x';
        page->Controls().chkClrDskHideIcons->OnKeyPress(other);
        EXPECT_EQ(other, 'x');
    }
    // Moving through the boxes sends no notification.
    EXPECT_TRUE(frame.calls.empty()) << "walking changes nothing";
}

}  // namespace
}  // namespace zl::desktop
