/*
 * Helpers for the settings tests: ReadGolden loads reference files from the source tree, RecordXml
 * optionally dumps a written file together with a JSON listing of its document, and Show makes
 * line endings visible. RecordXml walks the elements depth-first through Elements, which joins
 * names into slash paths, and JsonString escapes each text.
 */
#include "ConfigTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zltest {

namespace {
std::string GoldenPath(const std::string& name) {
    return std::string(ZL_SOURCE_DIR) + "/tests/unit/config/golden/" + name;
}
}  // namespace

std::string ReadGolden(const std::string& name) {
    const std::string path = GoldenPath(name);
    // Binary mode keeps CR LF pairs byte for byte.
    std::ifstream in(path, std::ios::binary);
    // A missing file yields a marker text naming the path rather than an error, so any comparison
    // with it fails and shows the path.
    if (!in) return "<golden file " + path + " missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;  // UTF-8 passes through
                }
        }
    }
    return out + "\"";
}

// first is shared through the recursion, so a comma goes before every entry except the very first.
void Elements(std::string& out, const zl::config::XmlElement& e, const std::string& parent, bool& first) {
    const std::string path = parent.empty() ? e.Name() : parent + "/" + e.Name();
    if (!first) out += ",\n";
    first = false;
    // An element with children records an empty value and true; a leaf records its text and false.
    out += "    [" + JsonString(path) + ", " + JsonString(e.HasChildren() ? std::string() : e.Value()) + ", " +
           (e.HasChildren() ? "true" : "false") + "]";
    for (const auto& c : e.Children()) Elements(out, *c, path, first);
}

}  // namespace

void RecordXml(const std::string& name, const std::string& bytes, const zl::config::SettingsDocument& doc) {
    const char* dir = std::getenv("ZL_XML_OUT");
    // Nothing is written unless ZL_XML_OUT names a folder.
    if (!dir || !*dir) return;
    const std::string base = std::string(dir) + "/" + name;
    std::ofstream(base + ".xml", std::ios::binary) << bytes;
    std::string json = "{\n  \"file\": " + JsonString(name + ".xml") + ",\n";
    json += "  \"encoding\": " + JsonString(doc.Declaration().encoding) + ",\n";
    // bom is true when the document's code page has a non-empty byte order mark.
    json += "  \"bom\": " + std::string(zl::config::ByteOrderMark(doc.CodePage()).empty() ? "false" : "true") + ",\n";
    json += "  \"elements\": [\n";
    bool first = true;
    Elements(json, doc.Root(), std::string(), first);
    json += "\n  ]\n}\n";
    std::ofstream(base + ".json", std::ios::binary) << json;
}

// CR becomes <CR> and LF becomes <LF> followed by a real newline, so failure output shows the line
// endings.
std::string Show(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        if (c == '\r') {
            out += "<CR>";
        } else if (c == '\n') {
            out += "<LF>\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace zltest
