/*
 * Reads the settings file's bytes into a SettingsDocument. ReadDocument first settles the
 * encoding: a byte-order mark, a UTF-16 pattern, or the encoding attribute of a declaration read
 * from the raw bytes. It decodes the file to UTF-8 and runs Parser over that text. Parser takes an
 * optional declaration and then exactly one root element, skipping comments, processing
 * instructions and a document type declaration around it. It walks nested elements with an
 * explicit stack. It decodes the five predefined entities and character references. Every error is
 * thrown as XmlParseError carrying the line and column where parsing stopped.
 */
#include "config/XmlReader.h"

#include <optional>
#include <unordered_set>
#include <vector>

#include "config/ConfigError.h"
#include "config/Utf8.h"

namespace zl::config {

namespace {

// Deeper trees are refused: the settings file has three levels, and a bound keeps a hostile file
// from exhausting the stack when the tree is destroyed.
constexpr std::size_t kMaxDepth = 200;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// This is the same set MakeSafeName keeps, so every name the program writes reads back. Non-ASCII
// letters are not name characters.
bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '.' || c == '-';
}

struct RawDeclaration {
    std::optional<std::string> version, encoding, standalone;
};

// Parser only views the text and keeps a cursor in pos_. The string it parses must stay alive for
// the parser's whole use. Every method works at pos_ and leaves it just past what it consumed.
class Parser {
public:
    explicit Parser(std::string_view text) : t_(text) {}

    [[noreturn]] void Fail(const std::string& what) const { Fail(what, pos_); }
    [[noreturn]] void Fail(const std::string& what, std::size_t at) const {
        std::size_t line = 1, col = 1;
        for (std::size_t i = 0; i < at && i < t_.size(); ++i) {
            if (t_[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        throw XmlParseError(what, line, col);
    }

    bool AtEnd() const { return pos_ >= t_.size(); }
    // Near the end, substr returns a shorter view, so the comparison is false instead of reading
    // past the text.
    bool StartsWith(std::string_view s) const { return t_.substr(pos_, s.size()) == s; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(t_[pos_])) ++pos_;
    }
    void Expect(std::string_view s) {
        if (!StartsWith(s)) Fail("Expected \"" + std::string(s) + "\"");
        pos_ += s.size();
    }

    std::string Name() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsNameChar(t_[pos_])) ++pos_;
        if (pos_ == start) Fail("Expected a name");
        return std::string(t_.substr(start, pos_ - start));
    }

    // The declaration at the very start, when there is one ("<?xml" followed by white space).
    std::optional<RawDeclaration> Declaration() {
        // The sixth character must exist and be white space, so "<?xml-stylesheet" is not a
        // declaration. In that case pos_ stays at the start and the text is later handled as an
        // ordinary processing instruction.
        if (!StartsWith("<?xml") || pos_ + 5 >= t_.size() || !IsSpace(t_[pos_ + 5])) return std::nullopt;
        pos_ += 5;
        RawDeclaration d;
        for (;;) {
            SkipSpace();
            if (StartsWith("?>")) {
                pos_ += 2;
                return d;
            }
            const std::size_t at = pos_;
            const std::string name = Name();
            SkipSpace();
            Expect("=");
            SkipSpace();
            const std::string value = QuotedRaw();
            // Values are limited to name characters, so no reference decoding is needed. "1.0",
            // "UTF-8" and "windows-1252" all pass.
            for (const char c : value)
                if (!IsNameChar(c)) Fail("Invalid character in the declaration's " + name, at);
            std::optional<std::string>* slot = name == "version"      ? &d.version
                                               : name == "encoding"   ? &d.encoding
                                               : name == "standalone" ? &d.standalone
                                                                      : nullptr;
            if (!slot) Fail("Unknown attribute \"" + name + "\" in the declaration", at);
            // The optional slot being set is how a second "encoding=" (or other repeat) is found.
            if (*slot) Fail("Repeated attribute \"" + name + "\" in the declaration", at);
            if (slot == &d.standalone && value != "yes" && value != "no") Fail("Invalid standalone value", at);
            *slot = value;
        }
    }

    // Misc is allowed before and after the root. A second root element, or stray text after the
    // root, fails the final AtEnd check.
    std::unique_ptr<XmlElement> Document() {
        SkipMisc();
        if (AtEnd() || t_[pos_] != '<') Fail("Expected the root element");
        auto root = Element();
        SkipMisc();
        if (!AtEnd()) Fail("Content after the root element");
        return root;
    }

private:
    // This is raw text with no reference decoding. It is used only for declaration values, which
    // are then limited to name characters.
    std::string QuotedRaw() {
        if (AtEnd() || (t_[pos_] != '"' && t_[pos_] != '\'')) Fail("Expected a quoted value");
        const char q = t_[pos_++];
        const std::size_t end = t_.find(q, pos_);
        if (end == std::string_view::npos) Fail("Unterminated quoted value");
        std::string v(t_.substr(pos_, end - pos_));
        pos_ = end + 1;
        return v;
    }

    // White space, comments, processing instructions and a document type declaration.
    void SkipMisc() {
        // The loop repeats until none of the three forms starts at pos_. Any number of them can
        // sit in any order around the root.
        for (;;) {
            SkipSpace();
            if (StartsWith("<!--")) {
                SkipComment();
            } else if (StartsWith("<?")) {
                SkipProcessingInstruction();
            } else if (StartsWith("<!DOCTYPE")) {
                SkipDoctype();
            } else {
                return;
            }
        }
    }

    void SkipComment() {
        // The search starts after "<!--", so in "<!-->" the opening dashes cannot close the
        // comment.
        const std::size_t end = t_.find("-->", pos_ + 4);
        if (end == std::string_view::npos) Fail("Unterminated comment");
        pos_ = end + 3;
    }

    // A target of "xml" in any case is refused. A declaration is only valid at the very start,
    // where Declaration has already consumed it, so "<?xml?>" or a later "<?XML ...?>" ends up
    // here and fails.
    void SkipProcessingInstruction() {
        const std::size_t at = pos_;
        pos_ += 2;
        const std::string target = Name();
        // Or-ing 0x20 lowercases an ASCII letter, so "Xml" and "XML" match as well.
        if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l')
            Fail("Misplaced XML declaration", at);
        const std::size_t end = t_.find("?>", pos_);
        if (end == std::string_view::npos) Fail("Unterminated processing instruction", at);
        pos_ = end + 2;
    }

    // The whole internal subset is skipped, including quoted text that may hold '>' or brackets.
    // Entities declared in it are never applied, so any name besides the five predefined ones
    // fails in Reference.
    void SkipDoctype() {
        const std::size_t at = pos_;
        pos_ += 9;
        char quote = 0;
        int brackets = 0;
        for (; pos_ < t_.size(); ++pos_) {
            const char c = t_[pos_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++pos_;
                return;
            }
        }
        Fail("Unterminated document type declaration", at);
    }

    // Decodes "&...;" at pos_ (pointing at '&') into out.
    void Reference(std::string& out) {
        const std::size_t at = pos_;
        const std::size_t semi = t_.find(';', pos_);
        // The ';' must come within 12 bytes of the '&'. A bare '&' in text is then reported here
        // instead of swallowing everything up to some distant ';'.
        if (semi == std::string_view::npos || semi - pos_ > 12) Fail("Invalid reference", at);
        const std::string_view body = t_.substr(pos_ + 1, semi - pos_ - 1);
        pos_ = semi + 1;
        if (body == "amp") {
            out += '&';
        } else if (body == "lt") {
            out += '<';
        } else if (body == "gt") {
            out += '>';
        } else if (body == "quot") {
            out += '"';
        } else if (body == "apos") {
            out += '\'';
        } else if (!body.empty() && body[0] == '#') {
            char32_t cp = CharRef(body, at);
            // A surrogate pair written as two references (as a UTF-16 based writer does).
            if (cp >= 0xD800 && cp <= 0xDBFF && StartsWith("&#")) {
                const std::size_t save = pos_;
                const std::size_t semi2 = t_.find(';', pos_);
                if (semi2 != std::string_view::npos && semi2 - pos_ <= 12) {
                    // The second reference's body starts with '#' as CharRef expects. Invalid
                    // digits there throw just as they would when that reference is parsed on its
                    // own.
                    const char32_t low = CharRef(t_.substr(pos_ + 1, semi2 - pos_ - 1), pos_);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        pos_ = semi2 + 1;
                    } else {
                        // When no low half follows, the second reference is left to be read on its
                        // own. The unpaired high half then reaches Append and becomes U+FFFD.
                        pos_ = save;
                    }
                }
            }
            utf8::Append(out, cp);  // a lone surrogate becomes U+FFFD
        } else {
            Fail("Unknown entity \"&" + std::string(body) + ";\"", at);
        }
    }

    // Only a lowercase 'x' marks hex, so "&#X41;" fails on the digit 'X'. The range check after
    // every digit stops v before multiplying past 0x10FFFF, so char32_t never wraps.
    char32_t CharRef(std::string_view body, std::size_t at) const {
        // body is "#123" or "#x1F"
        const bool hex = body.size() > 1 && body[1] == 'x';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty()) Fail("Empty character reference", at);
        char32_t v = 0;
        for (const char c : digits) {
            int d = 0;
            if (c >= '0' && c <= '9') {
                d = c - '0';
            } else if (hex && c >= 'a' && c <= 'f') {
                d = c - 'a' + 10;
            } else if (hex && c >= 'A' && c <= 'F') {
                d = c - 'A' + 10;
            } else {
                Fail("Invalid character reference", at);
            }
            v = v * (hex ? 16 : 10) + static_cast<char32_t>(d);
            if (v > 0x10FFFF) Fail("Character reference out of range", at);
        }
        return v;
    }

    // Unlike QuotedRaw, attribute values decode references and refuse '<'. White space inside a
    // value is kept as written. The method returns with pos_ on '>' or '/', leaving startTag to
    // tell "/>" from ">".
    void Attributes(XmlElement& e) {
        // Repeats are found through a set: a tag with many thousand attributes costs linear time.
        std::unordered_set<std::string> seen;
        for (;;) {
            const std::size_t before = pos_;
            SkipSpace();
            if (AtEnd()) Fail("Unterminated start tag");
            if (t_[pos_] == '>' || t_[pos_] == '/') return;
            // White space must separate attributes: in "<a b='1'c='2'>" nothing is skipped before
            // 'c', so parsing fails there.
            if (pos_ == before) Fail("Expected white space before an attribute");
            const std::size_t at = pos_;
            std::string name = Name();
            if (!seen.insert(name).second) Fail("Repeated attribute \"" + name + "\"", at);
            SkipSpace();
            Expect("=");
            SkipSpace();
            if (AtEnd() || (t_[pos_] != '"' && t_[pos_] != '\'')) Fail("Expected a quoted value");
            const char q = t_[pos_++];
            std::string value;
            for (;;) {
                if (AtEnd()) Fail("Unterminated attribute value", at);
                const char c = t_[pos_];
                if (c == q) break;
                if (c == '<') Fail("\"<\" in an attribute value");
                if (c == '&') {
                    Reference(value);
                } else {
                    value += c;
                    ++pos_;
                }
            }
            ++pos_;
            e.Attributes.push_back(XmlAttribute{std::move(name), std::move(value)});
        }
    }

    // Parses "<name ...>...</name>" or "<name .../>" at pos_, without recursion.
    std::unique_ptr<XmlElement> Element() {
        // One entry for each open element, with the text gathered so far. Children are owned
        // through unique_ptr, so the element pointers stay valid when a parent's children vector
        // grows.
        struct Open {
            XmlElement* element;
            std::string text;
        };
        std::unique_ptr<XmlElement> root;
        std::vector<Open> stack;

        // The new element becomes the root or is appended to the innermost open element. An
        // empty-element tag is complete at once and never pushed. At most 200 elements can be open
        // at a time.
        const auto startTag = [&]() {
            ++pos_;  // '<'
            std::string name = Name();
            XmlElement* e;
            if (stack.empty()) {
                root = std::make_unique<XmlElement>(std::move(name));
                e = root.get();
            } else {
                if (stack.size() >= kMaxDepth) Fail("Elements nested too deeply");
                e = &stack.back().element->Append(std::move(name));
            }
            Attributes(*e);
            if (StartsWith("/>")) {
                pos_ += 2;
                return;
            }
            Expect(">");
            stack.push_back(Open{e, {}});
        };

        // When the root is "<Configuration/>", nothing is pushed, the loop never runs, and a
        // childless root is returned.
        startTag();
        while (!stack.empty()) {
            if (AtEnd()) Fail("Unterminated element <" + stack.back().element->Name() + ">");
            const char c = t_[pos_];
            if (c == '&') {
                Reference(stack.back().text);
            } else if (c != '<') {
                // Plain text runs up to the next '<' or '&', so a long text needs one append
                // instead of one per byte.
                const std::size_t next = t_.find_first_of("<&", pos_);
                const std::size_t end = next == std::string_view::npos ? t_.size() : next;
                stack.back().text.append(t_.substr(pos_, end - pos_));
                pos_ = end;
            } else if (StartsWith("</")) {
                const std::size_t at = pos_;
                pos_ += 2;
                const std::string name = Name();
                SkipSpace();
                Expect(">");
                Open& open = stack.back();
                if (name != open.element->Name())
                    Fail("End tag </" + name + "> does not match <" + open.element->Name() + ">", at);
                // Text beside child elements is layout (or mixed content the file format has no use for).
                if (!open.element->HasChildren()) open.element->SetValue(std::move(open.text));
                stack.pop_back();
            } else if (StartsWith("<!--")) {
                SkipComment();
            } else if (StartsWith("<![CDATA[")) {
                const std::size_t end = t_.find("]]>", pos_ + 9);
                if (end == std::string_view::npos) Fail("Unterminated CDATA section");
                stack.back().text.append(t_.substr(pos_ + 9, end - pos_ - 9));
                pos_ = end + 3;
            } else if (StartsWith("<?")) {
                SkipProcessingInstruction();
            } else if (StartsWith("<!")) {
                // Any other "<!" inside an element fails here, for example a DOCTYPE.
                Fail("Unexpected markup declaration");
            } else {
                startTag();
            }
        }
        return root;
    }

    std::string_view t_;
    std::size_t pos_ = 0;
};

struct Detected {
    std::uint32_t codePage;
    std::size_t skip;  // bytes of the byte-order mark
};

// at() yields -1 past the end, so input shorter than a pattern never matches it. Without a match,
// the file's bytes are taken to be ASCII-compatible and its declaration decides the code page.
std::optional<Detected> DetectUnicode(std::string_view b) {
    const auto at = [&](std::size_t i) { return i < b.size() ? static_cast<unsigned char>(b[i]) : -1; };
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return Detected{kCpUtf8, 3};
    if (at(0) == 0xFF && at(1) == 0xFE) return Detected{kCpUtf16LE, 2};
    if (at(0) == 0xFE && at(1) == 0xFF) return Detected{kCpUtf16BE, 2};
    // "<?" in UTF-16 without a byte-order mark.
    if (at(0) == '<' && at(1) == 0 && at(2) == '?' && at(3) == 0) return Detected{kCpUtf16LE, 0};
    if (at(0) == 0 && at(1) == '<' && at(2) == 0 && at(3) == '?') return Detected{kCpUtf16BE, 0};
    return std::nullopt;
}

}  // namespace

SettingsDocument ReadDocument(std::string_view bytes) {
    std::uint32_t codePage;
    std::string text;
    if (auto u = DetectUnicode(bytes)) {
        codePage = u->codePage;
        text = DecodeToUtf8(bytes.substr(u->skip), codePage);
    } else {
        // The declaration is ASCII in every code page the reader knows, so it can be read first.
        Parser probe(bytes);
        const auto decl = probe.Declaration();
        // With no declaration, or one without an encoding attribute, the file is taken as UTF-8.
        const std::string name = decl && decl->encoding ? *decl->encoding : "utf-8";
        const auto cp = CodePageOfCharset(name);
        if (!cp) throw XmlParseError("Unknown encoding \"" + name + "\"");
        // A UTF-16 name is refused here because the text was not recognised as UTF-16 by
        // DetectUnicode, and decoding its bytes as such would not match.
        if (*cp == kCpUtf16LE || *cp == kCpUtf16BE) throw XmlParseError("UTF-16 file without a byte-order mark");
        codePage = *cp;
        text = DecodeToUtf8(bytes, codePage);
    }

    // The declaration is parsed again on the decoded text. For a file with a byte-order mark this
    // is the first time. The declared name is kept as written even when it differs from the code
    // page the byte-order mark chose.
    Parser parser(text);
    const auto raw = parser.Declaration();
    XmlDeclaration decl;
    if (raw && raw->version) decl.version = *raw->version;
    if (raw && raw->standalone) decl.standalone = *raw->standalone;
    if (raw && raw->encoding) {
        decl.encoding = *raw->encoding;
    } else {
        // With no encoding attribute, the declaration gets the name of the code page actually
        // used, so a rewrite states the encoding.
        decl.encoding = *CharsetName(codePage);
    }
    auto root = parser.Document();
    // The document keeps the file's version, standalone and encoding text, and a later write
    // reproduces them.
    return SettingsDocument(codePage, std::move(decl), std::move(root));
}

}  // namespace zl::config
