// The volume page's list of output devices. Its entries come from the audio component, which the
// dialog makes only once the program runs (or earlier when something needs it), while the dialog's
// settings are loaded during its creation. Until the entries are in, the list keeps the index the
// settings give it and hands that index back to them, so that a save before then writes the stored
// device unchanged.
#pragma once

#include <string>
#include <vector>

#include "ui/Controls.h"

namespace zl::audio {

class TAudioDeviceList final : public ui::ComboBox {
public:
    TAudioDeviceList(ui::Form* owner, std::string name, ui::Control* parent);

    // Whether the entries are in; from then on the list is an ordinary one.
    bool Filled() const { return filled_; }
    // The entries (none for a machine without devices), with the kept index selected among them; an
    // index the entries do not have selects nothing.
    void Fill(std::vector<std::string> devices);

private:
    bool filled_ = false;
    int kept_ = -1;
};

}  // namespace zl::audio
