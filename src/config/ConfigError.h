// Failures of the settings subsystem. All derive from ConfigError so a caller can catch the family.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/Error.h"

namespace zl::config {

class ConfigError : public zl::Error {
public:
    using zl::Error::Error;
};

// The settings file is not well-formed XML (or names an encoding we cannot decode).
// line and column are 1-based positions in the decoded text; 0 when not known.
class XmlParseError : public ConfigError {
public:
    XmlParseError(const std::string& what, std::size_t line = 0, std::size_t column = 0)
        : ConfigError(line ? what + " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")"
                           : what),
          line_(line),
          column_(column) {}
    std::size_t Line() const { return line_; }
    std::size_t Column() const { return column_; }

private:
    std::size_t line_;
    std::size_t column_;
};

// A key or section name that cannot be made into an element name: it contains white space, or it is
// empty (an element without a name would make the file unreadable).
class InvalidKeyName : public ConfigError {
public:
    explicit InvalidKeyName(const std::string& name)
        : ConfigError(name.empty() ? std::string("Invalid settings key name: the name is empty")
                                   : "Invalid settings key name \"" + name + "\": white space is not allowed") {}
};

}  // namespace zl::config
