// The dialog's side of the Sets page: the page made on its sheet, what the page asks of the dialog and
// the toolbar, and what the toolbar gets of the sets when the page is made.
#include <memory>
#include <string>

#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "sets/OpenDialog.h"
#include "sets/SetValues.h"
#include "sets/SetsPage.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAdvSettings::CreateSetsPage() {
    auto& main = *prog.frmMain;
    sets::SetsPageFrame& frame = *this;
    sets::SetsPageServices services{prog.os.shell, prog.os.registry, prog.os.files, prog.os.system, prog.os.desktop,
                                    [&p = prog](const std::string& text) { return p.Tr(text); }};
    setsPage = std::make_unique<sets::SetsPage>(*this, *tsSetsConfig, main, std::move(services), frame);
    OnSetsLoaded = [this] { prog.frmMain->GenerateSetsPupMenu(); };
    main.ApplySetHook = [&main](int n) {
        main.ApplySet(n);
        main.ClearFocus();
    };
    main.Make<sets::TOpenDialog>(sets::kOpenDialogName, prog.os.shell);
}

bool TfrmAdvSettings::ProgramStarting() const { return prog.Starting; }

void TfrmAdvSettings::FollowShownSet(int set) {
    const int node = treeAdvConfig->Selected();
    if (Visible() && node >= kFirstSetNode && node < kFirstSetNode + 5) treeAdvConfig->SetSelected(kFirstSetNode + set);
}

void TfrmAdvSettings::ShowSetNameInNavigation(int set, const std::string& name) {
    auto& nodes = treeAdvConfig->Nodes();
    nodes[static_cast<std::size_t>(kFirstSetNode + set)].Text = sets::Numbered("Set", set + 1) + ": " + name;
    treeAdvConfig->NodesChanged();
}

void TfrmAdvSettings::ShowSetNameOnToolbar(int set, const std::string& name) {
    prog.frmMain->btnSet[set]->SetCaption(name);
}

void TfrmAdvSettings::SetsMenuChanged() { prog.frmMain->GenerateSetsPupMenu(); }

int TfrmAdvSettings::SetRunAtStart() const { return cmbRunAtStartup->ItemIndex(); }

void TfrmAdvSettings::RunNoSetAtStart() { cmbRunAtStartup->SetItemIndex(config::kRunOnlyToolbar); }

}  // namespace zl
