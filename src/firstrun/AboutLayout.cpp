#include "app/Program.h"
#include "firstrun/AboutForm.h"

namespace zl {

TfrmAbout::TfrmAbout(Program& program) : ui::Form(program.app, "frmAbout", "TfrmAbout"), prog(program) {
    CreateComponents();
    CreateStorage();
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::CreateComponents() {
    SetCaption("About zephLoom");
    SetBounds(0, 0, 415, 265);
    Border = ui::BorderStyle::None;
    DropShadow = true;
    pnlAbout = &Make<ui::Panel>("pnlAbout", nullptr);
    pnlAbout->SetBounds(0, 0, 415, 265);
    lblVersion = &Make<ui::Label>("lblVersion", pnlAbout);
    lblVersion->SetBounds(20, 60, 300, 20);
    pnlInstProc = &Make<ui::Panel>("pnlInstProc", nullptr);
    pnlInstProc->SetBounds(0, 0, 415, 290);
    pnlInstProc->SetVisible(false);
}

}  // namespace zl
