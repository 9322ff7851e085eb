// How the program speaks to the user: its own texts in the current language, and its message boxes.
// The windows are given one; the program decides what stands behind it.
#pragma once

#include <functional>
#include <string>

#include "platform/Types.h"

namespace ui {

struct Voice {
    std::function<std::string(const std::string&)> translate;
    std::function<platform::MsgResult(platform::WindowId owner, const std::string& text, const std::string& caption,
                                      unsigned iconAndButtons)>
        message;

    std::string Tr(const std::string& text) const { return translate ? translate(text) : text; }
    platform::MsgResult Message(platform::WindowId owner, const std::string& text, const std::string& caption,
                                unsigned iconAndButtons) const {
        return message(owner, text, caption, iconAndButtons);
    }
};

}  // namespace ui
