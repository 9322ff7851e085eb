// The Windows headers as ui/win32 uses them. Include this instead of <windows.h>: it also removes
// the A/W macros whose names clash with the host's own methods (PeekMessage, DispatchMessage,
// PostMessage, MessageBox), so ui::Host keeps one set of names whichever header came first. Call the
// ...W functions by their full names.
#pragma once

#include "platform/win32/WinApi.h"

#include <commctrl.h>
#include <commdlg.h>
#include <windowsx.h>

#undef PeekMessage
#undef DispatchMessage
#undef PostMessage
#undef MessageBox
