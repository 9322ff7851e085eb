/*
 * Tests BuildLayout, which turns a table of LayoutRow entries into controls on a form.
 * LayoutFixture supplies a form on simulated windows and two helpers: one reads component names
 * back in creation order, the other reads a control's parent name. The first test builds a mixed
 * table and checks the order, the parents, the member pointers filled in, a page control's pages,
 * the options each row sets, and the defaults a bare row leaves. The second test feeds rows that
 * cannot be built and expects std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Layout.h"
#include "ui/headless/HeadlessHost.h"

using namespace ui;

namespace {

struct LayoutFixture : ::testing::Test {
    platform::sim::SimWindows sim;
    headless::HeadlessHost host{sim};
    Application app{host};
    // The form is constructed from app, so it must be declared after app.
    Form form{app, "frmTest", "TfrmTest"};
    LayoutFixture() { host.Attach(app); }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : form.Components()) out.push_back(c->Name());
        return out;
    }
    // "(form)" stands for a control whose parent is the form itself. The name must exist, because
    // the lookup is dereferenced without a check.
    std::string ParentName(const char* name) const {
        const Control* parent = form.FindAs<Control>(name)->Parent();
        return parent ? parent->Name() : "(form)";
    }
};

TEST_F(LayoutFixture, MakesEveryRowInOrderWithItsParentKindAndProperties) {
    // A control made before BuildLayout can serve as a row's parent (rbtnOne goes into
    // pnlEarlier), and it stays first in creation order.
    auto& earlier = form.Make<Panel>("pnlEarlier", nullptr);
    Panel* panel = nullptr;
    PageControl* pages = nullptr;
    TabSheet* first = nullptr;
    Button* ok = nullptr;
    CheckBox* box = nullptr;
    RadioButton* radio = nullptr;
    TrackBar* bar = nullptr;
    // Each row gives a target member (or Kind<T>() when no member is wanted), a name, a parent
    // name (nullptr meaning the form), bounds as left, top, width, height, a caption, a hint, and
    // options. A row's parent must already exist, either made earlier or in an earlier row.
    const LayoutRow rows[] = {
        {&panel, "pnlBox", nullptr, {1, 2, 300, 200}, "", "", {.backColor = 0x123456, .cursor = Cursor::HandPoint}},
        {&pages, "pctrlBox", "pnlBox", {4, 5, 290, 150}},
        {&first, "tsFirst", "pctrlBox", {0, 0, 280, 140}, "First"},
        {Kind<TabSheet>(), "tsSecond", "pctrlBox", {0, 0, 280, 141}, "Second"},
        {Kind<Label>(), "lblNote", "tsFirst", {6, 7, 100, 18}, "A & B", "",
         {.fontHeight = 11, .bold = true, .underline = true, .noAccel = true}},
        {&ok, "btnOk", "pnlBox", {10, 160, 75, 25}, "&OK", "Takes it",
         {.images = ImageListKind::Small10, .image = 3, .hotImage = 4, .disabled = true, .noTabStop = true,
          .hidden = true}},
        {&box, "chkBox", "tsSecond", {8, 8, 90, 17}, "Box", "", {.checked = true}},
        {&radio, "rbtnOne", "pnlEarlier", {8, 30, 90, 17}, "One", "", {.checked = true}},
        {&bar, "tbBar", nullptr, {0, 210, 300, 30}, "", "", {.noTabStop = true}},
    };
    BuildLayout(form, rows);

    // Creation order decides the tab order and the stacking: it is the table's.
    EXPECT_EQ(Names(), (std::vector<std::string>{"pnlEarlier", "pnlBox", "pctrlBox", "tsFirst", "tsSecond", "lblNote",
                                                 "btnOk", "chkBox", "rbtnOne", "tbBar"}));
    const std::pair<const char*, const char*> parents[] = {
        {"pnlBox", "(form)"},   {"pctrlBox", "pnlBox"}, {"tsFirst", "pctrlBox"}, {"tsSecond", "pctrlBox"},
        {"lblNote", "tsFirst"}, {"btnOk", "pnlBox"},    {"chkBox", "tsSecond"},  {"rbtnOne", "pnlEarlier"},
        {"tbBar", "(form)"}};
    // The labels on failure name the control, so a wrong parent shows which row caused it.
    for (const auto& [name, parent] : parents) EXPECT_EQ(ParentName(name), parent) << name;

    // The members are filled with the controls of the kinds they are declared as.
    EXPECT_EQ(panel, form.FindAs<Panel>("pnlBox"));
    EXPECT_EQ(pages, form.FindAs<PageControl>("pctrlBox"));
    EXPECT_EQ(first, form.FindAs<TabSheet>("tsFirst"));
    EXPECT_EQ(ok, form.FindAs<Button>("btnOk"));
    EXPECT_EQ(box, form.FindAs<CheckBox>("chkBox"));
    EXPECT_EQ(radio, form.FindAs<RadioButton>("rbtnOne"));
    EXPECT_EQ(bar, form.FindAs<TrackBar>("tbBar"));
    ASSERT_NE(form.FindAs<Label>("lblNote"), nullptr);
    ASSERT_NE(form.FindAs<TabSheet>("tsSecond"), nullptr);
    EXPECT_EQ(earlier.Name(), "pnlEarlier");

    // Tab sheets made on a page control are its pages, in order.
    EXPECT_EQ(pages->Pages(), (std::vector<TabSheet*>{first, form.FindAs<TabSheet>("tsSecond")}));

    EXPECT_EQ(panel->BackColor(), 0x123456u);
    EXPECT_EQ(panel->PointerCursor, Cursor::HandPoint);
    EXPECT_EQ(form.FindAs<TabSheet>("tsSecond")->Caption(), "Second");
    EXPECT_EQ(form.FindAs<TabSheet>("tsSecond")->Height(), 141);

    const Label& note = *form.FindAs<Label>("lblNote");
    EXPECT_EQ(note.Left(), 6);
    EXPECT_EQ(note.Top(), 7);
    EXPECT_EQ(note.Width(), 100);
    EXPECT_EQ(note.Height(), 18);
    EXPECT_EQ(note.Caption(), "A & B");
    EXPECT_EQ(note.FontHeight(), 11);
    EXPECT_TRUE(note.FontBold());
    EXPECT_TRUE(note.FontUnderline());
    EXPECT_FALSE(note.ShowAccelChar);

    EXPECT_EQ(ok->Caption(), "&OK");
    EXPECT_EQ(ok->Hint(), "Takes it");
    EXPECT_EQ(ok->Images, ImageListKind::Small10);
    EXPECT_EQ(ok->ImageIndex(), 3);
    EXPECT_EQ(ok->HotImageIndex(), 4);
    EXPECT_FALSE(ok->Enabled());
    EXPECT_FALSE(ok->TabStop);
    EXPECT_FALSE(ok->Visible());
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(radio->Checked());
    EXPECT_FALSE(bar->TabStop);

    // A row that says nothing more leaves the control as a new one is.
    EXPECT_EQ(pages->Caption(), "");
    EXPECT_EQ(pages->Images, ImageListKind::None);
    EXPECT_EQ(pages->ImageIndex(), -1);
    EXPECT_EQ(pages->HotImageIndex(), -1);
    EXPECT_EQ(pages->BackColor(), Control::kDefaultColor);
    EXPECT_EQ(pages->FontHeight(), 0);
    EXPECT_TRUE(pages->ShowAccelChar);
    EXPECT_TRUE(pages->Enabled());
    EXPECT_TRUE(pages->Visible());
    EXPECT_EQ(pages->PointerCursor, Cursor::Default);
}

TEST_F(LayoutFixture, ARowThatCannotBeMadeAsWrittenIsRefused) {
    Label* label = nullptr;
    // Each case is a one-row table. They cover a parent that does not exist yet, and options
    // (checked, noTabStop) that a label row is refused for.
    const LayoutRow cases[][1] = {
        {{&label, "lblOrphan", "pnlNotYet", {0, 0, 10, 10}}},
        {{&label, "lblChecked", nullptr, {0, 0, 10, 10}, "", "", {.checked = true}}},
        {{&label, "lblNoTabStop", nullptr, {0, 0, 10, 10}, "", "", {.noTabStop = true}}},
    };
    // Every row is built into the same form, and rows[0].name tells which case failed to throw.
    for (const auto& rows : cases) EXPECT_THROW(BuildLayout(form, rows), std::invalid_argument) << rows[0].name;
}

}  // namespace
