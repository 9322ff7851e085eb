// The dialog's side of the Sets page: the page made on its sheet, what the page asks of the dialog and
// the toolbar, and what the toolbar gets of the sets when the page is made.
#include <memory>
#include <string>

#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "sets/SetValues.h"
#include "sets/SetsPage.h"

namespace zl {

void TfrmAdvSettings::CreateSetsPage() {
    sets::SetsPageFrame& frame = *this;
    sets::SetsPageServices services{prog.os.shell, prog.os.registry, prog.os.files, prog.os.system, prog.os.desktop,
                                    [&p = prog](const std::string& text) { return p.Tr(text); }};
    setsPage =
        std::make_unique<sets::SetsPage>(*this, *tsSetsConfig, prog.toolbar.ToolbarForm(), std::move(services), frame);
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
    prog.toolbar.ShowSetName(set, name);
}

void TfrmAdvSettings::SetsMenuChanged() { prog.toolbar.SetsMenuChanged(); }

int TfrmAdvSettings::SetRunAtStart() const { return cmbRunAtStartup->ItemIndex(); }

void TfrmAdvSettings::RunNoSetAtStart() { cmbRunAtStartup->SetItemIndex(config::kRunOnlyToolbar); }

}  // namespace zl
