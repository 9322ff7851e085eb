// The about window frmAbout, which also hosts the first-run wizard. Declared once here.
#pragma once

#include <string>

#include "config/FormStorage.h"
#include "ui/Form.h"

namespace zl {

class Program;

class TfrmAbout : public ui::Form {
public:
    explicit TfrmAbout(Program& program);
    ~TfrmAbout() override;

    Program& prog;

    void FormCreate();
    // The "Help" command: the help pages in the browser (also the toolbar's help command).
    void btnHelpClick();
    // True while the first-run wizard runs in this process.
    bool WizardRunning = false;

    config::FormStorage* frmstorAbout = nullptr;

    ui::Label* lblVersion = nullptr;
    ui::Panel* pnlAbout = nullptr;
    ui::Panel* pnlInstProc = nullptr;

private:
    void CreateComponents();
    void CreateStorage();
};

}  // namespace zl
