#include "skin/Palette.h"

#include <algorithm>

namespace zl::skin {

namespace {

Color Mid(const Gradient& g) { return Mix(g.from, g.to, 0.5); }

Gradient Flat(Color c) { return {c, c}; }

Gradient MixG(const Gradient& g, Color c, double t) { return {Mix(g.from, c, t), Mix(g.to, c, t)}; }

}  // namespace

Palette BuildPalette(const Recipe& r) {
    Palette p;
    const Color body = Mid(r.window);
    // Text colours that read on light and on dark grounds, taken from the skin where it can.
    const Color darkText = Luminance(r.text) < 0.3 ? r.text : FromHex(0x202020);
    const Color lightText = Luminance(r.text) >= 0.3 ? r.text : FromHex(0xF4F4F4);
    auto textOn = [&](Color ground) { return ContrastText(ground, darkText, lightText); };
    auto faded = [&](Color text, Color ground) { return Mix(text, ground, 0.55); };

    auto set = [&](Element e, State s, Gradient fill, Color border, Color text) {
        p.Of(e, s) = Look{fill, border, text};
    };
    // Elements that look the same whatever the pointer does; only their text fades when disabled.
    auto still = [&](Element e, Gradient fill, Color border, Color text) {
        for (State s : {State::Normal, State::Hot, State::Pressed}) set(e, s, fill, border, text);
        set(e, State::Disabled, fill, border, faded(text, Mid(fill)));
    };

    still(Element::Window, r.window, Darken(r.border, 0.15), r.text);
    still(Element::Panel, {Mix(r.window.from, r.window.to, 0.3), Mix(r.window.from, r.window.to, 0.7)},
          Mix(r.border, body, 0.35), r.text);

    set(Element::Header, State::Normal, r.header, r.border, r.headerText);
    set(Element::Header, State::Hot, {Lighten(r.header.from, 0.15), Lighten(r.header.to, 0.15)}, r.border, r.headerText);
    set(Element::Header, State::Pressed, {Darken(r.header.from, 0.1), Darken(r.header.to, 0.1)}, r.border, r.headerText);
    set(Element::Header, State::Disabled, r.header, r.border, faded(r.headerText, Mid(r.header)));

    // Buttons: hot lifts the face towards the accent, pressed sinks it; disabled melts into the body.
    const Gradient hot{Mix(Lighten(r.face.from, 0.25), r.accent, 0.18), Mix(Lighten(r.face.to, 0.15), r.accent, 0.24)};
    const Gradient pressed{Mix(Darken(r.face.to, 0.08), r.accent, 0.3), Mix(Darken(r.face.from, 0.04), r.accent, 0.22)};
    const Gradient dull = MixG(r.face, body, 0.5);
    set(Element::Button, State::Normal, r.face, r.border, textOn(Mid(r.face)));
    set(Element::Button, State::Hot, hot, Mix(r.border, r.accent, 0.6), textOn(Mid(hot)));
    set(Element::Button, State::Pressed, pressed, Darken(Mix(r.border, r.accent, 0.75), 0.1), textOn(Mid(pressed)));
    set(Element::Button, State::Disabled, dull, Mix(r.border, body, 0.5), faded(textOn(Mid(dull)), Mid(dull)));

    const Gradient tab = MixG(r.face, r.window.to, 0.45);
    const Gradient selectedTab{Lighten(r.window.from, 0.1), r.window.from};
    set(Element::Tab, State::Normal, tab, r.border, textOn(Mid(tab)));
    set(Element::Tab, State::Hot, hot, Mix(r.border, r.accent, 0.6), textOn(Mid(hot)));
    set(Element::Tab, State::Pressed, selectedTab, r.border, textOn(Mid(selectedTab)));
    set(Element::Tab, State::Disabled, tab, Mix(r.border, body, 0.5), faded(textOn(Mid(tab)), Mid(tab)));

    const Color fieldText = textOn(r.field);
    const Gradient dullField = Flat(Mix(r.field, body, 0.6));
    set(Element::Field, State::Normal, Flat(r.field), r.border, fieldText);
    set(Element::Field, State::Hot, Flat(r.field), Mix(r.border, r.accent, 0.5), fieldText);
    set(Element::Field, State::Pressed, Flat(r.field), r.accent, fieldText);
    set(Element::Field, State::Disabled, dullField, Mix(r.border, body, 0.5), faded(fieldText, r.field));

    const Color selText = textOn(r.accent);
    const Color unfocused = Mix(r.accent, r.field, 0.65);
    set(Element::Selection, State::Normal, {Lighten(r.accent, 0.08), r.accent}, Darken(r.accent, 0.15), selText);
    set(Element::Selection, State::Hot, {Lighten(r.accent, 0.2), Lighten(r.accent, 0.1)}, r.accent, textOn(Lighten(r.accent, 0.15)));
    set(Element::Selection, State::Pressed, {r.accent, Darken(r.accent, 0.1)}, Darken(r.accent, 0.25), textOn(Darken(r.accent, 0.05)));
    set(Element::Selection, State::Disabled, Flat(unfocused), unfocused, textOn(unfocused));

    const Color menuText = textOn(r.menu);
    const Color menuHot = Mix(r.menu, r.accent, 0.3);
    set(Element::Menu, State::Normal, Flat(r.menu), Mix(r.border, r.menu, 0.2), menuText);
    set(Element::Menu, State::Hot, {Lighten(menuHot, 0.06), menuHot}, Mix(r.accent, r.menu, 0.3), textOn(menuHot));
    set(Element::Menu, State::Pressed, Flat(menuHot), Mix(r.accent, r.menu, 0.3), textOn(menuHot));
    set(Element::Menu, State::Disabled, Flat(r.menu), Mix(r.border, r.menu, 0.2), faded(menuText, r.menu));

    const Color hint = Mix(r.menu, r.field, 0.5);
    still(Element::Hint, Flat(hint), r.border, textOn(hint));

    const Gradient box{r.field, Mix(r.field, r.face.to, 0.3)};
    const Color mark = ContrastText(r.field, r.accent, fieldText) == r.accent ? r.accent : fieldText;
    set(Element::Check, State::Normal, box, r.border, mark);
    set(Element::Check, State::Hot, box, r.accent, mark);
    set(Element::Check, State::Pressed, MixG(box, r.accent, 0.15), Darken(r.accent, 0.1), mark);
    set(Element::Check, State::Disabled, dullField, Mix(r.border, body, 0.5), faded(mark, r.field));

    still(Element::Track, {Mix(r.border, body, 0.55), Mix(r.border, body, 0.35)}, Mix(r.border, body, 0.2), r.text);

    const Gradient bar{Lighten(r.accent, 0.2), r.accent};
    for (State s : {State::Normal, State::Hot, State::Pressed}) set(Element::Progress, s, bar, Darken(r.accent, 0.2), selText);
    const Color grey = Mix(r.accent, body, 0.6);
    set(Element::Progress, State::Disabled, Flat(grey), Mix(r.border, body, 0.5), textOn(grey));

    const int small = std::min(r.radius, 3);
    p.radius = {r.windowRadius, r.windowRadius, r.radius, r.radius, r.radius, r.radius,
                small, std::min(r.radius, 4), small, small, r.radius > 0 ? 2 : 0, r.radius > 0 ? 2 : 0};
    p.finish = r.finish;
    return p;
}

Palette AdjustTone(const Palette& p, int hueOffset, int saturation) {
    Palette out = p;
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
