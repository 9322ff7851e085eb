// The settings file's exact bytes: declaration, layout, escaping, key order.
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/XmlReader.h"
#include "config/XmlWriter.h"

using namespace zl::config;

namespace {

// Pairs a UTF-8 value with the exact text the escaper must produce for it.
struct EscapeCase {
    std::string value;
    std::string written;
};

}  // namespace

// The five markup characters become named references, while tab, CR, LF and printable ASCII stay
// as they are. Other control characters below 0x20 and every non-ASCII character become hex
// references with upper-case digits: two digits up to 255, four above, and all the digits beyond
// the BMP. A byte that is not valid UTF-8 is read as Windows-1252 before escaping, as the cases'
// own comments say.
TEST(SettingsEscape, FollowsTheEscapingTable) {
    const EscapeCase cases[] = {
        {"Tom & Jerry's", "Tom &amp; Jerry&apos;s"},
        {"caf\xC3\xA9", "caf&#xE9;"},                         // e-acute: two upper-case digits
        {"\xE2\x82\xAC 5", "&#x20AC; 5"},                     // euro: four digits
        {"<a href=\"x\">", "&lt;a href=&quot;x&quot;&gt;"},
        {"\t\r\n ~!#$%()*+,-./09:;=?@AZ[\\]^_`az{|}", "\t\r\n ~!#$%()*+,-./09:;=?@AZ[\\]^_`az{|}"},
        {std::string("\0\x01\x08", 3), "&#x00;&#x01;&#x08;"},
        {"\x0B\x0C\x0E\x1F", "&#x0B;&#x0C;&#x0E;&#x1F;"},
        {"\x7F", "\x7F"},                                     // DEL is ASCII and not a control the table names
        {"\xC2\x80\xC3\xBF", "&#x80;&#xFF;"},                 // the 128..255 range, two digits
        {"\xC4\x80", "&#x0100;"},                             // above 255: four digits
        {"\xEF\xBF\xBF", "&#xFFFF;"},
        {"\xF0\x9F\x98\x80", "&#x1F600;"},                    // beyond the BMP: one reference, all its digits
        {"\x80", "&#x20AC;"},                                 // a stray byte is taken as Windows-1252
        {"", ""},
    };
    // The expected text is streamed as the message, so a failing case identifies itself.
    for (const auto& c : cases) EXPECT_EQ(EscapeValue(c.value), c.written) << c.written;
}

TEST(SettingsEscape, EveryEscapedValueReadsBackUnchanged) {
    // The second value needs an explicit length of 5, or it would end at its leading NUL.
    const std::string values[] = {"Tom & Jerry's caf\xC3\xA9 \xE2\x82\xAC", std::string("a\0b\x01\x1F", 5),
                                  "line1\r\nline2\n\tend ", "  padded  ", "\xF0\x9F\x98\x80 <>&\"'"};
    int n = 0;
    // Each value goes through a fresh document and a full write and read, so escaping and reading
    // must agree on every character, padding and line break included.
    for (const auto& v : values) {
        SettingsDocument doc;
        doc.WriteValue("Sets_Configuration", "btnNameSet0", v);
        zltest::RecordXml("escaped_value_" + std::to_string(n++), WriteDocument(doc), doc);
        const SettingsDocument back = ReadDocument(WriteDocument(doc));
        EXPECT_EQ(back.ReadValue("Sets_Configuration", "btnNameSet0"), v);
    }
}

// A new document declares the charset name of its ANSI code page, and UTF-8 also gets a byte-order
// mark. An empty root, an empty value and an empty section are written self-closing, with
// two-space indents and CRLF endings.
TEST(SettingsWriter, NewDocumentLayout) {
    struct Case {
        std::uint32_t ansi;
        std::string declaration;
    };
    const Case cases[] = {
        {1252, "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n"},
        {1250, "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>\r\n"},
        {28605, "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" standalone=\"no\"?>\r\n"},
        {932, "<?xml version=\"1.0\" encoding=\"shift_jis\" standalone=\"no\"?>\r\n"},
        {65001, "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"},
        // A code page without a known charset name: the ASCII file is declared as Windows-1252.
        {12345, "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n"},
    };
    for (const auto& c : cases) {
        SettingsDocument doc(c.ansi);
        // With nothing written yet, the document is only the declaration and a self-closing root.
        EXPECT_EQ(WriteDocument(doc), c.declaration + "<Configuration/>\r\n") << c.ansi;
        doc.WriteValue("Options", "FormVersion", "0");
        doc.WriteValue("Options", "Empty", "");
        // EnsureSection adds an empty section with no keys, which is written as <Setup/>.
        doc.EnsureSection("Setup");
        EXPECT_EQ(WriteDocument(doc), c.declaration +
                                          "<Configuration>\r\n"
                                          "  <Options>\r\n"
                                          "    <FormVersion>0</FormVersion>\r\n"
                                          "    <Empty/>\r\n"
                                          "  </Options>\r\n"
                                          "  <Setup/>\r\n"
                                          "</Configuration>\r\n")
            << c.ansi;
    }
}

// Sections and keys appear in the order of their first write, and rewriting A/k1 replaces its
// value where it already stands. A key with parentheses is stored under its safe name, and a
// default document declares Windows-1252.
TEST(SettingsWriter, KeysKeepFirstWrittenOrderAndAreRewrittenInPlace) {
    SettingsDocument doc;
    doc.WriteValue("A", "k1", "1");
    doc.WriteValue("B", "k1", "x");
    doc.WriteValue("A", "k2", "2");
    doc.WriteValue("A", "k1", "one");
    doc.WriteValue("A", "NormPos(1920x1080)", "1,2,3,4");
    EXPECT_EQ(WriteDocumentText(doc),
              "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n"
              "<Configuration>\r\n"
              "  <A>\r\n"
              "    <k1>one</k1>\r\n"
              "    <k2>2</k2>\r\n"
              "    <NormPos_1920x1080_>1,2,3,4</NormPos_1920x1080_>\r\n"
              "  </A>\r\n"
              "  <B>\r\n"
              "    <k1>x</k1>\r\n"
              "  </B>\r\n"
              "</Configuration>\r\n");
}

// Queries for a missing section or key return false or null, and leave the root without children.
TEST(SettingsWriter, ReadingNeverCreatesElements) {
    SettingsDocument doc;
    EXPECT_FALSE(doc.ReadValue("Options", "Flags"));
    EXPECT_FALSE(doc.KeyExists("Options", "Flags"));
    EXPECT_EQ(doc.FindSection("Options"), nullptr);
    EXPECT_FALSE(doc.Root().HasChildren());
}
