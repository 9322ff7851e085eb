// The Win32 view of a form, shared by the files that define its parts: the form window (FormView.cpp),
// making and updating the control windows (FormViewControls.cpp), trees, pages and scroll boxes
// (FormViewPages.cpp), the controls' messages (FormViewInput.cpp), owner drawing (FormViewDraw.cpp)
// and picture buttons painted by their parents until their windows are made (FormViewFaces.cpp).
// Internal to ui/win32.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Text.h"
#include "ui/Form.h"
#include "ui/win32/HostCore.h"
#include "ui/win32/SkinView.h"
#include "ui/win32/ViewSlot.h"

namespace ui::win32::detail {

inline constexpr UINT_PTR kSubclassId = 0x7A4C;  // "zL"
// The property of a control's window that names its view.
inline constexpr wchar_t kViewProp[] = L"zephLoomView";
inline constexpr int kFirstControlId = 1000;
inline constexpr int kComboDropRows = 12;

// Replaces a tab control's tabs with tabs of these captions.
inline void SetTabTexts(HWND h, std::vector<std::wstring>& texts) {
    TabCtrl_DeleteAllItems(h);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = texts[i].data();
        ::SendMessageW(h, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
}

// Replaces the bits of `mask` in a window's style; true when something changed.
inline bool UpdateStyle(HWND h, int index, LONG_PTR mask, LONG_PTR bits) {
    LONG_PTR old = ::GetWindowLongPtrW(h, index);
    LONG_PTR now = (old & ~mask) | (bits & mask);
    if (now == old) return false;
    ::SetWindowLongPtrW(h, index, now);
    return true;
}

// A control's rectangle in its parent's client area (no negative size).
inline RECT BoundsOf(const Control& c) {
    return RECT{c.Left(), c.Top(), c.Left() + std::max(c.Width(), 0), c.Top() + std::max(c.Height(), 0)};
}

inline COLORREF Darker(COLORREF c, int div) {
    return RGB(GetRValue(c) / div, GetGValue(c) / div, GetBValue(c) / div);
}

// The controls a form's windows paint at its first paint, until the controls' own windows follow that
// paint (FormViewFaces.cpp, FormViewFormFaces.cpp): how they are painted, and which.
struct FirstPaintFaces {
    enum class Mode {
        None,     // every control in view has its window
        Buttons,  // picture buttons, each painted by the window it sits in and the windows below it there
        Whole,    // every control in view, painted by the form's window
    };
    Mode mode = Mode::None;
    std::vector<Control*> controls;  // last made first
    std::uintptr_t timer = 0;        // makes their windows once the first paint is on the screen
    // (Whole) The windows of the form's own children made so far, hidden until all are made.
    std::vector<HWND> held;
    // (Whole) Where each face was painted last, in the form's client area.
    std::map<const Control*, RECT> paintedAt;

    bool Has(const Control& c) const { return std::find(controls.begin(), controls.end(), &c) != controls.end(); }
    void Add(Control& c, Mode as) {
        controls.push_back(&c);
        mode = as;
    }
    void Drop(const Control& c) {
        controls.erase(std::remove(controls.begin(), controls.end(), &c), controls.end());
        if (controls.empty()) mode = Mode::None;
    }
};

class Win32FormView final : public FormView {
public:
    Win32FormView(HostCore& core, Form& form);
    ~Win32FormView() override;
    Win32FormView(const Win32FormView&) = delete;
    Win32FormView& operator=(const Win32FormView&) = delete;

    platform::WindowId Handle() const override { return ToId(hwnd_); }
    void SyncForm() override;
    void SyncControl(Control& c) override;
    void BringToFront() override;
    void SetForeground() override;
    void Repaint() override;
    void FocusControl(Control& c) override;
    platform::WindowId ControlHandle(Control& c) override;
    int TabAt(const PageControl& pages, platform::Point screen) const override;
    void ShowBalloon(Control& c, const std::string& text) override;
    SkinView& Skin() { return skin_; }

    LRESULT WndProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
    bool ControlMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // Whether buttons are painted in window h until they get windows of their own; its messages then go
    // through HostMessage, which `handle` passes on to the window's usual handling.
    bool HostsFaces(HWND h) const {
        if (h == hwnd_ && faceInput_.pressed) return true;  // a press the form answered, until its release
        return faces_.mode != FirstPaintFaces::Mode::None && (WholeFaces() ? h == hwnd_ : HostsFace(h));
    }
    LRESULT HostMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, const std::function<LRESULT()>& handle);
    void Attach(HWND h) { hwnd_ = h; }

    // Used by the control kinds (ControlKinds.cpp).
    Form& Model() { return form_; }
    void Guard(const std::function<void()>& f) { core_.Guard(f); }
    void Fire(const Handler& h) { form_.App().Dispatch(h); }
    // A key typed into a control whose model has a key handler: the handler may change the key or eat
    // it (0); true when it answered (result set), false when there is no handler.
    bool KeyPress(const std::function<void(int& key)>& handler, HWND h, UINT msg, WPARAM wp, LPARAM lp,
                  LRESULT& result);
    bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    bool ChildColors(HWND child, HDC dc, LRESULT& result);
    void ApplyTree(Slot& s, TreeView& tv);
    void ApplyPages(Slot& s, PageControl& pc);
    void LayoutPages(Slot& pages);
    void ApplyScrollBar(Slot& s);
    void OnScrollBar(Slot& s, WPARAM wp);
    int PageOfTabAt(const Slot& pages, POINT client) const;
    void ChooseColor(ColorSelect& cs);
    void DrawButton(Slot& s, DRAWITEMSTRUCT& di);
    void DrawLamp(Slot& s, DRAWITEMSTRUCT& di);
    void DrawColor(Slot& s, DRAWITEMSTRUCT& di);
    static bool ShowsPicture(const Control& button);
    static bool OwnerDrawsButton(const Control& button);
    // A page control's tabs and pages' area without its window; false where they cannot be known.
    // whole: with the tabs' texts (only painting needs them).
    bool TabFaceOf(const PageControl& pc, TabsLook& look, bool whole = true) const;

private:
    // A scope in which the view writes to its windows: their notifications are not user input.
    struct Applying {
        explicit Applying(Win32FormView& v) : v_(v) { ++v_.applying_; }
        ~Applying() { --v_.applying_; }
        Win32FormView& v_;
    };

    void StyleFor(DWORD& style, DWORD& exStyle) const;
    // Makes the windows of the controls that can be seen (the first time: marks the form shown).
    void Realize();
    // deferFaces: the picture buttons that come into view become faces (FormViewFaces.cpp).
    void RealizeSeen(bool deferFaces = false);
    // Whether a control can be seen: it and its parents visible, each within its parent's area.
    bool InView(const Control& c) const;
    // The form's tooltip, with a tool for every control window.
    void MakeTooltip();
    void ApplyTooltip();
    void FromWindowPos(UINT flags);

    Slot* SlotOf(const Control* c) const {
        auto it = byControl_.find(c);
        return it == byControl_.end() ? nullptr : it->second;
    }
    Slot* SlotOf(HWND h) const {
        auto it = byWindow_.find(h);
        return it == byWindow_.end() ? nullptr : it->second;
    }
    Slot* SlotById(int id) const {
        auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : it->second;
    }
    // Makes a control's window and puts the model into it: how every control's window is made, but
    // for a control that changed (SyncControl), whose children in view get theirs before it shows.
    // held: made hidden, and kept so by Apply until the caller shows it.
    Slot* MakeWindow(Control& c, bool held = false);
    Slot* Create(Control& c, bool held = false);
    // The control's window, made now if it has none.
    Slot* Ensure(Control& c);
    // Puts a new window among its siblings' in the order their controls were made.
    void Stack(Slot& s);
    // Apply, and what a control's window means to its parent's (scroll bar, page tabs).
    void ApplyAll(Slot& s);
    void Apply(Slot& s);
    void ApplyBounds(Slot& s);
    void ApplyFont(Slot& s);
    // Where a page control's pages lie: its client area below (or beside) the tabs.
    RECT PageArea(const Slot& pages) const;
    void AddTool(HWND h);
    // The font of a control's own, if it has one (size, weight, underline); null for the form's.
    UniqueFont OwnFont(const Control& c) const;

    // Faces: picture buttons painted by their parents' windows until their windows are made
    // (FormViewFaces.cpp).
    bool PaintsFace(const Control& c) const;
    bool WholeFaces() const { return faces_.mode == FirstPaintFaces::Mode::Whole; }
    // The window a face's control will have its window in.
    HWND HostOf(const Control& c) const;
    // Whether window h paints (part of) a face: the face's parent window and the windows below the
    // face there, with their own.
    bool Hosts(HWND h, const Control& face) const;
    bool HostsFace(HWND h) const;
    // A face's rectangle in a host's client coordinates.
    RECT FaceIn(HWND host, const Control& face) const;
    bool FaceAt(HWND host, POINT p) const;
    void PaintFaces(HWND host, HRGN dirty);
    // Paints one face into host's client DC at r (r in host's client coordinates).
    void PaintFace(Control& c, HWND host, HDC dc, const RECT& r);
    // painted: the faces are on the screen (the timer after the first paint), so the windows need
    // not paint them again.
    void MakeFaceWindows(bool painted);

    // The whole form painted by its own window until the windows of its controls follow the first paint
    // (FormViewFormFaces.cpp): possible when the skin paints every control in view and the view knows
    // how each looks without its window.
    bool PaintsWhole() const;
    // Where a control's client area starts in its parent's, and its size (a page: its control's area).
    RECT LocalFace(const Control& c) const;
    // A control's rectangle in the form's client area, and the part of it its parents leave in view.
    void FaceRect(const Control& c, RECT& r, RECT& clip) const;
    void PaintWholeFaces(HWND host, HRGN dirty);
    void PaintWholeFace(Control& c, HDC dc, HRGN dirty);
    // Paints what lies behind a control without a window, in its coordinates, as its window would.
    void FaceBackdrop(HDC dc, const Control& c);
    // Makes the windows of a form painted whole that have none yet, leaving the screen as it is when it
    // was painted, and shows them (held: the form's own children's windows made before).
    void MakeWholeFaceWindows(const std::vector<Control*>& controls, std::vector<HWND> held, bool painted);
    // One step of making them after the first paint: a few windows, until input waits.
    void MakeWholeFaceWindowsStep();
    // Makes c's window for a form painted whole; the window of one of the form's own children goes,
    // hidden, into held. False when no window could be made.
    bool MakeHeldFaceWindow(Control& c, std::vector<HWND>& held);
    // A change to a control of a form painted whole: painted by the form while it can; false when the
    // windows must come now (what is in view changed).
    bool RepaintWholeFace(Control& c);
    // Until the windows come, the form answers the pointer for the control under it (FormViewInput.cpp):
    // the control painted at p (form client coordinates) that would have the pointer's messages.
    Control* FaceUnder(POINT p) const;
    bool FaceMouse(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result, const std::function<LRESULT()>& handle);
    bool FaceMove(WPARAM wp, POINT p);
    bool FacePress(UINT msg, WPARAM wp, POINT p);
    bool FaceRelease(UINT msg, WPARAM wp, POINT p);
    // Tells c of a pointer message at p (form client coordinates) in its own coordinates; where c is
    // in view.
    RECT TellFace(Control& c, UINT msg, WPARAM wp, POINT p);
    // The control under the pointer when the windows came hears no second entering.
    void HandOverHotFace();
    std::string TextOf(const Slot& s) const;

    // The colours of a window of this view that sits inside another view's window (a guest).
    bool GuestColors(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // A notification of a child window that belongs to another view, handed to that view.
    bool ForeignChild(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // The window a control's window goes into: its parent's (another form's, for a guest); nullptr
    // while that form has no window yet.
    HWND ParentWindowFor(Control& c);
    bool OnWheel(WPARAM wp, LPARAM lp);
    void OnCommand(Slot& s, UINT code);
    LRESULT OnNotify(Slot& s, NMHDR& hdr);
    void OnTipText(NMTTDISPINFOW& di);
    void OnMouse(Slot& s, UINT msg, WPARAM wp, LPARAM lp);
    void OnMouse(Control& c, UINT msg, WPARAM wp, int x, int y);
    void Snap(RECT& r) const;
    int TextHeight();

    HostCore& core_;
    Form& form_;
    SkinView skin_;
    std::wstring className_;
    HWND hwnd_ = nullptr;
    UniqueWindow tooltip_;
    UniqueWindow balloon_;  // the balloon hint pointing at one control, made when first needed
    std::wstring balloonText_;
    std::uintptr_t balloonTimer_ = 0;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::map<const Control*, Slot*> byControl_;
    std::map<HWND, Slot*> byWindow_;
    std::map<int, Slot*> byId_;
    // The child windows of a form are made when it first shows, and then each when its control can
    // first be seen (or is asked for): a start-up makes three forms, of which usually only the
    // collapsed toolbar shows, and the dialog alone has hundreds of controls on its pages.
    bool realized_ = false;
    bool realizing_ = false;
    std::pair<int, int> seenSize_;  // the form's size when the windows in view were last made
    // The buttons in view whose windows follow the first paint, last made first; the timer that makes
    // them.
    FirstPaintFaces faces_;
    // The pointer over a form painted whole, before its windows came: the control it is over (it heard
    // the pointer enter), the one a press went to (the form holds the capture for it until the release).
    struct FaceInput {
        Control* hot = nullptr;
        Control* pressed = nullptr;
        UINT release = 0;  // the message that ends the press
    } faceInput_;
    int applying_ = 0;
    bool fromWindow_ = false;  // the model is being told what the window did
    bool inRepaint_ = false;
    bool destroying_ = false;
    bool classAcquired_ = false;
    bool messageOnly_ = false;  // the window waits as a message-only window for the form's first showing
    bool ownerPending_ = false;  // the window gets its owner, the application's window, when it first shows
    int textHeight_ = 0;
    std::wstring tipText_;
    COLORREF customColors_[16] = {};
};

LRESULT CALLBACK ControlProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref);
// The view a window belongs to: a control's (by its property) or a form's; nullptr for others.
Win32FormView* ViewOfWindow(HWND h);
SkinView* SkinOfWindow(HWND h);
HCURSOR CursorFor(Cursor c);

}  // namespace ui::win32::detail
