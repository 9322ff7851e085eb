// The product's web pages: the general page from the about box's link, the help pages from "Help"
// (and the toolbar's and the dialog's help commands), in German or English by the chosen language.
#include "app/Program.h"
#include "config/AdvSettingsForm.h"
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "firstrun/AboutTexts.h"

namespace zl {

std::string TfrmAbout::WebLanguage() const {
    const auto* adv = prog.frmAdvSettings.get();
    // German is entry 1 of the list as shipped; every other language reads the English pages.
    return adv && adv->cmbLanguages && adv->cmbLanguages->ItemIndex() == 1 ? "de" : "en";
}

void TfrmAbout::btnHelpClick() {
    const std::string page = std::string(firstrun::kWebHost) + firstrun::kHelpPath + WebLanguage() + "/";
    prog.os.shell.Execute(prog.app.host().ApplicationWindow(), page, "", "", platform::ShowCmd::ShowMaximized);
}

void TfrmAbout::pnlBottomClick() {
    CallWebLink(std::string(firstrun::kWebHost) + firstrun::kGeneralPath + WebLanguage() + "/");
    btnCloseClick();
}

void TfrmAbout::CallWebLink(const std::string& WebLink) {
    const std::string browser = desktop::GetDefaultBrowser(prog.os.registry);
    if (browser.empty()) {
        prog.Message(prog.app.host().ApplicationWindow(),
                     prog.Tr("No default browser is set to your system.\rProbably, the program can not open the web "
                             "page ") +
                         "\r" + WebLink,
                     prog.Tr("No default browser configured"), platform::kMbIconWarning | platform::kMbOk);
        // Handing the shell an empty program name could open some folder instead: nothing is started.
        return;
    }
    prog.os.shell.Execute(prog.app.host().ApplicationWindow(), browser, WebLink, "", platform::ShowCmd::ShowNormal);
}

}  // namespace zl
