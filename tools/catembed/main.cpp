// catembed: appends message catalogues to an executable, with the table the program reads at start.
//
//   catembed <executable> <relative-name>=<file.mo> [<relative-name>=<file.mo> ...]
//
// The relative name is the path the program would find the file at beside itself, for example
// locale/de/LC_MESSAGES/default.mo (forward slashes are stored as backslashes). Each file must be a
// valid catalogue. The executable is rewritten through a temporary file, so a failure leaves it as it was.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/CatalogueTable.h"
#include "i18n/MoCatalog.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: catembed <executable> <relative-name>=<file.mo> ...\n");
        return 2;
    }
    try {
        const std::filesystem::path exePath = argv[1];
        std::vector<zl::i18n::FileToEmbed> files;
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            const auto eq = arg.find('=');
            if (eq == std::string::npos || eq == 0) throw std::runtime_error("expected name=file: " + arg);
            zl::i18n::FileToEmbed f;
            f.name = arg.substr(0, eq);
            for (auto& c : f.name)
                if (c == '/') c = '\\';
            f.bytes = ReadAll(arg.substr(eq + 1));
            zl::i18n::MoCatalog::Parse(f.bytes);  // refuse a broken catalogue at build time
            files.push_back(std::move(f));
        }
        std::string exe = ReadAll(exePath);
        zl::i18n::AppendCatalogues(exe, files);
        const std::filesystem::path tmp = exePath.string() + ".catembed";
        WriteAll(tmp, exe);
        std::filesystem::permissions(tmp, std::filesystem::status(exePath).permissions());
        std::filesystem::rename(tmp, exePath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "catembed: %s\n", e.what());
        return 1;
    }
    return 0;
}
