// What the user sees when the settings file cannot be written, or cannot be used at all.
#include "toolbar/MainForm.h"

namespace zl {

// The idle timer is stopped and the window made opaque before the message shows. The folder note
// is added only when the failed flush's folder is not writable.
void TfrmMain::AppXMLFileStorage1Error(const config::FlushFailure& failure) {
    tAppIdle->SetEnabled(false);
    SetAlphaBlendValue(255);
    std::string text = svc.Tr("Failed to save the settings. ");
    if (!config::IsDirectoryWritable(svc.os.files, failure.folder))
        text += "\rThe Folder " + failure.folder + " is not accessible. Please check your permissions.";
    svc.Message(Handle(), text, svc.Tr("zephLoom Error"), platform::kMbIconWarning | platform::kMbOk);
}

// When there is no storage object, this returns without showing anything. Otherwise the message
// has no owner window, and it names the file in use.
void TfrmMain::ShowSettingsHeldMessage() {
    if (!AppXMLFileStorage1) return;
    SetAlphaBlendValue(255);
    svc.Message(platform::kNoWindow,
                 svc.Tr("zephLoom cannot use its settings file:") + "\r" + AppXMLFileStorage1->FileName() + "\r\r" +
                     svc.Tr("The file may be open in another program, or damaged. It is left as it is: zephLoom "
                             "runs with default settings and saves no settings until it is started again with a "
                             "file it can read."),
                 svc.Tr("zephLoom Error"), platform::kMbIconWarning | platform::kMbOk);
}

}  // namespace zl
