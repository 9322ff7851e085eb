// What a skin looks like, as the painters read it: for every element of the user interface and every
// state, a face gradient, a border colour and a text colour, plus corner radii. A skin is described by
// a short recipe of base colours; the palette derives the hot, pressed and disabled looks from it so
// that every skin behaves alike and a skin file needs only the few colours that make its character.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "skin/Tone.h"
#include "ui/Theme.h"

namespace zl::skin {

// How faces are filled beyond their gradient (brushed metal, moulded plastic, glass ...).
using ui::Finish;

enum class Element : int {
    Window,     // a form's body
    Header,     // the toolbar's head row and the dialog's heading panels
    Button,     // push buttons, image buttons, the thumb of a track bar
    Tab,        // page tabs (Pressed: the selected tab)
    Panel,      // panels and group boxes
    Field,      // edits, lists, combo boxes, tree views, hotkey fields (Pressed: focused)
    Selection,  // selected list and tree items (Normal: focused, Disabled: the control lost focus)
    Menu,       // popup menus (Hot: the highlighted item)
    Hint,       // hint windows
    Check,      // check box and radio button boxes (Text: the mark)
    Track,      // track bar grooves, progress and peak meter backgrounds
    Progress,   // progress and peak meter bars
};
inline constexpr std::size_t kElementCount = 12;

enum class State : int { Normal, Hot, Pressed, Disabled };
inline constexpr std::size_t kStateCount = 4;

enum class Layer : int { Fill, Border, Text };

// A vertical gradient, top to bottom; equal ends paint flat.
struct Gradient {
    Color from = 0;
    Color to = 0;
    friend bool operator==(const Gradient&, const Gradient&) = default;
};

struct Look {
    Gradient fill;
    Color border = 0;
    Color text = 0;
    friend bool operator==(const Look&, const Look&) = default;
};

struct Palette {
    std::array<std::array<Look, kStateCount>, kElementCount> looks{};
    std::array<int, kElementCount> radius{};
    Finish finish = Finish::Gradient;

    const Look& Of(Element e, State s) const {
        return looks[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)];
    }
    Look& Of(Element e, State s) { return looks[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)]; }
    int Radius(Element e) const { return radius[static_cast<std::size_t>(e)]; }
};

// The character of a skin: its base colours and corner radii.
struct Recipe {
    Gradient window;     // form body
    Gradient header;     // head row
    Color headerText = 0;
    Gradient face;       // buttons and tabs
    Color border = 0;
    Color text = 0;      // text on the form body
    Color accent = 0;    // hot, selected and focused things
    Color field = 0;     // edit backgrounds
    Color menu = 0;      // popup menu background
    int radius = 3;      // buttons, tabs, fields
    int windowRadius = 5;
    Finish finish = Finish::Gradient;
    friend bool operator==(const Recipe&, const Recipe&) = default;
};

Palette BuildPalette(const Recipe& r);
// Every colour of the palette with the user's hue and saturation applied.
Palette AdjustTone(const Palette& p, int hueOffset, int saturation);

}  // namespace zl::skin
