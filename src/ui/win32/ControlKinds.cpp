// The kinds of control the Win32 view makes windows for: the containers (plain, panel, scroll box,
// group box, page control, page, tab row), the static texts, the buttons and boxes, and the fields
// and bars.
#include "ui/win32/ControlKinds.h"

#include <algorithm>

#include "ui/ScrollBox.h"
#include "ui/win32/FormViewImpl.h"

namespace ui::win32::detail {

using platform::win32::Widen;

namespace {

// Skin roles shared by several kinds: painted with state drawn (panel, group box, label, button,
// check box, radio, progress), a field (tree, edit, spin, hot key), a backdrop (plain container
// and page) and none (lamp, colour).
constexpr SkinRole kPainted{.painted = true, .stateDrawn = true};
constexpr SkinRole kField{.field = true};
constexpr SkinRole kBackdrop{.backdrop = true};
constexpr SkinRole kNone{};

// ---- containers ----

// Windows other controls sit in. Their children's notifications come to them; the view handles them
// all alike. Labels, boxes and buttons inside take the dialog colour, as on the form, unless they have
// a colour of their own.
class ContainerKind : public ControlKind {
public:
    using ControlKind::ControlKind;
    bool IsContainer() const override { return true; }

    // Handles only messages addressed to the container's own window; for any other h it returns
    // false and leaves result untouched.
    bool Message(Win32FormView& v, Slot& s, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) const override {
        if (h != s.hwnd) return false;
        switch (msg) {
            // Notifications and owner-draw requests from the children go to the view's Reflect,
            // whose answer is returned unchanged.
            case WM_COMMAND:
            case WM_NOTIFY:
            case WM_HSCROLL:
            case WM_VSCROLL:
            case WM_DRAWITEM:
            case WM_MEASUREITEM:
                return v.Reflect(msg, wp, lp, result);
            // A child static's or button's colours are chosen in order: the child's own through
            // ChildColors, then the container's own through OwnColors (only the scroll box
            // overrides it), and otherwise the dialog face colour. The system colour brush
            // returned then belongs to the system and must not be deleted.
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLORBTN: {
                auto dc = reinterpret_cast<HDC>(wp);
                if (v.ChildColors(reinterpret_cast<HWND>(lp), dc, result)) return true;
                if (OwnColors(v, s, dc, result)) return true;
                ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
                ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
                result = reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
                return true;
            }
            default:
                return false;
        }
    }

protected:
    // The colours its children take from it when it has a colour of its own.
    virtual bool OwnColors(Win32FormView&, Slot&, HDC, LRESULT&) const { return false; }
};

// A plain container, and a page of a page control (made where its control's display area is, shown
// by its own rule): both only lend their backdrop to what they hold.
class BackdropKind final : public ContainerKind {
public:
    // One class serves two Kind ids, so the plain container and the page differ only in the id
    // they were made with (kPlain, kSheet).
    explicit constexpr BackdropKind(Kind id) : ContainerKind(id, kBackdrop) {}
    WindowMaking Making(const Control&) const override { return {kPageClass, WS_CLIPCHILDREN}; }
    bool PaintedWithoutWindow(const Win32FormView&, const Control&) const override { return true; }
    bool PaintFace(SkinView&, HDC, const Control&, const RECT&, HFONT, const TabsLook*, HWND,
                   const std::function<void()>& behind, const Theme&) const override {
        // Its face is only what lies behind it: it draws that through the callback and reports the
        // face as painted.
        behind();
        return true;
    }
};

class PanelKind final : public ContainerKind {
public:
    constexpr PanelKind() : ContainerKind(Kind::Panel, kPainted) {}
    // SS_NOTIFY makes the static send STN_CLICKED, handled in OnCommand. SS_NOPREFIX is set when
    // ShowAccelChar is off, so an '&' in the caption shows as itself, not as an underline.
    WindowMaking Making(const Control& c) const override {
        return {WC_STATICW,
                WS_CLIPCHILDREN | SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY | (c.ShowAccelChar ? 0u : SS_NOPREFIX)};
    }
    // Only the prefix rule can change after the window is made. The window is repainted only when
    // UpdateStyle reports that the bit actually changed.
    void Apply(Win32FormView&, Slot& s) const override {
        if (UpdateStyle(s.hwnd, GWL_STYLE, SS_NOPREFIX, s.ctl->ShowAccelChar ? 0 : SS_NOPREFIX))
            ::InvalidateRect(s.hwnd, nullptr, TRUE);
    }
    void OnCommand(Win32FormView& v, Slot& s, UINT code) const override {
        if (code == STN_CLICKED) v.Guard([&] { s.ctl->UserClick(); });
    }
    void PaintSkinned(SkinView& skin, Slot& s, HDC dc, const RECT& rc, const Theme& t) const override {
        skin.PaintPanel(s, dc, rc, t);
    }
    bool PaintSurface(SkinView& skin, HDC dc, const Control& c, const RECT& rc, const TabsLook*,
                      const std::function<void()>&, const Theme& t) const override {
        skin.PanelSurface(dc, c, rc, t);
        return true;
    }
    bool PaintFace(SkinView& skin, HDC dc, const Control& c, const RECT& rc, HFONT, const TabsLook*, HWND cues,
                   const std::function<void()>&, const Theme& t) const override {
        // The prefix rule is worked out from the cues window and the control, then passed to the
        // panel painter.
        skin.PanelOf(dc, c, rc, CaptionPrefix(cues, c), t);
        return true;
    }
    bool PaintedWithoutWindow(const Win32FormView&, const Control&) const override { return true; }
};

class ScrollBoxKind final : public ContainerKind {
public:
    // Paints a surface of its own (ownSurface) instead of taking the backdrop.
    constexpr ScrollBoxKind() : ContainerKind(Kind::ScrollBox, SkinRole{.ownSurface = true}) {}
    // A vertical bar only; ApplyScrollBar sets it from the model on each Apply.
    WindowMaking Making(const Control&) const override { return {kPageClass, WS_CLIPCHILDREN | WS_VSCROLL}; }
    void Apply(Win32FormView& v, Slot& s) const override { v.ApplyScrollBar(s); }
    bool PaintSurface(SkinView& skin, HDC dc, const Control& c, const RECT& rc, const TabsLook*,
                      const std::function<void()>&, const Theme& t) const override {
        skin.ScrollBoxSurface(dc, c, rc, t);
        return true;
    }
    bool Message(Win32FormView& v, Slot& s, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) const override {
        // Its own bar.
        if (msg == WM_VSCROLL && h == s.hwnd && lp == 0) {
            // An lp of zero marks the window's own bar. WM_VSCROLL from a scroll bar control
            // inside carries that control's window and falls through to ContainerKind::Message,
            // which reflects it.
            v.OnScrollBar(s, wp);
            result = 0;
            return true;
        }
        // With the default colour the erase goes on to the base handling, which returns false. A
        // colour of its own is filled with a brush made for this erase alone and held by
        // UniqueBrush.
        if (msg == WM_ERASEBKGND && s.ctl->BackColor() != Control::kDefaultColor) {
            RECT rc{};
            ::GetClientRect(h, &rc);
            UniqueBrush fill(::CreateSolidBrush(s.ctl->BackColor()));
            ::FillRect(reinterpret_cast<HDC>(wp), &rc, fill.get());
            // TRUE tells Windows the background has been erased.
            result = TRUE;
            return true;
        }
        return ContainerKind::Message(v, s, h, msg, wp, lp, result);
    }

protected:
    // Inside a scroll box of its own colour, the children take that one.
    bool OwnColors(Win32FormView& v, Slot& s, HDC dc, LRESULT& result) const override {
        // ChildColors is asked about the scroll box's own window instead of the child's, so a
        // child takes the scroll box's colours when it has any.
        return v.ChildColors(s.hwnd, dc, result);
    }
};

class GroupBoxKind final : public ContainerKind {
public:
    constexpr GroupBoxKind() : ContainerKind(Kind::GroupBox, kPainted) {}
    // A button window with BS_GROUPBOX draws the frame and caption itself.
    WindowMaking Making(const Control&) const override { return {WC_BUTTONW, WS_CLIPCHILDREN | BS_GROUPBOX}; }
    bool Message(Win32FormView& v, Slot& s, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) const override {
        // It paints its frame only; the form does not paint under it (it clips children).
        if (msg == WM_ERASEBKGND) {
            RECT rc{};
            ::GetClientRect(h, &rc);
            ::FillRect(reinterpret_cast<HDC>(wp), &rc, ::GetSysColorBrush(COLOR_BTNFACE));
            result = TRUE;
            return true;
        }
        return ContainerKind::Message(v, s, h, msg, wp, lp, result);
    }
    void PaintSkinned(SkinView& skin, Slot& s, HDC dc, const RECT& rc, const Theme& t) const override {
        skin.PaintGroup(s, dc, rc, t);
    }
};

// The two tab controls: a page control (tabs over pages) and a plain row of tabs.
class TabsFamily : public ContainerKind {
public:
    using ContainerKind::ContainerKind;
    void PaintSkinned(SkinView& skin, Slot& s, HDC dc, const RECT& rc, const Theme& t) const override {
        skin.PaintTabs(s, dc, rc, t);
    }
    // Without tabs a tab control is only a frame for its pages: it shows what lies behind it.
    bool PaintSurface(SkinView& skin, HDC dc, const Control&, const RECT& rc, const TabsLook* tabs,
                      const std::function<void()>& behind, const Theme& t) const override {
        // A null look counts the same as zero tabs; false lets the caller paint something else.
        if (!tabs || tabs->count == 0) return false;
        skin.TabsSurface(dc, rc, *tabs, behind, t);
        return true;
    }
};

// Tab controls also follow the tab under the mouse (hotTracks), as PagesKind::AfterMouse does.
constexpr SkinRole kTabs{.painted = true, .hotTracks = true, .stateDrawn = true};

class PagesKind final : public TabsFamily {
public:
    constexpr PagesKind() : TabsFamily(Kind::Pages, kTabs) {}
    WindowMaking Making(const Control& c) const override {
        // TCS_FOCUSNEVER keeps the keyboard focus off the tab row; PageTabStyle adds the styles
        // taken from the page control.
        return {WC_TABCONTROLW, WS_CLIPCHILDREN | TCS_FOCUSNEVER | PageTabStyle(static_cast<const PageControl&>(c))};
    }
    void Apply(Win32FormView& v, Slot& s) const override { v.ApplyPages(s, static_cast<PageControl&>(*s.ctl)); }
    // Only TCN_SELCHANGE is acted on; every notification answers 0.
    LRESULT OnNotify(Win32FormView& v, Slot& s, NMHDR& hdr) const override {
        if (hdr.code == TCN_SELCHANGE) {
            auto& pc = static_cast<PageControl&>(*s.ctl);
            // The selected tab is mapped to its page through s.tabPages. An index outside it,
            // including -1 when nothing is selected, reaches no page, yet SyncControl still runs
            // and shows whatever the model decided.
            int tab = TabCtrl_GetCurSel(s.hwnd);
            if (tab >= 0 && tab < static_cast<int>(s.tabPages.size()))
                v.Guard([&] { pc.UserSelectTab(s.tabPages[static_cast<std::size_t>(tab)]); });
            v.SyncControl(pc);
        }
        return 0;
    }
    bool Message(Win32FormView& v, Slot& s, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) const override {
        if (msg == WM_SIZE) {
            // The tab control handles its own resize first, so LayoutPages places the pages in the
            // new display area.
            result = cc::DefSubclassProc(h, msg, wp, lp);
            v.LayoutPages(s);
            return true;
        }
        return ContainerKind::Message(v, s, h, msg, wp, lp, result);
    }
    void AfterMouse(Win32FormView& v, Slot& s, HWND h, UINT msg, LPARAM lp) const override {
        // Only mouse moves over the tab control's own window count.
        if (msg != WM_MOUSEMOVE || h != s.hwnd) return;
        // PageOfTabAt gives the page under the mouse or a negative value. s.hotTab keeps the last
        // one, so UserTabEnter fires once per tab entered, not on every move; leaving all tabs
        // only resets it.
        const int page = v.PageOfTabAt(s, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        if (page != s.hotTab) {
            s.hotTab = page;
            if (page >= 0) v.Guard([&] { static_cast<PageControl&>(*s.ctl).UserTabEnter(page); });
        }
    }
    bool PaintedWithoutWindow(const Win32FormView& v, const Control& c) const override {
        // Whether it can be painted without a window depends only on TabFaceOf's answer; the look
        // it fills is thrown away.
        TabsLook look;
        return v.TabFaceOf(static_cast<const PageControl&>(c), look, false);
    }
    bool PaintFace(SkinView& skin, HDC dc, const Control& c, const RECT& rc, HFONT font, const TabsLook* tabs, HWND,
                   const std::function<void()>& behind, const Theme& t) const override {
        if (!tabs) return false;
        skin.TabsOfLook(dc, c, rc, *tabs, font, behind, t);
        return true;
    }
};

class TabRowKind final : public TabsFamily {
public:
    constexpr TabRowKind() : TabsFamily(Kind::Tabs, kTabs) {}
    WindowMaking Making(const Control&) const override { return {WC_TABCONTROLW, WS_CLIPCHILDREN | TCS_FOCUSNEVER}; }
    // The tab texts are rewritten only when the widened list differs from the copy in s.tabTexts,
    // so unchanged tabs are not reset on every Apply.
    void Apply(Win32FormView&, Slot& s) const override {
        auto& tc = static_cast<TabControl&>(*s.ctl);
        std::vector<std::wstring> texts;
        for (const auto& t : tc.Tabs()) texts.push_back(Widen(t));
        if (texts != s.tabTexts) {
            SetTabTexts(s.hwnd, texts);
            s.tabTexts = texts;
        }
        // The selection is written only when the window's differs from the model's TabIndex.
        if (TabCtrl_GetCurSel(s.hwnd) != tc.TabIndex()) TabCtrl_SetCurSel(s.hwnd, tc.TabIndex());
    }
    LRESULT OnNotify(Win32FormView& v, Slot& s, NMHDR& hdr) const override {
        if (hdr.code == TCN_SELCHANGE) {
            auto& tc = static_cast<TabControl&>(*s.ctl);
            // Unlike the page control, the raw index goes to the model, -1 included when nothing
            // is selected.
            int tab = TabCtrl_GetCurSel(s.hwnd);
            v.Guard([&] { tc.UserSelectTab(tab); });
            v.SyncControl(tc);
        }
        return 0;
    }
};

// ---- static texts ----

class LabelKind final : public ControlKind {
public:
    constexpr LabelKind() : ControlKind(Kind::Label, kPainted) {}
    WindowMaking Making(const Control& c) const override {
        // Same rules as the panel: SS_NOTIFY for clicks, SS_NOPREFIX when ShowAccelChar is off.
        return {WC_STATICW, SS_LEFT | SS_NOTIFY | (c.ShowAccelChar ? 0u : SS_NOPREFIX)};
    }
    void Apply(Win32FormView&, Slot& s) const override {
        if (UpdateStyle(s.hwnd, GWL_STYLE, SS_NOPREFIX, s.ctl->ShowAccelChar ? 0 : SS_NOPREFIX))
            ::InvalidateRect(s.hwnd, nullptr, TRUE);
    }
    void OnCommand(Win32FormView& v, Slot& s, UINT code) const override {
        if (code == STN_CLICKED) v.Guard([&] { s.ctl->UserClick(); });
    }
    void PaintSkinned(SkinView& skin, Slot& s, HDC dc, const RECT& rc, const Theme& t) const override {
        skin.PaintLabel(s, dc, rc, t);
    }
    bool PaintFace(SkinView& skin, HDC dc, const Control& c, const RECT& rc, HFONT, const TabsLook*, HWND cues,
                   const std::function<void()>& behind, const Theme& t) const override {
        // DT_LEFT matches the SS_LEFT the window is made with.
        skin.LabelOf(dc, c, rc, DT_LEFT, CaptionPrefix(cues, c), behind, t);
        return true;
    }
    bool PaintedWithoutWindow(const Win32FormView&, const Control&) const override { return true; }
};

class LampKind final : public ControlKind {
public:
    constexpr LampKind() : ControlKind(Kind::Lamp, kNone) {}
    // The last field marks the window as drawn by the view; DrawLamp paints it on each
    // WM_DRAWITEM.
    WindowMaking Making(const Control&) const override { return {WC_STATICW, SS_OWNERDRAW | SS_NOTIFY, 0, true}; }
    // A lamp without a caption carries its hint, for screen readers and automation.
    std::string TextOf(const Control& c) const override { return c.Caption().empty() ? c.Hint() : c.Caption(); }
    void OnCommand(Win32FormView& v, Slot& s, UINT code) const override {
        if (code == STN_CLICKED) v.Guard([&] { s.ctl->UserClick(); });
    }
    void Draw(Win32FormView& v, Slot& s, DRAWITEMSTRUCT& di) const override { v.DrawLamp(s, di); }
};

// ---- buttons and boxes ----

class ButtonFamily : public ControlKind {
public:
    using ControlKind::ControlKind;
    void OnCommand(Win32FormView& v, Slot& s, UINT code) const override {
        // An owner-drawn button reports a quick second click as a double click.
        if (code != BN_CLICKED && (code != BN_DOUBLECLICKED || !s.ownerDrawn)) return;
        // The model hears the click first; AfterClick then lets each kind follow up, for example
        // by syncing a check or opening a colour chooser.
        v.Guard([&] { s.ctl->UserClick(); });
        AfterClick(v, s);
    }

protected:
    // Does nothing by default, which is all a plain button needs.
    virtual void AfterClick(Win32FormView&, Slot&) const {}
};

class ButtonKind final : public ButtonFamily {
public:
    constexpr ButtonKind() : ButtonFamily(Kind::Button, kPainted) {}
    WindowMaking Making(const Control& c) const override {
        // One test decides both BS_OWNERDRAW and the owner-drawn flag in the last field; Apply
        // later compares it against s.ownerDrawn.
        const bool drawn = Win32FormView::OwnerDrawsButton(c);
        return {WC_BUTTONW,
                (static_cast<const Button&>(c).TabStop ? WS_TABSTOP : 0u) | (drawn ? BS_OWNERDRAW : BS_PUSHBUTTON), 0,
                drawn};
    }
    // A button that shows only a picture carries its hint, for screen readers and automation (it is
    // not painted).
    std::string TextOf(const Control& c) const override {
        return c.Caption().empty() && Win32FormView::ShowsPicture(c) ? c.Hint() : c.Caption();
    }
    void Apply(Win32FormView&, Slot& s) const override {
        const bool drawn = Win32FormView::OwnerDrawsButton(*s.ctl);
        // When the need for owner drawing changes, only the button-type bits (BS_TYPEMASK) are
        // replaced and the window repainted, so the same window is kept.
        if (drawn != s.ownerDrawn) {
            s.ownerDrawn = drawn;
            UpdateStyle(s.hwnd, GWL_STYLE, BS_TYPEMASK, drawn ? BS_OWNERDRAW : BS_PUSHBUTTON);
            ::InvalidateRect(s.hwnd, nullptr, TRUE);
        }
        // The tab stop follows the model on each Apply; it needs no repaint.
        UpdateStyle(s.hwnd, GWL_STYLE, WS_TABSTOP, static_cast<Button&>(*s.ctl).TabStop ? WS_TABSTOP : 0);
    }
    void Draw(Win32FormView& v, Slot& s, DRAWITEMSTRUCT& di) const override { v.DrawButton(s, di); }
    void PaintSkinned(SkinView& skin, Slot& s, HDC dc, const RECT& rc, const Theme& t) const override {
        skin.PaintButton(s, dc, rc, t);
    }
    bool PaintedAsFace(const Control& c) const override { return Win32FormView::OwnerDrawsButton(c); }
    bool PaintedWithoutWindow(const Win32FormView&, const Control& c) const override {
        return Win32FormView::OwnerDrawsButton(c);
    }
};

// A button showing a colour; a click chooses another.
class ColorKind final : public ButtonFamily {
public:
    constexpr ColorKind() : ButtonFamily(Kind::ColorSel, kNone) {}
    // Always owner-drawn with a tab stop, whatever the control; DrawColor paints the colour.
    WindowMaking Making(const Control&) const override { return {WC_BUTTONW, WS_TABSTOP | BS_OWNERDRAW, 0, true}; }
    std::string TextOf(const Control& c) const override { return c.Caption().empty() ? c.Hint() : c.Caption(); }
    void Draw(Win32FormView& v, Slot& s, DRAWITEMSTRUCT& di) const override { v.DrawColor(s, di); }
    bool PaintedAsFace(const Control&) const override { return true; }
    bool PaintedWithoutWindow(const Win32FormView&, const Control&) const override { return true; }

protected:
    void AfterClick(Win32FormView& v, Slot& s) const override {
        // The chooser opens only while the control is enabled.
        if (s.ctl->Enabled()) v.ChooseColor(static_cast<ColorSelect&>(*s.ctl));
    }
};

// Writes the model's check into a check or radio button's window.
void ApplyCheck(HWND h, bool checked) {
    // BM_SETCHECK is sent only when the window's check differs from the model's. An indeterminate
    // state also counts as different and is replaced.
    WPARAM want = checked ? BST_CHECKED : BST_UNCHECKED;
    if (static_cast<WPARAM>(::SendMessageW(h, BM_GETCHECK, 0, 0)) != want) ::SendMessageW(h, BM_SETCHECK, want, 0);
}

class CheckBoxKind final : public ButtonFamily {
public:
    constexpr CheckBoxKind() : ButtonFamily(Kind::CheckBox, kPainted) {}
    // BS_AUTOCHECKBOX toggles itself on a click before the model hears of it; BS_MULTILINE wraps
    // the caption when WordWrap is set.
    WindowMaking Making(const Control& c) const override {
        return {WC_BUTTONW, WS_TABSTOP | BS_AUTOCHECKBOX | (static_cast<const CheckBox&>(c).WordWrap ? BS_MULTILINE : 0u)};
    }
    void Apply(Win32FormView&, Slot& s) const override { ApplyCheck(s.hwnd, static_cast<CheckBox&>(*s.ctl).Checked()); }
    bool Message(Win32FormView& v, Slot& s, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) const override {
        // Only WM_CHAR is offered to the model's OnKeyPress, through KeyPress; every other message
        // is left unhandled.
        return msg == WM_CHAR && v.KeyPress(static_cast<CheckBox&>(*s.ctl).OnKeyPress, h, msg, wp, lp, result);
    }
    void PaintSkinned(SkinView& skin, Slot& s, HDC dc, const RECT& rc, const Theme& t) const override {
        // The last argument tells the check painter which look to draw: false here for a check
        // box, true for a radio button.
        skin.PaintCheck(s, dc, rc, t, false);
    }

protected:
    // The box checked itself already; the model may have decided otherwise (a handler, a disabled
    // control).
    void AfterClick(Win32FormView& v, Slot& s) const override { v.SyncControl(*s.ctl); }
};

class RadioKind final : public ButtonFamily {
public:
    constexpr RadioKind() : ButtonFamily(Kind::Radio, kPainted) {}
    // BS_AUTORADIOBUTTON unchecks the other buttons of its group by itself, so AfterClick resyncs
    // all the radio siblings, not just the clicked one.
    WindowMaking Making(const Control&) const override { return {WC_BUTTONW, WS_TABSTOP | BS_AUTORADIOBUTTON}; }
    void Apply(Win32FormView&, Slot& s) const override {
        ApplyCheck(s.hwnd, static_cast<RadioButton&>(*s.ctl).Checked());
    }
    void PaintSkinned(SkinView& skin, Slot& s, HDC dc, const RECT& rc, const Theme& t) const override {
        skin.PaintCheck(s, dc, rc, t, true);
    }

protected:
    // The button and the ones beside it follow the model, which may have decided otherwise.
    void AfterClick(Win32FormView& v, Slot& s) const override {
        // Siblings come from the model's parent, and only the radio buttons among them are synced;
        // radio buttons under another parent are left alone.
        for (Control* sib : v.Model().ChildrenOf(s.ctl->Parent()))
            if (dynamic_cast<RadioButton*>(sib)) v.SyncControl(*sib);
    }
};

// ---- lists ----

// The messages a list of strings takes: a combo box's and a list box's differ only in them.
struct ItemMessages {
    // reset clears the items, add appends one string, and getSelection and setSelection read and
    // write the selected index.
    UINT reset, add, getSelection, setSelection;
};

// Writes the items into the window when they changed since the last time, then the selection.
void SyncItems(Slot& s, const std::vector<std::string>& items, int index, const ItemMessages& m) {
    // s.comboItems caches the last list written, for list boxes too. Any change, even to one item,
    // clears the window and adds every item again, which also leaves the window with no selection.
    if (s.comboItems != items) {
        ::SendMessageW(s.hwnd, m.reset, 0, 0);
        for (const auto& item : items)
            ::SendMessageW(s.hwnd, m.add, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
        s.comboItems = items;
    }
    // After a rebuild the window selects nothing (-1), so any other model index is written; a
    // model index of -1 needs no message then.
    if (static_cast<int>(::SendMessageW(s.hwnd, m.getSelection, 0, 0)) != index)
        ::SendMessageW(s.hwnd, m.setSelection, static_cast<WPARAM>(index), 0);
}

class ComboKind final : public ControlKind {
public:
    constexpr ComboKind() : ControlKind(Kind::Combo, SkinRole{.painted = true, .field = true, .stateDrawn = true}) {}
    WindowTextRole TextRole() const override { return WindowTextRole::Own; }
    // Drawn by the view, so that item pictures can come and go without a new window.
    WindowMaking Making(const Control&) const override {
        // CBS_DROPDOWNLIST allows picking only. CBS_OWNERDRAWFIXED with CBS_HASSTRINGS keeps the
        // strings in the window while Draw paints each item.
        return {WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS};
    }
    void Apply(Win32FormView&, Slot& s) const override {
        auto& cb = static_cast<ComboBox&>(*s.ctl);
        // The combo's own messages for the shared item sync.
        SyncItems(s, cb.Items(), cb.ItemIndex(), {CB_RESETCONTENT, CB_ADDSTRING, CB_GETCURSEL, CB_SETCURSEL});
        HWND h = s.hwnd;
        ::InvalidateRect(h, nullptr, FALSE);  // item pictures may have changed
    }
    void OnCommand(Win32FormView& v, Slot& s, UINT code) const override {
        auto& cb = static_cast<ComboBox&>(*s.ctl);
        if (code == CBN_SELCHANGE) {
            // The window's new selection goes to the model, and SyncControl writes the model's
            // result back.
            int index = static_cast<int>(::SendMessageW(s.hwnd, CB_GETCURSEL, 0, 0));
            v.Guard([&] { cb.UserSelect(index); });
            v.SyncControl(cb);
        } else if (code == CBN_CLOSEUP) {
            // Closing the drop-down is only reported to the model; no sync follows.
            v.Guard([&] { cb.UserCloseUp(); });
        }
    }
    void Draw(Win32FormView& v, Slot& s, DRAWITEMSTRUCT& di) const override {
        auto& cb = static_cast<ComboBox&>(*s.ctl);
        // Items, their pictures, the image list and the empty text are read from the model at each
        // draw, so Apply only has to invalidate.
        v.Skin().DrawItem(s, di, cb.Items(), cb.ItemImages, cb.Images, cb.EmptyText());
    }
    void PaintSkinned(SkinView& skin, Slot& s, HDC dc, const RECT& rc, const Theme& t) const override {
        skin.PaintCombo(s, dc, rc, t);
    }
};

class ListKind final : public ControlKind {
public:
    constexpr ListKind() : ControlKind(Kind::List, SkinRole{.field = true, .ownGround = true}) {}
    // Drawn by the view, in the skin's colours.
    WindowMaking Making(const Control&) const override {
        // LBS_NOINTEGRALHEIGHT keeps the height the model gives instead of rounding it to whole
        // rows; LBS_NOTIFY makes the list send LBN_SELCHANGE.
        return {WC_LISTBOXW, WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                WS_EX_CLIENTEDGE};
    }
    void Apply(Win32FormView&, Slot& s) const override {
        auto& lb = static_cast<ListBox&>(*s.ctl);
        SyncItems(s, lb.Items(), lb.ItemIndex(), {LB_RESETCONTENT, LB_ADDSTRING, LB_GETCURSEL, LB_SETCURSEL});
    }
    void OnCommand(Win32FormView& v, Slot& s, UINT code) const override {
        if (code != LBN_SELCHANGE) return;
        int index = static_cast<int>(::SendMessageW(s.hwnd, LB_GETCURSEL, 0, 0));
        v.Guard([&] { static_cast<ListBox&>(*s.ctl).UserSelect(index); });
        v.SyncControl(*s.ctl);
    }
    void Draw(Win32FormView& v, Slot& s, DRAWITEMSTRUCT& di) const override {
        // No item pictures: an empty picture list and ImageListKind::None.
        v.Skin().DrawItem(s, di, static_cast<ListBox&>(*s.ctl).Items(), {}, ImageListKind::None);
    }
};

class TreeKind final : public ControlKind {
public:
    constexpr TreeKind() : ControlKind(Kind::Tree, kField) {}
    WindowMaking Making(const Control&) const override {
        // TVS_SHOWSELALWAYS keeps the selection visible while the tree lacks the focus.
        return {WC_TREEVIEWW, WS_TABSTOP | TVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE};
    }
    void Apply(Win32FormView& v, Slot& s) const override { v.ApplyTree(s, static_cast<TreeView&>(*s.ctl)); }
    LRESULT OnNotify(Win32FormView& v, Slot& s, NMHDR& hdr) const override {
        auto& tv = static_cast<TreeView&>(*s.ctl);
        if (hdr.code == TVN_SELCHANGEDW) {
            auto& nm = reinterpret_cast<NMTREEVIEWW&>(hdr);
            // Each item's lParam holds its node's index in Nodes(). A change to no item gives -1.
            int index = nm.itemNew.hItem ? static_cast<int>(nm.itemNew.lParam) : -1;
            v.Guard([&] { tv.SetSelected(index); });
            v.SyncControl(tv);
        } else if (hdr.code == TVN_ITEMEXPANDEDW) {
            auto& nm = reinterpret_cast<NMTREEVIEWW&>(hdr);
            auto index = static_cast<std::size_t>(nm.itemNew.lParam);
            // Expanded is written straight into the node, without Guard or a sync, and only for an
            // index inside Nodes(). The state is read from the window, since this notification
            // comes after the change.
            if (index < tv.Nodes().size())
                tv.Nodes()[index].Expanded =
                    (TreeView_GetItemState(s.hwnd, nm.itemNew.hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
        } else if (hdr.code == NM_CLICK) {
            // A single click goes to UserClick whatever the node; the selection change arrives as
            // its own notification.
            v.Guard([&] { tv.UserClick(); });
        } else if (hdr.code == NM_DBLCLK) {
            // A program that handles the double click decides what opens and closes; the tree then
            // does not toggle the node itself as well.
            if (tv.Enabled() && tv.OnDblClick) {
                v.Fire(tv.OnDblClick);
                return TRUE;
            }
        }
        return 0;
    }
};

// ---- fields ----

class EditKind final : public ControlKind {
public:
    constexpr EditKind() : ControlKind(Kind::Edit, kField) {}
    WindowTextRole TextRole() const override { return WindowTextRole::Typed; }
    WindowMaking Making(const Control& c) const override {
        // ES_AUTOHSCROLL lets text run past the right edge; ES_RIGHT follows RightAligned.
        return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL | (static_cast<const Edit&>(c).RightAligned ? ES_RIGHT : 0u),
                WS_EX_CLIENTEDGE};
    }
    std::string TextOf(const Control& c) const override { return static_cast<const Edit&>(c).Text(); }
    void Apply(Win32FormView&, Slot& s) const override {
        auto& e = static_cast<Edit&>(*s.ctl);
        HWND h = s.hwnd;
        // Read-only can only be switched with EM_SETREADONLY, not by writing the style, so the
        // style bit is only read to see whether the switch is needed.
        const bool ro = (::GetWindowLongPtrW(h, GWL_STYLE) & ES_READONLY) != 0;
        if (ro != e.ReadOnly) ::SendMessageW(h, EM_SETREADONLY, e.ReadOnly, 0);
        if (UpdateStyle(h, GWL_STYLE, ES_RIGHT, e.RightAligned ? ES_RIGHT : 0)) ::InvalidateRect(h, nullptr, TRUE);
        // Each time the model's request count differs from the one stored in the slot, the caret
        // moves once to the end of the text and is scrolled into view.
        if (s.caretToEnd != e.CaretToEndRequests()) {
            s.caretToEnd = e.CaretToEndRequests();
            // Selecting from end to end leaves an empty selection, the caret, after the last
            // character.
            const int end = ::GetWindowTextLengthW(h);
            ::SendMessageW(h, EM_SETSEL, static_cast<WPARAM>(end), end);
            ::SendMessageW(h, EM_SCROLLCARET, 0, 0);
        }
    }
    void OnCommand(Win32FormView& v, Slot& s, UINT code) const override {
        if (code != EN_CHANGE) return;
        // Each change is read back from the window as UTF-8 and given to the model's SetText.
        std::string text = WindowTextUtf8(s.hwnd);
        v.Guard([&] { static_cast<Edit&>(*s.ctl).SetText(text); });
    }
    bool Message(Win32FormView& v, Slot& s, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) const override {
        return msg == WM_CHAR && v.KeyPress(static_cast<Edit&>(*s.ctl).OnKeyPress, h, msg, wp, lp, result);
    }
    void AfterMouse(Win32FormView& v, Slot& s, HWND, UINT msg, LPARAM) const override {
        if (msg == WM_LBUTTONDBLCLK) v.Guard([&] { static_cast<Edit&>(*s.ctl).UserDblClick(); });
    }
};

// A number field with up-down arrows beside it (the slot's buddy window).
class SpinKind final : public ControlKind {
public:
    constexpr SpinKind() : ControlKind(Kind::Spin, kField) {}
    WindowTextRole TextRole() const override { return WindowTextRole::Typed; }
    WindowMaking Making(const Control&) const override {
        return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    }
    std::string TextOf(const Control& c) const override { return static_cast<const SpinEdit&>(c).Text(); }
    void Apply(Win32FormView&, Slot& s) const override {
        auto& sp = static_cast<SpinEdit&>(*s.ctl);
        // Without the up-down buddy window nothing is applied, not even the text.
        if (!s.buddy) return;
        int lo = sp.MinValue, hi = sp.MaxValue;
        if (lo == hi) {  // no limits
            // Equal limits mean unlimited: for example MinValue = MaxValue = 0 gives the range
            // -2147483647 to 2147483647.
            lo = -0x7FFFFFFF;
            hi = 0x7FFFFFFF;
        }
        ::SendMessageW(s.buddy, UDM_SETRANGE32, static_cast<WPARAM>(lo), static_cast<LPARAM>(hi));
        // The arrows read their position from the edit's text; writing the position back on every
        // change would rewrite the text (and move the caret) while the user types.
        SetWindowTextIfDifferent(s.hwnd, Widen(sp.Text()));
    }
    // As with the edit, each change is read back from the window and given to the model as text.
    void OnCommand(Win32FormView& v, Slot& s, UINT code) const override {
        if (code != EN_CHANGE) return;
        std::string text = WindowTextUtf8(s.hwnd);
        v.Guard([&] { static_cast<SpinEdit&>(*s.ctl).SetText(text); });
    }
};

class HotKeyKind final : public ControlKind {
public:
    constexpr HotKeyKind() : ControlKind(Kind::HotKey, kField) {}
    WindowTextRole TextRole() const override { return WindowTextRole::Own; }
    // HOTKEY_CLASSW is the common controls' hot key field, registered when the library loads with
    // ICC_HOTKEY_CLASS.
    WindowMaking Making(const Control&) const override { return {HOTKEY_CLASSW, WS_TABSTOP, WS_EX_CLIENTEDGE}; }
    void Apply(Win32FormView&, Slot& s) const override {
        const auto& field = static_cast<HotKeyEdit&>(*s.ctl);
        // HKM_SETRULES takes InvalidKeys as the modifier combinations the field refuses and
        // Modifiers as what it puts in their place; the assert below lets both pass unconverted.
        HWND h = s.hwnd;
        // The model's flags are the control's own values (HKCOMB_NONE, HKCOMB_S; HOTKEYF_*).
        static_assert(HotKeyEdit::hcNone == HKCOMB_NONE && HotKeyEdit::hcShift == HKCOMB_S &&
                      HotKeyEdit::hkShift == HOTKEYF_SHIFT && HotKeyEdit::hkCtrl == HOTKEYF_CONTROL &&
                      HotKeyEdit::hkAlt == HOTKEYF_ALT);
        ::SendMessageW(h, HKM_SETRULES, field.InvalidKeys, MAKELPARAM(field.Modifiers, 0));
        // Compared as shortcut words: while the user holds only a modifier the field shows it, and the
        // model (which has no shortcut yet) must not wipe it.
        const int word = field.HotKey();
        if (HotKeyFieldToShortcut(static_cast<WORD>(::SendMessageW(h, HKM_GETHOTKEY, 0, 0))) != word)
            ::SendMessageW(h, HKM_SETHOTKEY, ShortcutToHotKeyField(word), 0);
    }
    void OnCommand(Win32FormView& v, Slot& s, UINT code) const override {
        if (code != EN_CHANGE) return;
        // The field's key is converted to a shortcut word before the model stores it.
        int word = HotKeyFieldToShortcut(static_cast<WORD>(::SendMessageW(s.hwnd, HKM_GETHOTKEY, 0, 0)));
        v.Guard([&] { static_cast<HotKeyEdit&>(*s.ctl).SetHotKey(word); });
    }
    bool Message(Win32FormView& v, Slot& s, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) const override {
        // Key downs and ups each go to their own model handler, system keys (with Alt) included;
        // characters are not offered.
        if (msg != WM_KEYDOWN && msg != WM_SYSKEYDOWN && msg != WM_KEYUP && msg != WM_SYSKEYUP) return false;
        auto& hk = static_cast<HotKeyEdit&>(*s.ctl);
        const bool down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
        return v.KeyPress(down ? hk.OnKeyDown : hk.OnKeyUp, h, msg, wp, lp, result);
    }
};

// ---- bars ----

class TrackKind final : public ControlKind {
public:
    constexpr TrackKind() : ControlKind(Kind::Track, SkinRole{.stateDrawn = true}) {}
    WindowMaking Making(const Control&) const override { return {TRACKBAR_CLASSW, WS_TABSTOP}; }
    void Apply(Win32FormView&, Slot& s) const override {
        auto& tb = static_cast<TrackBar&>(*s.ctl);
        HWND h = s.hwnd;
        // TBS_HORZ is zero, so the TBS_VERT bit in the mask covers both directions; the tick bits
        // switch between automatic and none.
        if (UpdateStyle(h, GWL_STYLE, TBS_VERT | TBS_NOTICKS | TBS_AUTOTICKS,
                        (tb.Vertical ? TBS_VERT : TBS_HORZ) | (tb.ShowTicks ? TBS_AUTOTICKS : TBS_NOTICKS)))
            ::InvalidateRect(h, nullptr, TRUE);
        // The tab stop follows the model. The tick frequency below is at least 1, so a Frequency
        // of 0 puts a tick at every position.
        UpdateStyle(h, GWL_STYLE, WS_TABSTOP, tb.TabStop ? WS_TABSTOP : 0);
        ::SendMessageW(h, TBM_SETTICFREQ, static_cast<WPARAM>(std::max(tb.Frequency, 1)), 0);
        ::SendMessageW(h, TBM_SETRANGEMIN, FALSE, tb.Min);
        ::SendMessageW(h, TBM_SETRANGEMAX, TRUE, std::max(tb.Min, tb.Max));
        // The position is written only when it differs from the window's.
        if (static_cast<int>(::SendMessageW(h, TBM_GETPOS, 0, 0)) != tb.Position())
            ::SendMessageW(h, TBM_SETPOS, TRUE, tb.Position());
    }
    void OnScroll(Win32FormView& v, Slot& s) const override {
        auto& tb = static_cast<TrackBar&>(*s.ctl);
        // Each scroll notification reads the thumb's position and gives it to the model, then
        // writes the model's answer back.
        int pos = static_cast<int>(::SendMessageW(s.hwnd, TBM_GETPOS, 0, 0));
        v.Guard([&] { tb.SetPosition(pos); });
        v.SyncControl(tb);
    }
};

class ProgressKind final : public ControlKind {
public:
    constexpr ProgressKind() : ControlKind(Kind::Progress, kPainted) {}
    // Made with the class name only: no further styles and no extended style.
    WindowMaking Making(const Control&) const override { return {PROGRESS_CLASSW}; }
    void Apply(Win32FormView&, Slot& s) const override {
        auto& pb = static_cast<ProgressBar&>(*s.ctl);
        HWND h = s.hwnd;
        // Only PBS_VERTICAL and PBS_SMOOTH follow the model, repainting only when one changed. As
        // with the track bar, the range never has a maximum below its minimum, and the position is
        // sent on every Apply.
        if (UpdateStyle(h, GWL_STYLE, PBS_VERTICAL | PBS_SMOOTH,
                        (pb.Vertical ? PBS_VERTICAL : 0) | (pb.Smooth ? PBS_SMOOTH : 0)))
            ::InvalidateRect(h, nullptr, TRUE);
        ::SendMessageW(h, PBM_SETRANGE32, static_cast<WPARAM>(pb.Min), static_cast<LPARAM>(std::max(pb.Min, pb.Max)));
        ::SendMessageW(h, PBM_SETPOS, static_cast<WPARAM>(pb.Position()), 0);
    }
    void PaintSkinned(SkinView& skin, Slot& s, HDC dc, const RECT& rc, const Theme& t) const override {
        skin.PaintProgress(s, dc, rc, t);
    }
};

// One shared instance per kind. Its methods are all const and keep per-window state in the Slot,
// so one instance serves every control of its model class.
const BackdropKind kPlain{Kind::Container};
const BackdropKind kSheet{Kind::Sheet};
const PanelKind kPanel;
const ScrollBoxKind kScrollBox;
const GroupBoxKind kGroupBox;
const PagesKind kPages;
const TabRowKind kTabRow;
const LabelKind kLabel;
const LampKind kLamp;
const ButtonKind kButton;
const ColorKind kColor;
const CheckBoxKind kCheckBox;
const RadioKind kRadio;
const ComboKind kCombo;
const ListKind kList;
const TreeKind kTree;
const EditKind kEdit;
const SpinKind kSpin;
const HotKeyKind kHotKey;
const TrackKind kTrack;
const ProgressKind kProgress;

}  // namespace

// Picks the kind by the first model class that matches, in this order.
const ControlKind& KindFor(const Control& c) {
    // The more derived model classes first (a page and a scroll box are panels).
    if (dynamic_cast<const TabSheet*>(&c)) return kSheet;
    if (dynamic_cast<const ScrollBox*>(&c)) return kScrollBox;
    if (dynamic_cast<const Panel*>(&c)) return kPanel;
    if (dynamic_cast<const Label*>(&c)) return kLabel;
    if (dynamic_cast<const GroupBox*>(&c)) return kGroupBox;
    if (dynamic_cast<const Button*>(&c)) return kButton;
    if (dynamic_cast<const CheckBox*>(&c)) return kCheckBox;
    if (dynamic_cast<const RadioButton*>(&c)) return kRadio;
    if (dynamic_cast<const ComboBox*>(&c)) return kCombo;
    if (dynamic_cast<const ListBox*>(&c)) return kList;
    if (dynamic_cast<const Edit*>(&c)) return kEdit;
    if (dynamic_cast<const SpinEdit*>(&c)) return kSpin;
    if (dynamic_cast<const HotKeyEdit*>(&c)) return kHotKey;
    if (dynamic_cast<const TrackBar*>(&c)) return kTrack;
    if (dynamic_cast<const ProgressBar*>(&c)) return kProgress;
    if (dynamic_cast<const Lamp*>(&c)) return kLamp;
    if (dynamic_cast<const ColorSelect*>(&c)) return kColor;
    if (dynamic_cast<const TreeView*>(&c)) return kTree;
    if (dynamic_cast<const PageControl*>(&c)) return kPages;
    if (dynamic_cast<const TabControl*>(&c)) return kTabRow;
    // The fallback for any control none of the casts matched.
    return kPlain;
}

}  // namespace ui::win32::detail
