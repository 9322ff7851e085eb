/*
 * Decides what applying a set starts and builds the strings for it. PlanLaunch checks the
 * application's extension through UpperExtension and IsProgramExtension, falls back to opening the
 * file by itself, and passes a remaining file through QuoteArgument as the only parameter.
 * LaunchFailureText assembles the report shown when the shell refuses.
 */
#include "sets/LaunchRules.h"

#include <cctype>

#include "desktop/WindowUtils.h"
#include "i18n/Texts.h"

namespace zl::sets {

std::string UpperExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto sep = path.find_last_of("\\/:");
    // A dot before the last separator belongs to a folder: "C:\my.dir\readme" gives sep after dot,
    // so the result is empty. A name ending in a dot gives ".".
    if (dot == std::string::npos || (sep != std::string::npos && sep > dot)) return {};
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

bool IsProgramExtension(const std::string& upperExt) {
    return upperExt == ".EXE" || upperExt == ".BAT" || upperExt == ".COM";
}

std::optional<Launch> PlanLaunch(const std::string& app, const std::string& file) {
    std::string run = app;
    std::string param = file;
    const std::string ext = UpperExtension(run);
    // An application without an extension is kept; "notes.txt" as application is cleared, and with
    // an empty file field the plan is then nothing.
    if (!ext.empty() && !IsProgramExtension(ext)) run.clear();
    // Without an application the file itself is opened, with no parameter.
    if (run.empty() && !param.empty()) {
        run = param;
        param.clear();
    }
    if (run.empty() && param.empty()) return std::nullopt;
    Launch l;
    // The shell takes the file as one path, blanks and all; quotation marks around it would become
    // part of the name (the shell then finds no association for a document).
    l.file = run;
    // A parameter exists only when both an application and a file were given.
    if (!param.empty()) l.params = QuoteArgument(param);
    return l;
}

std::string QuoteArgument(const std::string& text) {
    std::string out = "\"";
    std::size_t backslashes = 0;
    // Backslashes are counted rather than copied until the next character decides how many: before
    // an ordinary character they stay as they are, before a quotation mark they are doubled plus
    // one that escapes it, so a\"b becomes "a\\\"b".
    for (char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            out.append(backslashes * 2 + 1, '\\');
        } else {
            out.append(backslashes, '\\');
        }
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

std::string LaunchFailureText(std::uint32_t code, const std::string& app, const std::string& file,
                              const std::function<std::string(const std::string&)>& tr) {
    // The parts are joined with "\r", with a blank line between the error and the details.
    std::string text = tr(N_("ERROR"));
    text += "\r";
    text += desktop::ShellExecuteErrorText(code);
    text += "\r\r";
    text += tr(N_("Error On Executing"));
    text += "\r";
    text += tr(N_("Application: "));
    text += app;
    text += "\r";
    text += tr(N_("Parameter  : "));
    text += file;
    return text;
}

}  // namespace zl::sets
