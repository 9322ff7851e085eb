// The toolbar's layout beyond the design: fitting the scaled contents to the window's own size.
#pragma once

namespace zl {

class TfrmMain;

// The contents are scaled to the screen, the window is not: the panel and the pages fill the window,
// the head row sits in the middle of the collapsed strip, the small buttons below the tabs, and each
// page's controls in the middle of their page. (At 120 pixels per inch all this is the design itself.)
// Done once, at the first showing, after the scaling.
void FitLayoutToWindow(TfrmMain& f);

}  // namespace zl
