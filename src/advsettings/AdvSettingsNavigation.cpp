// The navigation tree: selecting, clicking and double-clicking nodes, expanding and collapsing the
// whole tree, the node pictures, the page a node stands for, and the set nodes' texts.
#include <algorithm>
#include <cctype>
#include <string>

#include "advsettings/AdvSettingsForm.h"

namespace zl {

namespace {

// Five set nodes follow kFirstSetNode in the tree, one per set. A set node's index minus
// kFirstSetNode is the set's 0-based index.
bool IsSetNode(int node) {
    return node >= TfrmAdvSettings::kFirstSetNode && node < TfrmAdvSettings::kFirstSetNode + 5;
}

bool SameTextAnyCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The tree is a flat list in display order with a depth per node, so a node has children exactly
// when the next node is deeper.
bool HasChildren(const std::vector<ui::TreeNode>& nodes, std::size_t i) {
    return i + 1 < nodes.size() && nodes[i + 1].Level > nodes[i].Level;
}

}  // namespace

// Takes the position just past "Set" and the one just past the colon, each 0 when absent, and
// wants them to add up to 6: "Set1: ..." gives 1 + 5.
bool TfrmAdvSettings::IsSetNodeText(const std::string& text) {
    const auto set = text.find("Set");
    const auto colon = text.find(':');
    const std::size_t setPos = set == std::string::npos ? 0 : set + 1;
    const std::size_t colonPos = colon == std::string::npos ? 0 : colon + 1;
    return setPos + colonPos == 6;
}

void TfrmAdvSettings::ShowSetOnSetsPage(int index) {
    if (auto* tabs = FindAs<ui::TabControl>("tabctrlSets")) tabs->SetTabIndex(index);
    setsPage->ShowSelectedSet();
}

// Set nodes' texts match no page caption, so their page is chosen here before ShowPageOfNode.
// Other nodes reset the Sets page to the first set. The page switch at the end runs even while the
// dialog is hidden.
void TfrmAdvSettings::treeAdvConfigChange() {
    const int node = treeAdvConfig->Selected();
    if (Visible() && node >= 0) {
        if (IsSetNode(node)) {
            pctrlAdvConfig->SetActivePageIndex(kSetsPage);
            ShowSetOnSetsPage(node - kFirstSetNode);
        } else {
            ShowSetOnSetsPage(0);
        }
        // The toolbar shows its sets while the sets are being configured, else its own small page.
        svc.toolbar.ShowPage(node >= kSetsPage && node < kFirstSetNode + 5 ? 1 : 2);
    }
    ShowPageOfNode(node);
}

// Pages are found by caption, ignoring case. HandleTreeView copies the captions into the topic
// nodes, so the match keeps working after translation. A node matching no caption leaves the page
// as it is.
void TfrmAdvSettings::ShowPageOfNode(int node) {
    const auto& nodes = treeAdvConfig->Nodes();
    if (node < 0 || node >= static_cast<int>(nodes.size())) return;
    const auto& all = pctrlAdvConfig->Pages();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (SameTextAnyCase(all[i]->Caption(), nodes[static_cast<std::size_t>(node)].Text)) {
            pctrlAdvConfig->SetActivePageIndex(static_cast<int>(i));
            return;
        }
    }
}

// A click opens a collapsed node that has children, and a double click closes an open one.
void TfrmAdvSettings::treeAdvConfigClick() {
    const int node = treeAdvConfig->Selected();
    if (!Visible() || node < 0) return;
    if (IsSetNode(node)) {
        pctrlAdvConfig->SetActivePageIndex(kSetsPage);
        ShowSetOnSetsPage(node - kFirstSetNode);
    }
    svc.toolbar.ShowPage(node >= kSetsPage && node < kFirstSetNode + 5 ? 1 : 2);
    auto& nodes = treeAdvConfig->Nodes();
    const auto i = static_cast<std::size_t>(node);
    if (HasChildren(nodes, i) && !nodes[i].Expanded) {
        nodes[i].Expanded = true;
        treeAdvConfig->NodesChanged();
    }
    UpdateTreeImages();
}

void TfrmAdvSettings::treeAdvConfigDblClick() {
    const int node = treeAdvConfig->Selected();
    if (node < 0) return;
    auto& nodes = treeAdvConfig->Nodes();
    const auto i = static_cast<std::size_t>(node);
    if (HasChildren(nodes, i) && nodes[i].Expanded) {
        nodes[i].Expanded = false;
        treeAdvConfig->NodesChanged();
    }
    UpdateTreeImages();
}

void TfrmAdvSettings::btnExpandClick() {
    treeAdvConfig->FullExpand();
    UpdateTreeImages();
    treeAdvConfig->SetSelected(0);
    FocusControl(treeAdvConfig);
}

void TfrmAdvSettings::btnCollapseClick() {
    treeAdvConfig->FullCollapse();
    UpdateTreeImages();
    // A selected node that is now hidden hands the selection to its parent, as the tree control does.
    if (const int parent = treeAdvConfig->ParentOf(treeAdvConfig->Selected()); parent >= 0)
        treeAdvConfig->SetSelected(parent);
    FocusControl(treeAdvConfig);
}

// Only nodes carrying image 75 or 76 are touched, which is the Sets Configuration node as
// CreateFrame builds it. Such a node gets 76 when it has children and is expanded, else 75. The
// tree is redrawn only if a value changed.
void TfrmAdvSettings::UpdateTreeImages() {
    auto& nodes = treeAdvConfig->Nodes();
    bool changed = false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        auto& n = nodes[i];
        if (n.ImageIndex != 75 && n.ImageIndex != 76) continue;
        const int image = HasChildren(nodes, i) && n.Expanded ? 76 : 75;
        changed = changed || n.ImageIndex != image || n.SelectedIndex != image;
        n.ImageIndex = image;
        n.SelectedIndex = image;
    }
    if (changed) treeAdvConfig->NodesChanged();
}

// Gives each non-set node the caption of the next page in page order, which holds while the topics
// stand in the tree in page order. Nodes beyond the number of pages keep their text.
void TfrmAdvSettings::HandleTreeView(ui::TreeView& tree) {
    const auto& all = pctrlAdvConfig->Pages();
    std::size_t page = 0;
    for (auto& n : tree.Nodes()) {
        if (IsSetNodeText(n.Text)) continue;
        if (page >= all.size()) break;
        n.Text = all[page++]->Caption();
    }
    tree.NodesChanged();
}

// When nothing, an empty name or "..." is stored under btnNameSet<index>, index 0 gives "Set 1".
std::string TfrmAdvSettings::SetNameCaption(int index) const {
    const std::string name = frmstorSets->StoredString("btnNameSet" + std::to_string(index)).value_or("...");
    return name.empty() || name == "..." ? "Set " + std::to_string(index + 1) : name;
}

std::string TfrmAdvSettings::SetTabCaption(int index) const {
    if (auto* tabs = FindAs<ui::TabControl>("tabctrlSets");
        tabs && index >= 0 && index < static_cast<int>(tabs->Tabs().size()))
        return tabs->Tabs()[static_cast<std::size_t>(index)];
    return SetNameCaption(index);
}

// Writes "Set<n>: <name>", the form IsSetNodeText recognizes, into the set nodes; a name "Work"
// stored for index 2 gives "Set3: Work". The tree must hold five nodes from kFirstSetNode.
void TfrmAdvSettings::RefreshSetNodes() {
    auto& nodes = treeAdvConfig->Nodes();
    for (int i = 0; i < 5; ++i) {
        std::string name = frmstorSets->StoredString("btnNameSet" + std::to_string(i)).value_or("...");
        if (name.empty()) name = "...";
        nodes[static_cast<std::size_t>(kFirstSetNode + i)].Text = "Set" + std::to_string(i + 1) + ": " + name;
    }
    treeAdvConfig->NodesChanged();
}

}  // namespace zl
