// What applying a set runs and how: the choice between application and file, the quoting that keeps
// paths whole, and the text of a failed launch.
#include <gtest/gtest.h>

#include "sets/LaunchRules.h"

namespace {

using zl::sets::Launch;

TEST(SetLaunchRules, ChoosesWhatRunsAndQuotesIt) {
    struct Case {
        const char* app;
        const char* file;
        std::optional<Launch> expected;
    };
    const Case cases[] = {
        {"C:\\Tools\\my app.exe", "C:\\Docs\\a b.txt", Launch{"C:\\Tools\\my app.exe", "\"C:\\Docs\\a b.txt\""}},
        {"C:\\Tools\\run.Bat", "", Launch{"C:\\Tools\\run.Bat", ""}},
        {"C:\\Tools\\old.COM", "x", Launch{"C:\\Tools\\old.COM", "\"x\""}},
        // No extension at all: still a program to run.
        {"C:\\Tools\\runner", "", Launch{"C:\\Tools\\runner", ""}},
        {"C:\\Tools.d\\runner", "", Launch{"C:\\Tools.d\\runner", ""}},
        // Another extension (a shortcut): the file is opened by its association instead ...
        {"C:\\Links\\Editor.lnk", "C:\\Docs\\a.txt", Launch{"C:\\Docs\\a.txt", ""}},
        // ... and without a file nothing runs.
        {"C:\\Links\\Editor.lnk", "", std::nullopt},
        {"", "www.example.org", Launch{"www.example.org", ""}},
        {"", "", std::nullopt},
        // A folder to open: the closing quote must not be escaped by the path's last backslash.
        {"C:\\Windows\\explorer.exe", "C:\\My Docs\\", Launch{"C:\\Windows\\explorer.exe", "\"C:\\My Docs\\\\\""}},
        // A quotation mark in a web address stays inside the one argument.
        {"C:\\B\\browser.exe", "http://x/?q=\"a b\"", Launch{"C:\\B\\browser.exe", "\"http://x/?q=\\\"a b\\\"\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " | " + c.file);
        EXPECT_EQ(zl::sets::PlanLaunch(c.app, c.file), c.expected);
    }
}

TEST(SetLaunchRules, QuotedArgumentsReadBackUnchanged) {
    // The reading rules of the system's command-line parser, for one argument in quotes.
    const auto readBack = [](const std::string& quoted) {
        std::string out;
        std::size_t i = 1;
        while (i < quoted.size()) {
            std::size_t slashes = 0;
            while (i < quoted.size() && quoted[i] == '\\') ++slashes, ++i;
            if (i < quoted.size() && quoted[i] == '"') {
                out.append(slashes / 2, '\\');
                if (slashes % 2 == 0) break;  // the closing quote
                out += '"';
            } else {
                out.append(slashes, '\\');
                if (i < quoted.size()) out += quoted[i];
            }
            ++i;
        }
        EXPECT_EQ(i, quoted.size() - 1) << "text after the closing quote: " << quoted;
        return out;
    };
    for (const std::string text : {"plain", "with blank", "C:\\dir\\", "C:\\dir\\\\", "a\\\"b", "\"", "\\\\server\\share",
                                   "x\" /evil \"y", ""}) {
        EXPECT_EQ(readBack(zl::sets::QuoteArgument(text)), text) << zl::sets::QuoteArgument(text);
    }
}

TEST(SetLaunchRules, ExtensionsAreTheLastDottedPartOfTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\a\\b.txt", ".TXT"}, {"C:\\a.dir\\b", ""}, {"noext", ""}, {"x.JpEg", ".JPEG"},
        {"www.example.org", ".ORG"}, {"C:\\a\\.hidden", ".HIDDEN"}, {"C:file.exe", ".EXE"},
    };
    for (const auto& [path, ext] : cases) EXPECT_EQ(zl::sets::UpperExtension(path), ext) << path;
    for (const char* program : {".EXE", ".BAT", ".COM"}) EXPECT_TRUE(zl::sets::IsProgramExtension(program));
    for (const char* other : {"", ".LNK", ".EXE2", ".exe"}) EXPECT_FALSE(zl::sets::IsProgramExtension(other));
}

TEST(SetLaunchRules, FailureTextNamesTheErrorAndWhatWasEntered) {
    const auto upper = [](const std::string& t) { return "<" + t + ">"; };
    EXPECT_EQ(zl::sets::LaunchFailureText(2, "C:\\x.exe", "doc.txt", [](const std::string& t) { return t; }),
              "ERROR\rThe specified file was not found.\r\rError On Executing\rApplication: C:\\x.exe\r"
              "Parameter  : doc.txt");
    // The five fixed parts are translated; the shell's text is not.
    EXPECT_EQ(zl::sets::LaunchFailureText(77, "", "f", upper),
              "<ERROR>\rAn unknown error has occurred. (77)\r\r<Error On Executing>\r<Application: >\r<Parameter  : >f");
}

}  // namespace
