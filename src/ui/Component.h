// The headless component model: named components with typed properties (also reachable by name as
// values, for the settings storage and the translator) and events that fire as the VCL fires them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ui {

class Form;
class Application;

enum class PropType { Boolean, Integer, String, Color, HotKey, Strings };

// A property value as the storage and the translator see it. Strings lists are kept as one text
// with CR LF between items (as TStrings.Text); colours and hotkeys travel as integers.
using PropValue = std::variant<bool, std::int64_t, std::string>;

struct Property {
    std::string name;
    PropType type;
    std::function<PropValue()> get;
    std::function<void(const PropValue&)> set;
    bool translatable = false;  // Caption, Hint, Items, Text
};

class Component {
public:
    Component(Form* owner, std::string name);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& Name() const { return name_; }
    Form* Owner() const { return owner_; }
    // The class name the translator and the storage see ("TButton", "TCheckBox" ...).
    virtual const char* ClassName() const { return "TComponent"; }

    // What the owner form tells its components of its life: it is about to be shown (before its own
    // OnShow runs), and a close of it was allowed (after its own OnCloseQuery). Nothing by default.
    virtual void OwnerShowing() {}
    virtual void OwnerCloseAllowed() {}

    int Tag = 0;

    const std::vector<Property>& Properties() const { return props_; }
    const Property* FindProperty(std::string_view name) const;
    std::optional<PropValue> GetProperty(std::string_view name) const;
    // false when the component has no such property.
    bool SetProperty(std::string_view name, const PropValue& v);

protected:
    void AddProperty(std::string name, PropType type, std::function<PropValue()> get,
                     std::function<void(const PropValue&)> set, bool translatable = false);
    // Runs an event handler through the application's dispatcher (exceptions go to its handler).
    void Fire(const std::function<void()>& handler);

private:
    Form* owner_;
    std::string name_;
    std::vector<Property> props_;
};

// Helpers to read a PropValue as the expected kind.
bool AsBool(const PropValue& v);
std::int64_t AsInt(const PropValue& v);
std::string AsString(const PropValue& v);

}  // namespace ui
