// The table of catalogues appended to the executable. A 44-byte block in the program's data holds a
// fixed marker text and the file offset of the first record (0 while nothing is appended); the build
// step finds the marker in the linked executable, appends the files and their records and patches the
// offset. At start the program reads the offset from its own copy of the block and walks the records
// in its executable's bytes. Layout of the appended part:
//
//   each file's bytes, starting at a multiple of 512
//   records, each starting at a multiple of 512:
//     next   8 bytes LE   file offset of the next record (0: end of the table)
//     offset 8 bytes LE   file offset of the embedded file's bytes
//     size   8 bytes LE   length of those bytes
//     name   up to next   path relative to the executable's folder, padded with spaces
//   the terminator: a last record of 8 zero bytes, which ends the file
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zl::i18n {

inline constexpr std::size_t kMarkerTextSize = 36;
inline constexpr std::size_t kMarkerBlockSize = kMarkerTextSize + 8;  // marker text and the 8-byte offset
inline constexpr std::uint64_t kTableAlignment = 512;

struct EmbeddedFile {
    std::string name;  // trimmed, as written in the record
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// The 36-character marker text, taken from the program's own block: the text is written down only
// there, so that it occurs exactly once in the executable.
std::string CatalogueMarkerText();

// The first record's offset as patched into this program's marker block; 0 when nothing is appended.
std::uint64_t EmbeddedTableOffset();

// Position of the marker block in an executable's bytes; npos when absent. Throws CatalogError when the
// marker occurs more than once, since then nobody could tell which block the program reads.
std::size_t FindMarkerBlock(std::string_view exe);

// Walks the records starting at firstRecord. Every record and every file it names must lie inside the
// bytes and each record must come after the one before it (so a table cannot loop); otherwise the whole
// table is refused with CatalogError.
std::vector<EmbeddedFile> ReadCatalogueTable(std::string_view exe, std::uint64_t firstRecord);
// The same over the end of the file only: `tail` holds the file's bytes from position tailAt to its
// end (positions in the records stay the file's). The program reads no more of itself than that.
std::vector<EmbeddedFile> ReadCatalogueTable(std::string_view tail, std::uint64_t tailAt, std::uint64_t firstRecord);

struct FileToEmbed {
    std::string name;   // path relative to the executable's folder, e.g. locale\de\LC_MESSAGES\default.mo
    std::string bytes;
};

// Appends the files and their table to an executable image that holds one marker block with offset 0,
// and patches that block. Throws CatalogError when there is no marker, more than one, or a table is
// already appended.
void AppendCatalogues(std::string& exe, const std::vector<FileToEmbed>& files);

}  // namespace zl::i18n
