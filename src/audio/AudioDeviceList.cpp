#include "audio/AudioDeviceList.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace zl::audio {

TAudioDeviceList::TAudioDeviceList(ui::Form* owner, std::string name, ui::Control* parent)
    : ComboBox(owner, std::move(name), parent) {
    // What the settings storage reads and writes: the selection once the entries are in, the kept
    // index before.
    AddProperty(
        "ItemIndex", ui::PropType::Integer,
        [this] { return ui::PropValue{std::int64_t{filled_ ? ItemIndex() : kept_}}; },
        [this](const ui::PropValue& v) {
            const auto index = ui::AsInt(v);
            if (filled_) {
                SetItemIndex(static_cast<int>(index));
            } else {
                kept_ = index >= 0 && index <= std::numeric_limits<int>::max() ? static_cast<int>(index) : -1;
            }
        });
}

void TAudioDeviceList::Fill(std::vector<std::string> devices) {
    filled_ = true;
    SetItems(std::move(devices));
    SetItemIndex(kept_);
}

}  // namespace zl::audio
