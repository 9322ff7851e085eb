// The common controls library, loaded when the first control window needs it rather than with the
// program: under Wine its loading takes some 15 ms, which the toolbar's first showing would otherwise
// wait for (the toolbar paints itself until its control windows follow, FormViewFormFaces.cpp). The
// program's manifest selects version 6. The functions of the library the views call go through
// here; its window classes it registers itself when it loads.
#pragma once

#include "ui/win32/WinApi.h"

namespace ui::win32::cc {

// Loads the library and registers its control classes, once per process; false when it cannot be
// loaded (each function below then fails as the library would on bad arguments).
bool Load();

BOOL SetWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data);
BOOL RemoveWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id);
// Passes a message on to the window's next procedure; only ever called from inside a subclass
// procedure, so the library is loaded then.
LRESULT DefSubclassProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
BOOL ImageList_Destroy(HIMAGELIST list);

}  // namespace ui::win32::cc
