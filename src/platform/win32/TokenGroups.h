// The decision "is this token a member of the built-in Guests group", apart from the token calls,
// so that it can be checked with made-up group lists (Wine's user is never a guest).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::win32 {

struct TokenGroup {
    std::string sid;             // in string form, "S-1-5-32-546"
    std::uint32_t attributes = 0;  // SE_GROUP_* flags
};

inline constexpr const char* kGuestsSid = "S-1-5-32-546";
inline constexpr std::uint32_t kSeGroupUseForDenyOnly = 0x10;

// True when the Guests SID is among the groups and that entry is not deny-only.
bool IsGuestsMember(const std::vector<TokenGroup>& groups);

}  // namespace platform::win32
