/*
 * Builds the language page's panel, heading, label and list on the dialog's form, wires the list's
 * events and fills it. The list is filled from the translator's catalogue codes through
 * LanguageListEntries, which gives a caption and an image per entry. Choosing an entry switches
 * the translator first, then stores the index, retranslates the windows, marks the configuration
 * changed and returns the focus. The order matters: the texts must be redrawn in the new language.
 */
#include "i18n/LanguagePage.h"

#include <utility>

#include "i18n/Texts.h"
#include "i18n/Translator.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace zl::i18n {

LanguagePage::LanguagePage(ui::Form& form, ui::TabSheet& sheet, Translator* translator, LanguagePageFrame& frame)
    : translator_(translator), frame_(frame) {
    // The panel's name is the parent of the other three rows, and the panel itself sits on the
    // sheet.
    constexpr const char* p = "pnlLanguage0";
    const ui::LayoutRow rows[] = {
        {&panel_, p, sheet.Name().c_str(), {8, 40, 353, 96}},
        {&heading_, "lblCmbLanguages", p, {10, 8, 330, 20}, N_("Select Language"), "", {.bold = true}},
        // The list's own label, to its left.
        {&listLabel_, "lblCmbLanguagesBound", p, {10, 48, 126, 20}, N_("Select Language:")},
        {&list_, "cmbLanguages", p, {140, 44, 200, 24}, "", N_("Select your language"),
         {.images = ui::ImageListKind::Icons16}},
    };
    ui::BuildLayout(form, rows);
    // These hooks dereference list_, so they must come after the layout has made the list.
    list_->OnSelect = [this] { ListSelect(); };
    list_->OnClick = [this] { ListClick(); };
    FillList();
}

void LanguagePage::FillList() {
    // Cleared first, so a refill without a translator leaves no stale codes and offers English
    // alone.
    codes_.clear();
    if (translator_) {
        // The sets tab row carries the names the user gave the sets.
        translator_->Ignore().IgnoreClass("TTabControl");
        codes_ = translator_->GetListOfLanguages(kDefaultDomain);
    }
    std::vector<std::string> captions;
    // Images are rebuilt alongside the captions, so entry k's image matches caption k.
    list_->ItemImages.clear();
    for (const auto& entry : LanguageListEntries(codes_)) {
        captions.push_back(entry.caption);
        list_->ItemImages.push_back(entry.image);
    }
    list_->SetItems(std::move(captions));
    // Entry 0 (English) is selected after every refill, whatever was chosen before.
    list_->SetItemIndex(0);
}

std::string LanguagePage::SelectedCode() const { return LanguageCodeAt(codes_, list_->ItemIndex()); }

void LanguagePage::UseSelected() {
    if (translator_) translator_->UseLanguage(SelectedCode());
}

void LanguagePage::ListSelect() {
    const int index = list_->ItemIndex();
    UseSelected();
    // Reaches the file with the next save (or the wizard's configuration).
    frame_.StoreGeneralValue(kStoredIndex, std::int64_t{index});
    frame_.RetranslateWindows();
    frame_.ConfigurationChanged();
    frame_.FocusNavigation();
}

void LanguagePage::ListClick() { frame_.FocusNavigation(); }

}  // namespace zl::i18n
