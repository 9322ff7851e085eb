// The skinned look of one form's windows: the form's body, panels, headings and every kind of control
// drawn in the application's theme, and the window animations it asks for. While no theme is set (or
// it is switched off) everything here steps aside and the controls draw themselves as the system
// does. Internal to ui/win32.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Theme.h"
#include "ui/win32/Gdi.h"
#include "ui/win32/SkinFrame.h"
#include "ui/win32/ViewSlot.h"

namespace ui::win32::detail {

// A page control's tabs and pages' area as the skin paints them: read from its window, or laid out by
// the view while the control has no window yet.
struct TabsLook {
    int count = 0;
    std::vector<RECT> rects;
    std::vector<std::wstring> texts;
    int selected = -1;
    int hot = -1;
    bool vertical = false;
    RECT display{};  // where the pages lie, in the control's client area
};

class SkinView {
public:
    // skinOf finds the skin of the view a window belongs to (a control moved into another form's
    // window paints that form's surfaces behind it).
    SkinView(Form& form, HFONT font, std::function<Slot*(HWND)> slotOf, std::function<SkinView*(HWND)> skinOf);

    // The theme to draw with, or nullptr for the system's look.
    const Theme* Active() const;

    // Messages of the form's own window (its frame and caption too); true when the skin answered
    // (result set).
    bool FormMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // Messages of a control's window (a spin edit's arrows too), before the view's own handling; true
    // when the skin answered.
    bool ControlMessage(Slot& s, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // Paints a button as its window shows it, into a DC whose origin is the button's: over the surface
    // its parent window has painted, or first with that surface when `origin` (the button's place in
    // the parent's client area) is given; false when the skin does not paint it (no skin active).
    bool PaintButtonFace(Slot& s, HDC dc, const RECT& rc, HFONT font, HWND parent, const POINT* origin);
    // Controls painted by their form before they have windows (faces), each as its window will paint
    // it, in rc (the control's own coordinates). `behind` paints what lies behind the control, as
    // its window finds it; `cues` is the window whose keyboard cues the caption follows. False when
    // the skin does not paint this kind (or no skin is active).
    bool PaintFaceOf(HDC dc, const Control& c, const RECT& rc, HFONT font, const TabsLook* tabs, HWND cues,
                     const std::function<void()>& behind);
    // The surface of a panel, page control or scroll box without its window (c == nullptr: the
    // form's), over `behind` where it shows what lies behind it; false for a control without one.
    bool PaintSurfaceOf(HDC dc, const Control* c, const RECT& rc, const TabsLook* tabs,
                        const std::function<void()>& behind) {
        const Theme* t = Active();
        return t && SurfaceOf(dc, c, rc, tabs, behind, *t);
    }
    // A page control window's tabs and pages' area; whole: with the tabs' places, texts and states.
    TabsLook TabsOf(const Slot& s, bool whole) const;
    // Custom drawing of trees and track bars; true when the skin answered.
    bool CustomDraw(Slot& s, NMHDR& hdr, LRESULT& result);
    // One item of a combo box or list box, in the skin's or the system's colours. A closed combo box
    // without a selected item shows emptyText in its field instead.
    void DrawItem(Slot& s, DRAWITEMSTRUCT& di, const std::vector<std::string>& items, const std::vector<int>& images,
                  ImageListKind list, const std::string& emptyText = {});
    // Colours a window keeps itself (trees, hints), set again after the skin changed.
    void ApplyColors(Slot& s);
    void ApplyTipColors(HWND tooltip);
    // The ground of a control that draws only its own mark (lamps): the skin behind it, or the
    // system's face colour.
    void FillBehind(HDC dc, HWND child, const RECT& r);

    // Shows or hides the form's window, fading where the theme asks for it.
    void ShowForm(HWND h, bool show);
    // Shows a page that became the visible one, with the page-change animation when there is one.
    void ShowPage(HWND page, bool formShowing);
    // Repaints the form's window through `paint`; when a new skin was applied since its last repaint,
    // the old picture fades into the new one as the theme asks.
    void Repaint(HWND h, const std::function<void()>& paint);

    // A control window's every pixel, into dc at rc (its client area), each kind's as the kind asks
    // (ControlKinds.cpp).
    void PaintPanel(Slot& s, HDC dc, const RECT& rc, const Theme& t);
    void PaintLabel(Slot& s, HDC dc, const RECT& rc, const Theme& t);
    void PaintGroup(Slot& s, HDC dc, const RECT& rc, const Theme& t);
    void PaintButton(Slot& s, HDC dc, const RECT& rc, const Theme& t);
    void PaintCheck(Slot& s, HDC dc, const RECT& rc, const Theme& t, bool radio);
    void PaintCombo(Slot& s, HDC dc, const RECT& rc, const Theme& t);
    void PaintProgress(Slot& s, HDC dc, const RECT& rc, const Theme& t);
    void PaintTabs(Slot& s, HDC dc, const RECT& rc, const Theme& t);
    // The same without a window (behind: what lies behind the control), and the surfaces children lie
    // on (ControlKind::PaintSurface).
    void PanelOf(HDC dc, const Control& c, const RECT& rc, UINT prefix, const Theme& t);  // (covers what lies behind)
    void LabelOf(HDC dc, const Control& c, const RECT& rc, UINT align, UINT prefix, const std::function<void()>& behind,
                 const Theme& t);
    void TabsOfLook(HDC dc, const Control& c, const RECT& rc, const TabsLook& tabs, HFONT font,
                    const std::function<void()>& behind, const Theme& t);
    void ScrollBoxSurface(HDC dc, const Control& c, const RECT& rc, const Theme& t);
    void PanelSurface(HDC dc, const Control& c, const RECT& rc, const Theme& t);
    void TabsSurface(HDC dc, const RECT& rc, const TabsLook& tabs, const std::function<void()>& behind, const Theme& t);

private:
    // Paints what lies behind `child` (the surfaces of its ancestors), in the child's coordinates.
    void PaintBackdrop(HDC dc, HWND child, const Theme& t);
    // The same for a child at `origin` of parent's client area that has no window (yet).
    void PaintBackdropFrom(HDC dc, HWND parent, POINT origin, const Theme& t);
    // Paints a window's own surface (form, panel, page control) in its own coordinates; false for a
    // window that has none (it shows what lies behind it).
    bool PaintOwnSurface(HDC dc, HWND h, const Theme& t);
    bool SurfaceOf(HDC dc, const Control* c, const RECT& rc, const TabsLook* tabs,
                   const std::function<void()>& behind, const Theme& t);
    void PaintControl(Slot& s, HDC dc, const Theme& t);
    void PaintTrack(Slot& s, HDC dc, const Theme& t);
    void PaintFieldBorder(Slot& s, HWND h, const Theme& t);
    bool FieldColors(HWND child, HDC dc, LRESULT& result, const Theme& t);
    HFONT FontOf(HWND h) const;
    HBRUSH Brush(COLORREF c);

    Form& form_;
    HFONT font_;
    std::function<Slot*(HWND)> slotOf_;
    std::function<SkinView*(HWND)> skinOf_;
    std::map<COLORREF, UniqueBrush> brushes_;
    SkinFrame frame_;
    unsigned paintedSerial_ = 0;  // the theme's skin at the last repaint
};

// How a control's caption treats "&" when it is drawn (DrawText's prefix flags): as a mnemonic's mark,
// underlined unless the window hides its keyboard cues, or, where the control shows "&" as it is, as
// a character.
UINT CaptionPrefix(HWND h, const Control& c);

// The state a control is drawn in.
ThemeState StateOf(const Control& c, bool hot, bool pressed);

}  // namespace ui::win32::detail
