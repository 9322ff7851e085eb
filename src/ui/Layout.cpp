/*
 * Builds a form's controls from a table of rows, one row at a time in table order. For each row it
 * resolves the parent by name, has the row's Slot make the control, links a tab sheet into its
 * page control, and copies the row's bounds, texts and look onto the new control. The name/control
 * pairs in `made` are shared across rows so later rows can name earlier ones as their parent. A
 * row that cannot be honoured throws std::invalid_argument naming that row.
 */
#include "ui/Layout.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Every refusal carries the row's name, so a failing table points straight at the row to change;
// [[noreturn]] lets callers end without returning a value.
[[noreturn]] void Refuse(const LayoutRow& row, const char* why) {
    throw std::invalid_argument(std::string("layout row ") + row.name + ": " + why);
}

// Returns nullptr when the row names no parent, meaning the form itself. Otherwise it searches the
// rows made so far, newest first, and then the form's existing controls.
Control* ParentOf(Form& form, const LayoutRow& row, const std::vector<std::pair<std::string_view, Control*>>& made) {
    if (row.parent == nullptr) return nullptr;
    const std::string_view name = row.parent;
    // Most parents are a few rows up; the rest were made before the table (a page the form added).
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (it->first == name) return it->second;
    // A match that is the form itself does not count as a parent control.
    if (auto* c = form.FindAs<Control>(name); c && c != &form) return c;
    Refuse(row, "its parent is not made yet");
}

// Reached only when the look asks for checked; any other kind throws rather than silently ignoring
// the flag.
void SetChecked(Control& c, const LayoutRow& row) {
    if (auto* box = dynamic_cast<CheckBox*>(&c)) return box->SetChecked(true);
    if (auto* radio = dynamic_cast<RadioButton*>(&c)) return radio->SetChecked(true);
    Refuse(row, "only check boxes and radio buttons are checked");
}

void ClearTabStop(Control& c, const LayoutRow& row) {
    // void(...) turns the assignment into a void expression so it can be returned from this void
    // function.
    if (auto* button = dynamic_cast<Button*>(&c)) return void(button->TabStop = false);
    if (auto* bar = dynamic_cast<TrackBar*>(&c)) return void(bar->TabStop = false);
    Refuse(row, "only buttons and track bars leave the tab order");
}

// The bounds, texts, images, font, colour and cursor are written on every row, so a look left at
// its defaults writes those defaults. The four flags act only when set, so a false never
// re-enables, unchecks or shows a control.
void Apply(Control& c, const LayoutRow& row) {
    const Look& look = row.look;
    c.SetBounds(row.at.left, row.at.top, row.at.width, row.at.height);
    c.SetCaption(std::string(row.caption));
    c.SetHint(std::string(row.hint));
    c.Images = look.images;
    c.SetImageIndex(look.image);
    c.SetHotImageIndex(look.hotImage);
    c.SetFontHeight(look.fontHeight);
    c.SetFontBold(look.bold);
    c.SetFontUnderline(look.underline);
    c.SetBackColor(look.backColor);
    c.PointerCursor = look.cursor;
    c.ShowAccelChar = !look.noAccel;
    if (look.disabled) c.SetEnabled(false);
    if (look.checked) SetChecked(c, row);
    if (look.noTabStop) ClearTabStop(c, row);
    if (look.hidden) c.SetVisible(false);
}

}  // namespace

void BuildLayout(Form& form, std::span<const LayoutRow> rows) {
    std::vector<std::pair<std::string_view, Control*>> made;
    // Reserved to the row count because each row adds exactly one entry; the string_views point at
    // the table's own names.
    made.reserve(rows.size());
    for (const LayoutRow& row : rows) {
        Control* parent = ParentOf(form, row, made);
        Control& c = row.make.Make(form, row.name, parent);
        // A sheet becomes a page only when its parent is a page control, so pages follow row
        // order; a sheet under any other parent stays a plain child.
        if (auto* page = dynamic_cast<TabSheet*>(&c))
            if (auto* pages = dynamic_cast<PageControl*>(parent)) pages->AddPage(page);
        Apply(c, row);
        // Recorded only after the control is made, so a row cannot find itself among the parents.
        made.emplace_back(row.name, &c);
    }
}

}  // namespace ui
