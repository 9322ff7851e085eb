// The dialog's side of the Language page: the page made on its sheet, what the page asks of the dialog,
// and the translation of the three windows at the start and whenever the language changes.
#include <memory>

#include "advsettings/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "i18n/LanguagePage.h"
#include "i18n/Translator.h"

namespace zl {

void TfrmAdvSettings::CreateLanguagePage() {
    i18n::LanguagePageFrame& frame = *this;
    languagePage = std::make_unique<i18n::LanguagePage>(*this, *tsLanguage, svc.translator.get(), frame);
}

void TfrmAdvSettings::StoreGeneralValue(std::string_view name, std::int64_t value) {
    frmstorGeneral->SetStoredValue(name, value);
}

void TfrmAdvSettings::TranslateWindows(bool first) {
    if (!svc.translator) return;
    auto& translator = *svc.translator;
    const auto translate = [&](ui::Form& form) {
        if (first)
            translator.TranslateComponent(form);
        else
            translator.RetranslateComponent(form);
    };
    // Translating a list replaces its entries, which loses the selection.
    const auto lists = generalPage->Lists();
    i18n::ComboIndexes selections({&languagePage->List(), lists[0], lists[1], lists[2]});
    selections.Apply(0);
    translate(*this);
    HandleTreeView(*treeAdvConfig);
    translate(svc.toolbar.ToolbarForm());
    setsPage->SyncSetBtns();
    if (svc.frmAbout) translate(*svc.frmAbout);
    selections.Apply(1);
}

}  // namespace zl
