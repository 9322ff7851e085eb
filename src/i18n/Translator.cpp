/*
 * Loads the gettext catalogue of the chosen language and translates a form's texts in place. The
 * constructor reads the catalogues appended to the executable into memory once and then picks a
 * language through UseLanguage, which tries the code's fallbacks and looks first beside the
 * executable, then in the appended files. TranslateForm walks the form and its components'
 * translatable string properties. It keeps each text's untranslated original in a marker component
 * added to the form, so every later language is translated from the original text.
 * TranslateComponent must come first for a form; later calls go through RetranslateComponent.
 */
#include "i18n/Translator.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "i18n/LanguageNames.h"
#include "i18n/Texts.h"
#include "ui/Component.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace zl::i18n {

namespace {

// Kept by a translated form as one of its components, so the record of its untranslated texts lives
// exactly as long as the form.
class TranslationMarker : public ui::Component {
public:
    TranslationMarker(ui::Form* owner, std::string name) : Component(owner, std::move(name)) {}
    const char* ClassName() const override { return "TTranslationMarker"; }

    // One record per translated property. written is compared with the property's current value to
    // tell whether the program has changed the text since.
    struct Text {
        std::string original;  // as designed, untranslated
        std::string written;   // what the translator put there last
    };
    // Keyed by component address and property name, so each property of each component has exactly
    // one record.
    std::map<std::pair<const ui::Component*, std::string>, Text> texts;
    std::string language;  // of the last translation
};

constexpr const char* kMarkerName = "TranslationMarker";

// Matches by dynamic type, not by kMarkerName, so the marker's name plays no part in finding it.
TranslationMarker* FindMarker(const ui::Form& form) {
    for (const auto& c : form.Components())
        if (auto* m = dynamic_cast<TranslationMarker*>(c.get())) return m;
    return nullptr;
}

// Makes paths comparable regardless of separator and case: "Locale/DE/x.mo" becomes
// "locale\de\x.mo".
std::string NormalisedPath(std::string_view p) {
    std::string out(p);
    for (auto& c : out) {
        if (c == '/') c = '\\';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// ("de", "default") gives "locale\de\LC_MESSAGES\default.mo".
std::string CatalogueRelativePath(std::string_view code, std::string_view domain) {
    return "locale\\" + std::string(code) + "\\LC_MESSAGES\\" + std::string(domain) + ".mo";
}

// The code of an embedded file named locale\<code>\LC_MESSAGES\<domain>.mo, or nullopt.
std::optional<std::string> CodeOfEmbedded(std::string_view name, std::string_view domain) {
    const std::string norm = NormalisedPath(name);
    const std::string prefix = "locale\\";
    const std::string suffix = NormalisedPath("\\LC_MESSAGES\\" + std::string(domain) + ".mo");
    // Requires at least one character of code between the prefix and the suffix.
    if (norm.size() <= prefix.size() + suffix.size()) return std::nullopt;
    if (norm.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    if (norm.compare(norm.size() - suffix.size(), suffix.size(), suffix) != 0) return std::nullopt;
    // Cut from the unnormalised name, so "locale/DE/LC_MESSAGES/default.mo" yields "DE" with its
    // case kept.
    std::string code(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
    // A nested folder such as "a\b" is not a language code.
    if (code.find_first_of("\\/") != std::string::npos) return std::nullopt;
    return code;
}

// "de_DE.UTF-8@euro" -> "de_DE.UTF-8@euro", "de_DE", "de".
std::vector<std::string> LanguageFallbacks(const std::string& code) {
    std::vector<std::string> out{code};
    auto add = [&](std::string c) {
        if (!c.empty() && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(std::move(c));
    };
    // "de_DE.UTF-8@euro" gives base "de_DE", then "de". For "de" both additions repeat "de" and
    // are dropped, so the result is just {"de"}.
    const std::string base = code.substr(0, code.find_first_of(".@"));
    add(base);
    add(base.substr(0, base.find('_')));
    return out;
}

}  // namespace

// ---- Exclusions ----

bool Exclusions::ExcludesComponent(const ui::Component& c) const {
    return classes_.count(std::string_view(c.ClassName())) > 0 || components_.count(c.Name()) > 0;
}

bool Exclusions::ExcludesProperty(const ui::Component& c, const std::string& propertyName) const {
    return properties_.count(propertyName) > 0 || classProperties_.count({c.ClassName(), propertyName}) > 0;
}

// ---- Translator ----

Translator::Translator(platform::IFiles& files, std::string executablePath, std::string userLanguage,
                       std::uint64_t embeddedTableOffset)
    : files_(files), userLanguage_(std::move(userLanguage)) {
    // With no separator exeDir_ stays empty and catalogue paths stay relative.
    const auto sep = executablePath.find_last_of("\\/");
    exeDir_ = sep == std::string::npos ? std::string() : executablePath.substr(0, sep);
    // The library's own defaults: component names and collection property names are identifiers.
    exclusions_.IgnoreProperty("Name");
    exclusions_.IgnoreProperty("PropName");

    if (embeddedTableOffset != 0) {
        // Only the appended part is read, not the whole image: the records, which run to the end of
        // the file, then each file they name.
        const auto records = files_.ReadFilePart(executablePath, embeddedTableOffset, SIZE_MAX);
        if (!records) {
            embeddedError_ = "executable not readable";
        } else {
            try {
                auto table = ReadCatalogueTable(*records, embeddedTableOffset, embeddedTableOffset);
                std::vector<std::string> bytes;
                for (const auto& f : table) {
                    auto part = files_.ReadFilePart(executablePath, f.offset, static_cast<std::size_t>(f.size));
                    // A short read refuses the whole table, like a malformed one.
                    if (!part || part->size() != f.size) throw CatalogError("executable not readable");
                    bytes.push_back(std::move(*part));
                }
                // Assigned only after every file was read, so on any failure embedded_ and
                // embeddedBytes_ both stay empty and remain parallel.
                embedded_ = std::move(table);
                embeddedBytes_ = std::move(bytes);
            } catch (const CatalogError& e) {
                embeddedError_ = e.what();
            }
        }
    }
    // An empty code means LANG or the user language.
    UseLanguage(std::string());
}

std::optional<std::string> Translator::ReadCatalogueFile(const std::string& relativePath) {
    // The file system is checked first, so a catalogue beside the executable overrides an embedded
    // one with the same path.
    const std::string path = exeDir_.empty() ? relativePath : exeDir_ + "\\" + relativePath;
    if (files_.Exists(path) && !files_.IsDirectory(path)) {
        if (auto bytes = files_.ReadFile(path)) return bytes;
    }
    const std::string wanted = NormalisedPath(relativePath);
    for (std::size_t i = 0; i < embedded_.size(); ++i)
        if (NormalisedPath(embedded_[i].name) == wanted) return embeddedBytes_[i];
    return std::nullopt;
}

void Translator::UseLanguage(const std::string& code) {
    std::string lang = code;
    if (lang.empty()) {
        const auto env = files_.GetEnv("LANG");
        // An unset or empty LANG falls back to the user language.
        lang = env && !env->empty() ? *env : userLanguage_;
    }
    language_ = lang;
    // Cleared before the search, so a language with no usable catalogue leaves every text
    // untranslated.
    catalogue_.reset();
    catalogueError_.clear();
    if (lang.empty()) return;
    // The first candidate that parses wins and clears any earlier error. A parse failure is
    // recorded and the next candidate is tried, so the error kept is that of the last failing
    // candidate.
    for (const auto& candidate : LanguageFallbacks(lang)) {
        const auto bytes = ReadCatalogueFile(CatalogueRelativePath(candidate, kDefaultDomain));
        if (!bytes) continue;
        try {
            catalogue_ = MoCatalog::Parse(*bytes);
            catalogueError_.clear();
            return;
        } catch (const CatalogError& e) {
            catalogueError_ = candidate + ": " + e.what();
        }
    }
}

std::string Translator::Translate(std::string_view text) const {
    return catalogue_ ? catalogue_->Translate(text) : std::string(text);
}

std::vector<std::string> Translator::GetListOfLanguages(std::string_view domain) {
    std::vector<std::string> codes;
    auto add = [&](const std::string& code) {
        // Folder names are not case-sensitive, so "DE" and "de" name one catalogue.
        for (const auto& c : codes)
            if (NormalisedPath(c) == NormalisedPath(code)) return;
        codes.push_back(code);
    };
    const std::string localeDir = exeDir_.empty() ? std::string("locale") : exeDir_ + "\\locale";
    for (const auto& name : files_.ListDirectories(localeDir)) {
        const std::string mo = localeDir + "\\" + name + "\\LC_MESSAGES\\" + std::string(domain) + ".mo";
        // Only folders that actually hold the domain's .mo file count as languages.
        if (files_.Exists(mo) && !files_.IsDirectory(mo)) add(name);
    }
    for (const auto& f : embedded_)
        if (auto code = CodeOfEmbedded(f.name, domain)) add(*code);
    return codes;
}

void Translator::TranslateComponent(ui::Form& form) { TranslateForm(form, true); }

void Translator::RetranslateComponent(ui::Form& form) { TranslateForm(form, false); }

void Translator::TranslateForm(ui::Form& form, bool first) {
    // An excluded form gets no marker and is never touched.
    if (exclusions_.ExcludesComponent(form)) return;
    TranslationMarker* marker = FindMarker(form);
    if (first && marker) throw std::logic_error("form " + form.Name() + " is translated already");
    if (!marker) {
        marker = &form.Make<TranslationMarker>(kMarkerName);
    } else if (marker->language == language_) {
        return;
    }
    marker->language = language_;

    auto translateLines = [this](const std::string& text) {
        // A list's text: each line is one message; the line breaks stay as they are.
        std::string out;
        // For "Yes\r\nNo" the result is Translate("Yes") + "\r\n" + Translate("No"). A trailing
        // break ends the loop without translating an empty tail.
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t brk = text.find_first_of("\r\n", i);
            if (brk == std::string::npos) {
                out += Translate(std::string_view(text).substr(i));
                break;
            }
            out += Translate(std::string_view(text).substr(i, brk - i));
            // "\r\n" counts as one break; a lone "\r" or "\n" counts as one character.
            const std::size_t len = text.compare(brk, 2, "\r\n") == 0 ? 2 : 1;
            out += text.substr(brk, len);
            i = brk + len;
        }
        return out;
    };

    auto visit = [&](ui::Component& c) {
        if (exclusions_.ExcludesComponent(c)) return;
        for (const auto& p : c.Properties()) {
            if (!p.translatable || !p.get || !p.set || exclusions_.ExcludesProperty(c, p.name)) continue;
            const std::string current = ui::AsString(p.get());
            auto it = marker->texts.find({&c, p.name});
            if (it == marker->texts.end()) {
                // On first sight the current text is taken as the original and as the last written
                // value.
                it = marker->texts.emplace(std::make_pair(&c, p.name), TranslationMarker::Text{current, current}).first;
            } else if (current != it->second.written) {
                continue;  // the program has set this text itself since; its text stands
            }
            const std::string translated =
                p.type == ui::PropType::Strings ? translateLines(it->second.original) : Translate(it->second.original);
            // Unchanged texts are not written back, which avoids firing the setter and its events.
            if (translated != current) p.set(ui::PropValue{translated});
            it->second.written = translated;
        }
    };

    visit(form);
    // By index: a setter's event may add components to the form.
    for (std::size_t i = 0; i < form.Components().size(); ++i) {
        ui::Component* c = form.Components()[i].get();
        if (c != marker) visit(*c);
    }
}

// ---- language list ----

std::vector<LanguageListEntry> LanguageListEntries(const std::vector<std::string>& codes) {
    // Entry 0 is English, so entry i+1 belongs to codes[i], which is the numbering LanguageCodeAt
    // reverses.
    std::vector<LanguageListEntry> out{{N_("English"), 0}};
    for (const auto& code : codes) out.push_back({std::string(LanguageNameOf(code)), code == "de" ? 1 : -1});
    return out;
}

std::string LanguageCodeAt(const std::vector<std::string>& codes, int index) {
    // With codes {"de", "fr"}, index 2 gives "fr"; index 0, -1 or 3 gives "en".
    if (index < 1 || static_cast<std::size_t>(index) > codes.size()) return "en";
    return codes[static_cast<std::size_t>(index) - 1];
}

// ---- ComboIndexes ----

void ComboIndexes::Apply(int saveLoad) {
    if (saveLoad == 0) {
        saved_.clear();
        // A null list is saved as -1 so that the positions stay aligned with lists_.
        for (const auto* c : lists_) saved_.push_back(c ? c->ItemIndex() : -1);
    } else if (saveLoad == 1) {
        // Restores only as many lists as were saved and skips null ones. Before any save this does
        // nothing.
        for (std::size_t i = 0; i < lists_.size() && i < saved_.size(); ++i)
            if (lists_[i]) lists_[i]->SetItemIndex(saved_[i]);
    }
}

}  // namespace zl::i18n
