// Contributors: read docs/CONTRIBUTING.md before changing anything.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

using namespace ui;

namespace {
// Members are built in the order they are declared, so sim exists before host uses it, and host
// before app. The constructor then attaches the application to its host.
struct ModelFixture : ::testing::Test {
    platform::sim::SimWindows sim;
    headless::HeadlessHost host{sim};
    Application app{host};
    ModelFixture() { host.Attach(app); }
};
}  // namespace

// SetProperty by name is the path a storage takes; it returns true when it accepts the value. A
// checkbox clicks only when its state actually changes, so setting true twice counts one click. A
// spin edit reports a value change through OnChange. A combo box's ItemIndex set this way leaves
// OnChange silent; only the user's pick through UserSelect fires it. FindComponent gives nullptr
// for an unknown name.
TEST_F(ModelFixture, SettingPropertiesFiresTheVclEvents) {
    Form form(app, "frmTest", "TfrmTest");
    auto& chk = form.Make<CheckBox>("chkA", nullptr);
    auto& edt = form.Make<SpinEdit>("edtB", nullptr);
    auto& cmb = form.Make<ComboBox>("cmbC", nullptr);
    cmb.SetItems({"a", "b"});
    int clicks = 0, changes = 0, comboChanges = 0;
    chk.OnClick = [&] { ++clicks; };
    edt.OnChange = [&] { ++changes; };
    cmb.OnChange = [&] { ++comboChanges; };

    EXPECT_TRUE(form.FindComponent("chkA")->SetProperty("Checked", PropValue{true}));
    EXPECT_TRUE(form.FindComponent("chkA")->SetProperty("Checked", PropValue{true}));  // no change, no click
    EXPECT_EQ(clicks, 1);
    form.FindComponent("edtB")->SetProperty("Value", PropValue{std::int64_t{7}});
    EXPECT_EQ(changes, 1);
    form.FindComponent("cmbC")->SetProperty("ItemIndex", PropValue{std::int64_t{1}});
    EXPECT_EQ(comboChanges, 0);
    EXPECT_EQ(cmb.ItemIndex(), 1);
    cmb.UserSelect(0);
    EXPECT_EQ(comboChanges, 1);
    EXPECT_EQ(form.FindComponent("nothing"), nullptr);
}

// What follows a list's selection learns of every change, whoever makes it, and only of changes;
// the user's own pick reaches it before OnChange.
TEST_F(ModelFixture, AComboBoxReportsEveryChangeOfItsSelection) {
    Form form(app, "frmTest", "TfrmTest");
    auto& cmb = form.Make<ComboBox>("cmbC", nullptr);
    std::vector<std::string> seen;
    // OnIndexChanged records the index it sees after each change, so the "beyond the list" step
    // checks that 7 on a three-item list reads back as -1.
    cmb.OnIndexChanged = [&] { seen.push_back("index " + std::to_string(cmb.ItemIndex())); };
    cmb.OnChange = [&] { seen.push_back("change"); };
    struct Step {
        const char* what;
        std::function<void()> step;
        std::vector<std::string> seen;
    };
    // The steps build on each other. For example, "new items that keep it" works because index 0
    // is still valid in two items. Index 1 does not survive a single-item list, so it drops to -1.
    const Step steps[] = {
        {"items with nothing selected", [&] { cmb.SetItems({"a", "b", "c"}); }, {}},
        {"from code", [&] { cmb.SetItemIndex(2); }, {"index 2"}},
        {"the same again", [&] { cmb.SetItemIndex(2); }, {}},
        {"from a storage", [&] { cmb.SetProperty("ItemIndex", PropValue{std::int64_t{1}}); }, {"index 1"}},
        {"beyond the list", [&] { cmb.SetItemIndex(7); }, {"index -1"}},
        {"by the user", [&] { cmb.UserSelect(0); }, {"index 0", "change"}},
        {"the user's pick again", [&] { cmb.UserSelect(0); }, {"change"}},
        {"new items that keep it", [&] { cmb.SetItems({"x", "y"}); }, {}},
        {"new items that lose it", [&] { cmb.SetItemIndex(1), cmb.SetItems({"x"}); }, {"index 1", "index -1"}},
    };
    for (const auto& s : steps) {
        // The vector is cleared before each step, so every expectation covers only the events that
        // step caused.
        seen.clear();
        s.step();
        EXPECT_EQ(seen, s.seen) << s.what;
    }
}

// a and b share the form as their parent, while c sits in panel p. Clicking b therefore unchecks a
// but leaves c checked.
TEST_F(ModelFixture, RadioButtonsInOneParentExcludeEachOther) {
    Form form(app, "frmTest", "TfrmTest");
    auto& a = form.Make<RadioButton>("rbtnA", nullptr);
    auto& b = form.Make<RadioButton>("rbtnB", nullptr);
    auto& p = form.Make<Panel>("pnl", nullptr);
    auto& c = form.Make<RadioButton>("rbtnC", &p);
    a.SetChecked(true);
    c.SetChecked(true);
    b.UserClick();
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(c.Checked());
}

// With no OnException set, the failure's message is kept in UnhandledFailures. Once the hook is
// set, the second failure goes to the hook only and the list stays at one.
TEST_F(ModelFixture, FailuresEscapingHandlersReachTheExceptionHook) {
    Form form(app, "frmTest", "TfrmTest");
    auto& btn = form.Make<Button>("btn", nullptr);
    btn.OnClick = [] { throw std::runtime_error("boom"); };
    btn.UserClick();
    ASSERT_EQ(app.UnhandledFailures().size(), 1u);
    EXPECT_EQ(app.UnhandledFailures()[0], "boom");
    std::string seen;
    app.OnException = [&](std::exception_ptr e) { seen = DescribeException(e); };
    btn.UserClick();
    EXPECT_EQ(seen, "boom");
    EXPECT_EQ(app.UnhandledFailures().size(), 1u);
}

// With an interval of 200, ticks come at 200, 400 … 1200 ms of virtual time. That is 0 ticks after
// 199 ms, 1 after 200, and 6 after 1200. Each tick also passes OnMessage as kWmTimer.
TEST_F(ModelFixture, TimersTickOnTheVirtualClockAndThroughTheMessageHook) {
    Form form(app, "frmTest", "TfrmTest");
    auto& t = form.Make<Timer>("tTick");
    int ticks = 0, timerMessages = 0;
    t.OnTimer = [&] { ++ticks; };
    app.OnMessage = [&](const Message& m, bool&) {
        if (m.msg == kWmTimer) ++timerMessages;
    };
    t.SetInterval(200);
    t.SetEnabled(true);
    host.RunFor(199);
    EXPECT_EQ(ticks, 0);
    host.RunFor(1);
    EXPECT_EQ(ticks, 1);
    host.RunFor(1000);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(timerMessages, 6);
    t.SetEnabled(false);
    host.RunFor(1000);
    EXPECT_EQ(ticks, 6);
}

// SetBounds takes left, top, width and height, while WindowRect gives left, top, right and bottom.
// So (10, 20, 122, 20) reads back as {10, 20, 10+122, 20+20}.
TEST_F(ModelFixture, FormsAreWindowsOfSimWindows) {
    Form form(app, "frmMain", "TfrmMain");
    form.SetBounds(10, 20, 122, 20);
    form.SetCaption("zephLoom");
    form.Show();
    auto id = form.Handle();
    ASSERT_NE(id, platform::kNoWindow);
    EXPECT_TRUE(sim.IsVisible(id));
    EXPECT_EQ(sim.ClassName(id), "TfrmMain");
    EXPECT_EQ(sim.WindowText(id, 255), "zephLoom");
    EXPECT_EQ(sim.WindowRect(id), (platform::Rect{10, 20, 132, 40}));
    form.SetStyle(FormStyle::StayOnTop);
    EXPECT_TRUE(sim.ExStyle(id) & platform::kWsExTopmost);
    form.Hide();
    EXPECT_FALSE(sim.IsVisible(id));
}

// What OnShow and a hold arrange is in place when the window appears: it appears once, where and
// as large as they left it.
TEST_F(ModelFixture, TheWindowAppearsAfterOnShowAndAfterTheLastHold) {
    Form form(app, "frmMain", "TfrmMain");
    form.SetBounds(0, 0, 122, 20);
    // CreateView gives the form a handle before Show, so id names the window throughout the test.
    form.CreateView();
    const auto id = form.Handle();
    std::vector<platform::Rect> appeared;
    host.OnFormWindowShown = [&](Form& f) { appeared.push_back(sim.WindowRect(f.Handle())); };
    bool visibleInOnShow = true;
    form.OnShow = [&] {
        visibleInOnShow = sim.IsVisible(id);
        form.SetBounds(100, 200, 122, 20);
    };
    {
        // Under a hold, Show makes the form Visible while its window stays hidden. The height 190
        // set next is still applied before the window appears.
        Form::WindowHold hold(form);
        form.Show();
        EXPECT_TRUE(form.Visible());
        EXPECT_FALSE(sim.IsVisible(id));
        form.SetBounds(100, 200, 122, 190);
        {
            Form::WindowHold inner(form);
        }
        EXPECT_FALSE(sim.IsVisible(id)) << "an inner hold ending must not show the window";
    }
    EXPECT_FALSE(visibleInOnShow);
    EXPECT_TRUE(sim.IsVisible(id));
    // The single rect combines OnShow's move to (100, 200) with the height set under the hold:
    // right is 100+122=222 and bottom is 200+190=390.
    EXPECT_EQ(appeared, (std::vector<platform::Rect>{{100, 200, 222, 390}}));

    // Hidden under a hold, the window stays hidden; shown again without one, OnShow still comes first.
    {
        Form::WindowHold hold(form);
        form.Hide();
    }
    EXPECT_FALSE(sim.IsVisible(id));
    form.Show();
    EXPECT_FALSE(visibleInOnShow);
    EXPECT_TRUE(sim.IsVisible(id));
    EXPECT_EQ(appeared.size(), 2u);
}

// Each Pump first handles the queued messages in posting order, then the idle handlers in posting
// order, and then OnIdle. A handler posted while idle handlers run waits for the next Pump.
TEST_F(ModelFixture, IdleHandlersRunOnceAfterTheQueuedMessagesInPostingOrder) {
    Form form(app, "frmTest", "TfrmTest");
    std::vector<std::string> order;
    form.OnWindowMessage = [&](const Message& m) {
        order.push_back("message " + std::to_string(m.wParam));
        return true;
    };
    app.OnIdle = [&](bool&) { order.push_back("OnIdle"); };
    form.Show();
    host.PostMessage(Message{form.Handle(), kWmUser + 1, 1, 0});
    app.PostIdle([&] { order.push_back("first"); });
    host.PostMessage(Message{form.Handle(), kWmUser + 1, 2, 0});
    app.PostIdle([&] {
        order.push_back("second");
        // Queued while idle handlers run: the next idle turn, not this one.
        app.PostIdle([&] { order.push_back("third"); });
    });
    EXPECT_TRUE(order.empty()) << "nothing runs before the loop does";

    host.Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"message 1", "message 2", "first", "second", "OnIdle"}));
    order.clear();
    host.Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"third", "OnIdle"}));
    order.clear();
    host.Pump();
    EXPECT_EQ(order, std::vector<std::string>{"OnIdle"}) << "each handler runs once";

    // A failing handler reaches the exception hook; the ones after it still run.
    std::string failure;
    app.OnException = [&](std::exception_ptr e) { failure = DescribeException(e); };
    app.PostIdle([] { throw std::runtime_error("idle failed"); });
    app.PostIdle([&] { order.push_back("after the failure"); });
    order.clear();
    host.Pump();
    EXPECT_EQ(failure, "idle failed");
    EXPECT_EQ(order, (std::vector<std::string>{"after the failure", "OnIdle"}));
}

// A due idle handler makes WaitMessage return without the virtual clock moving. The wake-up that
// does this never passes through OnMessage.
TEST_F(ModelFixture, AWaitForMessagesEndsAtOnceWhenAnIdleHandlerIsDue) {
    int hookMessages = 0;
    app.OnMessage = [&](const Message&, bool&) { ++hookMessages; };
    bool ran = false;
    app.PostIdle([&] { ran = true; });
    const std::uint32_t before = sim.TickCount();
    app.WaitMessage(5000);
    EXPECT_EQ(sim.TickCount(), before) << "the wait outlasted a handler that was due";
    host.Pump();
    EXPECT_TRUE(ran);
    EXPECT_EQ(hookMessages, 0) << "the handler's wake-up is the application's own, not a message of the program";
}
