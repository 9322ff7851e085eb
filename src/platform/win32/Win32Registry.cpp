/*
 * Wraps the registry behind IRegistry for HKEY_CURRENT_USER and HKEY_CLASSES_ROOT. Reads, value
 * writes, value deletes and flushes open the key through the scoped OpenKey, with only the access
 * they need, and close it on return. Reads go through Query, which hands the raw type and bytes to
 * ReadDword and ReadString to check and convert. A missing key or value reads as nullopt or false.
 * A wrong type or an unexpected read status throws RegistryError.
 */
#include "platform/win32/Win32Registry.h"

#include "platform/win32/Text.h"
#include "platform/win32/WinApi.h"

#include <cstring>

namespace platform::win32 {

namespace {

// Holds one opened key handle. A failed open leaves it null, so the object tests false and the
// destructor closes only a handle that was opened. Copying is deleted so the handle is closed
// once.
class OpenKey {
public:
    OpenKey(RegRoot root, const std::string& key, REGSAM access) {
        HKEY base = root == RegRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT;
        if (::RegOpenKeyExW(base, Widen(TrimSlashes(key)).c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~OpenKey() {
        if (key_) ::RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    explicit operator bool() const { return key_ != nullptr; }
    HKEY Get() const { return key_; }

private:
    // "\Software\X\" and "Software\X" name the same key; RegOpenKeyExW wants the latter.
    static std::string TrimSlashes(const std::string& key) {
        std::size_t b = key.find_first_not_of('\\');
        if (b == std::string::npos) return {};
        return key.substr(b, key.find_last_not_of('\\') - b + 1);
    }
    HKEY key_ = nullptr;
};

[[noreturn]] void ThrowTypeError(const std::string& name) {
    throw RegistryError("Invalid data type for '" + name + "'");
}

[[noreturn]] void ThrowReadError(const std::string& name, LONG status) {
    throw RegistryError("Cannot read '" + name + "': " + SystemErrorText(static_cast<unsigned long>(status)));
}

// The value's type and bytes; nullopt when the value (or its key) is missing.
struct RawValue {
    DWORD type = REG_NONE;
    std::wstring data;  // the bytes, in wchar_t units (rounded up)
    DWORD bytes = 0;
};

std::optional<RawValue> Query(RegRoot root, const std::string& key, const std::string& name) {
    OpenKey k(root, key, KEY_QUERY_VALUE);
    if (!k) return std::nullopt;
    std::wstring wname = Widen(name);
    RawValue v;
    DWORD size = 0;
    // The first call passes no buffer and only asks for the type and size. A missing value reports
    // ERROR_FILE_NOT_FOUND here and ends as nullopt below.
    LONG s = ::RegQueryValueExW(k.Get(), wname.c_str(), nullptr, &v.type, nullptr, &size);
    for (int attempt = 0; s == ERROR_SUCCESS || s == ERROR_MORE_DATA; ++attempt) {
        // The value may grow between the two calls: retry a few times with the new size.
        v.data.assign(size / sizeof(wchar_t) + 2, L'\0');
        // The two extra wchar_t leave room for a terminator the stored string may lack. Example: a
        // size of 10 bytes gives 7 units, so got starts at 14.
        DWORD got = static_cast<DWORD>(v.data.size() * sizeof(wchar_t));
        s = ::RegQueryValueExW(k.Get(), wname.c_str(), nullptr, &v.type, reinterpret_cast<BYTE*>(v.data.data()),
                               &got);
        if (s == ERROR_SUCCESS) {
            v.bytes = got;
            return v;
        }
        // After five ERROR_MORE_DATA answers, or any other failing status, the loop stops and the
        // status is handled below. ThrowReadError never returns, so Query cannot fall off its end.
        if (s != ERROR_MORE_DATA || attempt == 4) break;
        size = got;
    }
    if (s == ERROR_FILE_NOT_FOUND) return std::nullopt;
    ThrowReadError(name, s);
}

}  // namespace

bool Win32Registry::KeyExists(RegRoot root, const std::string& key) {
    return static_cast<bool>(OpenKey(root, key, KEY_QUERY_VALUE));
}

bool Win32Registry::ValueExists(RegRoot root, const std::string& key, const std::string& name) {
    OpenKey k(root, key, KEY_QUERY_VALUE);
    return k && ::RegQueryValueExW(k.Get(), Widen(name).c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::optional<std::uint32_t> Win32Registry::ReadDword(RegRoot root, const std::string& key, const std::string& name) {
    auto v = Query(root, key, name);
    if (!v) return std::nullopt;
    // Only exactly four bytes of type REG_DWORD pass. Other value types throw. The bytes are
    // copied with memcpy because they sit in a wchar_t buffer.
    if (v->type != REG_DWORD || v->bytes != sizeof(DWORD)) ThrowTypeError(name);
    DWORD d = 0;
    std::memcpy(&d, v->data.data(), sizeof(d));
    return d;
}

std::optional<std::string> Win32Registry::ReadString(RegRoot root, const std::string& key, const std::string& name) {
    auto v = Query(root, key, name);
    if (!v) return std::nullopt;
    if (v->type != REG_SZ && v->type != REG_EXPAND_SZ) ThrowTypeError(name);
    // The stored string may or may not carry its terminator: cut at the first NUL either way.
    std::wstring s(v->data.data(), v->bytes / sizeof(wchar_t));
    if (auto nul = s.find(L'\0'); nul != std::wstring::npos) s.resize(nul);
    return Narrow(s);
}

bool Win32Registry::WriteDword(RegRoot root, const std::string& key, const std::string& name, std::uint32_t v) {
    OpenKey k(root, key, KEY_SET_VALUE);
    if (!k) return false;
    DWORD d = v;
    return ::RegSetValueExW(k.Get(), Widen(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&d),
                            sizeof(d)) == ERROR_SUCCESS;
}

bool Win32Registry::WriteString(RegRoot root, const std::string& key, const std::string& name, const std::string& v) {
    OpenKey k(root, key, KEY_SET_VALUE);
    if (!k) return false;
    std::wstring w = Widen(v);
    auto bytes = static_cast<DWORD>((w.size() + 1) * sizeof(wchar_t));  // with the terminator
    return ::RegSetValueExW(k.Get(), Widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()),
                            bytes) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteValue(RegRoot root, const std::string& key, const std::string& name) {
    OpenKey k(root, key, KEY_SET_VALUE);
    return k && ::RegDeleteValueW(k.Get(), Widen(name).c_str()) == ERROR_SUCCESS;
}

bool Win32Registry::CreateOwnKey(RegRoot root, const std::string& key) {
    HKEY base = root == RegRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT;
    HKEY created = nullptr;
    // RegCreateKeyExW also opens a key that already exists, so an existing key returns true too.
    // The handle only shows success and is closed at once. The name is used as given, without
    // OpenKey's slash trimming.
    const LONG s = ::RegCreateKeyExW(base, Widen(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                                     nullptr, &created, nullptr);
    if (s != ERROR_SUCCESS) return false;
    ::RegCloseKey(created);
    return true;
}

bool Win32Registry::DeleteOwnKey(RegRoot root, const std::string& key) {
    HKEY base = root == RegRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT;
    return ::RegDeleteKeyW(base, Widen(key).c_str()) == ERROR_SUCCESS;
}

bool Win32Registry::FlushKey(RegRoot root, const std::string& key) {
    OpenKey k(root, key, KEY_QUERY_VALUE);
    return k && ::RegFlushKey(k.Get()) == ERROR_SUCCESS;
}

}  // namespace platform::win32
