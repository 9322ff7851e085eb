// The program's translator: the current language and its catalogue, the list of languages that have a
// catalogue, and the in-place translation of a form's texts with retranslation when the language
// changes. Catalogues live in locale\<code>\LC_MESSAGES\default.mo beside the executable or in the
// table appended to the executable; a language without a usable catalogue leaves every text English.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/CatalogueTable.h"
#include "i18n/MoCatalog.h"
#include "platform/Platform.h"

namespace ui {
class Component;
class ComboBox;
class Form;
}  // namespace ui

namespace zl::i18n {

inline constexpr std::string_view kDefaultDomain = "default";

// Texts the translator leaves alone: whole components by class name or by component name, and
// properties by name (on every class, or on one class).
class Exclusions {
public:
    void IgnoreClass(std::string className) { classes_.insert(std::move(className)); }
    void IgnoreComponent(std::string componentName) { components_.insert(std::move(componentName)); }
    void IgnoreProperty(std::string propertyName) { properties_.insert(std::move(propertyName)); }
    void IgnoreClassProperty(std::string className, std::string propertyName) {
        classProperties_.insert({std::move(className), std::move(propertyName)});
    }

    bool ExcludesComponent(const ui::Component& c) const;
    bool ExcludesProperty(const ui::Component& c, const std::string& propertyName) const;

private:
    std::set<std::string, std::less<>> classes_;
    std::set<std::string, std::less<>> components_;
    std::set<std::string, std::less<>> properties_;
    std::set<std::pair<std::string, std::string>> classProperties_;
};

class Translator {
public:
    // userLanguage is the operating system's user language as language_COUNTRY ("de_DE"), used when
    // neither a code nor LANG names one. The appended table is read from the executable's bytes when
    // embeddedTableOffset is not 0. Starts in the language of the empty-code rule.
    Translator(platform::IFiles& files, std::string executablePath, std::string userLanguage,
               std::uint64_t embeddedTableOffset = EmbeddedTableOffset());
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    // Makes code the current language and loads its catalogue ("de_DE.UTF-8" falls back to "de_DE",
    // then "de"). An empty code means LANG, or else the user language.
    void UseLanguage(const std::string& code);
    const std::string& CurrentLanguage() const { return language_; }
    bool HasCatalogue() const { return catalogue_.has_value(); }
    // Why the last language's catalogue could not be used (empty when it loaded or none exists).
    const std::string& CatalogueError() const { return catalogueError_; }

    // The text in the current language, or the text itself when there is no translation.
    std::string Translate(std::string_view text) const;

    // Codes with a catalogue of the domain: the subfolders of locale in the file system's order, then
    // the embedded catalogues, each code once.
    std::vector<std::string> GetListOfLanguages(std::string_view domain = kDefaultDomain);

    const std::vector<EmbeddedFile>& EmbeddedFiles() const { return embedded_; }
    // Why the appended table was refused (empty when it was read or there is none).
    const std::string& EmbeddedTableError() const { return embeddedError_; }

    Exclusions& Ignore() { return exclusions_; }
    const Exclusions& Ignore() const { return exclusions_; }

    // First translation of a form: records the untranslated texts of the form and its components and
    // replaces them by their translations. A form is translated this way once; a second call raises
    // std::logic_error (use RetranslateComponent).
    void TranslateComponent(ui::Form& form);
    // Translates the recorded texts again when the language changed since the form's last translation.
    // A text the program has set since then is left as the program set it. Components created since
    // the last translation are recorded and translated now. A form never translated is translated.
    void RetranslateComponent(ui::Form& form);

private:
    std::optional<std::string> ReadCatalogueFile(const std::string& relativePath);
    void TranslateForm(ui::Form& form, bool first);

    platform::IFiles& files_;
    std::string exeDir_;
    std::string userLanguage_;
    std::vector<EmbeddedFile> embedded_;
    std::vector<std::string> embeddedBytes_;  // parallel to embedded_
    std::string embeddedError_;
    std::string language_;
    std::optional<MoCatalog> catalogue_;
    std::string catalogueError_;
    Exclusions exclusions_;
};

// The entries of the language list: "English" (image 0) first, then each code's English name, with
// image 1 for "de" and no image (-1) for the others.
struct LanguageListEntry {
    std::string caption;
    int image = -1;
};
std::vector<LanguageListEntry> LanguageListEntries(const std::vector<std::string>& codes);
// The code of list entry `index`: "en" for entry 0, below it or beyond the list.
std::string LanguageCodeAt(const std::vector<std::string>& codes, int index);

// Remembers the selected entries of some lists and selects them again: translation replaces list
// entries, which loses the selection.
class ComboIndexes {
public:
    explicit ComboIndexes(std::vector<ui::ComboBox*> lists) : lists_(std::move(lists)) {}
    // 0 remembers, 1 selects the remembered entries again; any other value does nothing.
    void Apply(int saveLoad);

private:
    std::vector<ui::ComboBox*> lists_;
    std::vector<int> saved_;
};

}  // namespace zl::i18n
