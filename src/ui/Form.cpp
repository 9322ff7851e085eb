/*
 * Implements the form, which owns its components in creation order, finds them by name and mirrors
 * them into a view made by the application's host. The view exists only after CreateView, and
 * NotifyControlChanged and NotifyFormChanged do nothing until then. Show, ShowModal and Close run
 * handlers through Fire and tell each component of the showing or closing. In Show, a WindowHold
 * delays the window until those handlers have run. Guests, which are controls of other forms shown
 * inside this one, are sent home before the view is destroyed.
 */
#include "ui/Form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/ScrollBox.h"

namespace ui {

Form::Form(Application& app, std::string name, std::string windowClass)
    : Control(this, std::move(name), nullptr), app_(app), windowClass_(std::move(windowClass)) {
    // A form starts hidden, so its first Show passes the Visible() check and fires OnShow.
    SetVisible(false);
    app_.RegisterForm(this);
    // The setter goes through SetAlphaBlendValue, so a stored value is clamped to 0..255 as well.
    AddProperty("AlphaBlendValue", PropType::Integer, [this] { return PropValue{std::int64_t{alpha_}}; },
                [this](const PropValue& v) { SetAlphaBlendValue(static_cast<int>(AsInt(v))); });
}

Form::~Form() {
    // A guest's window lives inside this form's windows: it goes home before they are destroyed.
    while (!guests_.empty()) guests_.back()->SetParent(nullptr);
    view_.reset();
    app_.UnregisterForm(this);
}

Component* Form::FindComponent(std::string_view name) const {
    // The form's own name finds the form ahead of any component with that name. Otherwise the
    // first match in creation order wins.
    if (name == Name()) return const_cast<Form*>(this);
    for (const auto& c : components_)
        if (c->Name() == name) return c.get();
    return nullptr;
}

std::vector<Control*> Form::ChildrenOf(const Control* parent) const {
    std::vector<Control*> out;
    // nullptr stands for the form, both as the argument and as a control's parent, so top-level
    // controls come back whether asked with nullptr or with this.
    const Control* p = parent ? parent : this;
    for (const auto& c : components_) {
        auto* ctl = dynamic_cast<Control*>(c.get());
        if (!ctl) continue;
        const Control* cp = ctl->Parent() ? ctl->Parent() : this;
        if (cp == p) out.push_back(ctl);
    }
    return out;
}

void Form::CreateView() {
    // A second call keeps the existing view. Every control is synced before the form itself.
    if (view_) return;
    view_ = app_.host().CreateFormView(*this);
    for (const auto& c : components_)
        if (auto* ctl = dynamic_cast<Control*>(c.get())) view_->SyncControl(*ctl);
    view_->SyncForm();
    // Guests that came before this form had windows can be put into them now.
    for (Control* g : std::vector<Control*>(guests_))
        if (Form* own = g->Owner()) own->NotifyControlChanged(*g);
}

void Form::AdoptGuest(Control& c) {
    // Adopting twice leaves one entry. ReleaseGuest removes every occurrence and ignores an absent
    // control.
    if (std::find(guests_.begin(), guests_.end(), &c) == guests_.end()) guests_.push_back(&c);
}

void Form::ReleaseGuest(Control& c) { guests_.erase(std::remove(guests_.begin(), guests_.end(), &c), guests_.end()); }

bool Form::UserMnemonic(char key) {
    // Upper case is folded to match MnemonicOf's lower-case result. Key 0 is refused because
    // MnemonicOf returns 0 for a caption with no mnemonic.
    if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
    if (key == 0 || !Enabled()) return false;
    for (const auto& comp : components_) {
        auto* c = dynamic_cast<Control*>(comp.get());
        if (!c || !c->ShowAccelChar || !c->Showing() || !c->Enabled()) continue;
        // The first match in creation order is clicked, even when other controls mark the same
        // mnemonic.
        if (!dynamic_cast<Button*>(c) && !dynamic_cast<CheckBox*>(c) && !dynamic_cast<RadioButton*>(c)) continue;
        if (MnemonicOf(c->Caption()) != key) continue;
        c->UserClick();
        return true;
    }
    return false;
}

platform::WindowId Form::Handle() const { return view_ ? view_->Handle() : platform::kNoWindow; }

void Form::Show() {
    CreateView();
    // An already visible form is only raised: OnShow and OwnerShowing do not run again.
    if (Visible()) {
        BringToFront();
        return;
    }
    // The hold ends as Show returns, so the window appears after OwnerShowing and OnShow have run.
    WindowHold hold(*this);
    SetVisible(true);
    TellComponents(&Component::OwnerShowing);
    Fire(OnShow);
}

void Form::TellComponents(void (Component::*what)()) {
    // A copy: a component may add others while it is told.
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const auto& c : components_) all.push_back(c.get());
    for (Component* c : all) Fire([c, what] { (c->*what)(); });
}

void Form::ShowModal() {
    // A nested call while the form is modal returns at once.
    if (modal_) return;
    // The other forms take no input while this one is open; those already disabled stay so.
    std::vector<Form*> disabled;
    for (Form* f : app_.Forms()) {
        if (f == this || !f->Enabled()) continue;
        f->SetEnabled(false);
        disabled.push_back(f);
    }
    // Restore runs on every way out, including an exception from RunModal. It clears modal_ and
    // re-enables only the forms this call disabled.
    struct Restore {
        Form& self;
        std::vector<Form*>& forms;
        ~Restore() {
            self.modal_ = false;
            for (Form* f : forms) f->SetEnabled(true);
        }
    } restore{*this, disabled};
    modal_ = true;
    Show();
    app_.host().RunModal(*this);
    Hide();
}

void Form::Hide() {
    if (!Visible()) return;
    SetVisible(false);
    Fire(OnHide);
}

void Form::Close() {
    bool canClose = true;
    // canClose starts true, so without a handler the close always goes ahead.
    if (OnCloseQuery) Fire([&] { OnCloseQuery(canClose); });
    if (!canClose) return;
    TellComponents(&Component::OwnerCloseAllowed);
    Fire(OnClose);
    Hide();
    // Only the main form's close ends the application, and only after the form is hidden.
    if (app_.MainForm == this) app_.Terminate();
}

void Form::BringToFront() {
    if (view_) view_->BringToFront();
}

void Form::BringToForeground() {
    // The request is remembered only for a visible form under a hold; WindowHold's destructor
    // repeats it as the last hold ends. Any other call clears the flag.
    foregroundPending_ = Visible() && holds_ > 0;
    if (view_ && OnScreen() && Enabled()) view_->SetForeground();
}

void Form::ShowBalloonHint(Control& c, const std::string& text) {
    balloonControl_ = &c;
    balloonText_ = text;
    // The hint is stored even without a view, so BalloonHintControl and BalloonHintText report it.
    if (view_) view_->ShowBalloon(c, text);
}

void Form::Repaint() {
    if (view_) view_->Repaint();
    Fire(OnPaint);
}

void Form::SetStyle(FormStyle s) {
    if (style_ == s) return;
    style_ = s;
    NotifyFormChanged();
}

void Form::SetAlphaBlendValue(int v) {
    // For example, 300 becomes 255 and -5 becomes 0. An unchanged value does not resync the view.
    if (v < 0) v = 0;
    if (v > 255) v = 255;
    if (alpha_ == v) return;
    alpha_ = v;
    NotifyFormChanged();
}

void Form::ScaleBy(int m, int d, bool scaleSelf) {
    // d == 0 would divide by zero. For m=144 and d=120, a width of 33 gives lround(39.6) = 40.
    if (m == d || d == 0) return;
    auto sc = [&](int v) { return static_cast<int>(std::lround(static_cast<double>(v) * m / d)); };
    // Scroll boxes go back to their tops first: their children's places are then their own.
    for (const auto& c : components_)
        if (auto* box = dynamic_cast<ScrollBox*>(c.get())) box->ScrollTo(0);
    for (const auto& c : components_) {
        auto* ctl = dynamic_cast<Control*>(c.get());
        if (!ctl) continue;
        // A page control's tabs are part of its layout and scale with it.
        if (auto* pages = dynamic_cast<PageControl*>(ctl)) {
            // Zero tab sizes and a zero font height mean automatic and stay zero.
            if (pages->TabWidth > 0) pages->TabWidth = sc(pages->TabWidth);
            if (pages->TabHeight > 0) pages->TabHeight = sc(pages->TabHeight);
        }
        ctl->SetBounds(sc(ctl->Left()), sc(ctl->Top()), sc(ctl->Width()), sc(ctl->Height()));
        if (ctl->FontHeight() > 0) ctl->SetFontHeight(sc(ctl->FontHeight()));
    }
    // The form keeps its own Left and Top; only its size scales.
    if (scaleSelf) SetBounds(Left(), Top(), sc(Width()), sc(Height()));
}

void Form::FocusControl(Control* c) {
    // ActiveControl is set even without a view, and nullptr is never passed to the view.
    ActiveControl = c;
    if (view_ && c) view_->FocusControl(*c);
}

namespace {

// A control that can hold the keyboard focus and is a stop of the Tab key.
bool IsTabStop(const Control& c) {
    // Button and TrackBar stops can be switched off. The other listed kinds always stop, and every
    // unlisted kind (panel, label, list box, page control and others) never does.
    if (auto* b = dynamic_cast<const Button*>(&c)) return b->TabStop;
    if (auto* t = dynamic_cast<const TrackBar*>(&c)) return t->TabStop;
    return dynamic_cast<const Edit*>(&c) || dynamic_cast<const SpinEdit*>(&c) ||
           dynamic_cast<const ComboBox*>(&c) || dynamic_cast<const CheckBox*>(&c) ||
           dynamic_cast<const RadioButton*>(&c) || dynamic_cast<const HotKeyEdit*>(&c) ||
           dynamic_cast<const ColorSelect*>(&c) || dynamic_cast<const TreeView*>(&c) ||
           dynamic_cast<const TabControl*>(&c);
}

bool CanFocus(const Control& c) {
    if (!c.Showing()) return false;
    // The control itself and every ancestor must be enabled.
    for (const Control* p = &c; p; p = p->Parent())
        if (!p->Enabled()) return false;
    return true;
}

}  // namespace

Control* Form::NextInTabOrder(const Control* from) const {
    // Tab order is the order the controls were made in, a container's children right after the
    // container: the order their windows are stacked in, which is the order the system's dialog
    // navigation walks.
    std::vector<Control*> order;
    // This is a depth-first walk in which each container comes before its children. The lambda
    // receives itself so it can recurse.
    const auto walk = [&](const auto& self, const Control* parent) -> void {
        for (Control* c : ChildrenOf(parent)) {
            order.push_back(c);
            self(self, c);
        }
    };
    walk(walk, nullptr);
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return nullptr;
    const std::size_t start = static_cast<std::size_t>(at - order.begin());
    // The search wraps around and never returns `from` itself. For order [A,B,C] from C, it tries
    // A and then B.
    for (std::size_t step = 1; step < order.size(); ++step) {
        Control* c = order[(start + step) % order.size()];
        if (IsTabStop(*c) && CanFocus(*c)) return c;
    }
    return nullptr;
}

void Form::NotifyControlChanged(Control& c) {
    if (view_) view_->SyncControl(c);
}

void Form::NotifyFormChanged() {
    if (view_) view_->SyncForm();
}

platform::Rect SnapToEdges(const platform::Rect& moving, const platform::Rect& area, int buffer) {
    // The offset that brings `near` onto `edge` when it is close enough.
    auto pull = [buffer](int near, int edge, int& best) {
        const int d = edge - near;
        // best == 0 means nothing has been chosen yet. A tie keeps the earlier edge: with buffer
        // 10, a left edge 5 away from the area's left and a right edge 5 away from its right give
        // dx = -5. A d of exactly 0 leaves best at 0, so the later edge may still pull.
        if (std::abs(d) < buffer && (best == 0 || std::abs(d) < std::abs(best))) best = d;
    };
    int dx = 0, dy = 0;
    pull(moving.left, area.left, dx);
    pull(moving.right, area.right, dx);
    pull(moving.top, area.top, dy);
    pull(moving.bottom, area.bottom, dy);
    // Both corners shift by the same offsets, so the width and height are kept.
    return {moving.left + dx, moving.top + dy, moving.right + dx, moving.bottom + dy};
}

}  // namespace ui
