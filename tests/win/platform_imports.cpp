// The libraries zephLoom.exe imports. Each one is loaded and initialised before the program's first
// instruction (under Wine each costs round trips to the wine server), so the libraries that only some
// paths need are loaded on first use instead; this guards against one of them creeping back into the
// import table through a direct call.
#include "platform/win32/WinApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "WinTestSupport.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The names in the import directory of a 64-bit image file, lower case; nullopt when the file is not
// such an image or a table lies outside it.
std::optional<std::set<std::string>> ImportedLibraries(const std::vector<char>& file) {
    auto at = [&](std::size_t offset, std::size_t size) -> const char* {
        return offset <= file.size() && size <= file.size() - offset ? file.data() + offset : nullptr;
    };
    IMAGE_DOS_HEADER dos;
    if (!at(0, sizeof dos)) return std::nullopt;
    std::memcpy(&dos, file.data(), sizeof dos);
    IMAGE_NT_HEADERS64 nt;
    const auto ntOffset = static_cast<std::size_t>(dos.e_lfanew);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || !at(ntOffset, sizeof nt)) return std::nullopt;
    std::memcpy(&nt, file.data() + ntOffset, sizeof nt);
    if (nt.Signature != IMAGE_NT_SIGNATURE || nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
        return std::nullopt;

    std::vector<IMAGE_SECTION_HEADER> sections(nt.FileHeader.NumberOfSections);
    const std::size_t sectionsOffset =
        ntOffset + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
    if (!at(sectionsOffset, sections.size() * sizeof(IMAGE_SECTION_HEADER))) return std::nullopt;
    std::memcpy(sections.data(), file.data() + sectionsOffset, sections.size() * sizeof(IMAGE_SECTION_HEADER));
    // A relative virtual address as an offset into the file.
    auto fileOffset = [&](DWORD rva) -> std::optional<std::size_t> {
        for (const auto& s : sections)
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.SizeOfRawData)
                return static_cast<std::size_t>(rva - s.VirtualAddress) + s.PointerToRawData;
        return std::nullopt;
    };

    std::set<std::string> names;
    const IMAGE_DATA_DIRECTORY& dir = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    auto descriptors = fileOffset(dir.VirtualAddress);
    if (!descriptors) return std::nullopt;
    for (std::size_t off = *descriptors;; off += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        IMAGE_IMPORT_DESCRIPTOR d;
        if (!at(off, sizeof d)) return std::nullopt;
        std::memcpy(&d, file.data() + off, sizeof d);
        if (d.Name == 0) break;  // the all-zero entry that ends the directory
        auto name = fileOffset(d.Name);
        if (!name || !at(*name, 1)) return std::nullopt;
        const char* begin = file.data() + *name;
        names.insert(Lower(std::string(begin, strnlen(begin, file.size() - *name))));
    }
    return names;
}

TEST(PlatformImports, TheProgramStartsWithoutTheLibrariesItLoadsOnFirstUse) {
    const std::filesystem::path exe = wintest::ExeDir() + L"\\zephLoom.exe";
    std::ifstream in(exe, std::ios::binary);
    if (!in) GTEST_SKIP() << "zephLoom.exe is not built beside the tests";
    const std::vector<char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto imports = ImportedLibraries(file);
    ASSERT_TRUE(imports.has_value()) << "not a readable 64-bit image";
    // What every build imports: proof that the directory was read at all.
    EXPECT_TRUE(imports->count("kernel32.dll"));
    EXPECT_TRUE(imports->count("user32.dll"));
    // COM (and on Wine rpcrt4 and combase with it), the XP mixer (winmm brings ole32 and msacm32 on
    // Wine), the alpha blend's forwarder, the open and colour dialogs, and the crash report's symbols.
    for (const char* later : {"ole32.dll", "oleaut32.dll", "combase.dll", "rpcrt4.dll", "winmm.dll", "msacm32.dll",
                              "msimg32.dll", "comdlg32.dll", "dbghelp.dll"})
        EXPECT_FALSE(imports->count(later)) << later << " is imported";
}

}  // namespace
