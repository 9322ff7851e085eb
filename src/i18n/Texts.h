// N_ marks a text for the catalogue where it is written down, without translating it there: the texts
// of the layout code are translated with their window, and names kept in tables are translated when a
// message uses them (through Program::Tr). The catalogue check extracts every literal passed to N_,
// Tr, SetCaption, SetHint and the layout helpers that take a caption, and finds each in locale/de.po.
#pragma once

namespace zl {

constexpr const char* N_(const char* text) noexcept { return text; }

}  // namespace zl
