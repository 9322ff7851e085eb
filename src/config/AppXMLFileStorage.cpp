#include "config/AppXMLFileStorage.h"

#include "config/ConfigError.h"
#include "config/XmlReader.h"
#include "config/XmlWriter.h"

namespace zl::config {

namespace {

std::string FolderOf(const std::string& path) {
    const auto pos = path.find_last_of("\\/");
    return pos == std::string::npos ? std::string() : path.substr(0, pos);
}

}  // namespace

AppXMLFileStorage::AppXMLFileStorage(platform::IFiles& files, platform::ISystem& system, std::string path,
                                     BadFileHandler onBadFile)
    : files_(files), system_(system), path_(std::move(path)), doc_(Load(onBadFile)) {}

std::string AppXMLFileStorage::Folder() const { return FolderOf(path_); }

SettingsDocument AppXMLFileStorage::Load(const BadFileHandler& onBadFile) {
    const auto bytes = files_.ReadFile(path_);
    if (!bytes) return SettingsDocument(system_.AnsiCodePage());
    try {
        return ReadDocument(*bytes);
    } catch (const XmlParseError& e) {
        const std::string bad = path_ + ".bad";
        const bool kept = files_.ReplaceFile(path_, bad);
        std::string message = "The settings file \"" + path_ + "\" could not be read: " + e.what() + ". ";
        message += kept ? "It was kept as \"" + bad + "\"; the program starts with default settings."
                        : "It could not be set aside; the program starts with default settings.";
        loadProblem_ = message;
        if (onBadFile) onBadFile(message);
        return SettingsDocument(system_.AnsiCodePage());
    }
}

bool AppXMLFileStorage::Flush() {
    const std::string folder = Folder();
    if (!folder.empty() && !files_.IsDirectory(folder)) files_.CreateDirectory(folder);
    const std::string tmp = path_ + ".tmp";
    if (files_.WriteFile(tmp, WriteDocument(doc_)) && files_.ReplaceFile(tmp, path_)) return true;
    if (files_.Exists(tmp)) files_.Delete(tmp);
    const FlushFailure failure{path_, folder};
    if (!OnError) throw ConfigError("Failed to save the settings to \"" + path_ + "\"");
    OnError(failure);
    return false;
}

bool IsDirectoryWritable(platform::IFiles& files, const std::string& folder) {
    std::string probe = folder;
    if (probe.empty() || (probe.back() != '\\' && probe.back() != '/')) probe += '\\';
    probe += "chk.tmp";
    // Created only when new: a left-over probe file (or anything of that name) means not writable.
    return files.CanCreateNewFile(probe);
}

}  // namespace zl::config
