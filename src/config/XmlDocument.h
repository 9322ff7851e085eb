// The in-memory settings document: one XML tree (root "Configuration") that mirrors the settings file.
// Sections are children of the root, keys are children of a section. Reading never creates an
// element; writing creates whatever is missing on the path. Elements keep the order in which they
// were first added (or read), so a key that exists is rewritten in place and keys and sections the
// program does not know are kept.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/CodePages.h"

namespace zl::config {

struct XmlAttribute {
    std::string name;
    std::string value;
    friend bool operator==(const XmlAttribute&, const XmlAttribute&) = default;
};

class XmlElement {
public:
    explicit XmlElement(std::string name) : name_(std::move(name)) {}
    XmlElement(const XmlElement&) = delete;
    XmlElement& operator=(const XmlElement&) = delete;

    const std::string& Name() const { return name_; }
    // The text content (UTF-8, unescaped). An element with children is written without it.
    const std::string& Value() const { return value_; }
    void SetValue(std::string v) { value_ = std::move(v); }

    // Attributes as read from a file, written back in the same order. The program sets none.
    std::vector<XmlAttribute> Attributes;

    const std::vector<std::unique_ptr<XmlElement>>& Children() const { return children_; }
    bool HasChildren() const { return !children_.empty(); }
    // The first child of that name, or nullptr. Names compare exactly, as XML names do.
    XmlElement* Find(std::string_view name);
    const XmlElement* Find(std::string_view name) const;
    // The first child of that name, appended at the end when there is none.
    XmlElement& Ensure(std::string_view name);
    XmlElement& Append(std::string name);
    void ClearChildren() { children_.clear(); }

private:
    std::string name_;
    std::string value_;
    std::vector<std::unique_ptr<XmlElement>> children_;
};

// The XML declaration: always written with these three attributes in this order.
struct XmlDeclaration {
    std::string version = "1.0";
    std::string encoding;
    std::string standalone = "no";
};

// An element name made safe: every character that is not an ASCII letter, digit, '-', '.', ':' or '_'
// becomes '_' ("NormPos(1920x1080)" -> "NormPos_1920x1080_"). Throws InvalidKeyName for a name with
// white space, for which no replacement exists, and for an empty name.
std::string MakeSafeName(std::string_view name);

// A section path ("Options", or nested as "A\B" or "A/B") as safe element names.
std::vector<std::string> SectionPath(std::string_view path);

class SettingsDocument {
public:
    // An empty document for a new file in the given code page (the system's ANSI code page). A code
    // page without a charset name falls back to Windows-1252: the file is ASCII whatever its declared
    // code page, so that name is always true.
    explicit SettingsDocument(std::uint32_t codePage = kCpWindows1252);
    // A document read from a file keeps the file's declaration and code page.
    SettingsDocument(std::uint32_t codePage, XmlDeclaration declaration, std::unique_ptr<XmlElement> root);

    XmlElement& Root() { return *root_; }
    const XmlElement& Root() const { return *root_; }
    std::uint32_t CodePage() const { return codePage_; }
    const XmlDeclaration& Declaration() const { return declaration_; }

    const XmlElement* FindSection(std::string_view path) const;
    XmlElement& EnsureSection(std::string_view path);

    // Keys by their unsafe names (made safe here). A key exists whether it holds a value or children.
    bool KeyExists(std::string_view section, std::string_view key) const;
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    // Creates the section and the key when missing; an existing key keeps its place and loses any
    // children it had, so the value written is the value the file shows.
    void WriteValue(std::string_view section, std::string_view key, std::string value);

private:
    std::uint32_t codePage_;
    XmlDeclaration declaration_;
    std::unique_ptr<XmlElement> root_;
};

}  // namespace zl::config
