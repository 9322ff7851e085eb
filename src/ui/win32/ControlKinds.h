// One class per kind of control (or family of kinds) in the Win32 view. Each knows the window class
// and styles its control's window is made with, what the view writes into that window besides the
// bounds, text, font and state every control has, the notifications and messages it turns into the
// control's User* calls, and how the view or the skin paints it. The view picks a control's kind once,
// when it makes the control's window (KindFor), and asks the kind from then on. Internal to ui/win32.
#pragma once

#include <functional>
#include <string>

#include "ui/Controls.h"
#include "ui/win32/WinApi.h"

namespace ui {
class Theme;
}

namespace ui::win32::detail {

class Win32FormView;
class SkinView;
struct Slot;
struct TabsLook;

// Which kind a control is, for the few places where one control's window depends on another's (a
// page fills its page control's display area) or where a control is painted without its window.
enum class Kind {
    Container,  // a plain parent of other controls
    Panel,
    ScrollBox,  // a panel with a vertical scroll bar over its children
    Label,
    GroupBox,
    Button,
    CheckBox,
    Radio,
    Combo,
    List,
    Edit,
    Spin,
    HotKey,
    Track,
    Progress,
    Lamp,
    ColorSel,
    Tree,
    Pages,
    Sheet,
    Tabs,
};

// What a control's window is made as, besides what every control's window has (WS_CHILD,
// WS_CLIPSIBLINGS, its visibility, WS_EX_NOPARENTNOTIFY).
struct WindowMaking {
    const wchar_t* windowClass;
    DWORD style = 0;
    DWORD exStyle = 0;
    bool ownerDrawn = false;  // the view draws it (WM_DRAWITEM)
};

// How the window's text relates to the control.
enum class WindowTextRole {
    Own,    // the window keeps its own (combo boxes, hot-key fields)
    Shown,  // the view writes it, and only the view: it compares with what it wrote
    Typed,  // the user types it: the view compares with what the window holds
};

// What the skin does with a kind's window.
struct SkinRole {
    bool painted = false;     // the skin paints its every pixel in WM_PAINT
    bool field = false;       // a field: the skin frames it and colours its ground
    bool backdrop = false;    // it has no surface of its own: the skin paints what lies behind it
    bool ownSurface = false;  // its surface is painted as its ground (a scroll box)
    bool hotTracks = false;   // its look follows the pointer within it (tabs), not only on entering
    bool stateDrawn = false;  // the system draws its state changes at once, the skin's look after them
    bool ownGround = false;   // a field whose own background colour the skin keeps (a list box)
};

class ControlKind {
public:
    Kind Id() const { return id_; }
    bool Is(Kind k) const { return id_ == k; }
    // Windows other controls sit in: they pass their children's notifications on to the view.
    virtual bool IsContainer() const { return false; }
    virtual WindowTextRole TextRole() const { return WindowTextRole::Shown; }
    const SkinRole& Skin() const { return skin_; }

    virtual WindowMaking Making(const Control& c) const = 0;
    // The window text: the caption, unless the kind says otherwise.
    virtual std::string TextOf(const Control& c) const { return c.Caption(); }
    // Writes what is particular to the kind into its window.
    virtual void Apply(Win32FormView&, Slot&) const {}
    // A notification of the window (WM_COMMAND's code, WM_NOTIFY, WM_HSCROLL/WM_VSCROLL of a bar
    // control), while the user, not the view, changes it.
    virtual void OnCommand(Win32FormView&, Slot&, UINT) const {}
    virtual LRESULT OnNotify(Win32FormView&, Slot&, NMHDR&) const { return 0; }
    virtual void OnScroll(Win32FormView&, Slot&) const {}
    // Owner drawing.
    virtual void Draw(Win32FormView&, Slot&, DRAWITEMSTRUCT&) const {}
    // A message of the control's own window that the kind answers before the view's handling common
    // to all controls; true when it answered (result set).
    virtual bool Message(Win32FormView&, Slot&, HWND, UINT, WPARAM, LPARAM, LRESULT&) const { return false; }
    // After the view handled a press or a pointer move in the window (the control's mouse event ran).
    virtual void AfterMouse(Win32FormView&, Slot&, HWND, UINT, LPARAM) const {}
    // Paints the window in the skin (Skin().painted), into dc at rc, the window's client area.
    virtual void PaintSkinned(SkinView&, Slot&, HDC, const RECT&, const Theme&) const {}
    // Paints the surface its children lie on in the skin, with or without its window, into dc at rc
    // (its client area), over `behind` where it shows what lies behind it; false for a kind without
    // a surface of its own. tabs: a tab control's, as its window or the view lays them out.
    virtual bool PaintSurface(SkinView&, HDC, const Control&, const RECT&, const TabsLook*,
                              const std::function<void()>&, const Theme&) const {
        return false;
    }
    // Paints the control in the skin before it has a window, as its window will (a face of a form
    // that paints everything at first), font selected; cues: the window whose keyboard cues the
    // caption follows. False for a kind the skin cannot paint without its window.
    virtual bool PaintFace(SkinView&, HDC, const Control&, const RECT&, HFONT, const TabsLook*, HWND,
                           const std::function<void()>&, const Theme&) const {
        return false;
    }
    // Whether the form's window paints it at first, as a button of its own picture (a face), until its
    // window follows the first paint.
    virtual bool PaintedAsFace(const Control&) const { return false; }
    // Whether the form's window can paint it whole at first, as its window will, before it has one.
    virtual bool PaintedWithoutWindow(const Win32FormView&, const Control&) const { return false; }

protected:
    constexpr ControlKind(Kind id, SkinRole skin) : id_(id), skin_(skin) {}
    ~ControlKind() = default;  // the kinds are constants, never owned through this class
    ControlKind(const ControlKind&) = delete;
    ControlKind& operator=(const ControlKind&) = delete;

private:
    Kind id_;
    SkinRole skin_;
};

// The kind of a control, chosen by its model class.
const ControlKind& KindFor(const Control& c);

}  // namespace ui::win32::detail
