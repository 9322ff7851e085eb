// The product's web pages: the general page from the about box's link, the help pages from "Help"
// (and the toolbar's and the dialog's help commands), in German or English by the chosen language.
// Help prefers the user guide that the release ships beside the executable: it works offline and
// matches the installed version.
#include "config/Options.h"
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "firstrun/AboutTexts.h"

namespace zl {

std::string TfrmAbout::WebLanguage() const {
    // Every language but German reads the English pages.
    return svc_.options.languageIndex == config::kGermanLanguageEntry ? "de" : "en";
}

void TfrmAbout::btnHelpClick() {
    const std::string language = WebLanguage();
    const std::string guide = svc_.exeDir + firstrun::kGuidePrefix + language + firstrun::kGuideSuffix;
    // Only the guide in the language the help is read in stands in for the web help (a language
    // without pages of its own reads the English ones); a guide in the other language would be a
    // worse answer than the web page in the right one.
    const bool local = !svc_.exeDir.empty() && svc_.os.files.Exists(guide) && !svc_.os.files.IsDirectory(guide);
    const std::string page = local ? guide : std::string(firstrun::kWebHost) + firstrun::kHelpPath + language + "/";
    svc_.os.shell.Execute(svc_.app.host().ApplicationWindow(), page, "", "", platform::ShowCmd::ShowMaximized);
}

void TfrmAbout::pnlBottomClick() {
    CallWebLink(std::string(firstrun::kWebHost) + firstrun::kGeneralPath + WebLanguage() + "/");
    btnCloseClick();
}

void TfrmAbout::CallWebLink(const std::string& WebLink) {
    const std::string browser = desktop::GetDefaultBrowser(svc_.os.registry);
    if (browser.empty()) {
        svc_.message(svc_.app.host().ApplicationWindow(),
                     svc_.Tr("No default browser is set to your system.\rProbably, the program can not open the web "
                             "page ") +
                         "\r" + WebLink,
                     svc_.Tr("No default browser configured"), platform::kMbIconWarning | platform::kMbOk);
        // Handing the shell an empty program name could open some folder instead: nothing is started.
        return;
    }
    svc_.os.shell.Execute(svc_.app.host().ApplicationWindow(), browser, WebLink, "", platform::ShowCmd::ShowNormal);
}

}  // namespace zl
