// The about window's creation: the last step of the start-up.
#include "app/Program.h"
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAbout::FormCreate() {
    lblVersion->SetCaption("Version " + desktop::GetVersionPart(prog.os.files, 0) + "." +
                           desktop::GetVersionPart(prog.os.files, 1) + "." + desktop::GetVersionPart(prog.os.files, 2) +
                           "." + desktop::GetVersionPart(prog.os.files, 3));
    prog.frmMain->CheckStarting();
}

}  // namespace zl
