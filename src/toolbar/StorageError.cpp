// What the user sees when the settings file cannot be written, or cannot be used at all.
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::AppXMLFileStorage1Error(const config::FlushFailure& failure) {
    tAppIdle->SetEnabled(false);
    SetAlphaBlendValue(255);
    std::string text = prog.Tr("Failed to save the settings. ");
    if (!config::IsDirectoryWritable(prog.os.files, failure.folder))
        text += "\rThe Folder " + failure.folder + " is not accessible. Please check your permissions.";
    prog.Message(Handle(), text, prog.Tr("zephLoom Error"), platform::kMbIconWarning | platform::kMbOk);
}

void TfrmMain::ShowSettingsHeldMessage() {
    if (!AppXMLFileStorage1) return;
    SetAlphaBlendValue(255);
    prog.Message(platform::kNoWindow,
                 prog.Tr("zephLoom cannot use its settings file:") + "\r" + AppXMLFileStorage1->FileName() + "\r\r" +
                     prog.Tr("The file may be open in another program, or damaged. It is left as it is: zephLoom "
                             "runs with default settings and saves no settings until it is started again with a "
                             "file it can read."),
                 prog.Tr("zephLoom Error"), platform::kMbIconWarning | platform::kMbOk);
}

}  // namespace zl
