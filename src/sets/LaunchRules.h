// What applying a set starts: which of the set's application and file is run, how both are quoted
// for the shell, and the text shown when the shell refuses. Plain functions, no state.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zl::sets {

// The extension of a path from its last full stop after the last folder separator, upper-cased and
// with the dot (".TXT"); empty when the name has none.
std::string UpperExtension(const std::string& path);
// ".EXE", ".BAT" or ".COM": what the application field accepts.
bool IsProgramExtension(const std::string& upperExt);

// One shell execution: the file to open (one path, as it stands) and the parameter string (quoted).
struct Launch {
    std::string file;
    std::string params;
    friend bool operator==(const Launch&, const Launch&) = default;
};

// From a set's application and file: an application with another extension than a program's is
// dropped; without an application the file is opened by its association; nothing when both are empty.
std::optional<Launch> PlanLaunch(const std::string& app, const std::string& file);

// One argument in double quotes so that the started program reads it back unchanged: blanks cannot
// split it, a quotation mark inside is escaped, and backslashes before a quotation mark (or at the
// end, before the closing one) are doubled, as the system's command-line parsing expects.
std::string QuoteArgument(const std::string& text);

// The message of a failed launch: the shell's error text for the code, the application and the file as
// the user entered them. `tr` translates the fixed parts.
std::string LaunchFailureText(std::uint32_t code, const std::string& app, const std::string& file,
                              const std::function<std::string(const std::string&)>& tr);

}  // namespace zl::sets
