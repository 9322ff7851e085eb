// Reading the committed test catalogues (see data/README.md).
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace i18ntest {

// Reads the named data file in binary mode, so catalogue bytes arrive unaltered; a missing file
// throws instead of returning an empty string.
inline std::string ReadData(const std::string& name) {
    const std::string path = std::string(ZL_SOURCE_DIR) + "/tests/unit/i18n/data/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing test data " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace i18ntest
