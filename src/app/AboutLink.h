// The about window's link to the other windows and to the start-up: the program answers what the
// about window and the wizard ask, so that they need not know the toolbar or the dialog.
#pragma once

#include "firstrun/AboutHost.h"

namespace zl {

class Program;

class AboutLink final : public firstrun::AboutHost {
public:
    explicit AboutLink(Program& program) : prog_(program) {}

    // The services the about window is made with.
    firstrun::AboutServices Services();

    config::FormStorage& ToolbarSection() override;
    std::array<config::FormStorage*, 3> DialogSections() override;
    void ToolbarSectionRead() override;
    bool AutostartBox() const override;
    void SetAutostartBox(bool on) override;
    void HideToolbarForWizard() override;
    i18n::LanguagePage& LanguagePage() override;
    std::int64_t StoredLanguageEntry() override;
    void TranslateWindowsFirstTime() override;
    void RegenerateShortcutTexts() override;
    void AboutShown() override;
    void StartNewCopy() override;
    void AboutCreated() override;
    void StartAbandoned() override;

private:
    Program& prog_;
};

}  // namespace zl
