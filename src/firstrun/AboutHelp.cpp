// The about box's "Help" command. The about box's web links are not in place yet, so it opens nothing
// for now; the toolbar's help button and menu item already call it.
#include "firstrun/AboutForm.h"

namespace zl {

void TfrmAbout::btnHelpClick() {}

}  // namespace zl
