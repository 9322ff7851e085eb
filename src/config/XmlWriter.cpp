/*
 * Turns a SettingsDocument into the bytes of a settings file. WriteDocument puts the code page's
 * byte-order mark before the encoded output of WriteDocumentText. WriteDocumentText writes the
 * declaration line, then recurses through WriteElement from the root at level 0, with two spaces
 * of indent per level. Every attribute value and leaf text passes through EscapeValue.
 */
#include "config/XmlWriter.h"

#include <cstdio>

#include "config/CodePageTables.h"
#include "config/Utf8.h"

namespace zl::config {

namespace {

constexpr std::string_view kEol = "\r\n";

// Upper-case hex digits, two of them up to U+00FF and at least four above it: U+00E9 gives
// "&#xE9;", U+20AC gives "&#x20AC;" and U+0001 gives "&#x01;".
void AppendReference(std::string& out, char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, cp > 0xFF ? "&#x%.4X;" : "&#x%.2X;", static_cast<unsigned>(cp));
    out += buf;
}

void WriteElement(std::string& out, const XmlElement& e, std::size_t level) {
    const std::string indent(level * 2, ' ');
    out += indent;
    out += '<';
    out += e.Name();
    for (const auto& a : e.Attributes) {
        out += ' ';
        out += a.name;
        out += "=\"";
        out += EscapeValue(a.value);
        out += '"';
    }
    // An element with children gets its closing tag on its own indented line, and its Value is not
    // written. A childless element with an empty value becomes "<name/>".
    if (e.HasChildren()) {
        out += '>';
        out += kEol;
        for (const auto& c : e.Children()) WriteElement(out, *c, level + 1);
        out += indent;
        out += "</";
        out += e.Name();
        out += '>';
    } else if (e.Value().empty()) {
        out += "/>";
    } else {
        out += '>';
        out += EscapeValue(e.Value());
        out += "</";
        out += e.Name();
        out += '>';
    }
    out += kEol;
}

}  // namespace

std::string EscapeValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        bool valid = true;
        char32_t cp = utf8::Next(text, pos, valid);
        if (!valid) cp = tables::kCp1252[cp - 0x80];
        switch (cp) {
            // Each continue resumes the while loop, so only the default case reaches the code
            // after the switch.
            case '"': out += "&quot;"; continue;
            case '&': out += "&amp;"; continue;
            case '\'': out += "&apos;"; continue;
            case '<': out += "&lt;"; continue;
            case '>': out += "&gt;"; continue;
            case '\t':
            case '\n':
            case '\r': out += static_cast<char>(cp); continue;
            default: break;
        }
        // DEL (0x7F) stays literal.
        if (cp < 0x20 || cp >= 0x80) {
            AppendReference(out, cp);
        } else {
            out += static_cast<char>(cp);
        }
    }
    return out;
}

std::string WriteDocumentText(const SettingsDocument& doc) {
    const XmlDeclaration& d = doc.Declaration();
    std::string out = "<?xml version=\"" + d.version + "\" encoding=\"" + d.encoding + "\" standalone=\"" +
                      d.standalone + "\"?>";
    out += kEol;
    WriteElement(out, doc.Root(), 0);
    return out;
}

std::string WriteDocument(const SettingsDocument& doc) {
    std::string bytes(ByteOrderMark(doc.CodePage()));
    bytes += EncodeAscii(WriteDocumentText(doc), doc.CodePage());
    return bytes;
}

}  // namespace zl::config
