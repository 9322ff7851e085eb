// A form's controls as a table: one row per control, in the order they are made (which is also their
// tab order and the order their windows stack in), walked by one builder. What only a few controls
// have (a list's items, a spin field's range) the form sets in code once the table is built.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Types.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Host.h"
#include "ui/Images.h"

namespace ui {

// What a row makes and where the form keeps it. `&btnHelp` makes the kind the member is declared as
// and fills the member; Kind<Label>() makes a control the form finds by its name only.
class Slot {
public:
    template <typename T>
        requires std::is_base_of_v<Control, T>
    Slot(T** keep)  // NOLINT(google-explicit-constructor): a table row reads `&member`
        : make_(&MakeInto<T>), keep_(keep) {}

    Control& Make(Form& form, const std::string& name, Control* parent) const {
        return make_(form, name, parent, keep_);
    }

private:
    template <typename T>
    static Control& MakeInto(Form& form, const std::string& name, Control* parent, void* keep) {
        T& made = form.Make<T>(name, parent);
        if (keep) *static_cast<T**>(keep) = &made;
        return made;
    }

    // The maker and the member were paired by the constructor: keep_ is a T** for make_'s T.
    Control& (*make_)(Form&, const std::string&, Control*, void*);
    void* keep_;
};

template <typename T>
Slot Kind() {
    return Slot(static_cast<T**>(nullptr));
}

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The properties most rows leave as a new control has them.
struct Look {
    ImageListKind images = ImageListKind::None;
    int image = -1;
    int hotImage = -1;
    int fontHeight = 0;
    bool bold = false;
    bool underline = false;
    platform::Color backColor = Control::kDefaultColor;
    Cursor cursor = Cursor::Default;
    bool noAccel = false;    // every "&" of the caption shows as it is
    bool disabled = false;
    bool checked = false;    // check boxes and radio buttons
    bool noTabStop = false;  // buttons and track bars the Tab key passes by
    bool hidden = false;
};

struct LayoutRow {
    Slot make;
    const char* name;
    const char* parent;  // a control made before, by its name; nullptr: the form itself
    Bounds at;
    std::string_view caption = {};
    std::string_view hint = {};
    Look look = {};
};

// Makes the rows' controls on `form`, in order, each with its properties. A tab sheet made on a page
// control becomes that control's next page. Throws std::invalid_argument for a row that cannot be
// made as written (a parent not made yet, a look its kind does not have): a fault of the table, found
// by the first test that creates the form.
void BuildLayout(Form& form, std::span<const LayoutRow> rows);

}  // namespace ui
