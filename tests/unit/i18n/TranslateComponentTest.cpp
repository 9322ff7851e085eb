/*
 * Checks that a Translator rewrites a form's translatable string properties from the chosen
 * language's catalogue, that later passes start from the untranslated texts, and that its ignore
 * rules keep some texts unchanged. The fixture puts German and French catalogues in a simulated
 * Windows, under the locale folder beside the executable path. It then creates the Translator and
 * registers the ignore rules. Only after that does it build a form with standard controls and with
 * small subclasses whose class names the rules match. Texts() snapshots every translatable
 * property so whole-form round trips can be compared, and ComboIndexes is checked for keeping list
 * selections across a pass.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "I18nTestData.h"
#include "i18n/Translator.h"
#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

using namespace zl::i18n;
using namespace ui;

namespace {

// Stand-ins for the classes the program excludes: the licence's rich-text label, the skinned tab row,
// an action with a category and a control with a help keyword.
class RichTextLabel : public Label {
public:
    using Label::Label;
    // The ignore rules match this returned name, so IgnoreClass("TRTFLabel") skips the label even
    // though it is otherwise a plain Label.
    const char* ClassName() const override { return "TRTFLabel"; }
};

class SkinnedTabControl : public TabControl {
public:
    using TabControl::TabControl;
    const char* ClassName() const override { return "TsTabControl"; }
};

class Action : public Component {
public:
    // Both properties are registered alike, with accessors over the plain fields. The translator
    // therefore reaches caption and category the same way, and only the class-and-property rule on
    // TAction keeps Category untranslated.
    Action(Form* owner, std::string name) : Component(owner, std::move(name)) {
        AddProperty("Caption", PropType::String, [this] { return PropValue{caption}; },
                    [this](const PropValue& v) { caption = AsString(v); }, true);
        AddProperty("Category", PropType::String, [this] { return PropValue{category}; },
                    [this](const PropValue& v) { category = AsString(v); }, true);
    }
    const char* ClassName() const override { return "TAction"; }
    std::string caption, category;
};

class HelpButton : public Button {
public:
    // HelpKeyword is registered like any other string property; only the rule that ignores this
    // property on every class keeps its "Cancel" from being translated.
    HelpButton(Form* owner, std::string name, Control* parent) : Button(owner, std::move(name), parent) {
        AddProperty("HelpKeyword", PropType::String, [this] { return PropValue{keyword}; },
                    [this](const PropValue& v) { keyword = AsString(v); }, true);
    }
    std::string keyword;
};

const std::string kExe = "C:\\Program Files\\zephLoom\\zephLoom.exe";

// Members are built in declaration order and destroyed in reverse. The host needs sim and the
// application needs the host, while the form, declared last, is destroyed before the translator
// and the application it was created with.
struct TranslateFixture : ::testing::Test {
    platform::sim::SimWindows sim;
    headless::HeadlessHost host{sim};
    Application app{host};
    std::unique_ptr<Translator> tr;
    Form form{app, "frmTest", "TfrmTest"};

    Label* lblTitle = nullptr;
    Label* lblEmpty = nullptr;
    HelpButton* btnNext = nullptr;
    Button* btnCancel = nullptr;
    ComboBox* cmbRun = nullptr;
    RichTextLabel* lblLicence = nullptr;
    Label* lblSysInfo = nullptr;
    SkinnedTabControl* tabSets = nullptr;
    Action* actNext = nullptr;
    MenuItem* mnuCancel = nullptr;

    TranslateFixture() {
        host.Attach(app);
        // LANG is unset so the simulated environment has no say in which language is used.
        sim.SetEnv("LANG", std::nullopt);
        sim.PutFile("C:\\Program Files\\zephLoom\\locale\\de\\LC_MESSAGES\\default.mo", i18ntest::ReadData("de.mo"));
        sim.PutFile("C:\\Program Files\\zephLoom\\locale\\fr\\LC_MESSAGES\\default.mo", i18ntest::ReadData("fr.mo"));
        tr = std::make_unique<Translator>(sim, kExe, "en_US", 0);
        // What the program configures before any window exists.
        tr->Ignore().IgnoreClass("TRTFLabel");
        tr->Ignore().IgnoreClass("TsTabControl");
        tr->Ignore().IgnoreComponent("lblSysInfo");
        tr->Ignore().IgnoreClassProperty("TAction", "Category");
        tr->Ignore().IgnoreProperty("HelpKeyword");

        form.SetCaption("Select Language");
        lblTitle = &form.Make<Label>("lblTitle", nullptr);
        lblTitle->SetCaption("Line one\r\nline two");
        lblEmpty = &form.Make<Label>("lblEmpty", nullptr);
        btnNext = &form.Make<HelpButton>("btnNext", nullptr);
        btnNext->SetCaption("Next >");
        btnNext->SetHint("Select your language");
        // Many properties hold "Cancel", which both catalogues translate. Each excluded one can
        // therefore be told apart from btnCancel's caption, which is translated.
        btnNext->keyword = "Cancel";
        btnCancel = &form.Make<Button>("btnCancel", nullptr);
        btnCancel->SetCaption("Cancel");
        cmbRun = &form.Make<ComboBox>("cmbRun", nullptr);
        cmbRun->SetItems({"Never", "Always", "Cancel"});
        cmbRun->SetItemIndex(1);
        lblLicence = &form.Make<RichTextLabel>("RTFLabel1", nullptr);
        lblLicence->SetCaption("Cancel");
        lblSysInfo = &form.Make<Label>("lblSysInfo", nullptr);
        lblSysInfo->SetCaption("Cancel");
        tabSets = &form.Make<SkinnedTabControl>("tabSets", nullptr);
        // Only the hint is set on this control, to show that a class rule covers hints as well as
        // captions.
        tabSets->SetHint("Cancel");
        actNext = &form.Make<Action>("actNext");
        actNext->caption = "Next >";
        actNext->category = "Cancel";
        mnuCancel = &form.Make<MenuItem>("mnuCancel");
        mnuCancel->SetCaption("Cancel");
    }

    // Every translatable text of the form, by component and property.
    std::map<std::string, std::string> Texts() const {
        // Keys join component name and property name, such as btnNext.Caption, and include the
        // form's own properties. Two snapshots compare equal only when every translatable text
        // matches.
        std::map<std::string, std::string> out;
        auto add = [&](const Component& c) {
            for (const auto& p : c.Properties())
                if (p.translatable) out[c.Name() + "." + p.name] = AsString(p.get());
        };
        add(form);
        for (const auto& c : form.Components()) add(*c);
        return out;
    }
};

}  // namespace

TEST_F(TranslateFixture, TranslatesTheFormAndSwitchingLanguagesTwiceComesBackToEnglish) {
    // Taken before any pass, as the reference that switching back to English must reproduce.
    const auto english = Texts();
    tr->UseLanguage("de");
    tr->TranslateComponent(form);
    EXPECT_EQ(form.Caption(), "Sprache wählen");
    EXPECT_EQ(lblTitle->Caption(), "Zeile eins\r\nZeile zwei");
    EXPECT_EQ(lblEmpty->Caption(), "");  // not the catalogue's header
    EXPECT_EQ(btnNext->Caption(), "Weiter >");
    EXPECT_EQ(btnNext->Hint(), "Wählen Sie Ihre Sprache");
    EXPECT_EQ(btnCancel->Caption(), "Abbrechen");
    EXPECT_EQ(cmbRun->Items(), (std::vector<std::string>{"Nie", "Immer", "Abbrechen"}));
    EXPECT_EQ(actNext->caption, "Weiter >");
    EXPECT_EQ(mnuCancel->Caption(), "Abbrechen");
    const auto german = Texts();

    // French comes from the untranslated texts, not from the German ones; what French lacks is English.
    tr->UseLanguage("fr");
    tr->RetranslateComponent(form);
    EXPECT_EQ(btnNext->Caption(), "Suivant >");
    EXPECT_EQ(btnNext->Hint(), "Select your language");
    EXPECT_EQ(cmbRun->Items(), (std::vector<std::string>{"Jamais", "Toujours", "Annuler"}));
    EXPECT_EQ(form.Caption(), "Choisir la langue");

    tr->UseLanguage("en");
    tr->RetranslateComponent(form);
    // Back in English every text equals the first snapshot, and a second German pass reproduces
    // the first German one. So repeated switching never drifts, whatever language was active
    // before.
    EXPECT_EQ(Texts(), english);
    tr->UseLanguage("de");
    tr->RetranslateComponent(form);
    EXPECT_EQ(Texts(), german);
    tr->UseLanguage("en");
    tr->RetranslateComponent(form);
    EXPECT_EQ(Texts(), english);
}

TEST_F(TranslateFixture, ExcludedClassesComponentsAndPropertiesKeepTheirTexts) {
    tr->UseLanguage("de");
    tr->TranslateComponent(form);
    tr->UseLanguage("fr");
    tr->RetranslateComponent(form);
    EXPECT_EQ(lblLicence->Caption(), "Cancel");   // by class
    EXPECT_EQ(tabSets->Hint(), "Cancel");          // by class
    EXPECT_EQ(lblSysInfo->Caption(), "Cancel");   // by component name
    EXPECT_EQ(actNext->category, "Cancel");        // by class and property
    EXPECT_EQ(btnNext->keyword, "Cancel");         // by property on every class
    EXPECT_EQ(btnCancel->Caption(), "Annuler");    // the same text elsewhere is translated
    EXPECT_EQ(actNext->caption, "Suivant >");      // and so is the action's caption

    // A whole form can be excluded by its class.
    Form other(app, "frmOther", "TfrmOther");
    other.SetCaption("Cancel");
    tr->Ignore().IgnoreClass("TfrmOther");
    tr->TranslateComponent(other);
    EXPECT_EQ(other.Caption(), "Cancel");
}

TEST_F(TranslateFixture, TextsTheProgramSetsAfterTranslationAreNotOverwritten) {
    tr->UseLanguage("de");
    tr->TranslateComponent(form);
    // A hint built at run time keeps the language it was built in until the program builds it again.
    btnCancel->SetHint(tr->Translate("Cancel") + " (Ctrl+Shift+X)");
    btnNext->SetCaption(tr->Translate("Finish"));
    tr->UseLanguage("fr");
    tr->RetranslateComponent(form);
    EXPECT_EQ(btnCancel->Hint(), "Abbrechen (Ctrl+Shift+X)");
    EXPECT_EQ(btnNext->Caption(), "Fertig stellen");
    EXPECT_EQ(btnCancel->Caption(), "Annuler");
}

TEST_F(TranslateFixture, LaterComponentsAreTranslatedAndASecondFirstTranslationIsRefused) {
    // Retranslating a form never translated translates it.
    tr->UseLanguage("fr");
    tr->RetranslateComponent(form);
    EXPECT_EQ(btnCancel->Caption(), "Annuler");
    // A form counts as translated after its first pass, even when that pass was a retranslation. A
    // second TranslateComponent therefore throws and changes no text.
    EXPECT_THROW(tr->TranslateComponent(form), std::logic_error);
    EXPECT_EQ(btnCancel->Caption(), "Annuler");

    // A button made after the form was translated is covered by the next retranslation, and
    // switching back to English restores its original text.
    auto& late = form.Make<Button>("btnLate", nullptr);
    late.SetCaption("Next >");
    tr->UseLanguage("de");
    tr->RetranslateComponent(form);
    EXPECT_EQ(late.Caption(), "Weiter >");
    EXPECT_EQ(btnCancel->Caption(), "Abbrechen");
    tr->UseLanguage("en");
    tr->RetranslateComponent(form);
    EXPECT_EQ(late.Caption(), "Next >");
}

TEST_F(TranslateFixture, ComboIndexesKeepTheSelectionsAcrossARetranslation) {
    auto& cmbA = form.Make<ComboBox>("cmbA", nullptr);
    cmbA.SetItems({"Never", "Always"});
    cmbA.SetItemIndex(0);
    // Apply(0) records each combo's selection, here 1 and 0. Apply(1) sets the recorded indexes
    // back and can be called again with the same record.
    ComboIndexes keep({cmbRun, &cmbA});
    tr->UseLanguage("de");
    keep.Apply(0);
    tr->TranslateComponent(form);
    // Replacing a list's entries loses its selection, as it does in the real list control.
    cmbRun->SetItemIndex(-1);
    cmbA.SetItemIndex(-1);
    keep.Apply(1);
    EXPECT_EQ(cmbRun->ItemIndex(), 1);
    // The restored index selects the translated entry.
    EXPECT_EQ(cmbRun->Text(), "Immer");
    EXPECT_EQ(cmbA.ItemIndex(), 0);

    cmbRun->SetItemIndex(2);
    keep.Apply(7);  // any other value does nothing
    EXPECT_EQ(cmbRun->ItemIndex(), 2);
    keep.Apply(1);
    EXPECT_EQ(cmbRun->ItemIndex(), 1);
}
