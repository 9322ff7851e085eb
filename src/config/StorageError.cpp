// What the user sees when the settings file cannot be written.
#include "app/Program.h"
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

}  // namespace zl
