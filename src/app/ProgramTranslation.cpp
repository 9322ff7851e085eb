// The translation set-up at the start of the process: the translator in the language of the user's
// environment (LANG, else the user's locale) and what it never touches.
#include <memory>
#include <string>

#include "app/Program.h"
#include "i18n/Translator.h"

namespace zl {

void Program::StartTranslation() {
    translator = std::make_unique<i18n::Translator>(os.files, os.processes.ExecutablePath(), os.system.UserLanguage(),
                                                    CatalogueTableOffset);
    Translate = [this](const std::string& text) { return translator->Translate(text); };

    auto& ignore = translator->Ignore();
    // Font names stay as designed; categories, help keywords and notebook page names are identifiers.
    ignore.IgnoreClass("TFont");
    ignore.IgnoreClassProperty("TAction", "Category");
    ignore.IgnoreProperty("HelpKeyword");
    ignore.IgnoreClassProperty("TNotebook", "Pages");
    // The licence text is shown as written, and the system information as the system reports it.
    ignore.IgnoreClass("TRTFLabel");
    ignore.IgnoreComponent("RTFLabel1");
    ignore.IgnoreClass("TJvComputerInfo");
    ignore.IgnoreComponent("ComputerInfo");
    // The settings storages and the skin engine hold stored values and skin names, not texts.
    ignore.IgnoreClass("TJvAppXMLFileStorage");
    ignore.IgnoreClass("TJvFormStorage");
    ignore.IgnoreClass("TsSkinManager");
    ignore.IgnoreClass("TsSkinProvider");
}

}  // namespace zl
