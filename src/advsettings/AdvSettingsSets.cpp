// The dialog's side of the Sets page: the page made on its sheet, what the page asks of the dialog and
// the toolbar, and what the toolbar gets of the sets when the page is made.
#include <memory>
#include <string>

#include "advsettings/AdvSettingsForm.h"
#include "sets/SetValues.h"
#include "sets/SetsPage.h"

namespace zl {

void TfrmAdvSettings::CreateSetsPage() {
    sets::SetsPageFrame& frame = *this;
    sets::SetsPageServices services{svc.os.shell, svc.os.registry, svc.os.files, svc.os.system, svc.os.desktop,
                                    [&p = svc](const std::string& text) { return p.Tr(text); }};
    setsPage =
        std::make_unique<sets::SetsPage>(*this, *tsSetsConfig, svc.toolbar.ToolbarForm(), std::move(services), frame);
}

bool TfrmAdvSettings::ProgramStarting() const { return svc.Starting; }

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
    svc.toolbar.ShowSetName(set, name);
}

void TfrmAdvSettings::SetsMenuChanged() { svc.toolbar.SetsMenuChanged(); }

int TfrmAdvSettings::SetRunAtStart() const { return generalPage->SetRunAtStart(); }

void TfrmAdvSettings::RunNoSetAtStart() { generalPage->RunNoSetAtStart(); }

}  // namespace zl
