// The settings storage of one form: one section of the settings document, holding the form's stored
// properties ("control.Property", key "control_Property"), its stored values (named values kept beside
// the controls, typed by their content) and, when asked, the form's position.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Platform.h"
#include "platform/Types.h"
#include "ui/Component.h"
#include "ui/Controls.h"

namespace zl::config {

class AppXMLFileStorage;

// The content of a stored value: unset, boolean, integer or text. Its type decides how the value is
// written and how the file's text is read back into it.
using StoredContent = std::variant<std::monostate, bool, std::int64_t, std::string>;

struct StoredValueItem {
    std::string name;
    StoredContent content;
};

class FormStorage : public ui::Component {
public:
    FormStorage(ui::Form* owner, std::string name);
    const char* ClassName() const override { return "TJvFormStorage"; }
    // Showing the form loads a section not loaded yet; a close that was allowed saves the section into
    // the document (neither writes the file).
    void OwnerShowing() override;
    void OwnerCloseAllowed() override;

    // The storage holding the document, and this storage's section in it ("Options", or "A\B").
    AppXMLFileStorage* AppStorage = nullptr;
    std::string AppStoragePath;
    // Stored properties, "control.Property", in the order they are loaded and first written.
    std::vector<std::string> StoredProps;
    // Keep the form's location (left and top; the size stays the form's own) under the placement keys.
    bool KeepPosition = false;
    // Raised at the end of a load that was not skipped.
    ui::Handler OnAfterRestorePlacement;
    // Raised instead when a load skipped the section (FormVersion below 0), so that whoever waits for
    // the section to be loaded still hears of it.
    ui::Handler OnSkippedRestorePlacement;
    // Called when a load moved the form, so that a form the window system would place (centred) keeps
    // the position it was given.
    std::function<void()> KeepGivenPosition;

    // Where a save asks for the placement flags and the minimised and maximised positions of the
    // form's window: they are the window manager's to report, not ours to remember.
    platform::IWindowManager* Windows = nullptr;
    // Placement fields the window manager reports; a load reads them and a save takes them from the
    // window manager (the values last read stay only for a form without a window). -1, -1 is what it
    // reports for a window never minimised or maximised.
    int PlacementFlags = 0;
    platform::Point MinPosition{-1, -1};
    platform::Point MaxPosition{-1, -1};

    // ---- stored values ----
    // Appends a value (or gives an existing one new content). A value without a name is never written.
    void AddStoredValue(std::string name, StoredContent initial);
    // nullopt when no value has that name.
    std::optional<StoredContent> StoredValue(std::string_view name) const;
    // Changes only the value in memory (it reaches the document when the section is next saved); a name
    // not yet known is added.
    void SetStoredValue(std::string_view name, StoredContent v);
    // Conveniences over StoredValue: nullopt for an unknown name; other content types are converted as
    // the file would convert their text.
    std::optional<std::int64_t> StoredInt(std::string_view name) const;
    std::optional<bool> StoredBool(std::string_view name) const;
    std::optional<std::string> StoredString(std::string_view name) const;
    const std::vector<StoredValueItem>& StoredValues() const { return values_; }

    // ---- load and save ----
    // Loads the section into the form's position, the stored properties and the stored values, then
    // raises OnAfterRestorePlacement. A section whose FormVersion is below 0 (or not a number) is
    // skipped, yet counts as loaded.
    void RestoreFormPlacement();
    // Writes FormVersion, then (when the section was loaded in this process) the position, the stored
    // properties and the stored values into the document. Does not write the file.
    void SaveFormPlacement();

    // Whether the section was loaded in this process (a skipped section counts).
    bool Loaded() const { return loaded_; }
    // Whether the section was saved since it was last loaded.
    bool SavedSinceLoad() const { return savedSinceLoad_; }
    // Whether the last load moved the form.
    bool PositionApplied() const { return positionApplied_; }

private:
    void RestorePosition();
    void SavePosition();
    void RestoreProperty(const std::string& stored);
    void SaveProperty(const std::string& stored);
    std::optional<std::string> Read(std::string_view key) const;
    void Write(std::string_view key, std::string value);
    StoredValueItem* FindValue(std::string_view name);
    const StoredValueItem* FindValue(std::string_view name) const;

    std::vector<StoredValueItem> values_;
    bool loaded_ = false;
    bool savedSinceLoad_ = false;
    bool positionApplied_ = false;
};

}  // namespace zl::config
