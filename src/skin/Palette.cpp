/*
 * Derives a full Palette from a skin Recipe. BuildPalette runs PaletteMaker's five groups, and
 * each group writes a Look (fill gradient, border, text) for every State of its elements through
 * the palette reference. It then fills the corner radius table and copies the finish. Most colours
 * are mixes, lightenings and darkenings of a few recipe colours, and each state's text is chosen
 * against the midpoint of that state's fill. AdjustTone returns a tone-shifted copy of a finished
 * palette.
 */
#include "skin/Palette.h"

#include <algorithm>

namespace zl::skin {

namespace {

Color Mid(const Gradient& g) { return Mix(g.from, g.to, 0.5); }

Gradient Flat(Color c) { return {c, c}; }

Gradient MixG(const Gradient& g, Color c, double t) { return {Mix(g.from, c, t), Mix(g.to, c, t)}; }

// Makes a palette from a skin's recipe, a few elements at a time.
struct PaletteMaker {
    // Both are references, so a maker must not outlive the recipe and palette given to it. body
    // and the text colours below are initialised from r, which is why r is declared first.
    const Recipe& r;
    Palette& p;
    const Color body = Mid(r.window);
    // Text colours that read on light and on dark grounds, taken from the skin where it can.
    const Color darkText = Luminance(r.text) < 0.3 ? r.text : FromHex(0x202020);
    const Color lightText = Luminance(r.text) >= 0.3 ? r.text : FromHex(0xF4F4F4);

    Color TextOn(Color ground) const { return ContrastText(ground, darkText, lightText); }
    // Moves text 55% of the way towards its ground. All disabled text goes through this except
    // that of Selection and Progress, which pick fresh text for their disabled fill.
    static Color Faded(Color text, Color ground) { return Mix(text, ground, 0.55); }
    void Set(Element e, State s, Gradient fill, Color border, Color text) { p.Of(e, s) = Look{fill, border, text}; }
    // Elements that look the same whatever the pointer does; only their text fades when disabled.
    void Still(Element e, Gradient fill, Color border, Color text) {
        for (State s : {State::Normal, State::Hot, State::Pressed}) Set(e, s, fill, border, text);
        Set(e, State::Disabled, fill, border, Faded(text, Mid(fill)));
    }

    // The window, panels and headers.
    void Frames() {
        // Only the window's border is derived (15% darker than the recipe border); its fill and
        // text come straight from the recipe.
        Still(Element::Window, r.window, Darken(r.border, 0.15), r.text);
        // The panel spans the inner 30% to 70% of the window gradient, so it is a flatter version
        // of the window fill.
        Still(Element::Panel, {Mix(r.window.from, r.window.to, 0.3), Mix(r.window.from, r.window.to, 0.7)},
              Mix(r.border, body, 0.35), r.text);

        Set(Element::Header, State::Normal, r.header, r.border, r.headerText);
        Set(Element::Header, State::Hot, {Lighten(r.header.from, 0.15), Lighten(r.header.to, 0.15)}, r.border,
            r.headerText);
        Set(Element::Header, State::Pressed, {Darken(r.header.from, 0.1), Darken(r.header.to, 0.1)}, r.border,
            r.headerText);
        Set(Element::Header, State::Disabled, r.header, r.border, Faded(r.headerText, Mid(r.header)));
    }

    void ButtonsAndTabs() {
        // Buttons: hot lifts the face towards the accent, pressed sinks it; disabled melts into the body.
        const Gradient hot{Mix(Lighten(r.face.from, 0.25), r.accent, 0.18),
                           Mix(Lighten(r.face.to, 0.15), r.accent, 0.24)};
        const Gradient pressed{Mix(Darken(r.face.to, 0.08), r.accent, 0.3),
                               Mix(Darken(r.face.from, 0.04), r.accent, 0.22)};
        // A disabled button's face lies halfway between the face and the body. Its text is first
        // picked against that face and then faded towards it.
        const Gradient dull = MixG(r.face, body, 0.5);
        Set(Element::Button, State::Normal, r.face, r.border, TextOn(Mid(r.face)));
        Set(Element::Button, State::Hot, hot, Mix(r.border, r.accent, 0.6), TextOn(Mid(hot)));
        Set(Element::Button, State::Pressed, pressed, Darken(Mix(r.border, r.accent, 0.75), 0.1), TextOn(Mid(pressed)));
        Set(Element::Button, State::Disabled, dull, Mix(r.border, body, 0.5), Faded(TextOn(Mid(dull)), Mid(dull)));

        const Gradient tab = MixG(r.face, r.window.to, 0.45);
        // Pressed tabs use this gradient, which runs from 10% lighter than the window's top colour
        // down to that colour. Hot tabs share the button's hot gradient and border.
        const Gradient selectedTab{Lighten(r.window.from, 0.1), r.window.from};
        Set(Element::Tab, State::Normal, tab, r.border, TextOn(Mid(tab)));
        Set(Element::Tab, State::Hot, hot, Mix(r.border, r.accent, 0.6), TextOn(Mid(hot)));
        Set(Element::Tab, State::Pressed, selectedTab, r.border, TextOn(Mid(selectedTab)));
        Set(Element::Tab, State::Disabled, tab, Mix(r.border, body, 0.5), Faded(TextOn(Mid(tab)), Mid(tab)));
    }

    void FieldsAndSelection() {
        const Color fieldText = TextOn(r.field);
        const Gradient dullField = Flat(Mix(r.field, body, 0.6));
        // A field keeps the same flat fill in the first three states and only its border moves:
        // plain, halfway to the accent when hot, then the full accent when pressed.
        Set(Element::Field, State::Normal, Flat(r.field), r.border, fieldText);
        Set(Element::Field, State::Hot, Flat(r.field), Mix(r.border, r.accent, 0.5), fieldText);
        Set(Element::Field, State::Pressed, Flat(r.field), r.accent, fieldText);
        Set(Element::Field, State::Disabled, dullField, Mix(r.border, body, 0.5), Faded(fieldText, r.field));

        const Color selText = TextOn(r.accent);
        const Color unfocused = Mix(r.accent, r.field, 0.65);
        Set(Element::Selection, State::Normal, {Lighten(r.accent, 0.08), r.accent}, Darken(r.accent, 0.15), selText);
        Set(Element::Selection, State::Hot, {Lighten(r.accent, 0.2), Lighten(r.accent, 0.1)}, r.accent,
            TextOn(Lighten(r.accent, 0.15)));
        Set(Element::Selection, State::Pressed, {r.accent, Darken(r.accent, 0.1)}, Darken(r.accent, 0.25),
            TextOn(Darken(r.accent, 0.05)));
        // A disabled selection is a flat mix 65% of the way from the accent to the field colour,
        // with the same colour as its border.
        Set(Element::Selection, State::Disabled, Flat(unfocused), unfocused, TextOn(unfocused));
    }

    void MenusAndHints() {
        const Color menuText = TextOn(r.menu);
        const Color menuHot = Mix(r.menu, r.accent, 0.3);
        Set(Element::Menu, State::Normal, Flat(r.menu), Mix(r.border, r.menu, 0.2), menuText);
        Set(Element::Menu, State::Hot, {Lighten(menuHot, 0.06), menuHot}, Mix(r.accent, r.menu, 0.3), TextOn(menuHot));
        Set(Element::Menu, State::Pressed, Flat(menuHot), Mix(r.accent, r.menu, 0.3), TextOn(menuHot));
        Set(Element::Menu, State::Disabled, Flat(r.menu), Mix(r.border, r.menu, 0.2), Faded(menuText, r.menu));

        const Color hint = Mix(r.menu, r.field, 0.5);
        Still(Element::Hint, Flat(hint), r.border, TextOn(hint));
    }

    // Check marks, track bars and progress bars.
    void MarksAndBars() {
        // These use the same formulas as in FieldsAndSelection, so disabled checks match disabled
        // fields.
        const Color fieldText = TextOn(r.field);
        const Gradient dullField = Flat(Mix(r.field, body, 0.6));
        const Color selText = TextOn(r.accent);
        const Gradient box{r.field, Mix(r.field, r.face.to, 0.3)};
        // The mark uses the accent only when ContrastText picks it over the field text for the
        // field ground; otherwise it uses the field text.
        const Color mark = ContrastText(r.field, r.accent, fieldText) == r.accent ? r.accent : fieldText;
        Set(Element::Check, State::Normal, box, r.border, mark);
        Set(Element::Check, State::Hot, box, r.accent, mark);
        Set(Element::Check, State::Pressed, MixG(box, r.accent, 0.15), Darken(r.accent, 0.1), mark);
        Set(Element::Check, State::Disabled, dullField, Mix(r.border, body, 0.5), Faded(mark, r.field));

        Still(Element::Track, {Mix(r.border, body, 0.55), Mix(r.border, body, 0.35)}, Mix(r.border, body, 0.2), r.text);

        const Gradient bar{Lighten(r.accent, 0.2), r.accent};
        // The bar looks the same when normal, hot and pressed; only the disabled state drops to a
        // flat mix of accent and body.
        for (State s : {State::Normal, State::Hot, State::Pressed})
            Set(Element::Progress, s, bar, Darken(r.accent, 0.2), selText);
        const Color grey = Mix(r.accent, body, 0.6);
        Set(Element::Progress, State::Disabled, Flat(grey), Mix(r.border, body, 0.5), TextOn(grey));
    }
};

}  // namespace

Palette BuildPalette(const Recipe& r) {
    Palette p;
    PaletteMaker make{r, p};
    make.Frames();
    make.ButtonsAndTabs();
    make.FieldsAndSelection();
    make.MenusAndHints();
    make.MarksAndBars();

    // There are twelve radii: the window radius twice, the recipe radius four times, then values
    // capped at 3, 4, 3 and 3, then 2 twice when the recipe radius is positive, else 0. For radius
    // 6 and window radius 8 this gives {8,8,6,6,6,6,3,4,3,3,2,2}.
    const int small = std::min(r.radius, 3);
    p.radius = {r.windowRadius, r.windowRadius, r.radius, r.radius, r.radius, r.radius,
                small, std::min(r.radius, 4), small, small, r.radius > 0 ? 2 : 0, r.radius > 0 ? 2 : 0};
    p.finish = r.finish;
    return p;
}

Palette AdjustTone(const Palette& p, int hueOffset, int saturation) {
    Palette out = p;
    // A zero offset with zero saturation changes nothing, so the copy is returned as it is.
    // Otherwise all four colours of every Look go through the colour overload, while radius and
    // finish stay as copied.
    if (hueOffset == 0 && saturation == 0) return out;
    for (auto& states : out.looks) {
        for (auto& l : states) {
            l.fill.from = AdjustTone(l.fill.from, hueOffset, saturation);
            l.fill.to = AdjustTone(l.fill.to, hueOffset, saturation);
            l.border = AdjustTone(l.border, hueOffset, saturation);
            l.text = AdjustTone(l.text, hueOffset, saturation);
        }
    }
    return out;
}

}  // namespace zl::skin
