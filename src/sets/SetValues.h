// The stored values of one set (stem + set index 0..4) as the sets subsystem reads and writes them.
#pragma once

#include <cstdint>
#include <string>

#include "config/FormStorage.h"

namespace zl::sets {

inline std::string SetKey(const char* stem, int index) { return stem + std::to_string(index); }

inline std::int64_t SetInt(const config::FormStorage& s, const char* stem, int index) {
    return s.StoredInt(SetKey(stem, index)).value_or(0);
}
inline std::string SetString(const config::FormStorage& s, const char* stem, int index) {
    return s.StoredString(SetKey(stem, index)).value_or("");
}
inline void PutSetInt(config::FormStorage& s, const char* stem, int index, std::int64_t v) {
    s.SetStoredValue(SetKey(stem, index), v);
}
inline void PutSetString(config::FormStorage& s, const char* stem, int index, const std::string& v) {
    s.SetStoredValue(SetKey(stem, index), v);
}

// A prefix followed by a number ("Set " 2), built piecewise (GCC 12 warns falsely about literal + string).
inline std::string Numbered(const char* prefix, int n) {
    std::string out = prefix;
    out += std::to_string(n);
    return out;
}

// An unnamed set is called "..." (an empty name counts as unnamed).
inline constexpr const char* kUnnamed = "...";
inline bool IsUnnamed(const std::string& name) { return name.empty() || name == kUnnamed; }

}  // namespace zl::sets
