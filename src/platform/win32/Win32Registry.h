// IRegistry over advapi32: HKEY_CURRENT_USER and HKEY_CLASSES_ROOT. Keys of Windows and of other
// programs are only ever opened (RegOpenKeyExW), never created; writes go into keys that exist. Only
// the program's own key is created and removed.
#pragma once

#include "platform/Platform.h"

namespace platform::win32 {

class Win32Registry final : public IRegistry {
public:
    bool KeyExists(RegRoot root, const std::string& key) override;
    bool ValueExists(RegRoot root, const std::string& key, const std::string& name) override;
    // REG_DWORD only.
    std::optional<std::uint32_t> ReadDword(RegRoot root, const std::string& key, const std::string& name) override;
    // REG_SZ or REG_EXPAND_SZ, as stored (environment references are not expanded).
    std::optional<std::string> ReadString(RegRoot root, const std::string& key, const std::string& name) override;
    bool WriteDword(RegRoot root, const std::string& key, const std::string& name, std::uint32_t v) override;
    bool WriteString(RegRoot root, const std::string& key, const std::string& name, const std::string& v) override;
    bool DeleteValue(RegRoot root, const std::string& key, const std::string& name) override;
    bool CreateOwnKey(RegRoot root, const std::string& key) override;
    bool DeleteOwnKey(RegRoot root, const std::string& key) override;
    bool FlushKey(RegRoot root, const std::string& key) override;
};

}  // namespace platform::win32
