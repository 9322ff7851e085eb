// The application exception handler end to end on SimWindows: the error log's header and texts, the
// cause chain with its stacks, the relaunch, and the log that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

#include "SimFixture.h"
#include "toolbar/ErrorLog.h"
#include "app/Program.h"
#include "firstrun/SystemInfo.h"
#include "advsettings/AdvSettingsForm.h"
#include "platform/Error.h"
#include "toolbar/ErrorHandler.h"
#include "toolbar/MainForm.h"

using zl::Program;

namespace {

// The rule that frames the system line in every expected header is 54 dashes.
const std::string kRule(54, '-');

// Formats an address as lowercase hex with no prefix or padding, so 0x1234 becomes "1234". The
// expected text "at 1234" in the last test of this suite depends on this form.
std::string Hex(std::uintptr_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(v));
    return buf;
}

// A stack as text that tells which failure it belongs to: its innermost addresses.
std::string Describe(const zl::StackFrames& frames) {
    std::string text;
    // Takes at most the three innermost frames. The first gets "at ", and each later one goes on a
    // new line after "  from ". For {0x1234, 0x5678} the result is "at 1234\r\n  from 5678". An
    // empty stack gives an empty string.
    for (std::size_t i = 0; i < frames.size() && i < 3; ++i) text += (i ? "\r\n  from " : "at ") + Hex(frames[i]);
    return text;
}

// Fixes the directory, date text, OS product and version, so every log header is predictable down
// to the byte.
struct ErrorLogTest : zl::test::SimFixture {
    const std::string cwd = "C:\\Users\\user\\Documents";
    // The log lives in the current directory, not in the program's folder.
    const std::string log = cwd + "\\zephLoom.error.log";
    std::unique_ptr<Program> prog;

    ErrorLogTest() {
        sim.SetCurrentDirectory(cwd);
        sim.PutDirectory(cwd);
        sim.SetLocalDateTimeText("13.12.2024 09:05:07");
        sim.SetOsProductName("Windows 7 Professional");
        sim.SetVersion(platform::VersionNumbers{1, 2, 3, 45});
        // The simulated platform renders stacks with the test's own Describe, so the text the
        // handler writes and the text a test expects come from the same function.
        sim.StackDescriber = Describe;
    }

    void Start() {
        // The program is built only when a test calls Start, so files and settings can be prepared
        // before it reads them.
        prog = std::make_unique<Program>(sim.AsPlatform(), app);
        ASSERT_TRUE(prog->Start());
    }

    // A failure escaping an event handler, as every handler runs.
    template <typename E>
    void Fail(E failure) {
        // The lambda captures the failure by reference and throws a copy from inside Dispatch.
        // That makes it an exception escaping an event handler, handled by whatever handler the
        // application has installed.
        app.Dispatch([&] { throw failure; });
    }

    // A missing log reads as "<no log>", so a failed comparison shows a readable difference
    // instead of throwing from the optional.
    std::string Log() const { return sim.FileContent(log).value_or("<no log>"); }
};

std::string Header(const std::string& osLine) {
    return "zephLoom Error Log\r\nDate: 13.12.2024 09:05:07\r\nzephLoom Version: 1.2.3.45\r\n" + kRule + "\r\n" + osLine +
           "\r\n" + kRule + "\r\n";
}

TEST_F(ErrorLogTest, TheFirstFailureCreatesTheLogWithItsHeaderAndTheSecondAddsOnlyItsText) {
    sim.PutFile(log, "a failure of the previous run\r\n");
    Start();
    // A stale log from an earlier run must be gone after Start, before any failure of this run.
    EXPECT_FALSE(sim.Exists(log)) << "the previous run's log is deleted at start";

    const platform::RegistryError first("The value HideIcons has the wrong type");
    Fail(first);
    const std::string firstText =
        "The value HideIcons has the wrong type.\r\n\r\n" + Describe(first.Frames()) + "\r\n\r\n";
    // The fixture sets no OS version, so this line reflects the simulator's own 6.1.7601 SP1,
    // followed by a bare CR before the indented version.
    EXPECT_EQ(Log(), Header("OS Product: Windows 7 Professional 64Bit\r  Version 6.1.7601 SP1") + firstText);

    Fail(std::runtime_error("Second failure!"));
    // The second entry has no header and no stack in this setup. "Second failure!" gets no full
    // stop because it ends with '!'.
    EXPECT_EQ(Log(), Header("OS Product: Windows 7 Professional 64Bit\r  Version 6.1.7601 SP1") + firstText +
                         "Second failure!\r\n");
    EXPECT_TRUE(app.UnhandledFailures().empty());
    EXPECT_FALSE(app.Terminated()) << "the program goes on after a failure";
}

TEST_F(ErrorLogTest, TheSystemLineOfTheHeader) {
    struct Case {
        platform::OsVersion os;
        std::string product;
        std::string line;
    };
    // Service pack 1 renders as " SP1", and pack 0 adds nothing. An empty product name leaves two
    // spaces before " 64Bit".
    const Case cases[] = {
        {{6, 1, 7601, 1, "Service Pack 1"}, "Windows 7 Professional",
         "OS Product: Windows 7 Professional 64Bit\r  Version 6.1.7601 SP1"},
        {{10, 0, 19045, 0, ""}, "Windows 10 Pro", "OS Product: Windows 10 Pro 64Bit\r  Version 10.0.19045"},
        {{5, 1, 2600, 3, "Service Pack 3"}, "", "OS Product:  64Bit\r  Version 5.1.2600 SP3"},
    };
    for (const Case& c : cases) {
        sim.SetOsVersion(c.os);
        sim.SetOsProductName(c.product);
        EXPECT_EQ(zl::ErrorLogHeader(sim.AsPlatform()), Header(c.line)) << c.line;
    }
    // A system that cannot answer still gets its header, with the parts it could not tell empty.
    sim.SetWow64Fails(true);
    sim.SetVersion(std::nullopt);
    // Even with the WOW64 query failing and no version known, the header is still built. The
    // version line then holds only a dot.
    EXPECT_NE(zl::ErrorLogHeader(sim.AsPlatform()).find("zephLoom Version: .\r\n"), std::string::npos);
}

TEST(ErrorLogBitness, A64BitSystemIsNamedSoWhateverTheProgramIs) {
    // Only when both arguments are false is the result " 32Bit". The leading space lets it follow
    // the product name directly.
    EXPECT_STREQ(zl::firstrun::Bitness(false, false), " 32Bit");
    EXPECT_STREQ(zl::firstrun::Bitness(false, true), " 64Bit");  // a 32-bit program under WOW64
    EXPECT_STREQ(zl::firstrun::Bitness(true, false), " 64Bit");  // a 64-bit program is never under WOW64
}

TEST(ErrorLogFullStop, OnlyATextEndingAboveTheFullStopGetsOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"Access denied", "Access denied."}, {"Done.", "Done."},   {"Stop!", "Stop!"},
        {"one, two,", "one, two,"},          {"dash -", "dash -"}, {"blank ", "blank "},
        {"line\r\n", "line\r\n"},            {"", ""},             {"value 9", "value 9."},
        {"path/", "path/."},                 {"quote'", "quote'"}, {"Gr\xC3\xBC\xC3\x9F", "Gr\xC3\xBC\xC3\x9F."},
    };
    // The cases follow one rule: a full stop is added only when the last byte compares above '.'.
    // '/' and '9' qualify, and so do the UTF-8 bytes of "Grüß" read as unsigned. ',', '-', space,
    // line ends, '!' and the quote are all below it. '.' itself, being equal, gets nothing, and an
    // empty text stays empty.
    for (const auto& [in, out] : cases) {
        std::string text = in;
        zl::AppendFullStop(text);
        EXPECT_EQ(text, out) << in;
    }
}

TEST_F(ErrorLogTest, AChainedFailureGivesEachMessageWithItsOwnStack) {
    std::exception_ptr failure;
    zl::StackFrames inner, outer;
    try {
        try {
            throw zl::Error("The value could not be read");
        } catch (const zl::Error& e) {
            // Each stack is copied while its exception is still alive, so it can be compared with
            // what ErrorText writes later.
            inner = e.Frames();
            // throw_with_nested wraps the caught inner error inside the outer one. ErrorText is
            // expected to walk that chain from outer to inner.
            std::throw_with_nested(zl::Error("Hiding the icons failed"));
        }
    } catch (const zl::Error& e) {
        outer = e.Frames();
        failure = std::current_exception();
    }
    ASSERT_FALSE(inner.empty());
    ASSERT_FALSE(outer.empty());
    // Without distinct raise sites, the expected text could not show which stack belongs to which
    // message.
    EXPECT_NE(Describe(inner), Describe(outer)) << "each failure keeps the stack of where it was raised";
    // Every message gets a full stop and a blank line, then its stack. The outer and inner entries
    // are separated by a blank line, and the last one ends with a single CRLF.
    EXPECT_EQ(zl::ErrorText(failure, sim),
              "Hiding the icons failed.\r\n\r\n" + Describe(outer) + "\r\n\r\n" + "The value could not be read.\r\n\r\n" +
                  Describe(inner) + "\r\n");

    // Failures without a stack, and one that is no exception class at all.
    std::exception_ptr plain;
    try {
        try {
            // An int carries no message, so the chain's inner entry is expected to read "Unknown
            // failure.".
            throw 42;
        } catch (...) {
            std::throw_with_nested(std::runtime_error("Outer"));
        }
    } catch (...) {
        plain = std::current_exception();
    }
    // With no stacks, the messages are joined by a single CRLF, and the last one has no line end.
    EXPECT_EQ(zl::ErrorText(plain, sim), "Outer.\r\nUnknown failure.");
}

// Raised `depth` calls further down.
[[gnu::noinline]] zl::StackFrames FramesAtDepth(int depth) {
    if (depth > 0) {
        // Each level puts one frame of this function below the raise point. The asm line stops a
        // tail call from reusing the frame, which would make the extra frames vanish.
        zl::StackFrames f = FramesAtDepth(depth - 1);
        asm volatile("" ::: "memory");  // keeps the call from becoming a jump
        return f;
    }
    try {
        // The exception is caught right here so its frames are read while it is alive, and they
        // are returned by value.
        throw zl::Error("deep");
    } catch (const zl::Error& e) {
        return e.Frames();
    }
}

TEST(ErrorStack, AFailureRecordsTheCallStackWhereItWasRaised) {
    const zl::StackFrames shallow = FramesAtDepth(0);
    const zl::StackFrames deep = FramesAtDepth(6);
    ASSERT_FALSE(shallow.empty());
    // Six recursion levels should add at least six frames compared with depth 0.
    EXPECT_GE(deep.size(), shallow.size() + 6);
    // The callers below the recursion are the same frames.
    EXPECT_EQ(deep.back(), shallow.back());
    // The platform describes one line per frame.
    platform::sim::SimWindows sim;
    const std::string text = sim.DescribeStack(shallow);
    // One line per frame with no trailing line end means the newline count is one less than the
    // frame count. Three frames would give two '\n'.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), shallow.size() - 1);
}

TEST_F(ErrorLogTest, ALogThatCannotBeWrittenIsSkippedAndTheProgramGoesOn) {
    Start();
    // The first attempt fails because the directory is read-only, and the second because appending
    // fails. Neither may leave a file or reach the application.
    sim.SetReadOnlyDirectory(cwd, true);
    Fail(std::runtime_error("first"));
    EXPECT_FALSE(sim.Exists(log));
    sim.SetReadOnlyDirectory(cwd, false);
    sim.SetAppendFails(true);  // a full disk
    Fail(std::runtime_error("second"));
    EXPECT_FALSE(sim.Exists(log));
    EXPECT_TRUE(app.UnhandledFailures().empty());
    EXPECT_FALSE(app.Terminated());

    sim.SetAppendFails(false);
    Fail(std::runtime_error("third"));
    // Since the earlier attempts left no file, the third failure starts a fresh log with its
    // header. "third" gets a full stop and has no stack here.
    EXPECT_EQ(Log(), Header("OS Product: Windows 7 Professional 64Bit\r  Version 6.1.7601 SP1") + "third.\r\n");
}

TEST_F(ErrorLogTest, ABrokenSettingsFileIsTheFirstEntryOfTheNewLog) {
    const std::string cfg = "C:\\Program Files\\zephLoom\\zephLoomCfg.xml";
    sim.PutFile(log, "old\r\n");
    // The Options element is never closed, so loading fails. The file is expected to be moved
    // aside with a ".bad" suffix.
    sim.PutFile(cfg, "<Configuration><Options>" + std::string(100, ' ') + "</Configuration>");
    Start();
    EXPECT_TRUE(sim.Exists(cfg + ".bad"));
    const std::string text = Log();
    const std::string header = Header("OS Product: Windows 7 Professional 64Bit\r  Version 6.1.7601 SP1");
    // Checks that the log starts with the header: rfind from position 0 can only match there.
    ASSERT_EQ(text.rfind(header, 0), 0u) << text;
    const std::string entry = text.substr(header.size());
    // After the header, the log holds only the load problem the storage reports, plus CRLF. The
    // old log's "old" is gone.
    EXPECT_EQ(entry, *prog->frmMain->AppXMLFileStorage1->LoadProblem() + "\r\n");
    EXPECT_NE(entry.find("zephLoomCfg.xml.bad"), std::string::npos);
    EXPECT_EQ(entry.find("old"), std::string::npos);
}

TEST_F(ErrorLogTest, WithTheHiddenOptionOnAFailureStartsANewCopyInsteadOfWritingTheLog) {
    const std::string cfg = "C:\\Program Files\\zephLoom\\zephLoomCfg.xml";
    const std::string settings =
        "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n<Configuration>\r\n"
        "  <Setup>\r\n    <FormVersion>0</FormVersion>\r\n    <LastVersion>1.2.3</LastVersion>\r\n  </Setup>\r\n"
        "</Configuration>\r\n";
    // LastVersion and FormVersion are set so the settings count as current and the file's exact
    // text can be compared after the relaunch.
    sim.PutFile(cfg, settings);
    sim.PutFile("C:\\Program Files\\zephLoom\\zephLoom.exe", "MZ");
    // A taskbar window is added so the test can show it stays hidden when the exit sequence is
    // skipped.
    const platform::WindowId taskbar = sim.AddWindow("Shell_TrayWnd", "", 0, {0, 760, 1280, 800});
    Start();  // from a folder other than the current one
    auto& adv = *prog->frmAdvSettings;
    auto& main = *prog->frmMain;
    // The option is hidden in the dialog, yet checking it programmatically still enables the
    // relaunch.
    ASSERT_FALSE(adv.generalPage->Controls().chkRestartOnError->Visible());
    adv.generalPage->Controls().chkRestartOnError->SetChecked(true);
    main.TrayIcon->SetActive(true);
    ASSERT_TRUE(host.TrayShown());
    main.svc.elements.doTaskbar(zl::zlacHide);
    ASSERT_FALSE(sim.IsVisible(taskbar));

    std::vector<std::string> order;
    // Letting go of the first binding fails; the rest runs all the same.
    ASSERT_FALSE(sim.HotKeys().Registrations().empty());
    // The first unregister throws. The count at the end confirms exactly one threw and the
    // relaunch still followed.
    sim.HotKeys().ThrowOnNextUnregister();
    // Records the state at the moment of the launch: whether hotkeys are bound, whether the mutex
    // is held, and whether the dialog still exists.
    sim.OnExecute = [&](const platform::sim::SimWindows::Executed& e) {
        order.push_back(std::string("execute, hotkeys ") + (sim.HotKeys().Registrations().empty() ? "free" : "held") +
                        ", mutex " + (sim.MutexHeld() ? "held" : "free") + ", dialog " +
                        (prog->frmAdvSettings ? "alive" : "gone"));
        EXPECT_EQ(e.file, "C:\\Program Files\\zephLoom\\zephLoom.exe");
        EXPECT_EQ(e.params, "");
        EXPECT_EQ(e.dir, "");
        EXPECT_EQ(e.show, platform::ShowCmd::ShowNormal);
        EXPECT_NE(e.owner, platform::kNoWindow);
        EXPECT_EQ(e.owner, host.ApplicationWindow());
    };

    Fail(platform::RegistryError("Invalid data type for 'HideIcons'"));

    // Exactly one launch happens, and only after the bindings, the mutex and the settings dialog
    // are all released.
    EXPECT_EQ(order, (std::vector<std::string>{"execute, hotkeys free, mutex free, dialog gone"}));
    // The bindings were let go before the dialog went: the failure came from that step.
    const auto& calls = sim.HotKeys().Calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.ends_with(" threw"); }),
              1);
    EXPECT_FALSE(sim.Exists(log));
    EXPECT_TRUE(sim.Exited());
    EXPECT_EQ(sim.ExitCode(), 1);
    // ExitProcess is the last journal entry: nothing of the program runs after it.
    EXPECT_EQ(sim.Journal().back(), "ExitProcess 1");
    EXPECT_FALSE(host.TrayShown()) << "the old copy's tray icon goes with it";
    EXPECT_TRUE(app.Terminated());
    // No exit sequence: the taskbar stays hidden for the new copy to find, the settings stay unwritten.
    EXPECT_FALSE(sim.IsVisible(taskbar));
    // The settings file keeps its exact original text, so no save ran.
    EXPECT_EQ(sim.FileContent(cfg), settings);
}

TEST_F(ErrorLogTest, AfterTheHandlerIsRemovedFailuresGetTheStandardErrorBox) {
    Start();
    prog->frmMain->RemoveErrorHandler();
    // Boxes from the start are cleared, so the two counted below come only from these failures.
    host.ClearBoxes();
    Fail(std::runtime_error("during the exit"));
    Fail(std::runtime_error("Stopped!"));
    EXPECT_FALSE(sim.Exists(log));
    EXPECT_EQ(app.UnhandledFailures(), (std::vector<std::string>{"during the exit", "Stopped!"}));
    ASSERT_EQ(host.Boxes().size(), 2u);
    // The standard box still gets a full stop after a letter, while "Stopped!" keeps its text as
    // it is.
    EXPECT_EQ(host.Boxes()[0].text, "during the exit.");
    EXPECT_EQ(host.Boxes()[0].caption, "zephLoom");
    EXPECT_EQ(host.Boxes()[0].flags, 0x10u);  // the error icon and OK
    EXPECT_EQ(host.Boxes()[1].text, "Stopped!");
}

// A failure of the standard library records no stack itself: the log takes the one the platform's
// hook recorded when it was raised. The program's own failures keep theirs.
TEST_F(ErrorLogTest, AFailureOfAnotherTypeGetsTheStackRecordedWhereItWasRaised) {
    Start();
    // The raise hook's stack {0x1234, 0x5678} is expected as "at 1234\r\n  from 5678" in the entry
    // for the library failure.
    sim.RecordedRaiseStack = {0x1234, 0x5678};
    Fail(std::out_of_range("vector::at"));
    const std::string header = Header("OS Product: Windows 7 Professional 64Bit\r  Version 6.1.7601 SP1");
    EXPECT_EQ(Log(), header + "vector::at.\r\n\r\nat 1234\r\n  from 5678\r\n\r\n");

    const platform::RegistryError own("own");
    Fail(own);
    EXPECT_NE(Log().find("own.\r\n\r\n" + Describe(own.Frames()) + "\r\n"), std::string::npos);
    // A program error keeps its own frames, so the recorded hook stack must not appear after
    // "own.".
    EXPECT_EQ(Log().find("own.\r\n\r\nat 1234"), std::string::npos);
}

}  // namespace

namespace {

// The relaunch count a copy inherits, and what it decides: at most three relaunches within a minute.
TEST(RelaunchLimit, AtMostThreeRelaunchesWithinAMinute) {
    // Ticks are in milliseconds, and the carried value is "count first-tick". A relaunch is
    // allowed while the count is below 3 or once now minus first reaches 60000. Example: 500000 −
    // 440001 = 59999, so refused; 500000 − 440000 = 60000, so the count restarts at "1 500000". A
    // value that is not a count is treated as absent.
    constexpr std::uint32_t kNow = 500000;
    struct Case {
        std::optional<std::string> carried;
        bool relaunch;
        std::string carriedOn;  // what the new copy inherits when it is started
    };
    const Case cases[] = {
        {std::nullopt, true, "1 500000"},
        {"1 490000", true, "2 490000"},
        {"2 440001", true, "3 440001"},
        {"3 440001", false, "3 440001"},   // the fourth within the minute is refused
        {"3 440000", true, "1 500000"},    // a minute after the first: a new count
        {"7 499999", false, "7 499999"},
        {"not a count", true, "1 500000"},
        {"2 4294967000", true, "3 4294967000"},  // the first before the tick counter wrapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried.value_or("<none>"));
        platform::sim::SimWindows sim;
        sim.SetEnv(zl::kRelaunchVariable, c.carried);
        // Only the wrap case uses now = 1000. The unsigned difference 1000 − 4294967000 is 1296
        // ms, so it is still within the minute and the count goes from 2 to 3.
        const std::uint32_t now = c.carried == "2 4294967000" ? 1000u : kNow;
        EXPECT_EQ(zl::TakeRelaunch(sim, now), c.relaunch);
        EXPECT_EQ(sim.GetEnv(zl::kRelaunchVariable).value_or("<none>"), c.carriedOn);
    }
}

TEST_F(ErrorLogTest, PastTheRelaunchLimitTheFailureIsLoggedAndTheProgramKeepsRunning) {
    Start();
    prog->frmAdvSettings->generalPage->Controls().chkRestartOnError->SetChecked(true);
    const std::uint32_t now = sim.TickCount();
    // A count of 3 that started 1000 ms ago is at the limit, so this failure must not relaunch.
    sim.SetEnv(zl::kRelaunchVariable, "3 " + std::to_string(now - 1000));
    Fail(std::runtime_error("again"));
    EXPECT_FALSE(sim.Exited());
    EXPECT_FALSE(app.Terminated());
    EXPECT_TRUE(sim.ExecutedCommands().empty());
    const std::string text = Log();
    EXPECT_NE(text.find("Re-launch after an error stopped"), std::string::npos) << text;
    EXPECT_NE(text.find("again."), std::string::npos) << text;

    // Later failures of this copy are logged too, also once the minute has passed.
    host.RunFor(61000);
    Fail(std::runtime_error("and again"));
    EXPECT_FALSE(sim.Exited());
    EXPECT_TRUE(sim.ExecutedCommands().empty());
    EXPECT_NE(Log().find("and again."), std::string::npos);
    // The search starts after the first part of the log, so it proves the stop note is not written
    // again.
    EXPECT_EQ(Log().find("Re-launch after an error stopped", text.size()), std::string::npos) << "said once";
}

// A failure that recurs on every message is written once with a count, not once per message.
TEST_F(ErrorLogTest, RepeatsOfTheSameFailureAreCounted) {
    Start();
    const std::string header = Header("OS Product: Windows 7 Professional 64Bit\r  Version 6.1.7601 SP1");
    const platform::RegistryError recurring("Invalid data type for 'HideIcons'");
    const std::string recurringText = "Invalid data type for 'HideIcons'\r\n\r\n" + Describe(recurring.Frames()) + "\r\n";
    // After twelve identical failures, the log holds one full entry and a count line of 10. The
    // twelfth is counted but not yet written.
    for (int i = 0; i < 12; ++i) Fail(recurring);
    // recurringText has no full stop because it ends with a quote. The separate "\r\n" is the
    // blank line after its stack.
    EXPECT_EQ(Log(), header + recurringText + "\r\n" + "The failure above occurred 10 more times.\r\n");

    Fail(std::runtime_error("Something else"));
    Fail(std::runtime_error("Something else"));
    Fail(recurring);
    prog.reset();  // the end of the run writes the last count
    // When a different failure arrives, the pending count is written as the running total: 11, not
    // 1. The second "Something else" is one repeat, written in the singular when the recurring
    // failure returns. That failure then gets a full entry again, and nothing is pending at the
    // end.
    EXPECT_EQ(Log(), header + recurringText + "\r\n" + "The failure above occurred 10 more times.\r\n" +
                         "The failure above occurred 11 more times.\r\n" + "Something else.\r\n" +
                         "The failure above occurred 1 more time.\r\n" + recurringText + "\r\n");
}

TEST_F(ErrorLogTest, TheLogStopsGrowingAtItsCap) {
    Start();
    // About 400 entries of over 1000 bytes each, enough to pass the cap.
    for (int i = 0; i < 400; ++i) Fail(std::runtime_error("failure " + std::to_string(i) + " " + std::string(1000, 'x')));
    const std::string text = Log();
    EXPECT_LE(text.size(), static_cast<std::size_t>(zl::kMaxErrorLogBytes) + 100);
    // The final size must land within about one entry of the cap, at most 100 bytes over and no
    // more than 1100 under.
    EXPECT_GT(text.size(), static_cast<std::size_t>(zl::kMaxErrorLogBytes) - 1100);
    const std::string full = "The error log is full: later failures are not written.\r\n";
    ASSERT_GE(text.size(), full.size());
    EXPECT_EQ(text.substr(text.size() - full.size()), full);
    EXPECT_EQ(text.find(full), text.size() - full.size()) << "said once";
    EXPECT_NE(text.find("failure 0 "), std::string::npos);
    // The earliest entries are kept and the latest dropped, so growth stops rather than rotating.
    EXPECT_EQ(text.find("failure 399 "), std::string::npos);
    EXPECT_FALSE(app.Terminated());
}

}  // namespace
