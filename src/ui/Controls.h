// Visual controls of the component model. Setting a property fires what the VCL fires:
// CheckBox/RadioButton.Checked -> OnClick; Edit.Text, SpinEdit.Value, TrackBar.Position,
// HotKeyEdit.HotKey, ColorSelect.ColorValue -> OnChange; ComboBox.ItemIndex -> nothing.
// User input arrives through the *User* methods (from a view or a test) and fires the same events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/Component.h"
#include "ui/Host.h"
#include "ui/Images.h"

namespace ui {

enum class MouseButton { Left, Right, Middle };

struct MouseArgs {
    MouseButton button = MouseButton::Left;
    bool shift = false;
    // The left button is held (what a move tells apart from a move with no button down).
    bool leftDown = false;
    int x = 0;
    int y = 0;
};

using Handler = std::function<void()>;
using MouseHandler = std::function<void(const MouseArgs&)>;

class Control : public Component {
public:
    Control(Form* owner, std::string name, Control* parent);
    ~Control() override;
    const char* ClassName() const override { return "TControl"; }

    Control* Parent() const { return parent_; }
    // Moves the control (with its children) into another parent, which may belong to another form:
    // the control stays a component of its own form (found by name, stored and translated there) and
    // shows inside the new parent. nullptr puts it straight onto its own form.
    void SetParent(Control* parent);
    // The form whose window shows the control: its own, unless it was moved into another form.
    Form* ParentForm() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // Visible and every parent visible.
    bool Showing() const;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& v);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v);

    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int v);
    int HotImageIndex() const { return hotImageIndex_; }
    void SetHotImageIndex(int v);
    // Which image list ImageIndex and HotImageIndex refer to.
    ImageListKind Images = ImageListKind::None;

    // Background colour of a panel (0x00BBGGRR); kDefaultColor keeps the window's own colour.
    static constexpr platform::Color kDefaultColor = 0x20000000;
    platform::Color BackColor() const { return backColor_; }
    void SetBackColor(platform::Color v);
    // Height in pixels of the control's text (0: the window's font) and its weight. Form::ScaleBy
    // scales the height with the bounds.
    int FontHeight() const { return fontHeight_; }
    void SetFontHeight(int v);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool v);
    bool FontUnderline() const { return fontUnderline_; }
    void SetFontUnderline(bool v);
    // An "&" in the caption marks the next character as the keyboard mnemonic: it is drawn underlined
    // and Alt with it presses a button ("&&" stands for one "&"). Off for captions that carry the
    // user's own names and texts, which show every "&" as it is.
    bool ShowAccelChar = true;
    // The pointer's shape while it is over the control.
    Cursor PointerCursor = Cursor::Default;

    Handler OnClick;
    Handler OnMouseEnter;
    Handler OnMouseLeave;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;
    MouseHandler OnMouseMove;
    Handler OnExit;

    // User input.
    virtual void UserClick();
    void UserMouseDown(const MouseArgs& a);
    void UserMouseUp(const MouseArgs& a);
    void UserMouseMove(const MouseArgs& a);
    void UserMouseEnter();
    void UserMouseLeave();
    void UserExit();
    // A full click as a pointer does it: down, up, click.
    void UserPress(MouseButton b = MouseButton::Left);

protected:
    void Changed();

private:
    Control* parent_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    std::string hint_;
    int imageIndex_ = -1;
    int hotImageIndex_ = -1;
    platform::Color backColor_ = kDefaultColor;
    int fontHeight_ = 0;
    bool fontBold_ = false;
    bool fontUnderline_ = false;
    // The other form this control was moved into (it is that form's guest), or nullptr.
    Form* hostForm_ = nullptr;
};

// The mnemonic a caption marks with "&" (lower case), or 0 when it marks none; "&&" marks nothing.
char MnemonicOf(const std::string& caption);

class Panel : public Control {
public:
    using Control::Control;
    const char* ClassName() const override { return "TPanel"; }
    // A strip of this many pixels along the top is a heading row (a skin draws it as one).
    int HeaderHeight = 0;
};

class Label : public Control {
public:
    using Control::Control;
    const char* ClassName() const override { return "TLabel"; }
};

class GroupBox : public Control {
public:
    using Control::Control;
    const char* ClassName() const override { return "TGroupBox"; }
};

class Button : public Control {
public:
    using Control::Control;
    const char* ClassName() const override { return "TButton"; }
    // False: the Tab key passes the button by (it is still clicked with the pointer).
    bool TabStop = true;
};

class CheckBox : public Control {
public:
    CheckBox(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TCheckBox"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v);  // fires OnClick when the state changes
    void UserClick() override;
    // A caption too long for one line wraps onto the next.
    bool WordWrap = false;
    // A character typed while the box has the focus; set key to 0 to consume it.
    std::function<void(int& key)> OnKeyPress;

private:
    bool checked_ = false;
};

class RadioButton : public Control {
public:
    RadioButton(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TRadioButton"; }
    bool Checked() const { return checked_; }
    // Checking one unchecks its siblings (same parent); fires OnClick when it becomes checked.
    void SetChecked(bool v);
    void UserClick() override;

private:
    bool checked_ = false;
};

class ComboBox : public Control {
public:
    ComboBox(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TComboBox"; }
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int v);  // fires OnIndexChanged only
    std::string Text() const;
    // What the closed list shows while no item is selected (a list with nothing to offer says so).
    const std::string& EmptyText() const { return emptyText_; }
    void SetEmptyText(const std::string& v);
    std::vector<int> ItemImages;  // optional image per item
    Handler OnChange;
    Handler OnSelect;
    Handler OnCloseUp;
    // Whenever ItemIndex changes, whoever changes it (the user, the program, a storage, new items):
    // for what must follow the selection itself, where OnChange is the user's alone.
    Handler OnIndexChanged;
    // The user picks an item: ItemIndex, then OnChange, OnSelect and OnClick.
    void UserSelect(int index);
    // The drop-down list closed (after a choice or without one).
    void UserCloseUp();

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string emptyText_;
};

// A list of texts, one selectable.
class ListBox : public Control {
public:
    ListBox(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TListBox"; }
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    void Clear() { SetItems({}); }
    void Add(const std::string& item);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int v);  // fires nothing
    std::string Text() const;  // the selected item's text, empty when none is selected
    int IndexOf(const std::string& item) const;  // -1 when absent
    // The user picks an item: ItemIndex, then OnClick.
    void UserSelect(int index);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class Edit : public Control {
public:
    Edit(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TEdit"; }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& v);  // fires OnChange when the text changes
    bool ReadOnly = false;
    // Right-aligned text: a path too long for the field shows its end.
    bool RightAligned = false;
    Handler OnChange;
    std::function<void(int& key)> OnKeyPress;
    Handler OnDblClick;
    void UserType(const std::string& text);
    void UserDblClick();
    // Puts the caret behind the last character and scrolls it into view (the view counts the requests).
    void CaretToEnd();
    int CaretToEndRequests() const { return caretToEnd_; }

private:
    std::string text_;
    int caretToEnd_ = 0;
};

class SpinEdit : public Control {
public:
    SpinEdit(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TSpinEdit"; }
    int Value() const { return value_; }
    void SetValue(int v);  // clamped to MinValue..MaxValue when they differ; fires OnChange
    std::string Text() const { return text_; }
    // The typed text; Value follows when it is a number. Text may be empty or not a number.
    void SetText(const std::string& t);
    int MinValue = 0;
    int MaxValue = 0;
    Handler OnChange;

private:
    int value_ = 0;
    std::string text_ = "0";
};

// The system hot-key field: holds a shortcut word (key | 0x2000 Shift | 0x4000 Ctrl | 0x8000 Alt).
class HotKeyEdit : public Control {
public:
    HotKeyEdit(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "THotKey"; }
    int HotKey() const { return hotKey_; }
    void SetHotKey(int v);  // fires OnChange when it changes
    // The control's rules for what the user types: combinations of the kinds in InvalidKeys are not
    // taken as typed; the control shows them with the modifiers of Modifiers instead.
    enum InvalidKey : unsigned { hcNone = 0x01, hcShift = 0x02 };
    enum Modifier : unsigned { hkShift = 0x01, hkCtrl = 0x02, hkAlt = 0x04 };
    unsigned InvalidKeys = 0;
    unsigned Modifiers = 0;
    Handler OnChange;
    std::function<void(int& key)> OnKeyDown;
    std::function<void(int& key)> OnKeyUp;

private:
    int hotKey_ = 0;
};

class TrackBar : public Control {
public:
    TrackBar(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TTrackBar"; }
    int Position() const { return position_; }
    void SetPosition(int v);  // clamped to Min..Max; fires OnChange when it changes
    int Min = 0;
    int Max = 10;
    bool Vertical = false;
    bool ShowTicks = true;
    int Frequency = 1;     // positions between tick marks
    bool TabStop = true;
    Handler OnChange;

private:
    int position_ = 0;
};

class ProgressBar : public Control {
public:
    ProgressBar(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TProgressBar"; }
    int Position() const { return position_; }
    void SetPosition(int v);
    int Min = 0;
    int Max = 100;
    bool Vertical = false;
    bool Smooth = false;

private:
    int position_ = 0;
};

// A lamp (LED) that shows green or red.
class Lamp : public Control {
public:
    using Control::Control;
    const char* ClassName() const override { return "TLamp"; }
    bool On() const { return on_; }
    void SetOn(bool v);
    platform::Color OnColor = 0x00FF00;
    platform::Color OffColor = 0x0000FF;
    bool Green() const { return green_; }
    void SetGreen(bool v);

private:
    bool on_ = true;
    bool green_ = true;
};

class ColorSelect : public Control {
public:
    ColorSelect(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TColorSelect"; }
    platform::Color ColorValue() const { return color_; }
    void SetColorValue(platform::Color v);  // fires OnChange when it changes
    Handler OnChange;

private:
    platform::Color color_ = 0;
};

struct TreeNode {
    std::string Text;
    int ImageIndex = -1;
    int SelectedIndex = -1;
    int Level = 0;
    bool Expanded = false;
};

// A tree kept as a flat list of nodes in display order (absolute index), each with its level.
class TreeView : public Control {
public:
    TreeView(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TTreeView"; }
    std::vector<TreeNode>& Nodes() { return nodes_; }
    const std::vector<TreeNode>& Nodes() const { return nodes_; }
    void NodesChanged() { Changed(); }
    int Selected() const { return selected_; }
    void SetSelected(int index);  // fires OnChange when it changes
    int ParentOf(int index) const;
    void FullExpand();
    void FullCollapse();
    bool ShowLines = true;
    bool ShowButtons = true;
    int Indent = 0;  // pixels per level; 0 keeps the system's
    Handler OnChange;
    Handler OnDblClick;

private:
    std::vector<TreeNode> nodes_;
    int selected_ = -1;
};

class TabSheet : public Control {
public:
    using Control::Control;
    const char* ClassName() const override { return "TTabSheet"; }
    bool TabVisible = true;
    // The page came into view (it became the active page of a showing form, or its form showed with
    // it active) or went out of view.
    Handler OnShow;
    Handler OnHide;
    // Fires OnShow or OnHide when Showing() changed since the last call (the form calls it whenever a
    // visibility changed).
    void ShowingMayHaveChanged();

private:
    bool showing_ = false;
};

enum class TabSide { Top, Left };

class PageControl : public Control {
public:
    PageControl(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TPageControl"; }
    void AddPage(TabSheet* page) { pages_.push_back(page); }
    const std::vector<TabSheet*>& Pages() const { return pages_; }
    int ActivePageIndex() const { return active_; }
    TabSheet* ActivePage() const;
    // Selecting a page from code fires nothing; the user's tab click fires OnChange.
    void SetActivePageIndex(int v);
    void UserSelectTab(int index);
    // The page whose tab lies under a screen point; -1 for none (or while the control has no window).
    int TabAt(platform::Point screen) const;
    // The pointer came onto the tab of a page (a move from one tab to another counts).
    std::function<void(int page)> OnTabEnter;
    void UserTabEnter(int page);
    // Where the tabs sit; Left stacks them down the left edge (text turned), in several rows.
    TabSide TabPosition = TabSide::Top;
    int TabWidth = 0;   // 0: as wide as the text
    int TabHeight = 0;  // 0: the system's
    Handler OnChange;

private:
    std::vector<TabSheet*> pages_;
    int active_ = -1;
};

class TabControl : public Control {
public:
    TabControl(Form* owner, std::string name, Control* parent);
    const char* ClassName() const override { return "TTabControl"; }
    std::vector<std::string>& Tabs() { return tabs_; }
    void SetTabs(std::vector<std::string> tabs);
    void SetTabText(int index, const std::string& text);
    int TabIndex() const { return index_; }
    void SetTabIndex(int v);  // fires nothing
    void UserSelectTab(int index);  // fires OnChange
    Handler OnChange;

private:
    std::vector<std::string> tabs_;
    int index_ = -1;
};

}  // namespace ui
