// The owner of the settings document and of the settings file. The document is read once, when the
// storage is created, and written only by Flush.
//
// Two faults of a naive file storage are mended here:
// - Flush never leaves a truncated settings file: it writes "<file>.tmp" beside the file and then
//   replaces the file with it in one step, so a failure (disk full, no permission, power loss) leaves
//   the previous file whole.
// - A settings file that is not well-formed XML does not stop the program and is not lost: it is kept
//   beside the original as "<file>.bad" (replacing an older one), the problem is reported, and the
//   program starts as without a file.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config/XmlDocument.h"
#include "platform/Platform.h"

namespace zl::config {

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

    // Writes the whole document to the file, creating its folder when needed. On failure the document
    // keeps every value (a later Flush tries again) and OnError is raised; without a handler a
    // ConfigError is thrown. Returns whether the file was written.
    bool Flush();
    std::function<void(const FlushFailure&)> OnError;

private:
    SettingsDocument Load(const BadFileHandler& onBadFile);

    platform::IFiles& files_;
    platform::ISystem& system_;
    std::string path_;
    std::optional<std::string> loadProblem_;
    SettingsDocument doc_;
};

// The writable-folder probe: creates a new file "chk.tmp" in the folder and deletes it again. A
// left-over "chk.tmp" makes the folder count as not writable, since the probe's file must be new.
bool IsDirectoryWritable(platform::IFiles& files, const std::string& folder);

}  // namespace zl::config
