// The settings file's text, byte for byte: the declaration, then one element per line with two spaces
// of indentation per level and CR LF line ends; every value escaped so that the file is pure ASCII
// whatever code page it declares.
#pragma once

#include <string>
#include <string_view>

#include "config/XmlDocument.h"

namespace zl::config {

// Escapes a UTF-8 value: the five markup characters as entities, tab, LF, CR and printable ASCII as
// they are, the other control characters and U+0080..U+00FF as "&#xHH;", everything above U+00FF
// as "&#xHHHH;" (upper-case digits). A byte that is not valid UTF-8 is taken as Windows-1252.
std::string EscapeValue(std::string_view utf8);

// The document as ASCII text (no byte-order mark).
std::string WriteDocumentText(const SettingsDocument& doc);

// The file's bytes: the byte-order mark of a Unicode code page, then the text in that code page.
std::string WriteDocument(const SettingsDocument& doc);

}  // namespace zl::config
