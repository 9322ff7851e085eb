/*
 * Keeps the program's settings in one XML file: the constructor loads it into a document at once,
 * and Flush writes that document back through a temporary file. A missing file starts a new
 * document. A file that cannot be read, or whose parse runs out of memory, is held in place; one
 * that is too large or malformed is moved aside to a .bad name. A held file, or one that could not
 * be moved, sets savesHeld_, and after that Flush writes nothing for the rest of the run. Each
 * problem is kept in loadProblem_ and passed to the bad-file handler when one is given.
 */
#include "config/AppXMLFileStorage.h"

#include <new>

#include "config/ConfigError.h"
#include "config/XmlReader.h"
#include "config/XmlWriter.h"

namespace zl::config {

namespace {

// Cuts at the last slash or backslash, so "C:\cfg\z.xml" gives "C:\cfg". A bare name gives an
// empty folder, and Flush then creates none.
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
    const platform::FileRead file = files_.ReadWholeFile(path_, kMaxSettingsFileBytes);
    switch (file.status) {
        case platform::ReadStatus::Missing: return SettingsDocument(system_.AnsiCodePage());
        case platform::ReadStatus::Unreadable:
            return Hold(onBadFile, "could not be read (another program may have it open, or access to it is denied)");
        case platform::ReadStatus::TooLarge:
            // The limit is shown in whole megabytes, rounded down.
            return SetAside(onBadFile, "is larger than " + std::to_string(kMaxSettingsFileBytes / (1024 * 1024)) +
                                           " MB, more than any settings file holds");
        case platform::ReadStatus::Ok: break;
    }
    try {
        return ReadDocument(file.bytes);
    } catch (const XmlParseError& e) {
        return SetAside(onBadFile, std::string("is not well-formed: ") + e.what());
    } catch (const std::bad_alloc&) {
        // The file may be sound and the memory short: keep it as it is.
        return Hold(onBadFile, "could not be read: not enough memory");
    }
}

SettingsDocument AppXMLFileStorage::SetAside(const BadFileHandler& onBadFile, const std::string& what) {
    std::optional<std::string> kept;
    // Tries path.bad, then path.bad.1, path.bad.2 and on below kMaxBadFiles, skipping names
    // already taken.
    for (int n = 0; n < kMaxBadFiles && !kept; ++n) {
        std::string name = path_;
        name += ".bad";
        if (n > 0) {
            name += '.';
            name += std::to_string(n);
        }
        if (files_.Exists(name)) continue;  // an older one, kept for the user
        if (files_.MoveToNewName(path_, name)) {
            kept = name;
        } else if (!files_.Exists(name)) {
            break;  // the file itself will not move; another name will not help
        }
    }
    const std::string message = "The settings file \"" + path_ + "\" " + what + ". ";
    if (!kept) {
        savesHeld_ = true;
        Report(onBadFile, message + "It could not be set aside, so it is left as it is; the program runs with default "
                                    "settings and saves none.");
    } else {
        Report(onBadFile, message + "It was kept as \"" + *kept + "\"; the program starts with default settings.");
    }
    return SettingsDocument(system_.AnsiCodePage());
}

SettingsDocument AppXMLFileStorage::Hold(const BadFileHandler& onBadFile, const std::string& what) {
    savesHeld_ = true;
    Report(onBadFile, "The settings file \"" + path_ + "\" " + what +
                          ". It is left as it is; the program runs with default settings and saves none in "
                          "this run.");
    return SettingsDocument(system_.AnsiCodePage());
}

void AppXMLFileStorage::Report(const BadFileHandler& onBadFile, std::string message) {
    loadProblem_ = message;
    if (onBadFile) onBadFile(message);
}

// The document reaches the settings path only through ReplaceFile, after all of it was written to
// path.tmp. On failure the temporary file is removed; without an OnError handler the failure is
// thrown as ConfigError, otherwise it goes to OnError and Flush returns false.
bool AppXMLFileStorage::Flush() {
    // Whatever the run would write holds defaults, not the user's settings in that file.
    if (savesHeld_) return false;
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
    // Adds a backslash unless the folder already ends in either separator; an empty folder gives
    // "\chk.tmp".
    if (probe.empty() || (probe.back() != '\\' && probe.back() != '/')) probe += '\\';
    probe += "chk.tmp";
    // Created only when new: a left-over probe file (or anything of that name) means not writable.
    return files.CanCreateNewFile(probe);
}

}  // namespace zl::config
