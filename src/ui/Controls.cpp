/*
 * Holds the controls' state and their simulated user input. Each setter ignores a value equal to
 * the current one, stores the new value and calls Changed, which tells the owner form about either
 * the form itself or one control; many setters then fire an event through Fire. The User methods
 * stand for what the user does: they check Enabled, go through the same setters and fire the
 * events a real click or selection would. Constructors register the properties that the storage
 * and translator reach by name, each routed through its setter.
 */
#include "ui/Controls.h"

#include <algorithm>
#include <charconv>

#include "ui/Form.h"

namespace ui {

namespace {
PropValue I(std::int64_t v) { return PropValue{v}; }
PropValue B(bool v) { return PropValue{v}; }
PropValue S(std::string v) { return PropValue{std::move(v)}; }

// Every item, the last included, is followed by CR LF: {"a","b"} becomes "a\r\nb\r\n".
std::string JoinLines(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) {
        out += s;
        out += "\r\n";
    }
    return out;
}

// CR, LF or CR LF each end an item, so "a\n\nb" gives {"a","","b"} and empty text gives no items.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(cur);
            cur.clear();
            // CR LF counts as one break, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    // A final terminator adds no empty item, so JoinLines output splits back into the same list.
    if (!cur.empty()) out.push_back(cur);
    return out;
}
}  // namespace

// ---- Control ----

Control::Control(Form* owner, std::string name, Control* parent)
    : Component(owner, std::move(name)), parent_(parent) {
    // Writes through these properties go through the setters, so values loaded from storage notify
    // the form like any other change; Caption and Hint are marked translatable.
    AddProperty("Left", PropType::Integer, [this] { return I(left_); }, [this](const PropValue& v) { SetLeft(int(AsInt(v))); });
    AddProperty("Top", PropType::Integer, [this] { return I(top_); }, [this](const PropValue& v) { SetTop(int(AsInt(v))); });
    AddProperty("Width", PropType::Integer, [this] { return I(width_); }, [this](const PropValue& v) { SetWidth(int(AsInt(v))); });
    AddProperty("Height", PropType::Integer, [this] { return I(height_); }, [this](const PropValue& v) { SetHeight(int(AsInt(v))); });
    AddProperty("Visible", PropType::Boolean, [this] { return B(visible_); }, [this](const PropValue& v) { SetVisible(AsBool(v)); });
    AddProperty("Enabled", PropType::Boolean, [this] { return B(enabled_); }, [this](const PropValue& v) { SetEnabled(AsBool(v)); });
    AddProperty("Caption", PropType::String, [this] { return S(caption_); }, [this](const PropValue& v) { SetCaption(AsString(v)); }, true);
    AddProperty("Hint", PropType::String, [this] { return S(hint_); }, [this](const PropValue& v) { SetHint(AsString(v)); }, true);
}

void Control::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed();
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Changed();
    // Pages that watch whether they are in view learn of it now. By index: a page's handler may
    // create components.
    if (Form* f = Owner()) {
        // Every TabSheet of the owner form is rechecked, not only this control's descendants,
        // because hiding any ancestor can hide a page. Each page fires only when its own state
        // differs from the one it last saw.
        for (std::size_t i = 0; i < f->Components().size(); ++i)
            if (auto* page = dynamic_cast<TabSheet*>(f->Components()[i].get())) page->ShowingMayHaveChanged();
    }
}

void Control::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Changed();
}

bool Control::Showing() const {
    const Control* top = this;
    // Any hidden control on the way up hides this one; top ends at the topmost ancestor.
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->visible_) return false;
        top = c;
    }
    // The form at the top of the parents shows it (another form's, for a control moved there).
    const Form* f = top->Owner();
    // Every visible_ up to the top was checked in the loop, so a top that is a form, or that has
    // no owner, decides nothing more.
    return f == nullptr || f == top || f->Visible();
}

void Control::SetCaption(const std::string& v) {
    if (caption_ == v) return;
    caption_ = v;
    Changed();
}

void Control::SetHint(const std::string& v) {
    if (hint_ == v) return;
    hint_ = v;
    Changed();
}

void Control::SetImageIndex(int v) {
    if (imageIndex_ == v) return;
    imageIndex_ = v;
    Changed();
}

void Control::SetHotImageIndex(int v) {
    if (hotImageIndex_ == v) return;
    hotImageIndex_ = v;
    Changed();
}

void Control::SetBackColor(platform::Color v) {
    if (backColor_ == v) return;
    backColor_ = v;
    Changed();
}

void Control::SetFontHeight(int v) {
    // A negative height is stored as 0.
    if (v < 0) v = 0;
    if (fontHeight_ == v) return;
    fontHeight_ = v;
    Changed();
}

void Control::SetFontBold(bool v) {
    if (fontBold_ == v) return;
    fontBold_ = v;
    Changed();
}

Control::~Control() {
    // When this control sits on another form as a guest, that form is told to release it before
    // the control goes.
    if (hostForm_) hostForm_->ReleaseGuest(*this);
}

Form* Control::ParentForm() const {
    // A control with no parent answers its own owner.
    const Control* top = this;
    while (top->parent_) top = top->parent_;
    return top->Owner();
}

void Control::SetParent(Control* parent) {
    if (parent_ == parent) return;
    parent_ = parent;
    // A control shown by another form is that form's guest: the form hands it back before it goes.
    Form* host = ParentForm();
    // A host that is the control's own owner makes it no guest.
    if (host == Owner()) host = nullptr;
    // Only a change of host is passed on. Example: a control of form A put under a panel of form B
    // is adopted by B; put back under A, B releases it and hostForm_ becomes null.
    if (host != hostForm_) {
        if (hostForm_) hostForm_->ReleaseGuest(*this);
        hostForm_ = host;
        if (hostForm_) hostForm_->AdoptGuest(*this);
    }
    Changed();
}

void Control::SetFontUnderline(bool v) {
    if (fontUnderline_ == v) return;
    fontUnderline_ = v;
    Changed();
}

// The first '&' that is not doubled marks the mnemonic, and ASCII capitals are lowered: "Save &As"
// gives 'a', "R&&D" gives 0, "&&&X" gives 'x'. A trailing '&' gives 0, and a digit is returned as
// it stands.
char MnemonicOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const char next = caption[i + 1];
        if (next == '&') {
            ++i;  // a literal "&"
            continue;
        }
        if (next >= 'A' && next <= 'Z') return static_cast<char>(next - 'A' + 'a');
        // Letters beyond ASCII are not told apart by case here: they mark no mnemonic.
        return (static_cast<unsigned char>(next) & 0x80) ? 0 : next;
    }
    return 0;
}

void Control::Changed() {
    Form* f = Owner();
    if (!f) return;
    // The form's own changes and its controls' changes go to different notifications; a control
    // with no owner tells nobody.
    if (static_cast<Control*>(f) == this) {
        f->NotifyFormChanged();
    } else {
        f->NotifyControlChanged(*this);
    }
}

void Control::UserClick() {
    if (!enabled_) return;
    Fire(OnClick);
}
void Control::UserMouseDown(const MouseArgs& a) {
    if (enabled_ && OnMouseDown) Fire([&] { OnMouseDown(a); });
}
void Control::UserMouseUp(const MouseArgs& a) {
    if (enabled_ && OnMouseUp) Fire([&] { OnMouseUp(a); });
}
void Control::UserMouseMove(const MouseArgs& a) {
    if (enabled_ && OnMouseMove) Fire([&] { OnMouseMove(a); });
}
// Enter, leave and exit fire even while the control is disabled.
void Control::UserMouseEnter() { Fire(OnMouseEnter); }
void Control::UserMouseLeave() { Fire(OnMouseLeave); }
void Control::UserExit() { Fire(OnExit); }

// A press is down, then up, then a click for the left button only. Each step checks Enabled again,
// so a handler that disables the control stops the remaining steps.
void Control::UserPress(MouseButton b) {
    if (!enabled_) return;
    MouseArgs a;
    a.button = b;
    UserMouseDown(a);
    UserMouseUp(a);
    if (b == MouseButton::Left) UserClick();
}

// ---- CheckBox / RadioButton ----

CheckBox::CheckBox(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("Checked", PropType::Boolean, [this] { return B(checked_); }, [this](const PropValue& v) { SetChecked(AsBool(v)); });
}

void CheckBox::SetChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    Changed();
    // OnClick fires after every real change, whether it comes from code, storage or a click.
    Fire(OnClick);
}

void CheckBox::UserClick() {
    if (!Enabled()) return;
    // The click's OnClick comes from SetChecked.
    SetChecked(!checked_);
}

RadioButton::RadioButton(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("Checked", PropType::Boolean, [this] { return B(checked_); }, [this](const PropValue& v) { SetChecked(AsBool(v)); });
}

void RadioButton::SetChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    Changed();
    // Checking clears every other radio button under the same parent. Those calls pass false, so
    // they neither recurse further nor fire OnClick; this button's OnClick fires after its
    // siblings are cleared. Unchecking fires nothing.
    if (v) {
        if (Form* f = Owner()) {
            for (Control* sib : f->ChildrenOf(Parent())) {
                auto* rb = dynamic_cast<RadioButton*>(sib);
                if (rb && rb != this) rb->SetChecked(false);
            }
        }
        Fire(OnClick);
    }
}

void RadioButton::UserClick() {
    if (!Enabled()) return;
    // Clicking a button that is already checked fires OnClick again without a change.
    if (checked_) {
        Fire(OnClick);
    } else {
        SetChecked(true);
    }
}

// ---- ComboBox ----

ComboBox::ComboBox(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("ItemIndex", PropType::Integer, [this] { return I(itemIndex_); }, [this](const PropValue& v) { SetItemIndex(int(AsInt(v))); });
    AddProperty("Items", PropType::Strings, [this] { return S(JoinLines(items_)); }, [this](const PropValue& v) { SetItems(SplitLines(AsString(v))); }, true);
    // Text has no setter, so SetProperty on it answers false.
    AddProperty("Text", PropType::String, [this] { return S(Text()); }, nullptr, false);
    AddProperty("EmptyText", PropType::String, [this] { return S(emptyText_); },
                [this](const PropValue& v) { SetEmptyText(AsString(v)); }, true);
}

void ComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // A selection past the new end becomes -1 and fires OnIndexChanged; an index still in range is
    // kept even if its item's text changed. Example: index 3 with a new list of 2 items becomes
    // -1.
    const bool lost = itemIndex_ >= static_cast<int>(items_.size());
    if (lost) itemIndex_ = -1;
    Changed();
    if (lost) Fire(OnIndexChanged);
}

void ComboBox::SetItemIndex(int v) {
    // Any out-of-range index deselects: 5 with 3 items becomes -1. OnIndexChanged fires only on a
    // real change.
    if (v < -1 || v >= static_cast<int>(items_.size())) v = -1;
    if (itemIndex_ == v) return;
    itemIndex_ = v;
    Changed();
    Fire(OnIndexChanged);
}

void ComboBox::UserCloseUp() { Fire(OnCloseUp); }

void ComboBox::SetEmptyText(const std::string& v) {
    if (emptyText_ == v) return;
    emptyText_ = v;
    Changed();
}

std::string ComboBox::Text() const {
    return itemIndex_ >= 0 && itemIndex_ < static_cast<int>(items_.size()) ? items_[itemIndex_] : std::string();
}

void ComboBox::UserSelect(int index) {
    if (!Enabled()) return;
    SetItemIndex(index);
    // These three events fire in this order even when the index did not change. An invalid index
    // still deselects and still fires them.
    Fire(OnChange);
    Fire(OnSelect);
    Fire(OnClick);
}

// ---- ListBox ----

ListBox::ListBox(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("ItemIndex", PropType::Integer, [this] { return I(itemIndex_); }, [this](const PropValue& v) { SetItemIndex(int(AsInt(v))); });
    // Lists of names (skins, files) are not texts of the program: they are not translated.
    AddProperty("Items", PropType::Strings, [this] { return S(JoinLines(items_)); }, [this](const PropValue& v) { SetItems(SplitLines(AsString(v))); }, false);
}

void ListBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // Unlike ComboBox, a dropped selection fires no event here.
    if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
    Changed();
}

// Add keeps the current selection.
void ListBox::Add(const std::string& item) {
    items_.push_back(item);
    Changed();
}

void ListBox::SetItemIndex(int v) {
    if (v < -1 || v >= static_cast<int>(items_.size())) v = -1;
    if (itemIndex_ == v) return;
    itemIndex_ = v;
    Changed();
}

std::string ListBox::Text() const {
    return itemIndex_ >= 0 && itemIndex_ < static_cast<int>(items_.size()) ? items_[itemIndex_] : std::string();
}

// The first exact, case-sensitive match is returned.
int ListBox::IndexOf(const std::string& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item) return static_cast<int>(i);
    return -1;
}

void ListBox::UserSelect(int index) {
    if (!Enabled()) return;
    SetItemIndex(index);
    // OnClick fires even when the index stays the same.
    Fire(OnClick);
}

// ---- Edit / SpinEdit ----

Edit::Edit(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("Text", PropType::String, [this] { return S(text_); }, [this](const PropValue& v) { SetText(AsString(v)); });
}

void Edit::SetText(const std::string& v) {
    if (text_ == v) return;
    text_ = v;
    Changed();
    Fire(OnChange);
}

void Edit::UserType(const std::string& text) {
    // ReadOnly blocks only the user's typing; SetText from code still works.
    if (!Enabled() || ReadOnly) return;
    SetText(text);
}

void Edit::UserDblClick() {
    if (!Enabled()) return;
    Fire(OnDblClick);
}

void Edit::CaretToEnd() {
    // Each call bumps the counter and notifies, so two calls in a row still leave different state
    // behind.
    ++caretToEnd_;
    Changed();
}

SpinEdit::SpinEdit(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("Value", PropType::Integer, [this] { return I(value_); }, [this](const PropValue& v) { SetValue(int(AsInt(v))); });
    AddProperty("Text", PropType::String, [this] { return S(text_); }, [this](const PropValue& v) { SetText(AsString(v)); });
}

void SpinEdit::SetValue(int v) {
    // Clamping applies only when a range is set: with Min 1 and Max 10, 15 becomes 10. With Min
    // equal to Max there are no limits.
    if (MaxValue != MinValue) v = std::clamp(v, MinValue, MaxValue);
    std::string t = std::to_string(v);
    // Value and text are compared together, so text "007" with value 7 is rewritten to "7" by
    // SetValue(7), and OnChange fires.
    if (value_ == v && text_ == t) return;
    value_ = v;
    text_ = t;
    Changed();
    Fire(OnChange);
}

void SpinEdit::SetText(const std::string& t) {
    if (text_ == t) return;
    text_ = t;
    int v = 0;
    // Only a whole decimal integer updates value_: "42" gives 42, while "42x", "", " 42", "+5" or
    // an overflow leave it as it was. The text is stored and OnChange fires either way, and no
    // clamping happens.
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (res.ec == std::errc() && res.ptr == t.data() + t.size()) value_ = v;
    Changed();
    Fire(OnChange);
}

// ---- HotKeyEdit, TrackBar, ProgressBar, Lamp, ColorSelect ----

HotKeyEdit::HotKeyEdit(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("HotKey", PropType::HotKey, [this] { return I(hotKey_); }, [this](const PropValue& v) { SetHotKey(int(AsInt(v))); });
}

void HotKeyEdit::SetHotKey(int v) {
    // Only the low 16 bits are kept: 0x12345 becomes 0x2345.
    v &= 0xFFFF;
    if (hotKey_ == v) return;
    hotKey_ = v;
    Changed();
    Fire(OnChange);
}

TrackBar::TrackBar(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("Position", PropType::Integer, [this] { return I(position_); }, [this](const PropValue& v) { SetPosition(int(AsInt(v))); });
}

void TrackBar::SetPosition(int v) {
    // When Max is below Min the range collapses to Min. With Min 0 and Max 10, 12 becomes 10.
    v = std::clamp(v, Min, std::max(Min, Max));
    if (position_ == v) return;
    position_ = v;
    Changed();
    Fire(OnChange);
}

ProgressBar::ProgressBar(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("Position", PropType::Integer, [this] { return I(position_); }, [this](const PropValue& v) { SetPosition(int(AsInt(v))); });
}

void ProgressBar::SetPosition(int v) {
    // The same clamping as TrackBar, but no event fires.
    v = std::clamp(v, Min, std::max(Min, Max));
    if (position_ == v) return;
    position_ = v;
    Changed();
}

void Lamp::SetOn(bool v) {
    if (on_ == v) return;
    on_ = v;
    Changed();
}

void Lamp::SetGreen(bool v) {
    if (green_ == v) return;
    green_ = v;
    Changed();
}

ColorSelect::ColorSelect(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("ColorValue", PropType::Color, [this] { return I(color_); },
                [this](const PropValue& v) { SetColorValue(static_cast<platform::Color>(AsInt(v))); });
}

void ColorSelect::SetColorValue(platform::Color v) {
    if (color_ == v) return;
    color_ = v;
    Changed();
    Fire(OnChange);
}

// ---- TreeView ----

TreeView::TreeView(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {}

void TreeView::SetSelected(int index) {
    // An out-of-range index deselects; OnChange fires only on a real change.
    if (index < -1 || index >= static_cast<int>(nodes_.size())) index = -1;
    if (selected_ == index) return;
    selected_ = index;
    Changed();
    Fire(OnChange);
}

// Nodes are stored flat in display order with their depth in Level, and the parent is the nearest
// earlier node with a smaller Level. Example: with levels [0,1,2,1], node 2's parent is 1 and node
// 3's is 0. Index 0, an index out of range, or a top-level node gives -1.
int TreeView::ParentOf(int index) const {
    if (index <= 0 || index >= static_cast<int>(nodes_.size())) return -1;
    int level = nodes_[index].Level;
    for (int i = index - 1; i >= 0; --i)
        if (nodes_[i].Level < level) return i;
    return -1;
}

void TreeView::FullExpand() {
    for (auto& n : nodes_) n.Expanded = true;
    // All nodes change first, then one notification goes out.
    Changed();
}

void TreeView::FullCollapse() {
    for (auto& n : nodes_) n.Expanded = false;
    Changed();
}

// ---- PageControl / TabControl ----

PageControl::PageControl(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("ActivePageIndex", PropType::Integer, [this] { return I(active_); },
                [this](const PropValue& v) { SetActivePageIndex(int(AsInt(v))); });
}

void TabSheet::ShowingMayHaveChanged() {
    const bool now = Showing();
    if (now == showing_) return;
    showing_ = now;
    // Fires only on a transition; showing_ keeps the last state seen.
    Fire(now ? OnShow : OnHide);
}

TabSheet* PageControl::ActivePage() const {
    return active_ >= 0 && active_ < static_cast<int>(pages_.size()) ? pages_[active_] : nullptr;
}

void PageControl::SetActivePageIndex(int v) {
    // Out-of-range values are ignored here rather than deselecting, and -1 hides every page. Each
    // page's SetVisible rechecks the pages' showing state. No OnChange fires from code.
    if (v < -1 || v >= static_cast<int>(pages_.size())) return;
    if (active_ == v) return;
    active_ = v;
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->SetVisible(static_cast<int>(i) == v);
    Changed();
}

void PageControl::UserSelectTab(int index) {
    // The user cannot choose a page whose tab is hidden.
    if (!Enabled() || index < 0 || index >= static_cast<int>(pages_.size()) || !pages_[index]->TabVisible) return;
    if (index == active_) return;
    SetActivePageIndex(index);
    Fire(OnChange);
}

int PageControl::TabAt(platform::Point screen) const {
    const Form* f = Owner();
    // Hit-testing is left to the owner form's view; without a view the answer is -1.
    return f && f->View() ? f->View()->TabAt(*this, screen) : -1;
}

void PageControl::UserTabEnter(int page) {
    if (!OnTabEnter || page < 0 || page >= static_cast<int>(pages_.size())) return;
    Fire([&] { OnTabEnter(page); });
}

TabControl::TabControl(Form* owner, std::string name, Control* parent) : Control(owner, std::move(name), parent) {
    AddProperty("TabIndex", PropType::Integer, [this] { return I(index_); }, [this](const PropValue& v) { SetTabIndex(int(AsInt(v))); });
}

void TabControl::SetTabs(std::vector<std::string> tabs) {
    tabs_ = std::move(tabs);
    // A selection lost this way becomes -1 without an event.
    if (index_ >= static_cast<int>(tabs_.size())) index_ = -1;
    Changed();
}

void TabControl::SetTabText(int index, const std::string& text) {
    if (index < 0 || index >= static_cast<int>(tabs_.size()) || tabs_[index] == text) return;
    tabs_[index] = text;
    Changed();
}

void TabControl::SetTabIndex(int v) {
    // Out-of-range values are ignored, and no event fires from code.
    if (v < -1 || v >= static_cast<int>(tabs_.size())) return;
    if (index_ == v) return;
    index_ = v;
    Changed();
}

void TabControl::UserSelectTab(int index) {
    // OnChange fires only when the user picks a different, valid tab.
    if (!Enabled() || index < 0 || index >= static_cast<int>(tabs_.size()) || index == index_) return;
    SetTabIndex(index);
    Fire(OnChange);
}

}  // namespace ui
