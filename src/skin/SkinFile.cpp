/*
 * Parses the text of a skin file into a Recipe and collects the valid skins from the subfolders of
 * a skin folder. ParseSkinFile first splits the text into section and key-value entries, rejecting
 * any malformed line, then starts from the base skin's recipe and applies the other keys over it.
 * FindSkinFiles checks the name, size and readability of each folder's file before handing its
 * text to the parser; any parse failure yields nullopt and the folder is skipped.
 */
#include "skin/SkinFile.h"

#include <algorithm>
#include <cctype>

#include "skin/Skins.h"

namespace zl::skin {

namespace {

std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Accepts exactly '#' and six hex digits in either case; anything else, such as a three-digit
// short form, is rejected.
std::optional<Color> ParseColour(const std::string& token) {
    if (token.size() != 7 || token[0] != '#') return std::nullopt;
    unsigned v = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(token[i])));
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<unsigned>(d);
    }
    return FromHex(v);
}

// One colour, or two for a gradient.
std::optional<std::vector<Color>> ParseColours(const std::string& value) {
    // Splits on blanks and tabs; one bad token rejects the whole value, as do no colours or more
    // than two.
    std::vector<Color> out;
    std::size_t pos = 0;
    while (pos < value.size()) {
        auto start = value.find_first_not_of(" \t", pos);
        if (start == std::string::npos) break;
        auto end = value.find_first_of(" \t", start);
        auto c = ParseColour(value.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!c) return std::nullopt;
        out.push_back(*c);
        pos = end == std::string::npos ? value.size() : end;
    }
    if (out.empty() || out.size() > 2) return std::nullopt;
    return out;
}

std::optional<Finish> ParseFinish(const std::string& value) {
    const std::string v = Lower(value);
    if (v == "gradient") return Finish::Gradient;
    if (v == "flat") return Finish::Flat;
    if (v == "glossy") return Finish::Glossy;
    if (v == "brushed") return Finish::Brushed;
    if (v == "glass") return Finish::Glass;
    return std::nullopt;
}

// One or two decimal digits only, so signs, inner blanks and values above 16 are rejected: 16
// passes, 17 fails.
std::optional<int> ParseRadius(const std::string& value) {
    if (value.empty() || value.size() > 2) return std::nullopt;
    int v = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 16) return std::nullopt;
    return v;
}

struct Line {
    std::string key;  // lower case
    std::string value;
};

}  // namespace

std::optional<Recipe> ParseSkinFile(const std::string& textIn) {
    std::string text = textIn;
    // A UTF-8 byte order mark at the start is dropped before parsing.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

    // First pass: the form of the file and its sections; values are checked once the base is known.
    std::vector<std::pair<std::string, Line>> entries;  // section, line
    std::string section;
    bool sawSkin = false;
    std::size_t pos = 0;
    // Looping until pos passes the end reads a last line without a newline and handles an empty
    // text; pos is set one beyond the end to stop.
    while (pos <= text.size()) {
        auto nl = text.find('\n', pos);
        std::string raw = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return std::nullopt;
            section = Lower(Trim(line.substr(1, line.size() - 2)));
            // Any other section name invalidates the whole file; "colours" is folded into "colors"
            // so later passes check one spelling.
            if (section != "skin" && section != "colors" && section != "colours" && section != "radii") return std::nullopt;
            if (section == "colours") section = "colors";
            if (section == "skin") sawSkin = true;
            continue;
        }
        auto eq = line.find('=');
        // Key lines before the first section are rejected, as are lines without '='.
        if (eq == std::string::npos || section.empty()) return std::nullopt;
        std::string value = line.substr(eq + 1);
        // Everything after a ';' in a value is an inline comment; '#' is not cut because colours
        // begin with it.
        if (auto sc = value.find(';'); sc != std::string::npos) value.erase(sc);
        entries.push_back({section, Line{Lower(Trim(line.substr(0, eq))), Trim(value)}});
    }
    if (!sawSkin) return std::nullopt;

    // Base lines are applied before all other keys, so key order in the file does not matter; with
    // several Base lines the last wins, and an unknown base rejects the file.
    Recipe r = *InternalRecipe(kDefaultSkin);
    for (const auto& [sec, l] : entries) {
        if (sec != "skin" || l.key != "base") continue;
        bool found = false;
        for (const auto& s : InternalSkins()) {
            if (Lower(s.name) == Lower(l.value)) {
                r = s.recipe;
                found = true;
            }
        }
        if (!found) return std::nullopt;
    }

    for (const auto& [sec, l] : entries) {
        if (sec == "skin" && l.key == "finish") {
            auto finish = ParseFinish(l.value);
            if (!finish) return std::nullopt;
            r.finish = *finish;
        } else if (sec == "colors") {
            Gradient* gradient = l.key == "window" ? &r.window : l.key == "header" ? &r.header : l.key == "face" ? &r.face : nullptr;
            Color* single = l.key == "headertext" ? &r.headerText
                            : l.key == "border"   ? &r.border
                            : l.key == "text"     ? &r.text
                            : l.key == "accent"   ? &r.accent
                            : l.key == "field"    ? &r.field
                            : l.key == "menu"     ? &r.menu
                                                  : nullptr;
            // Unknown keys are skipped before their values are parsed, so an odd value under an
            // unknown key does not reject the file.
            if (!gradient && !single) continue;
            auto colours = ParseColours(l.value);
            if (!colours) return std::nullopt;
            // A single colour for a gradient key fills both ends, giving a flat face; two colours
            // for a single-colour key reject the file.
            if (gradient) {
                *gradient = {colours->front(), colours->back()};
            } else {
                if (colours->size() != 1) return std::nullopt;
                *single = colours->front();
            }
        } else if (sec == "radii") {
            int* target = l.key == "controls" ? &r.radius : l.key == "window" ? &r.windowRadius : nullptr;
            if (!target) continue;
            auto v = ParseRadius(l.value);
            if (!v) return std::nullopt;
            *target = *v;
        }
    }
    return r;
}

// Folders whose names match a built-in skin or an earlier folder, ignoring case, are skipped, so
// the first of two folders differing only in case wins.
std::vector<FileSkin> FindSkinFiles(platform::IFiles& files, const std::string& folder) {
    std::vector<FileSkin> out;
    if (folder.empty()) return out;
    std::string base = folder;
    if (base.back() != '\\' && base.back() != '/') base += '\\';
    for (const auto& dir : files.ListDirectories(folder)) {
        bool builtIn = std::any_of(InternalSkins().begin(), InternalSkins().end(),
                                   [&](const InternalSkin& s) { return Lower(s.name) == Lower(dir); });
        bool taken = std::any_of(out.begin(), out.end(), [&](const FileSkin& s) { return Lower(s.name) == Lower(dir); });
        if (builtIn || taken) continue;
        std::string path = base + dir + "\\" + kSkinFileName;
        auto size = files.Size(path);
        // A file whose size is unknown or above the cap is never read.
        if (!size || *size > kMaxSkinFileSize) continue;
        auto text = files.ReadFile(path);
        if (!text) continue;
        // The skin keeps the folder name as written, not lower-cased.
        if (auto recipe = ParseSkinFile(*text)) out.push_back({dir, *recipe});
    }
    return out;
}

}  // namespace zl::skin
