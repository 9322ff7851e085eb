// The advanced dialog's "Language" page: the list of languages that have a catalogue and the choice of
// one. The page makes its controls on the dialog's form and keeps them; what a choice means to the rest
// of the dialog (the stored value, Save, the windows' texts, the focus) it asks of its frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ComboBox;
class Form;
class Label;
class Panel;
class TabSheet;
}  // namespace ui

namespace zl::i18n {

class Translator;

// What the page asks of the dialog it is a page of.
class LanguagePageFrame {
public:
    virtual ~LanguagePageFrame() = default;
    // A value of the general settings section; the file gets it with the next save.
    virtual void StoreGeneralValue(std::string_view name, std::int64_t value) = 0;
    // The dialog, the toolbar and the about window into the current language again.
    virtual void RetranslateWindows() = 0;
    // The configuration changed: "Save Settings" becomes possible.
    virtual void ConfigurationChanged() = 0;
    // The keyboard focus back on the navigation tree.
    virtual void FocusNavigation() = 0;
};

class LanguagePage {
public:
    // The general settings' value that keeps the chosen entry of the list.
    static constexpr const char* kStoredIndex = "cmbLanguages_ItemIndex";

    // Makes the page's controls on `sheet` of `form` (which owns them) and fills the list from the
    // languages of `translator`; without a translator the list offers English alone.
    LanguagePage(ui::Form& form, ui::TabSheet& sheet, Translator* translator, LanguagePageFrame& frame);
    LanguagePage(const LanguagePage&) = delete;
    LanguagePage& operator=(const LanguagePage&) = delete;

    // The list of languages, and the panel of the page it belongs on (the wizard borrows the list and
    // gives it back there).
    ui::ComboBox& List() const { return *list_; }
    ui::Panel& ListPanel() const { return *panel_; }
    // The codes of the languages found: entry k >= 1 of the list stands for code k - 1.
    const std::vector<std::string>& Codes() const { return codes_; }

    // The languages with a catalogue into the list: "English" first, then each code's name.
    void FillList();
    // The code of the selected entry: "en" for entry 0 or none.
    std::string SelectedCode() const;
    // Makes the language of the selected entry the current one.
    void UseSelected();

private:
    void ListSelect();
    void ListClick();

    Translator* translator_;
    LanguagePageFrame& frame_;
    std::vector<std::string> codes_;
    ui::Panel* panel_ = nullptr;
    ui::Label* heading_ = nullptr;
    ui::Label* listLabel_ = nullptr;
    ui::ComboBox* list_ = nullptr;
};

}  // namespace zl::i18n
