/*
 * Keeps one form's settings in one section of the document held by AppStorage. The section is read
 * when the form is first shown and written back into the document when a close is allowed; writing
 * the file is left to AppStorage's Flush. Every access goes through Read and Write, which throw
 * ConfigError when AppStorage is unset. A save writes more than FormVersion only after a load, so
 * values that were never read do not replace what the section holds.
 */
#include "config/FormStorage.h"

#include "config/AppXMLFileStorage.h"
#include "config/ConfigError.h"
#include "config/ValueCodec.h"
#include "ui/Form.h"

namespace zl::config {

namespace {

// The desktop size suffix of the placement keys, made safe later: "(1920x1080)" -> "_1920x1080_".
std::string DesktopSuffix(platform::ISystem& system) {
    const platform::Rect vs = system.VirtualScreen();
    std::string suffix(1, '(');
    suffix += std::to_string(vs.Width());
    suffix += 'x';
    suffix += std::to_string(vs.Height());
    suffix += ')';
    return suffix;
}

// "control.Property" -> {"control", "Property"}; the property part may itself contain dots.
std::pair<std::string, std::string> SplitStoredProp(const std::string& stored) {
    // Only the first dot splits: "grid.Font.Size" gives control "grid" and property "Font.Size". A
    // name without a dot gives an empty property, so its key ends in "_".
    const auto dot = stored.find('.');
    if (dot == std::string::npos) return {stored, std::string()};
    return {stored.substr(0, dot), stored.substr(dot + 1)};
}

}  // namespace

FormStorage::FormStorage(ui::Form* owner, std::string name) : ui::Component(owner, std::move(name)) {}

// ---- stored values ----

StoredValueItem* FormStorage::FindValue(std::string_view name) {
    for (auto& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

const StoredValueItem* FormStorage::FindValue(std::string_view name) const {
    for (const auto& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

void FormStorage::AddStoredValue(std::string name, StoredContent initial) {
    // An empty name is never looked up, so each unnamed value is appended as a new entry. A named
    // value that already exists only has its content replaced.
    if (StoredValueItem* v = name.empty() ? nullptr : FindValue(name)) {
        v->content = std::move(initial);
        return;
    }
    values_.push_back(StoredValueItem{std::move(name), std::move(initial)});
}

std::optional<StoredContent> FormStorage::StoredValue(std::string_view name) const {
    if (const StoredValueItem* v = FindValue(name)) return v->content;
    return std::nullopt;
}

void FormStorage::SetStoredValue(std::string_view name, StoredContent content) {
    if (StoredValueItem* v = FindValue(name)) {
        v->content = std::move(content);
    } else {
        values_.push_back(StoredValueItem{std::string(name), std::move(content)});
    }
}

// A bool converts to 1 or 0, and text goes through TextToInt. Unset content gives 0; nullopt is
// kept for a name that is missing. StoredBool and StoredString follow this pattern, giving false
// and an empty text for unset content.
std::optional<std::int64_t> FormStorage::StoredInt(std::string_view name) const {
    const StoredValueItem* v = FindValue(name);
    if (!v) return std::nullopt;
    if (const auto* i = std::get_if<std::int64_t>(&v->content)) return *i;
    if (const auto* b = std::get_if<bool>(&v->content)) return *b ? 1 : 0;
    if (const auto* s = std::get_if<std::string>(&v->content)) return codec::TextToInt(*s);
    return 0;
}

std::optional<bool> FormStorage::StoredBool(std::string_view name) const {
    const StoredValueItem* v = FindValue(name);
    if (!v) return std::nullopt;
    if (const auto* b = std::get_if<bool>(&v->content)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&v->content)) return *i != 0;
    if (const auto* s = std::get_if<std::string>(&v->content)) return codec::TextToBool(*s);
    return false;
}

std::optional<std::string> FormStorage::StoredString(std::string_view name) const {
    const StoredValueItem* v = FindValue(name);
    if (!v) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&v->content)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v->content)) return codec::IntToText(*i);
    if (const auto* b = std::get_if<bool>(&v->content)) return codec::BoolToText(*b);
    return std::string();
}

// ---- document access ----

std::optional<std::string> FormStorage::Read(std::string_view key) const {
    // Callers take nullopt as a key the section does not hold, and leave the current value alone.
    if (!AppStorage) throw ConfigError("The form storage " + Name() + " has no settings document");
    return AppStorage->Document().ReadValue(AppStoragePath, key);
}

void FormStorage::Write(std::string_view key, std::string value) {
    if (!AppStorage) throw ConfigError("The form storage " + Name() + " has no settings document");
    AppStorage->Document().WriteValue(AppStoragePath, key, std::move(value));
}

// ---- the owner's life ----

void FormStorage::OwnerShowing() {
    // The loaded_ check makes only the first showing load, so showing the form again does not undo
    // changes made since.
    if (AppStorage && !loaded_) RestoreFormPlacement();
}

void FormStorage::OwnerCloseAllowed() {
    if (AppStorage) SaveFormPlacement();
}

// ---- load ----

void FormStorage::RestoreFormPlacement() {
    // The flags are set before the version check. A skipped section therefore still counts as
    // loaded, and the next save writes the full section.
    loaded_ = true;
    savedSinceLoad_ = false;
    positionApplied_ = false;
    const auto version = Read("FormVersion");
    // Saves write FormVersion 0, so a section this code saved is never skipped.
    if (version && codec::TextToInt(*version) < 0) {
        Fire(OnSkippedRestorePlacement);
        return;
    }
    if (KeepPosition) RestorePosition();
    for (const auto& stored : StoredProps) RestoreProperty(stored);
    for (auto& v : values_) {
        if (v.name.empty()) continue;
        const auto text = Read(v.name);
        if (!text) continue;
        // The content's current type decides how the text is read. A value added as an int64 stays
        // an integer, so "12" gives 12; a bool stays a bool; unset or text content becomes the
        // text.
        if (std::holds_alternative<std::int64_t>(v.content)) {
            v.content = std::int64_t{codec::TextToInt(*text)};
        } else if (std::holds_alternative<bool>(v.content)) {
            v.content = codec::TextToBool(*text);
        } else {
            v.content = *text;
        }
    }
    Fire(OnAfterRestorePlacement);
}

void FormStorage::RestorePosition() {
    platform::ISystem& system = AppStorage->System();
    ui::Form& form = *Owner();
    const std::string suffix = DesktopSuffix(system);

    // Flags is taken even when the position is later rejected.
    if (const auto flags = Read("Flags")) PlacementFlags = codec::TextToInt(*flags);
    // The key for the current desktop size is tried first. The plain key, which every save also
    // writes, covers a desktop size never saved before.
    auto norm = Read("NormPos" + suffix);
    if (!norm) norm = Read("NormPos");
    auto minMax = Read("MinMaxPos" + suffix);
    if (!minMax) minMax = Read("MinMaxPos");

    if (minMax) {
        const auto mm = codec::TextToFour(*minMax, {0, 0, 0, 0});
        MinPosition = {mm[0], mm[1]};
        MaxPosition = {mm[2], mm[3]};
    }

    const int width = form.Width(), height = form.Height();
    // A missing NormPos defaults to the form's current bounds. Only left and top are used: for an
    // 800x600 form with a stored left of 100 and top of 50, the target is {100, 50, 900, 650}.
    const auto r = codec::TextToFour(norm.value_or(std::string()),
                                     {form.Left(), form.Top(), form.Left() + width, form.Top() + height});
    const platform::Rect target{r[0], r[1], r[0] + width, r[1] + height};

    // Three conditions must all hold. Some position key must hold text, and the stored pixel
    // density must equal the current one (none stored counts as equal). Both the top-left and the
    // bottom-right pixel must also lie on a monitor. If any fails, the form stays where it is and
    // positionApplied_ stays false.
    const bool hasPosition = (norm && !norm->empty()) || (minMax && !minMax->empty());
    const auto ppi = Read("PixelsPerInch");
    const bool samePpi = !ppi || codec::TextToInt(*ppi) == system.PixelsPerInch();
    // left < right rejects a zero-width target; right - 1 and bottom - 1 are the last pixels
    // inside it.
    const bool onMonitor = target.left < target.right && system.PointOnMonitor({target.left, target.top}) &&
                           system.PointOnMonitor({target.right - 1, target.bottom - 1});
    if (!hasPosition || !samePpi || !onMonitor) return;

    form.SetBounds(target.left, target.top, width, height);
    positionApplied_ = true;
    if (KeepGivenPosition) KeepGivenPosition();
}

void FormStorage::RestoreProperty(const std::string& stored) {
    const auto [control, property] = SplitStoredProp(stored);
    const auto text = Read(control + "_" + property);
    if (!text) return;
    ui::Component* c = Owner() ? Owner()->FindComponent(control) : nullptr;
    const ui::Property* p = c ? c->FindProperty(property) : nullptr;
    if (!p || !p->set) return;
    // A value that cannot be assigned does not keep the other properties from loading.
    try {
        switch (p->type) {
            case ui::PropType::Boolean:
                c->SetProperty(property, ui::PropValue{codec::TextToBool(*text)});
                break;
            case ui::PropType::Integer:
            case ui::PropType::HotKey:
                c->SetProperty(property, ui::PropValue{std::int64_t{codec::TextToInt(*text)}});
                break;
            case ui::PropType::Color:
                // Colours travel as their unsigned 32 bits, as the controls report them.
                c->SetProperty(property, ui::PropValue{std::int64_t{static_cast<std::uint32_t>(codec::TextToColor(*text))}});
                break;
            case ui::PropType::String:
            case ui::PropType::Strings:
                c->SetProperty(property, ui::PropValue{*text});
                break;
        }
    } catch (const std::exception&) {
    }
}

// ---- save ----

void FormStorage::SaveFormPlacement() {
    // FormVersion is written on every save, even before a load. The rest is written only after
    // this process loaded the section.
    Write("FormVersion", codec::IntToText(0));
    if (!loaded_) return;
    if (KeepPosition) SavePosition();
    for (const auto& stored : StoredProps) SaveProperty(stored);
    // Each stored value is written as text according to its content type. Unset content is written
    // as an empty text, so the key still exists.
    for (const auto& v : values_) {
        if (v.name.empty()) continue;
        if (const auto* i = std::get_if<std::int64_t>(&v.content)) {
            Write(v.name, codec::IntToText(*i));
        } else if (const auto* b = std::get_if<bool>(&v.content)) {
            Write(v.name, codec::BoolToText(*b));
        } else if (const auto* s = std::get_if<std::string>(&v.content)) {
            Write(v.name, *s);
        } else {
            Write(v.name, std::string());
        }
    }
    savedSinceLoad_ = true;
}

void FormStorage::SavePosition() {
    platform::ISystem& system = AppStorage->System();
    const ui::Form& form = *Owner();
    const std::string suffix = DesktopSuffix(system);
    // When the window manager reports a placement, its flags and its minimised and maximised
    // positions replace the fields. Otherwise the values last read are written back.
    if (const auto placement = Windows ? Windows->Placement(form.Handle()) : std::nullopt) {
        PlacementFlags = static_cast<int>(placement->flags);
        MinPosition = placement->minPosition;
        MaxPosition = placement->maxPosition;
    }
    const std::string minMax = codec::FourToText({MinPosition.x, MinPosition.y, MaxPosition.x, MaxPosition.y});
    const std::string norm =
        codec::FourToText({form.Left(), form.Top(), form.Left() + form.Width(), form.Top() + form.Height()});
    // Each placement key is written twice: once with the suffix for this desktop size, and once
    // plain as the fallback for a desktop size without keys of its own.
    Write("Flags", codec::IntToText(PlacementFlags));
    Write("PixelsPerInch", codec::IntToText(system.PixelsPerInch()));
    Write("MinMaxPos" + suffix, minMax);
    Write("MinMaxPos", minMax);
    Write("NormPos" + suffix, norm);
    Write("NormPos", norm);
}

void FormStorage::SaveProperty(const std::string& stored) {
    const auto [control, property] = SplitStoredProp(stored);
    const ui::Component* c = Owner() ? Owner()->FindComponent(control) : nullptr;
    const ui::Property* p = c ? c->FindProperty(property) : nullptr;
    if (!p || !p->get) return;
    const ui::PropValue v = p->get();
    std::string text;
    switch (p->type) {
        case ui::PropType::Boolean: text = codec::BoolToText(ui::AsBool(v)); break;
        case ui::PropType::Integer: text = codec::IntToText(ui::AsInt(v)); break;
        case ui::PropType::HotKey: text = codec::HotKeyToText(static_cast<int>(ui::AsInt(v))); break;
        case ui::PropType::Color: text = codec::ColorToText(ui::AsInt(v)); break;
        case ui::PropType::String:
        case ui::PropType::Strings: text = ui::AsString(v); break;
    }
    Write(control + "_" + property, std::move(text));
}

}  // namespace zl::config
