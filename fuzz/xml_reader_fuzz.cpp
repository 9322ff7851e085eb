// Fuzzes the settings file reader. Whatever the bytes, reading either succeeds or throws
// XmlParseError; a document it accepts is written and read back to the same tree, and writing that
// again gives the same bytes. The same bytes, used as a key name and as a value the program stores,
// must come back from the written file unchanged (invalid UTF-8 as the reader decodes it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/CodePages.h"
#include "config/ConfigError.h"
#include "config/ValueCodec.h"
#include "config/XmlReader.h"
#include "config/XmlWriter.h"

namespace {

using zl::config::XmlElement;

bool SameTree(const XmlElement& a, const XmlElement& b) {
    if (a.Name() != b.Name() || a.Attributes != b.Attributes) return false;
    if (a.Children().size() != b.Children().size()) return false;
    if (!a.HasChildren()) return a.Value() == b.Value();
    for (std::size_t i = 0; i < a.Children().size(); ++i)
        if (!SameTree(*a.Children()[i], *b.Children()[i])) return false;
    return true;
}

// The bytes as a key and its value: the file written must read back with that key and value.
void StoredText(std::string_view text) {
    std::string key;
    try {
        key = zl::config::MakeSafeName(text);
    } catch (const zl::config::InvalidKeyName&) {
        key = "Key";
    }
    zl::config::SettingsDocument doc;
    doc.WriteValue("Section", key, std::string(text));
    const zl::config::SettingsDocument back = zl::config::ReadDocument(zl::config::WriteDocument(doc));  // must not throw
    if (back.ReadValue("Section", key) != zl::config::DecodeToUtf8(text, zl::config::kCpUtf8)) std::abort();
}

void Values(std::string_view text) {
    using namespace zl::config::codec;
    (void)TextToBool(text);
    (void)TextToInt(text);
    (void)TextToColor(text);
    (void)TextToFour(text, {1, 2, 3, 4});
    (void)zl::config::EscapeValue(text);
    try {
        (void)zl::config::MakeSafeName(text);
    } catch (const zl::config::InvalidKeyName&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Values(bytes);
    StoredText(bytes);
    zl::config::SettingsDocument doc;
    try {
        doc = zl::config::ReadDocument(bytes);
    } catch (const zl::config::XmlParseError&) {
        return 0;
    }
    const std::string written = zl::config::WriteDocument(doc);
    const zl::config::SettingsDocument again = zl::config::ReadDocument(written);  // must not throw
    if (again.CodePage() != doc.CodePage() || !SameTree(doc.Root(), again.Root())) std::abort();
    if (zl::config::WriteDocument(again) != written) std::abort();
    return 0;
}
