// fixtureshell.exe [SECONDS]: the Windows shell's windows, as the program finds them, for the Wine tests.
// Wine's explorer has no desktop icon view and no top-level Start button, so this process makes them:
//
//   Progman "Program Manager"            > SHELLDLL_DefView > SysListView32 "FolderView" (real, 3 icons)
//   Shell_TrayWnd                        > TrayNotifyWnd > SysPager > ToolbarWindow32 (real, 2 buttons)
//   Shell_SecondaryTrayWnd               (the taskbar of a second monitor, right of the screen)
//   Button "Start"                       (top level, as on Windows Vista and later)
//
// Progman covers the screen at the bottom of the z-order; the taskbar and Start are topmost tool
// windows along the bottom edge, 40 pixels high. Tray icon requests that reach this Shell_TrayWnd are
// passed on to the system's own. It runs until killed, or for SECONDS when given.
#include <windows.h>
#include <commctrl.h>

#include <cwchar>
#include <iterator>

namespace {

constexpr UINT_PTR kQuitTimer = 1;
constexpr int kTaskbarHeight = 40;

LRESULT CALLBACK ShellWndProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_TIMER:
            if (wp == kQuitTimer) ::PostQuitMessage(0);
            return 0;
        case WM_CLOSE:  // the shell's windows do not close on request
            return 0;
        case WM_COPYDATA:
            // Shell_NotifyIcon talks to the first Shell_TrayWnd it finds, which may be this one: hand
            // the icon on to the system's own taskbar (Wine's explorer), so tray icons keep working.
            for (HWND other = ::FindWindowExW(nullptr, nullptr, L"Shell_TrayWnd", nullptr); other;
                 other = ::FindWindowExW(nullptr, other, L"Shell_TrayWnd", nullptr))
                if (other != h && ::GetWindowThreadProcessId(other, nullptr) != ::GetCurrentThreadId())
                    return ::SendMessageW(other, WM_COPYDATA, wp, lp);
            return FALSE;
        default:
            return ::DefWindowProcW(h, msg, wp, lp);
    }
}

void Register(HINSTANCE inst, const wchar_t* name, int brush) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ShellWndProc;
    wc.hInstance = inst;
    wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(brush + 1));
    wc.lpszClassName = name;
    ::RegisterClassExW(&wc);
}

HWND Make(HINSTANCE inst, DWORD exStyle, const wchar_t* cls, const wchar_t* title, DWORD style, RECT r,
          HWND parent) {
    return ::CreateWindowExW(exStyle, cls, title, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                             nullptr, inst, nullptr);
}

void AddIcons(HWND list) {
    const wchar_t* names[] = {L"Computer", L"Recycle Bin", L"Documents"};
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<wchar_t*>(names[i]);
        ::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

void AddTrayButtons(HWND toolbar) {
    ::SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON buttons[2] = {};
    for (int i = 0; i < 2; ++i) {
        buttons[i].iBitmap = I_IMAGENONE;
        buttons[i].idCommand = 100 + i;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = BTNS_BUTTON;
    }
    ::SendMessageW(toolbar, TB_ADDBUTTONSW, 2, reinterpret_cast<LPARAM>(buttons));
}

// Explorer keeps its hide-icons setting as the value "HideIcons" of its "Advanced" key and has it
// from the first logon on. Wine's shell keeps neither, and the program never creates another
// program's keys or values: the stand-in shell provides the value, as Explorer would.
void KeepHideIconsValue() {
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced", 0,
                          nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    if (::RegQueryValueExW(key, L"HideIcons", nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        const DWORD shown = 0;
        ::RegSetValueExW(key, L"HideIcons", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&shown), sizeof(shown));
    }
    ::RegCloseKey(key);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR cmdLine, int) {
    KeepHideIconsValue();
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);

    const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    const DWORD bar = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;

    Register(inst, L"Progman", COLOR_DESKTOP);
    Register(inst, L"SHELLDLL_DefView", COLOR_DESKTOP);
    Register(inst, L"Shell_TrayWnd", COLOR_BTNFACE);
    Register(inst, L"TrayNotifyWnd", COLOR_BTNFACE);
    Register(inst, L"SysPager", COLOR_BTNFACE);
    Register(inst, L"Shell_SecondaryTrayWnd", COLOR_BTNFACE);

    HWND progman = Make(inst, WS_EX_TOOLWINDOW, L"Progman", L"Program Manager", WS_POPUP | WS_VISIBLE,
                        RECT{0, 0, w, h}, nullptr);
    ::SetWindowPos(progman, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    HWND defView = Make(inst, 0, L"SHELLDLL_DefView", L"", child, RECT{0, 0, w, h}, progman);
    HWND list = Make(inst, 0, WC_LISTVIEWW, L"FolderView", child | LVS_ICON, RECT{0, 0, w, h}, defView);
    AddIcons(list);

    HWND tray = Make(inst, bar, L"Shell_TrayWnd", L"", WS_POPUP | WS_VISIBLE, RECT{0, h - kTaskbarHeight, w, h},
                     nullptr);
    HWND notify = Make(inst, 0, L"TrayNotifyWnd", L"", child, RECT{w - 200, 0, w, kTaskbarHeight}, tray);
    HWND pager = Make(inst, 0, L"SysPager", L"", child, RECT{0, 0, 150, kTaskbarHeight}, notify);
    HWND toolbar = Make(inst, 0, TOOLBARCLASSNAMEW, L"Notification Area",
                        child | TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE | CCS_NODIVIDER,
                        RECT{0, 0, 150, kTaskbarHeight}, pager);
    AddTrayButtons(toolbar);

    Make(inst, bar, L"Shell_SecondaryTrayWnd", L"", WS_POPUP | WS_VISIBLE, RECT{w, h - kTaskbarHeight, 2 * w, h},
         nullptr);
    Make(inst, bar, L"Button", L"Start", WS_POPUP | WS_VISIBLE | BS_PUSHBUTTON, RECT{0, h - kTaskbarHeight, 60, h},
         nullptr);

    long seconds = cmdLine && *cmdLine ? std::wcstol(cmdLine, nullptr, 10) : 0;
    if (seconds > 0) ::SetTimer(tray, kQuitTimer, static_cast<UINT>(seconds) * 1000u, nullptr);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
