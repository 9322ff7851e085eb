// The dialog's "Language" page: the list of languages that have a catalogue, the choice of one, and the
// translation of the three windows at the start and whenever the choice changes.
#include <string>
#include <vector>

#include "app/Program.h"
#include "config/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "i18n/Texts.h"
#include "i18n/Translator.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {
constexpr const char* kStoredLanguage = "cmbLanguages_ItemIndex";
}  // namespace

void TfrmAdvSettings::CreateLanguagePage() {
    pnlLanguage0 = &Make<ui::Panel>("pnlLanguage0", tsLanguage);
    pnlLanguage0->SetBounds(8, 40, 353, 96);
    lblCmbLanguages = &Make<ui::Label>("lblCmbLanguages", pnlLanguage0);
    lblCmbLanguages->SetBounds(10, 8, 330, 20);
    lblCmbLanguages->SetCaption("Select Language");
    lblCmbLanguages->SetFontBold(true);
    // The list's own label, to its left.
    lblCmbLanguagesBound = &Make<ui::Label>("lblCmbLanguagesBound", pnlLanguage0);
    lblCmbLanguagesBound->SetBounds(10, 48, 126, 20);
    lblCmbLanguagesBound->SetCaption("Select Language:");
    cmbLanguages = &Make<ui::ComboBox>("cmbLanguages", pnlLanguage0);
    cmbLanguages->SetBounds(140, 44, 200, 24);
    cmbLanguages->SetHint("Select your language");
    cmbLanguages->Images = ui::ImageListKind::Icons16;
    cmbLanguages->OnSelect = [this] { cmbLanguagesSelect(); };
    cmbLanguages->OnClick = [this] { cmbLanguagesClick(); };
    FillLanguageList();
}

void TfrmAdvSettings::FillLanguageList() {
    LanguageCodes.clear();
    if (prog.translator) {
        // The sets tab row carries the names the user gave the sets.
        prog.translator->Ignore().IgnoreClass("TTabControl");
        LanguageCodes = prog.translator->GetListOfLanguages(i18n::kDefaultDomain);
    }
    std::vector<std::string> captions;
    cmbLanguages->ItemImages.clear();
    for (const auto& entry : i18n::LanguageListEntries(LanguageCodes)) {
        captions.push_back(entry.caption);
        cmbLanguages->ItemImages.push_back(entry.image);
    }
    cmbLanguages->SetItems(std::move(captions));
    cmbLanguages->SetItemIndex(0);
}

std::string TfrmAdvSettings::SelectedLanguageCode() const {
    return i18n::LanguageCodeAt(LanguageCodes, cmbLanguages->ItemIndex());
}

void TfrmAdvSettings::UseSelectedLanguage() {
    if (prog.translator) prog.translator->UseLanguage(SelectedLanguageCode());
}

void TfrmAdvSettings::TranslateWindows(bool first) {
    if (!prog.translator) return;
    auto& translator = *prog.translator;
    const auto translate = [&](ui::Form& form) {
        if (first)
            translator.TranslateComponent(form);
        else
            translator.RetranslateComponent(form);
    };
    // Translating a list replaces its entries, which loses the selection.
    i18n::ComboIndexes selections({cmbLanguages, cmbRunAtStartup, cmbStartWithTab, cmbActionForExitWin});
    selections.Apply(0);
    translate(*this);
    HandleTreeView(*treeAdvConfig);
    if (prog.frmMain) translate(*prog.frmMain);
    if (SyncSetBtnsHook) SyncSetBtnsHook();
    if (prog.frmAbout) translate(*prog.frmAbout);
    selections.Apply(1);
}

void TfrmAdvSettings::cmbLanguagesSelect() {
    const int index = cmbLanguages->ItemIndex();
    UseSelectedLanguage();
    // Reaches the file with the next save (or the wizard's configuration).
    frmstorGeneral->SetStoredValue(kStoredLanguage, std::int64_t{index});
    TranslateWindows(false);
    MarkChanged(0);
    FocusControl(treeAdvConfig);
}

void TfrmAdvSettings::cmbLanguagesClick() { FocusControl(treeAdvConfig); }

}  // namespace zl
