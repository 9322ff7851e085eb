/*
 * Navigates and edits the settings tree. Child lookup by exact name works on an element. Names are
 * made safe before they become element names. A section path is split into such names. Reading and
 * writing a key under a section is built from these steps. Every lookup goes through MakeSafeName,
 * so a key is found under the same spelling it was written with. Reading uses FindSection, which
 * stops at the first missing element. Writing uses EnsureSection, which appends what is missing.
 */
#include "config/XmlDocument.h"

#include "config/ConfigError.h"
#include "config/Utf8.h"

namespace zl::config {

// This is a linear scan that returns the first match. A second element of the same name, as a file
// may contain, is kept but never reached through Find or Ensure.
XmlElement* XmlElement::Find(std::string_view name) {
    for (auto& c : children_)
        if (c->Name() == name) return c.get();
    return nullptr;
}

const XmlElement* XmlElement::Find(std::string_view name) const {
    for (const auto& c : children_)
        if (c->Name() == name) return c.get();
    return nullptr;
}

XmlElement& XmlElement::Ensure(std::string_view name) {
    if (XmlElement* e = Find(name)) return *e;
    return Append(std::string(name));
}

XmlElement& XmlElement::Append(std::string name) {
    children_.push_back(std::make_unique<XmlElement>(std::move(name)));
    return *children_.back();
}

// Each non-kept character becomes a single '_', however many UTF-8 bytes it takes: "Größe" gives
// "Gr__e". A byte that is not valid UTF-8 is consumed alone and also gives one '_'. Only ASCII
// space, tab, CR and LF count as white space here.
std::string MakeSafeName(std::string_view name) {
    if (name.empty()) throw InvalidKeyName(std::string());
    std::string out;
    out.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        const char c = name[pos];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') throw InvalidKeyName(std::string(name));
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == ':' || c == '_';
        if (keep) {
            out += c;
            ++pos;
            continue;
        }
        // One replacement per character, not per byte of its UTF-8 form.
        bool valid = true;
        utf8::Next(name, pos, valid);
        out += '_';
    }
    return out;
}

// Empty segments are dropped, so "/A//B/" gives {"A","B"}, and "" gives no parts. FindSection("")
// and EnsureSection("") therefore return the root itself. A segment with white space throws before
// any part is returned.
std::vector<std::string> SectionPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(MakeSafeName(path.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

SettingsDocument::SettingsDocument(std::uint32_t codePage)
    : codePage_(CharsetName(codePage) ? codePage : kCpWindows1252),
      root_(std::make_unique<XmlElement>("Configuration")) {
    // The code page was replaced above when CharsetName has no name for it. The declaration
    // therefore names the page the document actually keeps.
    declaration_.encoding = *CharsetName(codePage_);
}

// Nothing is checked here. The reader passes the code page it decoded with and the declaration as
// the file wrote it.
SettingsDocument::SettingsDocument(std::uint32_t codePage, XmlDeclaration declaration,
                                   std::unique_ptr<XmlElement> root)
    : codePage_(codePage), declaration_(std::move(declaration)), root_(std::move(root)) {}

// This never creates elements. The result is nullptr as soon as one part of the path is missing.
const XmlElement* SettingsDocument::FindSection(std::string_view path) const {
    const XmlElement* e = root_.get();
    for (const auto& part : SectionPath(path)) {
        e = e->Find(part);
        if (!e) return nullptr;
    }
    return e;
}

XmlElement& SettingsDocument::EnsureSection(std::string_view path) {
    XmlElement* e = root_.get();
    for (const auto& part : SectionPath(path)) e = &e->Ensure(part);
    return *e;
}

bool SettingsDocument::KeyExists(std::string_view section, std::string_view key) const {
    const XmlElement* s = FindSection(section);
    return s && s->Find(MakeSafeName(key));
}

// A key that holds children reads as its stored value. That value is empty for one read from a
// file, because the reader keeps text only for elements without children.
std::optional<std::string> SettingsDocument::ReadValue(std::string_view section, std::string_view key) const {
    const XmlElement* s = FindSection(section);
    if (!s) return std::nullopt;
    const XmlElement* k = s->Find(MakeSafeName(key));
    if (!k) return std::nullopt;
    return k->Value();
}

// SectionPath builds every section name before EnsureSection appends anything. An invalid section
// name therefore also throws before the tree changes.
void SettingsDocument::WriteValue(std::string_view section, std::string_view key, std::string value) {
    const std::string safeKey = MakeSafeName(key);  // refuse a bad name before creating anything
    XmlElement& k = EnsureSection(section).Ensure(safeKey);
    k.ClearChildren();
    k.SetValue(std::move(value));
}

}  // namespace zl::config
