// The about box: opened from the toolbar, closed by itself after a while without the pointer over it,
// the licence view, the version recorded on close, the web links, the outline and the dragging.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "FirstRunFixture.h"

using zl::test::FirstRunFixture;
using zl::test::kFirstRunCfg;
using zl::test::SettingsOfVersion;

namespace {

// OpenAbout uses host.OnModal, which runs while the box is modal, so the whileShown body executes
// with the box up. The box comes from the toolbar click.
struct AboutBoxTest : FirstRunFixture {
    // Opens the box from the toolbar's About button; `whileShown` runs while it is showing.
    void OpenAbout(const std::function<void()>& whileShown) {
        // whileShown is captured by reference. This holds only because OnModal is reset before
        // OpenAbout returns. The assert makes sure the modal form is the about box.
        host.OnModal = [&](ui::Form& f) {
            ASSERT_EQ(&f, about);
            whileShown();
        };
        main->btnInfo->UserClick();
        // Clearing the hook stops a later modal form from calling a whileShown that no longer
        // exists.
        host.OnModal = nullptr;
    }
    // Point 2,2 serves as the pointer being away from the box. PointerOverBox places it 30 pixels
    // inside the box's top-left corner.
    void PointerAway() { sim.SetCursorPos({2, 2}); }
    void PointerOverBox() { sim.SetCursorPos({about->Left() + 30, about->Top() + 30}); }
};

// Page 3 is chosen before opening, so that page 0 while shown proves that showing resets it. The
// countdown starts at 17 with the close timer running.
TEST_F(AboutBoxTest, ShowingPutsThePointerInTheBoxAndStartsOnTheFirstPage) {
    Start();
    about->pctrlAbout->SetActivePageIndex(3);
    OpenAbout([&] {
        EXPECT_TRUE(about->pnlAbout->Visible());
        EXPECT_FALSE(about->pnlInstProc->Visible());
        EXPECT_EQ(about->pctrlAbout->ActivePageIndex(), 0);
        EXPECT_TRUE(about->tClose->Enabled());
        EXPECT_EQ(about->CloseCounter, 17);
        // The box's design point, scaled as the box is: inside it on this 96-dpi screen too.
        EXPECT_EQ(sim.CursorPos(), (platform::Point{about->Left() + Scaled(360), about->Top() + Scaled(210)}));
        EXPECT_EQ(sim.Foreground(), about->Handle());
        // The cursor target must lie within the box, which is 415 by 265 design units after
        // scaling.
        EXPECT_LT(Scaled(360), about->Width());
        EXPECT_LT(Scaled(210), about->Height());
        EXPECT_EQ(about->Width(), Scaled(415));
        EXPECT_EQ(about->Height(), Scaled(265));
        EXPECT_NE(about->lblSysInfL->Caption().find("OS Product\r"), std::string::npos);
    });
}

// Each tick is 1000 ms of host time. With the pointer never over the box, it closes on tick 18. A
// hover during tick h restarts the count, so the box closes 17 ticks later; for h = 5 that is tick
// 22.
TEST_F(AboutBoxTest, TheBoxClosesEighteenTicksAfterThePointerWasLastOverIt) {
    struct Case {
        const char* what;
        int hoverTick;  // the tick before which the pointer is over the box; 0: never
        int closesAtTick;
    };
    const Case cases[] = {
        {"pointer never over it", 0, 18},
        {"pointer over it at the fifth tick", 5, 5 + 17},
        {"pointer over it at the seventeenth tick", 17, 17 + 17},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // closedAt stays 0 if the box outlives all 40 ticks, which fails the check below.
        int closedAt = 0;
        OpenAbout([&] {
            PointerAway();
            for (int tick = 1; tick <= 40 && about->Visible(); ++tick) {
                // The pointer is over the box only for the hover tick and is moved away right
                // after that tick runs.
                if (tick == c.hoverTick) PointerOverBox();
                host.RunFor(1000);
                if (tick == c.hoverTick) PointerAway();
                if (!about->Visible()) closedAt = tick;
            }
        });
        EXPECT_EQ(closedAt, c.closesAtTick);
        // Closing must also stop the close timer, or a later opening would start with it already
        // running.
        EXPECT_FALSE(about->tClose->Enabled());
    }
}

TEST_F(AboutBoxTest, TheTextBoxesScrollAndShowTheirTopsWhenTheBoxOrAPageComesUp) {
    Start();
    ui::ScrollBox* boxes[] = {about->scrlbxCredits, about->scrlbxSystemInfo, about->scrlbxEula};
    // Each box must have something to scroll, and is scrolled to its end before opening, so that
    // position 0 while shown proves the reset on showing.
    for (ui::ScrollBox* box : boxes) {
        EXPECT_GT(box->Range(), 0) << box->Name();
        box->ScrollTo(box->Range());
    }
    OpenAbout([&] {
        for (ui::ScrollBox* box : boxes) EXPECT_EQ(box->Position(), 0) << box->Name();
        // A page change brings the credits and the system information back to their tops.
        about->scrlbxCredits->UserWheel(-1);
        about->scrlbxSystemInfo->UserWheel(-1);
        about->pctrlAbout->UserSelectTab(2);
        EXPECT_EQ(about->scrlbxCredits->Position(), 0);
        EXPECT_EQ(about->scrlbxSystemInfo->Position(), 0);
        // So does the licence view for the licence.
        about->scrlbxEula->UserWheel(-1);
        about->pctrlAbout->UserSelectTab(1);
        // Opening the licence view must show scrlbxEula at its top with a nonzero range.
        about->btnShowEULA->UserClick();
        EXPECT_EQ(about->scrlbxEula->Position(), 0);
        EXPECT_TRUE(about->scrlbxEula->Showing());
        EXPECT_GT(about->scrlbxEula->Range(), 0);
        // Back leaves the licence view, and Close ends the modal run so that OpenAbout can return.
        about->btnBack->UserClick();
        about->btnClose->UserClick();
    });
}

// Entering the link makes it bold and hides both arrow images. Leaving makes it normal weight
// again and shows the arrows. The underline stays in both states.
TEST_F(AboutBoxTest, TheWebLinkIsUnderlinedWithTheHandOverItAndBoldWhileThePointerIsThere) {
    Start();
    auto& link = *about->pnlBottom;
    EXPECT_TRUE(link.FontUnderline());
    EXPECT_EQ(link.PointerCursor, ui::Cursor::HandPoint);
    struct Step {
        void (ui::Control::*event)();
        bool bold;
        bool arrows;
    };
    // Each step holds a pointer to a Control member function, which is called on the link through
    // the .* operator.
    for (const Step& s : {Step{&ui::Control::UserMouseEnter, true, false}, Step{&ui::Control::UserMouseLeave, false, true}}) {
        (link.*s.event)();
        EXPECT_EQ(link.FontBold(), s.bold);
        EXPECT_TRUE(link.FontUnderline());
        EXPECT_EQ(about->imgArrow1->Visible(), s.arrows);
        EXPECT_EQ(about->imgArrow2->Visible(), s.arrows);
    }
}

// Alt+h must be handled, run the help command once and leave the box open. Alt+O must be handled
// and close the box.
TEST_F(AboutBoxTest, AltWithTheMarkedLetterPressesHelpAndOk) {
    Start();
    OpenAbout([&] {
        const std::size_t before = sim.ExecutedCommands().size();
        EXPECT_TRUE(about->UserMnemonic('h'));
        EXPECT_EQ(sim.ExecutedCommands().size(), before + 1);
        EXPECT_TRUE(about->Visible());
        EXPECT_TRUE(about->UserMnemonic('O'));
        EXPECT_FALSE(about->Visible());
    });
}

// The licence view moves scrlbxEula into pnlEulaOnly at a scaled height of 141. After the 18 s
// automatic close, the box must be back in pnlAbout, hidden and 126 high, with pnlAbout and
// btnClose1 shown again.
TEST_F(AboutBoxTest, TheAutoCloseLeavesTheLicenceViewFirst) {
    Start();
    OpenAbout([&] {
        about->pctrlAbout->UserSelectTab(1);
        about->btnShowEULA->UserClick();
        EXPECT_TRUE(about->pnlEulaOnly->Visible());
        EXPECT_FALSE(about->pnlAbout->Visible());
        EXPECT_FALSE(about->btnClose1->Visible());
        EXPECT_EQ(about->scrlbxEula->Parent(), about->pnlEulaOnly);
        EXPECT_TRUE(about->scrlbxEula->Visible());
        EXPECT_EQ(about->scrlbxEula->Height(), Scaled(141));
        PointerAway();
        host.RunFor(18000);
        EXPECT_FALSE(about->Visible());
    });
    EXPECT_TRUE(about->pnlAbout->Visible());
    EXPECT_FALSE(about->pnlEulaOnly->Visible());
    EXPECT_TRUE(about->btnClose1->Visible());
    EXPECT_EQ(about->scrlbxEula->Parent(), about->pnlAbout);
    EXPECT_FALSE(about->scrlbxEula->Visible());
    EXPECT_EQ(about->scrlbxEula->Height(), Scaled(126));
}

// Each closing path runs in its own simulator, host and program, so files written by one path
// cannot affect the next.
TEST_F(AboutBoxTest, EveryWayOfClosingRecordsThisVersionAndWritesTheFile) {
    const std::function<void(zl::TfrmAbout&)> ways[] = {
        [](zl::TfrmAbout& a) { a.btnClose->UserClick(); },
        [](zl::TfrmAbout& a) { a.btnClose1->UserClick(); },
        [](zl::TfrmAbout& a) { a.pnlBottom->UserClick(); },
    };
    for (const auto& close : ways) {
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        // Attach connects the host to the application. The settings file is written before the
        // program is built, so Start reads it.
        h.Attach(a);
        // A file this version completed, before the Setup section carried every key.
        s.PutFile(kFirstRunCfg, SettingsOfVersion("1.0.0"));
        zl::Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        // The closing action runs while the box is modal, and the box must be hidden right after
        // it.
        h.OnModal = [&](ui::Form&) {
            close(*p.frmAbout);
            EXPECT_FALSE(p.frmAbout->Visible());
        };
        p.frmMain->btnInfo->UserClick();
        // value_or gives empty text when the file was never written, so the searches fail and the
        // text is printed. The saved file must hold LastVersion 1.0.0 followed by CRLF, and an
        // Autostart entry of FALSE.
        const std::string text = s.FileContent(kFirstRunCfg).value_or("");
        EXPECT_NE(text.find("<LastVersion>1.0.0</LastVersion>\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("<Autostart>FALSE</Autostart>"), std::string::npos) << text;
        EXPECT_FALSE(p.frmAbout->tClose->Enabled());
    }
}

// The registry command holds a quoted browser path plus arguments. The link visit must run that
// path with the web address as its parameter, while help opens its address directly.
TEST_F(AboutBoxTest, TheChosenLanguagePicksTheWebPages) {
    struct Case {
        int language;
        const char* part;
    };
    const std::string browser = "C:\\Program Files\\Browser\\browser.exe";
    sim.CreateRegKey(platform::RegRoot::ClassesRoot, "HTTP\\shell\\open\\command");
    sim.SetRegString(platform::RegRoot::ClassesRoot, "HTTP\\shell\\open\\command", "",
                     "\"" + browser + "\" -osint -url \"%1\"");
    Start();
    adv->languagePage->List().SetItems({"English", "German", "French"});
    // Index 1 selects the de pages. Index 2 has no pages of its own and falls back to en, like
    // index 0.
    for (const Case& c : {Case{0, "en"}, Case{1, "de"}, Case{2, "en"}}) {
        SCOPED_TRACE(c.language);
        adv->languagePage->List().SetItemIndex(c.language);
        const std::size_t before = sim.ExecutedCommands().size();
        about->btnHelp->UserClick();
        // Help runs before the box opens, and the link click inside the box comes second. Help is
        // therefore the first of the two new commands and the visit the second. The link click
        // also closes the box.
        OpenAbout([&] { about->pnlBottom->UserClick(); });
        ASSERT_EQ(sim.ExecutedCommands().size(), before + 2);
        const auto& help = sim.ExecutedCommands()[before];
        const auto& visit = sim.ExecutedCommands()[before + 1];
        EXPECT_EQ(help.file, std::string("https://www.zephloom.example/zephloom/zephloom_plink/help/") + c.part + "/");
        EXPECT_EQ(help.params, "");
        EXPECT_EQ(help.show, platform::ShowCmd::ShowMaximized);
        EXPECT_EQ(help.owner, host.ApplicationWindow());
        EXPECT_EQ(visit.owner, host.ApplicationWindow());
        EXPECT_EQ(visit.file, browser);
        EXPECT_EQ(visit.params, std::string("https://www.zephloom.example/zephloom/zephloom_plink/general/") + c.part + "/");
        EXPECT_EQ(visit.show, platform::ShowCmd::ShowNormal);
        EXPECT_FALSE(about->Visible());
    }
    // A browser is configured, so no case may show the no-browser message box.
    EXPECT_TRUE(host.Boxes().empty());
}

// Before each case both guides are deleted, and only the listed ones are written beside the
// executable. The chosen language's guide opens if present. A language without a guide of its own
// uses the English guide if present. Otherwise the web help opens, in the chosen language or in
// English for a language without pages.
TEST_F(AboutBoxTest, HelpOpensTheShippedGuideInTheChosenLanguageWhenItIsBesideTheProgram) {
    struct Case {
        const char* what;
        int language;
        bool english, german;  // which guides lie beside the executable
        const char* opens;
    };
    const std::string dir = "C:\\Users\\Ann\\AppData\\Local\\Programs\\zephLoom\\";
    const std::string web = "https://www.zephloom.example/zephloom/zephloom_plink/help/";
    const Case cases[] = {
        {"no guide shipped", 0, false, false, "web:en"},
        {"English guide, English chosen", 0, true, false, "zephLoom-guide-en.html"},
        {"English guide only, German chosen", 1, true, false, "web:de"},
        {"both guides, German chosen", 1, true, true, "zephLoom-guide-de.html"},
        {"German guide only, English chosen", 0, false, true, "web:en"},
        {"both guides, a language without a guide of its own", 2, true, true, "zephLoom-guide-en.html"},
        {"German guide only, a language without a guide of its own", 2, false, true, "web:en"},
    };
    sim.SetExecutablePath(dir + "zephLoom.exe");
    Start();
    adv->languagePage->List().SetItems({"English", "German", "French"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim.Delete(dir + "zephLoom-guide-en.html");
        sim.Delete(dir + "zephLoom-guide-de.html");
        if (c.english) sim.PutFile(dir + "zephLoom-guide-en.html", "<html></html>");
        if (c.german) sim.PutFile(dir + "zephLoom-guide-de.html", "<html></html>");
        adv->languagePage->List().SetItemIndex(c.language);
        // A "web:" entry names the language part of the web help address, for example de becomes
        // that address ending in de/. Any other entry is a file name in the executable's folder.
        const std::string expected = std::string(c.opens).starts_with("web:")
                                         ? web + std::string(c.opens).substr(4) + "/"
                                         : dir + c.opens;
        // The toolbar's "Documentation", the about box's and the dialog's Help all open the same page.
        const std::size_t before = sim.ExecutedCommands().size();
        main->Help1->UserClick();
        about->btnHelp->UserClick();
        adv->btnHelp->UserClick();
        ASSERT_EQ(sim.ExecutedCommands().size(), before + 3);
        // All three commands must open the same target, maximised and without parameters.
        for (std::size_t i = before; i < before + 3; ++i) {
            EXPECT_EQ(sim.ExecutedCommands()[i].file, expected);
            EXPECT_EQ(sim.ExecutedCommands()[i].params, "");
            EXPECT_EQ(sim.ExecutedCommands()[i].show, platform::ShowCmd::ShowMaximized);
        }
    }
}

// With no HTTP command in the registry, clicking the link shows one message box owned by the
// application window. It starts no command and still closes the about box.
TEST_F(AboutBoxTest, WithoutADefaultBrowserTheLinkSaysSoAndStartsNothing) {
    Start();
    OpenAbout([&] { about->pnlBottom->UserClick(); });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "No default browser configured");
    EXPECT_EQ(host.Boxes()[0].text,
              "No default browser is set to your system.\rProbably, the program can not open the web page \r"
              "https://www.zephloom.example/zephloom/zephloom_plink/general/en/");
    EXPECT_EQ(host.Boxes()[0].flags, 0x59000u | 0x30u);
    EXPECT_EQ(host.Boxes()[0].owner, host.ApplicationWindow());
    EXPECT_NE(host.Boxes()[0].owner, platform::kNoWindow);
    EXPECT_TRUE(sim.ExecutedCommands().empty());
    EXPECT_FALSE(about->Visible());
}

// The corner ellipse is 7 for Aluminium and Mac and 0 for Neutral3 and BlueGauze. With every skin
// the region spans the box's full width and height.
TEST_F(AboutBoxTest, TheOutlineIsRoundedExceptForTwoSquareSkins) {
    struct Case {
        const char* skin;
        int corner;
    };
    Start();
    about->CreateView();  // its window, made when it first shows
    for (const Case& c : {Case{"Aluminium", 7}, Case{"Neutral3", 0}, Case{"BlueGauze", 0}, Case{"Mac", 7}}) {
        prog->Skins.SetSkin(c.skin);
        about->DrawAboutRoundedForm();
        const auto region = sim.RegionOf(about->Handle());
        ASSERT_TRUE(region) << c.skin;
        EXPECT_EQ(region->width, about->Width()) << c.skin;
        EXPECT_EQ(region->height, about->Height()) << c.skin;
        EXPECT_EQ(region->ellipseW, c.corner) << c.skin;
        EXPECT_EQ(region->ellipseH, c.corner) << c.skin;
    }
    // Applying the outline repaints the window, whose paint applies the outline: only a change may
    // reach the window, or it paints without end.
    const auto applied = [&] {
        return std::count_if(sim.Journal().begin(), sim.Journal().end(),
                             [](const std::string& e) { return e.rfind("SetWindowRegion TfrmAbout", 0) == 0; });
    };
    // Applying the outline again at the same size, and then repainting, must add no journal entry.
    // Changing the height must add exactly one.
    const auto before = applied();
    about->DrawAboutRoundedForm();
    about->Repaint();
    EXPECT_EQ(applied(), before);
    about->SetHeight(about->Height() + 10);
    about->DrawAboutRoundedForm();
    EXPECT_EQ(applied(), before + 1);
}

// A mouse-down with default arguments on each of the two labels and the head panel starts one
// system move each. A right-button press starts none.
TEST_F(AboutBoxTest, TheTitleAreaDragsTheBox) {
    Start();
    for (ui::Control* c : {static_cast<ui::Control*>(about->lblzephLoom), static_cast<ui::Control*>(about->lblVersion),
                           static_cast<ui::Control*>(about->pnlHead)})
        c->UserMouseDown({});
    EXPECT_EQ(sim.SystemMoves(), 3);
    about->lblzephLoom->UserMouseDown({ui::MouseButton::Right});
    EXPECT_EQ(sim.SystemMoves(), 3);
}

// The caption shows all four version numbers, although the settings name only three. Starting with
// settings for this version leaves WizardRunning false.
TEST_F(AboutBoxTest, TheVersionCaptionShowsAllFourParts) {
    sim.SetVersion(platform::VersionNumbers{1, 2, 3, 45});
    StartWith(SettingsOfVersion("1.2.3"));
    EXPECT_EQ(about->lblVersion->Caption(), "Version 1.2.3.45");
    EXPECT_FALSE(about->WizardRunning);
}

}  // namespace
