// IFiles over kernel32, shell32 and version.dll: paths are UTF-8 Windows paths.
#pragma once

#include "platform/Platform.h"

namespace platform::win32 {

class Win32Files final : public IFiles {
public:
    bool Exists(const std::string& path) override;
    bool IsDirectory(const std::string& path) override;
    std::optional<std::int64_t> Size(const std::string& path) override;
    bool Delete(const std::string& path) override;  // a file; never a folder
    bool ShellCopy(const std::string& from, const std::string& to) override;
    bool ShellDelete(const std::string& path) override;
    std::optional<std::string> ReadFile(const std::string& path) override;
    std::optional<std::string> ReadFilePart(const std::string& path, std::uint64_t offset, std::size_t count) override;
    // Creates or truncates the file (its folder must exist) and flushes it to the disk.
    bool WriteFile(const std::string& path, const std::string& bytes) override;
    bool AppendFile(const std::string& path, const std::string& bytes) override;
    bool CanCreateNewFile(const std::string& path) override;
    bool ReplaceFile(const std::string& from, const std::string& to) override;
    FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) override;
    bool MoveToNewName(const std::string& from, const std::string& to) override;
    // By the folders' identity (volume and file index) when both can be opened, else by their full
    // long paths compared without regard to case.
    bool SameFolder(const std::string& a, const std::string& b) override;
    // Creates the folder and any missing parents; true when it exists as a folder afterwards.
    bool CreateDirectory(const std::string& path) override;
    std::vector<std::string> ListDirectories(const std::string& path) override;
    std::string CurrentDirectory() override;
    // Read from the process environment at the moment of the call.
    std::optional<std::string> GetEnv(const std::string& name) override;
    void SetEnv(const std::string& name, const std::optional<std::string>& value) override;
    std::optional<VersionNumbers> ExecutableVersion() override;

    // The fixed file version of any file's version resource (used by ExecutableVersion).
    static std::optional<VersionNumbers> FileVersion(const std::string& path);
};

}  // namespace platform::win32
