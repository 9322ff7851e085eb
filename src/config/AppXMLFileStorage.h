// The owner of the settings document and of the settings file. The document is read once, when the
// storage is created, and written only by Flush.
//
// Two faults of a naive file storage are mended here:
// - Flush never leaves a truncated settings file: it writes "<file>.tmp" beside the file and then
//   replaces the file with it in one step, so a failure (disk full, no permission, power loss) leaves
//   the previous file whole.
//   The temporary file is flushed to the disk before it replaces the settings.
// - A settings file that is not well-formed XML (or far larger than any the program writes) does not
//   stop the program and is not lost: it is renamed to "<file>.bad", or "<file>.bad.1", ".bad.2" ...
//   when older ones are there (none is ever replaced), the problem is reported, and the program starts
//   as without a file.
// - A settings file that is there but cannot be read (held open by another program, no read access, a
//   read error), or a malformed one that could not be set aside, is never written over: the program
//   runs with default settings and Flush writes nothing for the rest of the run.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "config/XmlDocument.h"
#include "platform/Platform.h"

namespace zl::config {

// The settings file's name, in the program's folder.
inline constexpr const char* kConfigFileName = "zephLoomCfg.xml";

// A settings file larger than this is not one the program wrote (its own holds a few KB).
inline constexpr std::size_t kMaxSettingsFileBytes = 4u * 1024u * 1024u;
// How many malformed files are kept beside the settings ("<file>.bad" to "<file>.bad.999").
inline constexpr int kMaxBadFiles = 1000;

struct FlushFailure {
    std::string path;    // the settings file
    std::string folder;  // its folder, for the writable-folder probe
};

class AppXMLFileStorage {
public:
    // Receives a one-line description of a settings file that could not be read; the program routes
    // it to its error log.
    using BadFileHandler = std::function<void(const std::string& message)>;

    // Reads the document from `path` (a missing file gives an empty document in the system's ANSI
    // code page).
    AppXMLFileStorage(platform::IFiles& files, platform::ISystem& system, std::string path,
                      BadFileHandler onBadFile = {});
    AppXMLFileStorage(const AppXMLFileStorage&) = delete;
    AppXMLFileStorage& operator=(const AppXMLFileStorage&) = delete;

    SettingsDocument& Document() { return doc_; }
    const SettingsDocument& Document() const { return doc_; }
    const std::string& FileName() const { return path_; }
    std::string Folder() const;
    platform::IFiles& Files() { return files_; }
    platform::ISystem& System() { return system_; }

    // What went wrong loading the file, when something did. Kept because the storage is created before
    // the error log is started afresh: whoever starts the log can write this into it.
    const std::optional<std::string>& LoadProblem() const { return loadProblem_; }
    // True when a settings file is there that the program could not use and did not move away: the
    // run goes on with default settings and Flush never writes over that file.
    bool SavesHeld() const { return savesHeld_; }

    // Writes the whole document to the file, creating its folder when needed. On failure the document
    // keeps every value (a later Flush tries again) and OnError is raised; without a handler a
    // ConfigError is thrown. Returns whether the file was written. While saves are held it writes
    // nothing and returns false without raising anything: the user was told once at the start.
    bool Flush();
    std::function<void(const FlushFailure&)> OnError;

private:
    SettingsDocument Load(const BadFileHandler& onBadFile);
    // A malformed file: renamed to the first free ".bad" name, or left in place with saves held.
    SettingsDocument SetAside(const BadFileHandler& onBadFile, const std::string& what);
    // A file that is there but cannot be used: left in place, saves held.
    SettingsDocument Hold(const BadFileHandler& onBadFile, const std::string& what);
    void Report(const BadFileHandler& onBadFile, std::string message);

    platform::IFiles& files_;
    platform::ISystem& system_;
    std::string path_;
    std::optional<std::string> loadProblem_;
    bool savesHeld_ = false;
    SettingsDocument doc_;
};

// The writable-folder probe: creates a new file "chk.tmp" in the folder and deletes it again. A
// left-over "chk.tmp" makes the folder count as not writable, since the probe's file must be new.
bool IsDirectoryWritable(platform::IFiles& files, const std::string& folder);

}  // namespace zl::config
