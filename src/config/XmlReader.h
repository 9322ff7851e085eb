// Reads a settings file into a document. The encoding comes from the byte-order mark (UTF-8,
// UTF-16 LE/BE) or from the declaration (a code page by its charset name; none means UTF-8).
// Comments, processing instructions and a document type declaration are skipped; the five entities,
// numeric character references and CDATA sections are decoded. Text is kept exactly as written
// (no line-end or attribute normalisation), so a file the writer produced reads back to the same
// tree. Element and attribute names may use ASCII letters, digits and "_:.-" only — the characters a
// safe key name is made of.
#pragma once

#include <string_view>

#include "config/XmlDocument.h"

namespace zl::config {

// Throws XmlParseError when the bytes are not a well-formed document or name an unknown encoding.
SettingsDocument ReadDocument(std::string_view bytes);

}  // namespace zl::config
