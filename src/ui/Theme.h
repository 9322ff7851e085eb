// What a view needs to draw the controls in the current skin: for each part of the user interface and
// each state a face (a vertical gradient), a border and a text colour, the corner radii, the surface
// finish that gives the skin its character, and the window animations. The program's skin engine
// provides it; a view without one (or with it switched off) draws the system's own look.
#pragma once

#include "platform/Types.h"

namespace ui {

enum class ThemePart : int {
    Window,     // a form's body
    Header,     // heading strips (the toolbar's head row, the dialog's page headings)
    Button,     // push buttons, picture buttons, the thumb of a track bar
    Tab,        // tabs (Pressed: the selected tab)
    Panel,      // panels
    Field,      // edits, lists, combo boxes, tree views, hotkey fields (Pressed: focused)
    Selection,  // selected list and tree items (Disabled: the control has no focus)
    Menu,       // popup menus (Hot: the highlighted item)
    Hint,       // hint windows
    Check,      // check and radio boxes (text: the mark)
    Track,      // grooves of track bars and the ground of progress bars
    Progress,   // progress bars
};

enum class ThemeState : int { Normal, Hot, Pressed, Disabled };

// How faces are filled beyond their gradient.
enum class Finish : int {
    Gradient,  // the plain gradient
    Flat,      // one colour, the gradient's middle
    Glossy,    // a bright upper half over the gradient, as moulded plastic
    Brushed,   // fine horizontal streaks over the gradient, as brushed metal
    Glass,     // a soft white sheen over the upper part, as smoked glass
};

struct ThemeLook {
    platform::Color top = 0;
    platform::Color bottom = 0;
    platform::Color border = 0;
    platform::Color text = 0;
};

// Window animations in milliseconds; 0 switches one off. A dialog is a window with a dialog's frame
// or one shown modally; every other window shows and hides as a form.
struct ThemeAnimations {
    int formShow = 0;
    int formHide = 0;
    int pageChange = 0;
    int dialogShow = 0;
    int dialogHide = 0;
    int minimize = 0;    // the application's windows going with a minimised application window
    int skinChange = 0;  // the old look fading into the new one
};

class Theme {
public:
    virtual ~Theme() = default;
    // False while the system's own look is wanted (the views then draw as if no theme were set).
    virtual bool Active() const = 0;
    virtual ThemeLook Look(ThemePart part, ThemeState state) const = 0;
    virtual int Radius(ThemePart part) const = 0;
    virtual Finish Surface() const = 0;
    virtual ThemeAnimations Animations() const = 0;
    // Changes each time a skin is applied (not with hue or saturation): a repaint after a change
    // of it is a skin change.
    virtual unsigned SkinSerial() const { return 0; }
};

}  // namespace ui
