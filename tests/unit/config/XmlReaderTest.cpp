// Reading settings files: encodings, references, skipped markup, and what is refused.
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigError.h"
#include "config/XmlReader.h"
#include "config/XmlWriter.h"

using namespace zl::config;

namespace {

// Builds UTF-16 bytes from ASCII text. It writes the byte-order mark for the chosen order, then
// each character as two bytes, with the zero byte before it for big-endian and after it for
// little-endian. Each input byte becomes one code unit, so only ASCII input gives correct UTF-16.
// For example, "<C" little-endian gives the mark, then '<' and a zero, then 'C' and a zero.
std::string Utf16(std::string_view ascii, bool bigEndian) {
    std::string out = bigEndian ? std::string("\xFE\xFF", 2) : std::string("\xFF\xFE", 2);
    for (const char c : ascii) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

// Builds the declaration line the round-trip cases expect back: double quotes, standalone="no" and
// a CRLF ending, so output can be compared byte for byte.
std::string Decl(const std::string& encoding) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\" standalone=\"no\"?>\r\n";
}

// Uses CRLF line ends and two-space indents throughout. It covers named and numeric references in
// a value, a self-closing key, and a section outside Sets_Configuration nested two deep whose key
// keeps its leading and trailing spaces.
const std::string kBody =
    "<Configuration>\r\n"
    "  <Sets_Configuration>\r\n"
    "    <FormVersion>0</FormVersion>\r\n"
    "    <btnNameSet0>Tom &amp; Jerry&apos;s caf&#xE9; &#x20AC;</btnNameSet0>\r\n"
    "    <edtFilenameSet0/>\r\n"
    "  </Sets_Configuration>\r\n"
    "  <Unknown>\r\n"
    "    <Deeper>\r\n"
    "      <Key>  spaced  </Key>\r\n"
    "    </Deeper>\r\n"
    "  </Unknown>\r\n"
    "</Configuration>\r\n";

}  // namespace

// Each file must read to the expected code page and write back byte for byte, so the reader has to
// keep the byte-order mark, the byte order and the encoding name exactly as written. The
// lower-case case shows the name's spelling is kept rather than rewritten to the writer's own.
TEST(SettingsReader, FilesInTheWritersFormReadAndWriteBackUnchanged) {
    struct Case {
        const char* name;
        std::string bytes;
        std::uint32_t codePage;
    };
    const Case cases[] = {
        {"windows1252", Decl("Windows-1252") + kBody, 1252},
        {"windows1252_lower_case_name_kept", Decl("windows-1252") + kBody, 1252},
        {"iso8859_15", Decl("ISO-8859-15") + kBody, 28605},
        {"utf8_bom", "\xEF\xBB\xBF" + Decl("utf-8") + kBody, kCpUtf8},
        {"utf16le_bom", Utf16(Decl("utf-16") + kBody, false), kCpUtf16LE},
        {"utf16be_bom", Utf16(Decl("utf-16") + kBody, true), kCpUtf16BE},
        {"wizard_golden", zltest::ReadGolden("wizard.xml"), 1252},
        {"edited_golden", zltest::ReadGolden("edited.xml"), 1252},
    };
    for (const auto& c : cases) {
        // The case name is streamed into every assertion so a failure says which encoding broke.
        const SettingsDocument doc = ReadDocument(c.bytes);
        EXPECT_EQ(doc.CodePage(), c.codePage) << c.name;
        EXPECT_EQ(WriteDocument(doc), c.bytes) << c.name;
        zltest::RecordXml(std::string("roundtrip_") + c.name, WriteDocument(doc), doc);
    }
    // Whatever the file's encoding, values come back as UTF-8. The named and numeric references in
    // btnNameSet0 are resolved, the self-closing key reads as an empty string, and the nested
    // section is found by a slash-separated path.
    const SettingsDocument doc = ReadDocument(Utf16(Decl("utf-16") + kBody, false));
    EXPECT_EQ(doc.ReadValue("Sets_Configuration", "btnNameSet0"), "Tom & Jerry's caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(doc.ReadValue("Sets_Configuration", "edtFilenameSet0"), "");
    EXPECT_EQ(doc.FindSection("Unknown/Deeper")->Find("Key")->Value(), "  spaced  ");
}

// Each raw byte above ASCII is mapped through the declared code page into UTF-8, and encoding
// names match in any letter case. shift_jis passes only because its content is ASCII; the refusal
// test below rejects non-ASCII bytes under that name.
TEST(SettingsReader, DecodesRawCharactersByTheDeclaredCodePage) {
    struct Case {
        std::string encoding;
        std::string raw;
        std::string utf8;
    };
    const Case cases[] = {
        {"Windows-1252", "\xE9\x80\x9F", "\xC3\xA9\xE2\x82\xAC\xC5\xB8"},
        {"Windows-1250", "\x8A\xB9", "\xC5\xA0\xC4\x85"},
        {"Windows-1251", "\xC0\xFF", "\xD0\x90\xD1\x8F"},
        {"Windows-1253", "\xC1", "\xCE\x91"},
        {"windows-1254", "\xF0", "\xC4\x9F"},
        {"Windows-1257", "\xC0", "\xC4\x84"},
        {"ISO-8859-1", "\xA4\xE9", "\xC2\xA4\xC3\xA9"},
        {"iso-8859-15", "\xA4", "\xE2\x82\xAC"},
        {"utf-8", "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
        {"UTF-8", "\xE9", "\xC3\xA9"},  // a stray byte in a UTF-8 file is taken as Windows-1252
        {"us-ascii", "plain", "plain"},
        {"shift_jis", "ascii only", "ascii only"},
    };
    for (const auto& c : cases) {
        // Each case wraps its raw bytes in a minimal document, so ReadValue("S", "K") returns
        // exactly the decoded bytes.
        const std::string file = Decl(c.encoding) + "<Configuration><S><K>" + c.raw + "</K></S></Configuration>";
        EXPECT_EQ(ReadDocument(file).ReadValue("S", "K"), c.utf8) << c.encoding;
    }
    // UTF-16 with a character outside the ASCII range, and a surrogate pair.
    std::string wide = Utf16(Decl("utf-16") + "<C><S><K>", false);
    // Appends little-endian code units by hand: one character outside ASCII, then a high and a low
    // surrogate. The two surrogates must combine into a single four-byte UTF-8 character.
    wide += std::string("\xE9\x00\x3D\xD8\x00\xDE", 6);
    // substr(2) drops the second byte-order mark that Utf16 always prepends, since a mark may only
    // begin the file.
    wide += Utf16("</K></S></C>", false).substr(2);
    EXPECT_EQ(ReadDocument(wide).ReadValue("S", "K"), "\xC3\xA9\xF0\x9F\x98\x80");
}

// On write the declaration is always completed. Single quotes become double, a missing encoding
// becomes utf-8 and a missing standalone becomes "no", while a given standalone value is kept.
TEST(SettingsReader, DeclarationIsKeptOrCompleted) {
    struct Case {
        std::string file;
        std::string firstLine;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding='windows-1252'?><C/>",
         "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"no\"?>"},
        {"<?xml version=\"1.0\" standalone=\"yes\"?><C/>",
         "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>"},
        {"<C/>", "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>"},
    };
    for (const auto& c : cases) {
        const std::string out = WriteDocumentText(ReadDocument(c.file));
        // Only the text up to the first CRLF, the declaration line, is compared.
        EXPECT_EQ(out.substr(0, out.find("\r\n")), c.firstLine) << c.file;
    }
}

// Covers markup the reader must skip and references it must resolve. Skipped: a comment, a DOCTYPE
// with an internal subset, and processing instructions before, inside and after the root.
// Resolved: decimal, hex and named references; a surrogate pair given as two references; a lone
// high surrogate; a reference to zero; CDATA.
TEST(SettingsReader, ReferencesAndSkippedMarkup) {
    const std::string file =
        "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n"
        "<!-- written by hand -->\r\n"
        "<!DOCTYPE Configuration [ <!ENTITY x \"y\"> ]>\r\n"
        "<?editor keep-going?>\r\n"
        "<Configuration>\r\n"
        "  <!-- a comment between keys -->\r\n"
        "  <S a=\"1 &amp; 2\">\r\n"
        "    <Refs>&#233;&#xe9;&#x20AC;&lt;&amp;&gt;&quot;&apos;</Refs>\r\n"
        "    <Pair>&#xD83D;&#xDE00;</Pair>\r\n"
        "    <Lone>&#xD83D;x</Lone>\r\n"
        "    <Nul>a&#x00;b</Nul>\r\n"
        "    <Cdata><![CDATA[a<b&c]]></Cdata>\r\n"
        "    <Mixed>te<?pi?>xt<!-- c --></Mixed>\r\n"
        "    <Open></Open>\r\n"
        "  </S>\r\n"
        "</Configuration>\r\n"
        "<!-- trailing -->\r\n";
    const SettingsDocument doc = ReadDocument(file);
    EXPECT_EQ(doc.ReadValue("S", "Refs"), "\xC3\xA9\xC3\xA9\xE2\x82\xAC<&>\"'");
    EXPECT_EQ(doc.ReadValue("S", "Pair"), "\xF0\x9F\x98\x80");
    // A high surrogate with no low one after it becomes a fixed replacement sequence, and the
    // following "x" is kept as ordinary text.
    EXPECT_EQ(doc.ReadValue("S", "Lone"), "\xEF\xBF\xBDx");
    // A reference to code point zero is kept as a NUL byte, so the expected string needs an
    // explicit length of 3 to include it.
    EXPECT_EQ(doc.ReadValue("S", "Nul"), std::string("a\0b", 3));
    EXPECT_EQ(doc.ReadValue("S", "Cdata"), "a<b&c");
    // Text on either side of a processing instruction is joined, and the trailing comment adds
    // nothing.
    EXPECT_EQ(doc.ReadValue("S", "Mixed"), "text");
    EXPECT_EQ(doc.ReadValue("S", "Open"), "");
    ASSERT_EQ(doc.FindSection("S")->Attributes.size(), 1u);
    // Attribute values are unescaped on read; the check below shows the writer escapes the
    // ampersand again.
    EXPECT_EQ(doc.FindSection("S")->Attributes[0].value, "1 & 2");
    // Comments and processing instructions are not part of the document, so they are not written.
    const std::string out = WriteDocumentText(doc);
    // Neither comments nor processing instructions survive a write, wherever they stood in the
    // file.
    EXPECT_EQ(out.find("<!--"), std::string::npos);
    EXPECT_EQ(out.find("<?editor"), std::string::npos);
    EXPECT_NE(out.find("  <S a=\"1 &amp; 2\">\r\n"), std::string::npos);
}

// Every input must throw XmlParseError. The cases cover: empty or blank input; a declaration with
// no root; unclosed or mismatched tags; a second root or text outside the root; unknown, bare or
// malformed references; a code point above the Unicode range; repeated, unquoted or unseparated
// attributes; unterminated comments or CDATA; declarations inside the root; non-ASCII or empty
// names; leading space before the declaration; unknown encodings or declaration attributes; UTF-16
// without a byte-order mark or with an odd byte count; a run of 300 '<'.
TEST(SettingsReader, RefusesWhatIsNotAWellFormedSettingsFile) {
    const std::string d = Decl("Windows-1252");
    const std::string cases[] = {
        "",
        "   ",
        d,
        d + "<Configuration>",
        d + "<Configuration><A></B></Configuration>",
        d + "<Configuration/><Second/>",
        d + "<Configuration/>text",
        d + "text<Configuration/>",
        d + "<Configuration>&unknown;</Configuration>",
        d + "<Configuration>a & b</Configuration>",
        d + "<Configuration>&#xZZ;</Configuration>",
        d + "<Configuration>&#x110000;</Configuration>",
        d + "<Configuration>&#;</Configuration>",
        d + "<Configuration a=\"1\" a=\"2\"/>",
        d + "<Configuration a=\"<\"/>",
        d + "<Configuration a=1/>",
        d + "<Configuration a=\"1\"b=\"2\"/>",
        d + "<Configuration><!-- open </Configuration>",
        d + "<Configuration><![CDATA[ open </Configuration>",
        d + "<Configuration><!ELEMENT x></Configuration>",
        d + "<Gr\xC3\xB6\xC3\x9F" "e/>",                     // names are ASCII, as the writer's are
        d + "<Con fig/>x",
        d + "<>",
        "  " + d + "<C/>",                                   // the declaration must come first
        "<?xml version=\"1.0\" encoding=\"EBCDIC-US\"?><C/>",  // unknown encoding
        "<?xml version=\"1.0\" encoding=\"shift_jis\"?><C>\x82\xA0</C>",  // no table: ASCII only
        "<?xml version=\"1.0\" encoding=\"utf-16\"?><C/>",     // UTF-16 bytes need a byte-order mark
        "<?xml version=\"1.0\" encoding=\"bad name\"?><C/>",
        "<?xml version=\"1.0\" standalone=\"maybe\"?><C/>",
        "<?xml version=\"1.0\" color=\"red\"?><C/>",
        std::string("\xFF\xFE<\0C\0/\0>", 9),                  // odd number of UTF-16 bytes
        std::string(300, '<'),
    };
    for (const auto& c : cases) EXPECT_THROW(ReadDocument(c), XmlParseError) << zltest::Show(c);
}

// The depth limit is 200 elements, counting the root as the first. 201 levels are refused and
// exactly 200 are read completely.
TEST(SettingsReader, RefusesNestingDeeperThanAnySettingsFile) {
    // Elements nested `levels` deep, the root counting as the first, the deepest holding a value.
    const auto nested = [](int levels) {
        std::string text;
        // For example, levels = 3 gives "<a0><a1><a2>v</a2></a1></a0>".
        for (int i = 0; i < levels; ++i) text += "<a" + std::to_string(i) + ">";
        text += "v";
        for (int i = levels - 1; i >= 0; --i) text += "</a" + std::to_string(i) + ">";
        return text;
    };
    std::string deep;
    // Builds 1000 opening tags that are never closed.
    for (int i = 0; i < 1000; ++i) deep += "<a>";
    EXPECT_THROW(ReadDocument(deep), XmlParseError);
    EXPECT_THROW(ReadDocument(nested(201)), XmlParseError);

    // Exactly at the bound the whole document is read, down to the deepest value.
    const SettingsDocument doc = ReadDocument(nested(200));
    // Walks down the chain of single children, counting levels from 1 at the root. Stopping at
    // a199 therefore gives 200.
    const XmlElement* e = &doc.Root();
    int levels = 1;
    while (e->HasChildren()) {
        ASSERT_EQ(e->Children().size(), 1u);
        e = e->Children().front().get();
        ++levels;
    }
    EXPECT_EQ(levels, 200);
    EXPECT_EQ(e->Name(), "a199");
    EXPECT_EQ(e->Value(), "v");
}

TEST(SettingsReader, ParseErrorsTellWhere) {
    try {
        ReadDocument("<C>\r\n  <A>\r\n  </B>\r\n</C>");
        // If nothing is thrown, FAIL marks the test as failed.
        FAIL();
    } catch (const XmlParseError& e) {
        EXPECT_EQ(e.Line(), 3u);
        EXPECT_EQ(e.Column(), 3u);
    }
}

// Letters, digits and "-._:" are kept, and every other character becomes one underscore. A
// multi-byte UTF-8 character counts as one character, so "Gr" plus two two-byte characters plus
// "e" gives "Gr__e". White space anywhere in a name, or an empty name, throws InvalidKeyName
// instead of being replaced.
TEST(SettingsKeyNames, AreMadeSafeAndWhiteSpaceIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"chkStayOnTop_Checked", "chkStayOnTop_Checked"},
        {"NormPos(1920x1080)", "NormPos_1920x1080_"},
        {"MinMaxPos(2560x1440)", "MinMaxPos_2560x1440_"},
        {"a-b.c:d_e", "a-b.c:d_e"},
        {"ctl.Font.Size", "ctl.Font.Size"},
        {"x/y\\z&<>\"'", "x_y_z_____"},
        {"Gr\xC3\xB6\xC3\x9F" "e", "Gr__e"},  // one replacement per character
        {"\xE2\x82\xAC", "_"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(MakeSafeName(in), out) << in;
    for (const char* bad : {"my value", "tab\there", "line\nbreak", "cr\r", " lead"})
        EXPECT_THROW(MakeSafeName(bad), InvalidKeyName) << bad;
    // An empty name would give the element "<>", which no reader accepts (found by the fuzz target).
    EXPECT_THROW(MakeSafeName(""), InvalidKeyName);
    SettingsDocument doc;
    // WriteValue checks the key and the section name alike before it adds anything.
    EXPECT_THROW(doc.WriteValue("Options", "", "1"), InvalidKeyName);
    EXPECT_THROW(doc.WriteValue("Options", "with space", "1"), InvalidKeyName);
    EXPECT_THROW(doc.WriteValue("My Section", "key", "1"), InvalidKeyName);
    EXPECT_FALSE(doc.Root().HasChildren());  // a refused name creates nothing
}

// A tag with a great many attributes (a hostile file) is read in linear time: every name is kept in
// order, and a repeat at the very end is still found. Compared name by name, 100 000 attributes would
// take billions of comparisons and stall the start.
TEST(SettingsReader, ManyAttributesAreCheckedForRepeatsInOneSweep) {
    constexpr int kCount = 100000;
    std::string tag = "<Configuration";
    // The attributes are a0 to a99999, each holding its own index as its value.
    for (int i = 0; i < kCount; ++i) tag += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    const SettingsDocument doc = ReadDocument(tag + "/>");
    const auto& attributes = doc.Root().Attributes;
    ASSERT_EQ(attributes.size(), static_cast<std::size_t>(kCount));
    // The first and last attributes show all of them were kept in file order.
    EXPECT_EQ(attributes.front(), (XmlAttribute{"a0", "0"}));
    EXPECT_EQ(attributes.back(), (XmlAttribute{"a99999", "99999"}));
    try {
        // The repeat of a5 comes after all 100 000 others, so the check must still remember an
        // early name at the very end, and the message must name it.
        ReadDocument(tag + " a5=\"again\"/>");
        FAIL() << "a repeated attribute was accepted";
    } catch (const XmlParseError& e) {
        EXPECT_NE(std::string(e.what()).find("Repeated attribute \"a5\""), std::string::npos) << e.what();
    }
}
