// A form: a top-level window of the model that owns its components and finds them by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Types.h"
#include "ui/Component.h"
#include "ui/Controls.h"
#include "ui/Host.h"
#include "ui/NonVisual.h"

namespace ui {

enum class FormStyle { Normal, StayOnTop };
enum class BorderStyle { None, ToolWindow, Dialog, Sizeable };

class Form : public Control {
public:
    // windowClass names the real window class ("TfrmMain" ...).
    Form(Application& app, std::string name, std::string windowClass);
    ~Form() override;
    const char* ClassName() const override { return windowClass_.c_str(); }

    Application& App() const { return app_; }

    // Creates a component owned by this form. Controls take their parent (nullptr: the form).
    template <typename T, typename... Args>
    T& Make(const std::string& name, Args&&... args) {
        auto c = std::make_unique<T>(this, name, std::forward<Args>(args)...);
        T& ref = *c;
        components_.push_back(std::move(c));
        if constexpr (std::is_base_of_v<Control, T>) {
            if (view_) view_->SyncControl(ref);
        }
        return ref;
    }
    template <typename T>
    T* FindAs(std::string_view name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }
    Component* FindComponent(std::string_view name) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    std::vector<Control*> ChildrenOf(const Control* parent) const;

    // Creates the live window (after the form's components exist).
    void CreateView();
    FormView* View() const { return view_.get(); }
    platform::WindowId Handle() const;

    // OnShow runs, and the components hear of the showing, before the window appears: what they
    // arrange (placement, layout, pages) is in place on the window's first frame.
    void Show();
    void Hide();
    // While a hold lasts, a visible form's window does not appear yet; it appears as the last hold
    // ends. A start that shows a window and then sizes it shows it once, at its final size.
    class WindowHold {
    public:
        explicit WindowHold(Form& f) : form_(f) { ++form_.holds_; }
        // Through the dispatcher: a failure while the window appears goes to the exception handler,
        // not out of a destructor.
        ~WindowHold() {
            if (--form_.holds_ == 0)
                form_.Fire([this] {
                    form_.NotifyFormChanged();
                    if (form_.foregroundPending_) form_.BringToForeground();
                });
        }
        WindowHold(const WindowHold&) = delete;
        WindowHold& operator=(const WindowHold&) = delete;

    private:
        Form& form_;
    };
    // Whether the form's window is to be on the screen: visible and not held.
    bool OnScreen() const { return Visible() && holds_ == 0; }
    // Shows the form and keeps the program's other forms disabled until it is hidden again.
    void ShowModal();
    bool Modal() const { return modal_; }
    bool FormVisible() const { return Visible(); }
    // Close as the system's close does: OnCloseQuery may refuse; then OnClose; the main form's close
    // ends the application.
    void Close();
    void BringToFront();
    // Brings the application to the front with this window as its active one: on top and taking the
    // keyboard's input (a window that is hidden or disabled is left alone; one still held takes it as
    // it appears).
    void BringToForeground();
    void Repaint();

    FormStyle Style() const { return style_; }
    void SetStyle(FormStyle s);
    BorderStyle Border = BorderStyle::Sizeable;
    bool AlphaBlend = false;
    int AlphaBlendValue() const { return alpha_; }
    void SetAlphaBlendValue(int v);
    bool ShowHint = true;
    bool DropShadow = false;
    // The view may paint the form's picture buttons in their parents' windows at the form's first
    // showing and make the buttons' own windows right after that first paint, so the form appears
    // sooner. Until then a press on one of them makes them at once.
    bool ButtonWindowsAfterFirstPaint = false;
    // The form's window exists from its creation on (its messages, hotkeys registered for it, arrive)
    // but becomes a window on the screen only when the form first shows: a form that stays hidden
    // through a start does not pay for a top-level window then.
    bool ScreenWindowWhenFirstShown = false;
    // While the user moves the window, it snaps to the edges of the screen's work area when it comes
    // closer than SnapBuffer pixels.
    bool ScreenSnap = false;
    int SnapBuffer = 10;
    int PixelsPerInch = 120;
    // The focus is taken away from every control.
    Control* ActiveControl = nullptr;
    void ClearFocus() { ActiveControl = nullptr; }
    // Gives the keyboard focus to a control of this form (its window takes it when the view has one).
    void FocusControl(Control* c);
    // The control that takes the focus after `from` in tab order, from the first again after the last;
    // nullptr when `from` is not on this form or nothing else can take the focus.
    Control* NextInTabOrder(const Control* from) const;
    // A balloon hint pointing at one of the form's controls; the last one shown is remembered.
    void ShowBalloonHint(Control& c, const std::string& text);
    const Control* BalloonHintControl() const { return balloonControl_; }
    const std::string& BalloonHintText() const { return balloonText_; }
    // Scales every control's bounds by m/d (the form's own size too when scaleSelf).
    void ScaleBy(int m, int d, bool scaleSelf = true);

    Handler OnCreate;
    Handler OnShow;
    Handler OnHide;
    Handler OnActivate;
    Handler OnDeactivate;
    Handler OnPaint;
    Handler OnDestroy;
    std::function<void(bool& canClose)> OnCloseQuery;
    // Messages for the form's window that no control handles (hotkeys, posted notifications);
    // returns true when handled.
    std::function<bool(const Message& m)> OnWindowMessage;
    Handler OnClose;

    void NotifyControlChanged(Control& c);
    void NotifyFormChanged();

    // Alt with a key, typed while the form is active: the first showing, enabled button, check box or
    // radio button whose caption marks that mnemonic is pressed, as Windows does in a dialog. False
    // when none marks it.
    bool UserMnemonic(char key);

    // Controls of other forms moved into this form's controls. Before the form goes, they are put
    // back onto their own forms.
    const std::vector<Control*>& Guests() const { return guests_; }
    void AdoptGuest(Control& c);
    void ReleaseGuest(Control& c);

private:
    // Calls `what` on every component, each through the dispatcher.
    void TellComponents(void (Component::*what)());

    Application& app_;
    std::string windowClass_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<FormView> view_;
    FormStyle style_ = FormStyle::Normal;
    int alpha_ = 255;
    bool modal_ = false;
    int holds_ = 0;
    bool foregroundPending_ = false;  // asked while held: taken as the window appears
    const Control* balloonControl_ = nullptr;
    std::string balloonText_;
    std::vector<Control*> guests_;
};

// Where a window being moved to `moving` lands when it snaps to the edges of `area` within `buffer`
// pixels: each axis takes the nearer edge that is close enough, the size never changes.
platform::Rect SnapToEdges(const platform::Rect& moving, const platform::Rect& area, int buffer);

}  // namespace ui
