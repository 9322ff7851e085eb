/*
 * Components keep an ordered list of named properties, each with a getter and an optional setter
 * that constructors register. A derived constructor runs after its base's, so it can replace a
 * base property by registering the same name. Lookups by name scan that list. Fire sends event
 * handlers through the owner form's application dispatcher, and the As helpers convert between the
 * three value kinds.
 */
#include "ui/Component.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace ui {

Component::Component(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {
    AddProperty("Tag", PropType::Integer, [this] { return PropValue{std::int64_t{Tag}}; },
                [this](const PropValue& v) { Tag = static_cast<int>(AsInt(v)); });
}

Component::~Component() = default;

const Property* Component::FindProperty(std::string_view name) const {
    for (const auto& p : props_)
        if (p.name == name) return &p;
    return nullptr;
}

std::optional<PropValue> Component::GetProperty(std::string_view name) const {
    const Property* p = FindProperty(name);
    if (!p) return std::nullopt;
    return p->get();
}

bool Component::SetProperty(std::string_view name, const PropValue& v) {
    const Property* p = FindProperty(name);
    // A read-only property (one with no setter) answers false, just as an unknown name does.
    if (!p || !p->set) return false;
    p->set(v);
    return true;
}

void Component::AddProperty(std::string name, PropType type, std::function<PropValue()> get,
                            std::function<void(const PropValue&)> set, bool translatable) {
    for (auto& p : props_) {
        if (p.name == name) {  // a derived class refines a property of its base
            p = Property{std::move(name), type, std::move(get), std::move(set), translatable};
            return;
        }
    }
    props_.push_back(Property{std::move(name), type, std::move(get), std::move(set), translatable});
}

void Component::Fire(const std::function<void()>& handler) {
    if (!handler) return;
    // Without an owner form the handler runs directly, and whatever it throws reaches the caller.
    if (owner_) {
        owner_->App().Dispatch(handler);
    } else {
        handler();
    }
}

bool AsBool(const PropValue& v) {
    if (auto b = std::get_if<bool>(&v)) return *b;
    if (auto i = std::get_if<std::int64_t>(&v)) return *i != 0;
    const auto& s = std::get<std::string>(v);
    // Only these four spellings count as true; any other text, such as "yes", is false.
    return s == "TRUE" || s == "True" || s == "true" || s == "1";
}

std::int64_t AsInt(const PropValue& v) {
    if (auto i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    try {
        // std::stoll skips leading blanks and stops at the first non-digit, so "12ab" gives 12;
        // text with no number at all, or one out of range, gives -1.
        return std::stoll(std::get<std::string>(v));
    } catch (...) {
        return -1;
    }
}

std::string AsString(const PropValue& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto b = std::get_if<bool>(&v)) return *b ? "TRUE" : "FALSE";
    return std::to_string(std::get<std::int64_t>(v));
}

}  // namespace ui
