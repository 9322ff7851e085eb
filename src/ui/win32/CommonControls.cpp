/*
 * Looks up the common controls library's entry points on first use and forwards each wrapper to
 * them. Library() keeps one Entries table built by LoadEntries in a function-local static, so the
 * library loads and its classes register at most once, on the first call of Load or of any
 * wrapper. When loading fails every pointer stays null, and each wrapper returns the failure value
 * it would give for bad arguments instead: FALSE, a null image list or -1. DefSubclassProc instead
 * falls back to DefWindowProcW.
 */
#include "ui/win32/CommonControls.h"

#include "platform/win32/DynamicLibrary.h"

namespace ui::win32::cc {

namespace {

// The library's entry points, found once; all null when it could not be loaded.
struct Entries {
    // Each field has the exact type of the function it stands for, so Find can deduce the
    // signature to look the name up with.
    decltype(&::SetWindowSubclass) setSubclass = nullptr;
    decltype(&::RemoveWindowSubclass) removeSubclass = nullptr;
    decltype(&::DefSubclassProc) defSubclass = nullptr;
    decltype(&::ImageList_Create) listCreate = nullptr;
    decltype(&::ImageList_Add) listAdd = nullptr;
    decltype(&::ImageList_Destroy) listDestroy = nullptr;
};

// F is deduced from the field's type, so each name is asked for with the signature of the function
// it fills.
template <typename F>
void Find(platform::win32::DynamicLibrary& library, const char* name, F*& f) {
    f = library.Proc<F>(name);
}

Entries LoadEntries() {
    Entries e;
    // By its plain name, so that the manifest's version 6 is the one loaded, from the system's folder.
    // It stays loaded for the life of the process: its windows and subclasses do.
    platform::win32::DynamicLibrary library(L"comctl32.dll", platform::win32::LibrarySearch::ByNameInSystemFolder,
                                            platform::win32::LibraryLifetime::Process);
    // A failed load returns the table with every entry null, which Load then reports as false.
    if (!library.Load()) return e;
    Find(library, "SetWindowSubclass", e.setSubclass);
    Find(library, "RemoveWindowSubclass", e.removeSubclass);
    Find(library, "DefSubclassProc", e.defSubclass);
    Find(library, "ImageList_Create", e.listCreate);
    Find(library, "ImageList_Add", e.listAdd);
    Find(library, "ImageList_Destroy", e.listDestroy);
    // InitCommonControlsEx is used once, here, and not kept: it registers the control window
    // classes named by the ICC flags below, which the views create by class name.
    decltype(&::InitCommonControlsEx) init = nullptr;
    Find(library, "InitCommonControlsEx", init);
    if (init) {
        INITCOMMONCONTROLSEX icc{};
        icc.dwSize = sizeof(icc);
        icc.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_HOTKEY_CLASS |
                    ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_TREEVIEW_CLASSES;
        init(&icc);
    }
    return e;
}

const Entries& Library() {
    // A function-local static is initialised on the first call only, and by the language's rule
    // only one thread runs LoadEntries.
    static const Entries entries = LoadEntries();
    return entries;
}

}  // namespace

// Availability is judged by SetWindowSubclass alone; the other entries are not checked.
bool Load() { return Library().setSubclass != nullptr; }

BOOL SetWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data) {
    const auto f = Library().setSubclass;
    return f ? f(h, proc, id, data) : FALSE;
}

BOOL RemoveWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id) {
    const auto f = Library().removeSubclass;
    return f ? f(h, proc, id) : FALSE;
}

LRESULT DefSubclassProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    const auto f = Library().defSubclass;
    // Without the library there is no subclass chain, so the message goes to the default window
    // procedure.
    return f ? f(h, msg, wp, lp) : ::DefWindowProcW(h, msg, wp, lp);
}

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow) {
    const auto f = Library().listCreate;
    return f ? f(cx, cy, flags, initial, grow) : nullptr;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
    const auto f = Library().listAdd;
    return f ? f(list, image, mask) : -1;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    const auto f = Library().listDestroy;
    return f ? f(list) : FALSE;
}

}  // namespace ui::win32::cc
