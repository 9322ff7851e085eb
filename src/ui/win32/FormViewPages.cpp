// Trees, page controls, scroll boxes and controls shown by another form.
#include "ui/win32/FormViewImpl.h"

#include <algorithm>
#include <tuple>

namespace ui::win32::detail {

using platform::win32::Narrow;
using platform::win32::Widen;

namespace {

// Either ShowLines or ShowButtons adds TVS_LINESATROOT, so root items keep their lines or buttons
// whenever one of them is on. The tree is repainted only when UpdateStyle reports a changed style.
// A zero or negative Indent leaves the control's own indent as it is.
void ApplyTreeStyle(HWND h, const TreeView& tv) {
    LONG_PTR bits = TVS_SHOWSELALWAYS | (tv.ShowLines ? TVS_HASLINES | TVS_LINESATROOT : 0) |
                    (tv.ShowButtons ? TVS_HASBUTTONS | TVS_LINESATROOT : 0);
    if (UpdateStyle(h, GWL_STYLE, TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_SHOWSELALWAYS, bits))
        ::InvalidateRect(h, nullptr, TRUE);
    if (tv.Indent > 0 && static_cast<int>(::SendMessageW(h, TVM_GETINDENT, 0, 0)) != tv.Indent)
        ::SendMessageW(h, TVM_SETINDENT, static_cast<WPARAM>(tv.Indent), 0);
}

// Pictures: only the list entries the nodes use, plus an empty one for nodes without.
void SyncTreeImages(Slot& s, const TreeView& tv, const ImageSource* source) {
    HWND h = s.hwnd;
    // Maps each image index the nodes use to its position in the list. Because std::map is
    // ordered, positions follow ascending index: nodes using 5 and 2 give {2:1, 5:2}, with the
    // blank at position 0.
    std::map<int, int> wanted;
    if (source && tv.Images != ImageListKind::None) {
        for (const auto& n : tv.Nodes()) {
            if (n.ImageIndex >= 0) wanted[n.ImageIndex] = 0;
            if (n.SelectedIndex >= 0) wanted[n.SelectedIndex] = 0;
        }
    }
    // With no pictures wanted, the list is taken off the tree and dropped, so nodes draw without
    // pictures.
    if (wanted.empty()) {
        if (s.images) {
            TreeView_SetImageList(h, nullptr, TVSIL_NORMAL);
            s.images.reset();
            s.imageSlots.clear();
        }
        return;
    }
    // Only the keys are compared. The same set of indexes keeps the built list, even if the source
    // would now give other pictures for them.
    bool same = s.images && wanted.size() == s.imageSlots.size() &&
                std::equal(wanted.begin(), wanted.end(), s.imageSlots.begin(),
                           [](const auto& a, const auto& b) { return a.first == b.first; });
    if (same) return;
    const int size = ImagePixelSize(tv.Images);
    // With a mask as well as alpha: the list draws right with or without common controls 6.
    UniqueImageList list(
        cc::ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, static_cast<int>(wanted.size()) + 1, 1));
    // The blank picture goes in first, at position 0. pictureOf falls back to that position for
    // any index that is not in the list.
    Bitmap blank{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size, 0)};
    UniqueBitmap b0 = MakeDib(blank);
    UniqueBitmap m0 = MakeMask(blank);
    cc::ImageList_Add(list.get(), b0.get(), m0.get());
    int pos = 1;
    for (auto& [index, slot] : wanted) {
        Bitmap pic = source->Image(tv.Images, index, size);
        // A picture of the wrong size is replaced by the blank, so every later slot still matches
        // its position in the list.
        if (pic.width != size || pic.height != size) pic = blank;
        UniqueBitmap b = MakeDib(pic);
        UniqueBitmap m = MakeMask(pic);
        cc::ImageList_Add(list.get(), b.get(), m.get());
        slot = pos++;
    }
    // The new list is set on the tree before the slot takes it over; the move then replaces the
    // list held before.
    TreeView_SetImageList(h, list.get(), TVSIL_NORMAL);
    s.images = std::move(list);
    s.imageSlots = wanted;
}

// The items as the nodes are: renamed in place while the levels stay, built anew when they change.
void SyncTreeItems(Slot& s, const std::vector<TreeNode>& nodes) {
    HWND h = s.hwnd;
    // Text and level of each node, compared with the shape last built, so an unchanged tree costs
    // no messages.
    std::vector<std::tuple<std::string, int>> shape;
    for (const auto& n : nodes) shape.emplace_back(n.Text, n.Level);
    if (shape == s.builtNodes) return;
    // Same count and the same level at every position means only texts can differ. Those items are
    // renamed through their stored handles, which keeps each item's expansion and selection.
    bool sameStructure = shape.size() == s.builtNodes.size();
    for (std::size_t i = 0; sameStructure && i < shape.size(); ++i)
        sameStructure = std::get<1>(shape[i]) == std::get<1>(s.builtNodes[i]);
    if (sameStructure) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (std::get<0>(shape[i]) == std::get<0>(s.builtNodes[i])) continue;
            std::wstring text = Widen(nodes[i].Text);
            TVITEMW item{};
            item.mask = TVIF_TEXT;
            item.hItem = s.items[i];
            item.pszText = text.data();
            ::SendMessageW(h, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
    } else {
        // Any change of count or level throws every item away and inserts all nodes again in
        // order.
        TreeView_DeleteAllItems(h);
        s.items.clear();
        std::vector<HTREEITEM> path;  // the last item of each level above
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // The level is clamped to 0..path.size(), so a node sits at most one level below the
            // node before it. For levels 0, 2 the second node is made a child of the first.
            std::size_t level = static_cast<std::size_t>(std::max(nodes[i].Level, 0));
            if (level > path.size()) level = path.size();
            path.resize(level);
            std::wstring text = Widen(nodes[i].Text);
            TVINSERTSTRUCTW ins{};
            ins.hParent = level ? path.back() : TVI_ROOT;
            ins.hInsertAfter = TVI_LAST;
            ins.item.mask = TVIF_TEXT | TVIF_PARAM;
            ins.item.pszText = text.data();
            // The item's lParam holds the node's index in the nodes vector.
            ins.item.lParam = static_cast<LPARAM>(i);
            auto item = reinterpret_cast<HTREEITEM>(
                ::SendMessageW(h, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
            s.items.push_back(item);
            path.push_back(item);
        }
    }
    s.builtNodes = std::move(shape);
}

// Each item's pictures and whether it is open.
void SyncTreeItemStates(Slot& s, const std::vector<TreeNode>& nodes) {
    HWND h = s.hwnd;
    // Turns a node's image index into its list position; an index that is negative or not in the
    // list gives 0, the blank.
    auto pictureOf = [&](int index) {
        auto it = s.imageSlots.find(index);
        return it == s.imageSlots.end() ? 0 : it->second;
    };
    for (std::size_t i = 0; i < nodes.size() && i < s.items.size(); ++i) {
        const TreeNode& n = nodes[i];
        TVITEMW item{};
        item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        item.hItem = s.items[i];
        item.iImage = pictureOf(n.ImageIndex);
        // With no picture for the selected state, a selected node keeps its normal picture.
        item.iSelectedImage = pictureOf(n.SelectedIndex >= 0 ? n.SelectedIndex : n.ImageIndex);
        ::SendMessageW(h, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        // Only items with children are expanded or collapsed, and only when their open state
        // differs from the node's Expanded.
        if (TreeView_GetChild(h, s.items[i])) {
            const bool open = (TreeView_GetItemState(h, s.items[i], TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
            if (open != n.Expanded) TreeView_Expand(h, s.items[i], n.Expanded ? TVE_EXPAND : TVE_COLLAPSE);
        }
    }
}

}  // namespace

// Images come before item states, which read imageSlots, and items come before states and
// selection, which use s.items.
void Win32FormView::ApplyTree(Slot& s, TreeView& tv) {
    HWND h = s.hwnd;
    ApplyTreeStyle(h, tv);
    SyncTreeImages(s, tv, form_.App().Images);
    SyncTreeItems(s, tv.Nodes());
    SyncTreeItemStates(s, tv.Nodes());
    // A selection index outside the built items selects nothing, which clears the tree's
    // selection.
    HTREEITEM want = tv.Selected() >= 0 && tv.Selected() < static_cast<int>(s.items.size()) ? s.items[tv.Selected()]
                                                                                            : nullptr;
    if (TreeView_GetSelection(h) != want) TreeView_SelectItem(h, want);
    skin_.ApplyColors(s);
}

void Win32FormView::ApplyPages(Slot& s, PageControl& pc) {
    HWND h = s.hwnd;
    // The pages are laid out again only when the tab row changed: a new size of the control lays
    // them out on its own (ApplyBounds, WM_SIZE), and a page's window is made in place.
    bool tabRowChanged = false;
    if (UpdateStyle(h, GWL_STYLE, TCS_VERTICAL | TCS_MULTILINE | TCS_FIXEDWIDTH, PageTabStyle(pc))) {
        ::SetWindowPos(h, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        tabRowChanged = true;
    }
    if (pc.TabWidth > 0 || pc.TabHeight > 0) {
        // When only one of the two sizes is set, the other falls back to 60 pixels wide or the
        // text height plus 6.
        const int w = pc.TabWidth > 0 ? pc.TabWidth : 60;
        const int ht = pc.TabHeight > 0 ? pc.TabHeight : TextHeight() + 6;
        if (s.tabSize != std::make_pair(w, ht)) {
            TabCtrl_SetItemSize(h, w, ht);
            s.tabSize = {w, ht};
            tabRowChanged = true;
        }
    }

    // Only pages with a visible tab get one. pages maps tab position to page index: with page 1
    // hidden, pages is {0, 2}, so active page 2 selects tab 1.
    std::vector<int> pages;
    std::vector<std::wstring> texts;
    for (std::size_t i = 0; i < pc.Pages().size(); ++i) {
        if (!pc.Pages()[i]->TabVisible) continue;
        pages.push_back(static_cast<int>(i));
        texts.push_back(Widen(pc.Pages()[i]->Caption()));
    }
    if (pages != s.tabPages || texts != s.tabTexts) {
        SetTabTexts(h, texts);
        s.tabPages = pages;
        s.tabTexts = texts;
        tabRowChanged = true;
    }
    auto at = std::find(pages.begin(), pages.end(), pc.ActivePageIndex());
    // An active page with no tab, hidden or out of range, leaves no tab selected.
    int tab = at == pages.end() ? -1 : static_cast<int>(at - pages.begin());
    if (TabCtrl_GetCurSel(h) != tab) TabCtrl_SetCurSel(h, tab);
    if (tabRowChanged) LayoutPages(s);
}

RECT Win32FormView::PageArea(const Slot& pages) const {
    RECT rc{};
    ::GetClientRect(pages.hwnd, &rc);
    // Without a visible tab there is no tab row: the pages take the whole control.
    if (TabCtrl_GetItemCount(pages.hwnd) > 0) TabCtrl_AdjustRect(pages.hwnd, FALSE, &rc);
    return rc;
}

// Each page window is moved to the area below the tab row. Its rectangle is read in screen
// coordinates and mapped into the page control's client space before comparing, so pages already
// in place are not moved.
void Win32FormView::LayoutPages(Slot& pages) {
    const RECT rc = PageArea(pages);
    for (TabSheet* page : static_cast<PageControl&>(*pages.ctl).Pages()) {
        Slot* ps = SlotOf(page);
        if (!ps) continue;
        RECT r{};
        ::GetWindowRect(ps->hwnd, &r);
        ::MapWindowPoints(nullptr, pages.hwnd, reinterpret_cast<POINT*>(&r), 2);
        if (!::EqualRect(&r, &rc))
            ::SetWindowPos(ps->hwnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The range is 0..ContentHeight-1 with a page of the box's height. Content 500 in a box 200 high
// gives range 0..499, page 200, and thumb positions 0 to 300.
void Win32FormView::ApplyScrollBar(Slot& s) {
    auto& box = static_cast<ScrollBox&>(*s.ctl);
    SCROLLINFO want{};
    want.cbSize = sizeof(want);
    want.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    want.nMin = 0;
    want.nMax = std::max(box.ContentHeight() - 1, 0);
    want.nPage = static_cast<UINT>(std::max(box.Height(), 0));
    want.nPos = box.Position();
    SCROLLINFO now{};
    now.cbSize = sizeof(now);
    now.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The bar is set only when it changed: setting it redraws it. Content no taller than the box
    // hides the bar.
    if (::GetScrollInfo(s.hwnd, SB_VERT, &now) && now.nMin == want.nMin && now.nMax == want.nMax &&
        now.nPage == want.nPage && now.nPos == want.nPos)
        return;
    ::SetScrollInfo(s.hwnd, SB_VERT, &want, TRUE);
}

// Works out the wanted position from the bar's request; anything else, such as the end of a
// scroll, is ignored. After the model scrolls, ApplyScrollBar sets the bar to wherever the model
// ended up.
void Win32FormView::OnScrollBar(Slot& s, WPARAM wp) {
    auto& box = static_cast<ScrollBox&>(*s.ctl);
    int to = box.Position();
    switch (LOWORD(wp)) {
        case SB_LINEUP: to -= ScrollBox::kLineStep; break;
        case SB_LINEDOWN: to += ScrollBox::kLineStep; break;
        case SB_PAGEUP: to -= box.Height(); break;
        case SB_PAGEDOWN: to += box.Height(); break;
        case SB_TOP: to = 0; break;
        // The bottom is the box's Range, not the content height.
        case SB_BOTTOM: to = box.Range(); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO si{};
            si.cbSize = sizeof(si);
            si.fMask = SIF_TRACKPOS;
            if (::GetScrollInfo(s.hwnd, SB_VERT, &si)) to = si.nTrackPos;
            break;
        }
        default: return;
    }
    core_.Guard([&] { box.ScrollTo(to); });
    ApplyScrollBar(s);
}

// Walks from the window under the pointer up through its parents. The walk stops at a window no
// view owns, or at one that is not a control slot.
bool Win32FormView::OnWheel(WPARAM wp, LPARAM lp) {
    // The wheel scrolls the scroll box under the pointer, wherever the keyboard focus is.
    POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    for (HWND w = ::WindowFromPoint(pt); w; w = ::GetParent(w)) {
        Win32FormView* view = ViewOfWindow(w);
        if (!view) return false;
        Slot* s = view->SlotOf(w);
        if (!s) return false;  // the form's own window: no scroll box here
        if (!s->kind->Is(Kind::ScrollBox)) continue;
        const int delta = GET_WHEEL_DELTA_WPARAM(wp);
        // Notches round toward zero, but any nonzero delta counts as at least one. A delta of 40
        // gives 1, 250 gives 2, and -250 gives -2.
        const int notches = delta / WHEEL_DELTA != 0 ? delta / WHEEL_DELTA : (delta > 0 ? 1 : -1);
        auto& box = static_cast<ScrollBox&>(*s->ctl);
        view->core_.Guard([&] { box.UserWheel(notches); });
        view->ApplyScrollBar(*s);
        return true;
    }
    return false;
}

// Colour messages for a control this view shows inside another form's window: the skin answers
// first, and static controls fall back to ChildColors.
bool Win32FormView::GuestColors(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (skin_.FormMessage(hwnd_, msg, wp, lp, result)) return true;
    return msg == WM_CTLCOLORSTATIC && ChildColors(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), result);
}

// Finds the child a reflected message is about. A child this view has a slot for is left to the
// normal path; others go to the view that owns them, unless that view is being destroyed.
bool Win32FormView::ForeignChild(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    HWND child = nullptr;
    switch (msg) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
            child = reinterpret_cast<HWND>(lp);
            break;
        case WM_NOTIFY:
            child = lp ? reinterpret_cast<NMHDR*>(lp)->hwndFrom : nullptr;
            break;
        case WM_DRAWITEM:
            child = lp ? reinterpret_cast<DRAWITEMSTRUCT*>(lp)->hwndItem : nullptr;
            break;
        default:
            return false;
    }
    if (!child || SlotOf(child)) return false;
    // A control another form moved in here reports to the window it sits in; its own view handles it.
    Win32FormView* owner = ViewOfWindow(child);
    if (!owner || owner == this || owner->destroying_) return false;
    switch (msg) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return owner->GuestColors(msg, wp, lp, result);
        default:
            return owner->Reflect(msg, wp, lp, result);
    }
}

// The height is measured once with the form's font and cached. Zero means not measured yet, and a
// metric that is not positive falls back to 13.
int Win32FormView::TextHeight() {
    if (textHeight_ == 0) {
        ScreenDc dc;
        Selected sel(dc.Get(), core_.Font());
        TEXTMETRICW tm{};
        ::GetTextMetricsW(dc.Get(), &tm);
        textHeight_ = tm.tmHeight > 0 ? tm.tmHeight : 13;
    }
    return textHeight_;
}

}  // namespace ui::win32::detail
