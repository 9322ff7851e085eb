/*
 * Decides Guests membership from SID strings and attribute flags, comparing SIDs without regard to
 * case.
 */
#include "platform/win32/TokenGroups.h"

#include <algorithm>
#include <cctype>

namespace platform::win32 {

namespace {
bool SameSid(const std::string& a, const std::string& b) {
    // Sizes first, so std::equal never reads past b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}
}  // namespace

bool IsGuestsMember(const std::vector<TokenGroup>& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const TokenGroup& g) {
        // A deny-only Guests entry does not count as membership.
        return SameSid(g.sid, kGuestsSid) && (g.attributes & kSeGroupUseForDenyOnly) == 0;
    });
}

}  // namespace platform::win32
