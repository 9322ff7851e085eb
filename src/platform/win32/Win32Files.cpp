/*
 * Implements IFiles on Win32. Each UTF-8 path is widened before the wide API call, and names
 * coming back are narrowed. Reads open files with every share mode, so that another process
 * writing or deleting the file does not make the read fail. Every read and write moves at most 1
 * GiB per call, because ReadFile and WriteFile take a DWORD count. WriteFile flushes before it
 * returns, and MoveToNewName and ReplaceFile rename with write-through, so a file can be written
 * under a temporary name and then renamed into place. SameFolder compares folder identities and
 * falls back to normalized path text.
 */
#include "platform/win32/Win32Files.h"

#include "platform/win32/Handles.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/WinApi.h"

#include <winver.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace platform::win32 {

namespace {

// A missing path and any other failure both give INVALID_FILE_ATTRIBUTES, so Exists and
// IsDirectory cannot tell absent from unreadable.
DWORD Attributes(const std::string& path) { return ::GetFileAttributesW(Widen(path).c_str()); }

// The flags of every shell file operation: files only, no questions, no progress, no error boxes,
// folders made without asking. Never FOF_ALLOWUNDO: the recycle bin is not a place for our files.
constexpr FILEOP_FLAGS kShellFlags =
    FOF_FILESONLY | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI | FOF_NOCONFIRMMKDIR;

// The shell wants double NUL terminated lists, so a single path becomes a one-entry list. src and
// dst stay alive until the call returns, because pFrom and pTo point into them.
bool ShellOperation(UINT func, const std::string& from, const std::string* to) {
    std::wstring src = DoubleNulTerminated(from);
    std::wstring dst = to ? DoubleNulTerminated(*to) : std::wstring();
    SHFILEOPSTRUCTW op{};
    op.hwnd = nullptr;
    op.wFunc = func;
    op.pFrom = src.c_str();
    // FO_DELETE passes no target; dst is built only when a target is given.
    op.pTo = to ? dst.c_str() : nullptr;
    op.fFlags = kShellFlags;
    // A zero return alone is not enough: an operation that was cancelled part way is reported
    // through fAnyOperationsAborted.
    return ::SHFileOperationW(&op) == 0 && !op.fAnyOperationsAborted;
}

// A FindFirstFileW search, closed with FindClose.
class FindHandle {
public:
    // The first match is written into fd here, so the caller must read fd before calling Next.
    FindHandle(const std::wstring& pattern, WIN32_FIND_DATAW& fd) : h_(::FindFirstFileW(pattern.c_str(), &fd)) {}
    ~FindHandle() {
        if (h_ != INVALID_HANDLE_VALUE) ::FindClose(h_);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    // False when nothing matches the pattern or the folder cannot be searched.
    bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
    bool Next(WIN32_FIND_DATAW& fd) { return ::FindNextFileW(h_, &fd) != FALSE; }

private:
    HANDLE h_;
};

std::wstring WithoutTrailingSlash(std::wstring p) {
    while (p.size() > 3 && (p.back() == L'\\' || p.back() == L'/')) p.pop_back();
    return p;
}

}  // namespace

bool Win32Files::Exists(const std::string& path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

bool Win32Files::IsDirectory(const std::string& path) {
    DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Returns nullopt when the attributes cannot be read, for example when the path is missing.
std::optional<std::int64_t> Win32Files::Size(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    // Joins the two 32-bit halves: high 1 and low 5 give 4294967301 bytes.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
}

bool Win32Files::Delete(const std::string& path) { return ::DeleteFileW(Widen(path).c_str()) != FALSE; }

bool Win32Files::ShellCopy(const std::string& from, const std::string& to) {
    return ShellOperation(FO_COPY, from, &to);
}

bool Win32Files::ShellDelete(const std::string& path) { return ShellOperation(FO_DELETE, path, nullptr); }

// A count of SIZE_MAX reads from the start up to whatever end the file has at that moment.
std::optional<std::string> Win32Files::ReadFile(const std::string& path) { return ReadFilePart(path, 0, SIZE_MAX); }

// An offset equal to the size yields an empty string, and an offset past the end yields nullopt.
// The result can be shorter than count when the file shrinks during the read.
std::optional<std::string> Win32Files::ReadFilePart(const std::string& path, std::uint64_t offset, std::size_t count) {
    OwnedHandle f(::CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.Valid()) return std::nullopt;
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(f.Get(), &size) || size.QuadPart < 0 || offset > static_cast<std::uint64_t>(size.QuadPart))
        return std::nullopt;
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(f.Get(), at, nullptr, FILE_BEGIN)) return std::nullopt;
    const std::uint64_t left = static_cast<std::uint64_t>(size.QuadPart) - offset;
    // Allocates min(left, count): a 100-byte file read at offset 40 with count 1000 gets 60 bytes.
    std::string out(static_cast<std::size_t>(std::min<std::uint64_t>(left, count)), '\0');
    std::size_t done = 0;
    while (done < out.size()) {
        // At most 1 << 30 bytes per call, because ReadFile takes a DWORD count; a 3 GiB read
        // therefore takes three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(f.Get(), out.data() + done, chunk, &got, nullptr)) return std::nullopt;
        if (got == 0) break;  // the file became shorter meanwhile
        done += got;
    }
    // Drops the zero-filled tail that is left when the file shrank.
    out.resize(done);
    return out;
}

bool Win32Files::WriteFile(const std::string& path, const std::string& bytes) {
    // Share mode 0 keeps other openers out while writing, and CREATE_ALWAYS truncates an existing
    // file.
    OwnedHandle f(::CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    if (!f.Valid()) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD wrote = 0;
        // A successful write of zero bytes is treated as failure; without that check the loop
        // would never end.
        if (!::WriteFile(f.Get(), bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) return false;
        done += wrote;
    }
    // A file renamed over the settings right after a power loss must hold its bytes, not zeros.
    return ::FlushFileBuffers(f.Get()) != FALSE;
}

// Unlike ReadFilePart, tells a missing file from an unreadable one. It refuses an oversized file
// before allocating: with maxBytes 1000, a 1000-byte file is read and a 1001-byte file gives
// TooLarge.
FileRead Win32Files::ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    OwnedHandle f(::CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.Valid()) {
        const DWORD code = ::GetLastError();
        // Only "not found" means absent: a sharing violation, a denied access or a folder of that name
        // is a file that is there and must not be taken for missing.
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return {ReadStatus::Missing, {}};
        return {ReadStatus::Unreadable, {}};
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(f.Get(), &size) || size.QuadPart < 0) return {ReadStatus::Unreadable, {}};
    if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes) return {ReadStatus::TooLarge, {}};
    FileRead out{ReadStatus::Ok, std::string(static_cast<std::size_t>(size.QuadPart), '\0')};
    std::size_t done = 0;
    while (done < out.bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(out.bytes.size() - done, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(f.Get(), out.bytes.data() + done, chunk, &got, nullptr)) return {ReadStatus::Unreadable, {}};
        if (got == 0) break;  // the file became shorter meanwhile
        done += got;
    }
    // A file that shrank during the read still returns Ok, with only the bytes that were read.
    out.bytes.resize(done);
    return out;
}

// Write-through makes the call return only after the rename has reached the disk.
bool Win32Files::MoveToNewName(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the system refuses a target that exists, in the same step.
    return ::MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
}

namespace {

// The full path with long names, "." and ".." resolved, lower case, without a trailing separator.
std::wstring FolderText(const std::string& path) {
    std::wstring in = Widen(path);
    // With a zero size, the call returns the size needed including the terminator. The second call
    // returns the length without it, so n >= full.size() means the result grew between the calls,
    // and the raw input is used instead.
    DWORD n = ::GetFullPathNameW(in.c_str(), 0, nullptr, nullptr);
    std::wstring full(n, L'\0');
    if (n == 0 || (n = ::GetFullPathNameW(in.c_str(), n, full.data(), nullptr)) == 0 || n >= full.size()) {
        full = in;
    } else {
        full.resize(n);
    }
    // GetLongPathNameW fails for a path that does not exist, and the full name is then kept
    // unchanged.
    DWORD m = ::GetLongPathNameW(full.c_str(), nullptr, 0);
    if (m > 0) {
        std::wstring longName(m, L'\0');
        m = ::GetLongPathNameW(full.c_str(), longName.data(), m);
        if (m > 0 && m < longName.size()) full = longName.substr(0, m);
    }
    full = WithoutTrailingSlash(full);
    // Unifies separators, so that C:/a and C:\a compare equal.
    std::replace(full.begin(), full.end(), L'/', L'\\');
    // Lowercases in place by the system's rules, so C:\Tmp and c:\tmp compare equal.
    if (!full.empty()) ::CharLowerBuffW(full.data(), static_cast<DWORD>(full.size()));
    return full;
}

// The volume serial plus the 64-bit file index, shared by every path that reaches the same folder,
// whatever case or short name it is spelled with.
struct FolderId {
    DWORD volume = 0, high = 0, low = 0;
    bool operator==(const FolderId&) const = default;
};

// Gives nullopt for a path that cannot be opened or that names a file rather than a folder.
std::optional<FolderId> IdentityOf(const std::string& path) {
    // Backup semantics open a folder; no access is asked, only its identity.
    OwnedHandle h(::CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h.Valid()) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h.Get(), &info) || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return FolderId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

}  // namespace

// When either identity is missing, both paths are compared as normalized text.
bool Win32Files::SameFolder(const std::string& a, const std::string& b) {
    const auto idA = IdentityOf(a);
    const auto idB = IdentityOf(b);
    if (idA && idB) return *idA == *idB;
    return FolderText(a) == FolderText(b);
}

// Unlike MoveToNewName, overwrites an existing target. Without MOVEFILE_COPY_ALLOWED, a move to
// another volume fails rather than copying.
bool Win32Files::ReplaceFile(const std::string& from, const std::string& to) {
    return ::MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
           FALSE;
}

// Recurses only after ERROR_PATH_NOT_FOUND. For C:\a\b with neither folder present: creating b
// fails, the recursion creates C:\a, and then b is tried again.
bool Win32Files::CreateDirectory(const std::string& path) {
    std::wstring p = WithoutTrailingSlash(Widen(path));
    if (p.empty()) return false;
    if (::CreateDirectoryW(p.c_str(), nullptr)) return true;
    DWORD code = ::GetLastError();
    if (code == ERROR_PATH_NOT_FOUND) {
        auto slash = p.find_last_of(L"\\/");
        // With no separator, or only a leading one as in \a, there is no parent left to create.
        if (slash == std::wstring::npos || slash == 0) return false;
        if (!CreateDirectory(Narrow(p.substr(0, slash)))) return false;
        if (::CreateDirectoryW(p.c_str(), nullptr)) return true;
    }
    // Any other outcome is judged by what now stands at the path: an existing folder (including
    // one that another process just made) gives true, and a file of that name gives false.
    DWORD a = ::GetFileAttributesW(p.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Returns bare names, in the order the file system gives them. An empty path searches "*" in the
// current folder. A folder that cannot be searched yields an empty list, the same as a folder with
// no subfolders.
std::vector<std::string> Win32Files::ListDirectories(const std::string& path) {
    std::vector<std::string> out;
    std::wstring pattern = Widen(path);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW fd{};
    FindHandle search(pattern, fd);
    if (!search.Valid()) return out;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        std::wstring name = fd.cFileName;
        // Skips the entries for the folder itself and for its parent.
        if (name == L"." || name == L"..") continue;
        out.push_back(Narrow(name));
    } while (search.Next(fd));
    return out;
}

// With a zero size, the first call returns the size needed including the terminator; a successful
// call returns the length without it, so got < n means the path fit. After four tries the function
// gives up and returns an empty string, the same as on failure.
std::string Win32Files::CurrentDirectory() {
    DWORD n = ::GetCurrentDirectoryW(0, nullptr);
    for (int attempt = 0; n > 0 && attempt < 4; ++attempt) {
        std::wstring buf(n, L'\0');
        DWORD got = ::GetCurrentDirectoryW(n, buf.data());
        if (got == 0) break;
        if (got < n) {
            buf.resize(got);
            return Narrow(buf);
        }
        n = got;  // it changed meanwhile: the size it needs now
    }
    return {};
}

// Tells an unset variable (nullopt) from one set to empty (an empty string): both make the call
// return 0, and only the last error separates them, which is why it is cleared before each call.
std::optional<std::string> Win32Files::GetEnv(const std::string& name) {
    std::wstring wname = Widen(name);
    ::SetLastError(ERROR_SUCCESS);
    DWORD n = ::GetEnvironmentVariableW(wname.c_str(), nullptr, 0);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (n == 0) {
            if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string();
        }
        std::wstring buf(n, L'\0');
        ::SetLastError(ERROR_SUCCESS);
        DWORD got = ::GetEnvironmentVariableW(wname.c_str(), buf.data(), n);
        if (got < n) {
            if (got == 0 && ::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            buf.resize(got);
            return Narrow(buf);
        }
        n = got;  // it grew meanwhile
    }
    // After four growth retries, gives up and returns nullopt, the same as for an unset variable.
    return std::nullopt;
}

void Win32Files::SetEnv(const std::string& name, const std::optional<std::string>& value) {
    // For nullopt, a null value pointer is passed, which removes the variable.
    const std::wstring wvalue = value ? Widen(*value) : std::wstring();
    ::SetEnvironmentVariableW(Widen(name).c_str(), value ? wvalue.c_str() : nullptr);
}

// The resource goes into a uint64_t buffer so that it is 8-byte aligned, and the root block "\\"
// is read as VS_FIXEDFILEINFO. Each DWORD holds two 16-bit parts: MS 0x00020005 and LS 0x00010003
// give 2.5.1.3.
std::optional<VersionNumbers> Win32Files::FileVersion(const std::string& path) {
    std::wstring wpath = Widen(path);
    DWORD ignored = 0;
    DWORD size = ::GetFileVersionInfoSizeW(wpath.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<std::uint64_t> block(size / sizeof(std::uint64_t) + 1);
    if (!::GetFileVersionInfoW(wpath.c_str(), 0, size, block.data())) return std::nullopt;
    void* p = nullptr;
    UINT len = 0;
    if (!::VerQueryValueW(block.data(), L"\\", &p, &len) || !p || len < sizeof(VS_FIXEDFILEINFO)) return std::nullopt;
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(p);
    if (info->dwSignature != 0xFEEF04BD) return std::nullopt;
    return VersionNumbers{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS),
                          LOWORD(info->dwFileVersionLS)};
}

std::optional<VersionNumbers> Win32Files::ExecutableVersion() {
    return FileVersion(Win32Processes::OwnExecutablePath());
}

}  // namespace platform::win32
