// startfloor: the window-system work that zephLoom's specified start-up asks for, and nothing else:
// the common controls (version 6) and the shell imported, a layered topmost toolbar window, the
// application's window with its icon hidden, shown and hidden again, the shell's icon setting read, a
// hidden window that takes sixteen hotkeys, the toolbar's panel, tabbed page control and page, and the
// toolbar shown. scripts/bench starts it beside barewindow and zephLoom.exe: its ratio to barewindow is
// what that work alone costs under Wine, before any of the program's own steps.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <initializer_list>

namespace {

LRESULT CALLBACK WndProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(h, msg, w, l);
}

ATOM Register(HINSTANCE instance, const wchar_t* name) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    return RegisterClassW(&wc);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    // The class name is the toolbar's, so that perfprobe waits for this window as for zephLoom's.
    for (const wchar_t* name : {L"TfrmMain", L"TApplication", L"ZlFloorDialog", L"ZlFloorPanel"})
        if (!Register(instance, name)) return 1;
    const int width = 122, height = 190;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    HWND toolbar = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOPMOST, L"TfrmMain", L"zephLoom", WS_POPUP | WS_CLIPCHILDREN,
                                   x, y, width, height, nullptr, nullptr, instance, nullptr);
    if (!toolbar) return 1;

    // The application's window: it carries the taskbar button (with the program's icon), and the
    // desktop icons' step of the start snapshot hides, shows and hides it.
    HWND app = CreateWindowExW(0, L"TApplication", L"zephLoom", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                               GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                               nullptr, instance, nullptr);
    if (!app) return 1;
    SendMessageW(app, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIconW(instance, MAKEINTRESOURCEW(1))));
    ShowWindow(app, SW_HIDE);
    ShowWindow(app, SW_SHOWNOACTIVATE);
    ShowWindow(app, SW_HIDE);
    SHELLSTATEW shell{};
    SHGetSetSettings(&shell, SSF_HIDEICONS, FALSE);

    // The configuration dialog's window, which the hotkeys are registered for.
    HWND dialog =
        CreateWindowExW(0, L"ZlFloorDialog", L"", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (!dialog) return 1;
    for (int i = 0; i < 16; ++i) RegisterHotKey(dialog, i + 1, MOD_CONTROL | MOD_SHIFT | MOD_ALT, 'A' + i);

    // The expanded toolbar's structure: a panel, the page control with its two tabs, the shown page.
    HWND panel = CreateWindowExW(0, L"ZlFloorPanel", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width,
                                 height, toolbar, nullptr, instance, nullptr);
    const DWORD tabStyle = TCS_VERTICAL | TCS_MULTILINE | TCS_FIXEDWIDTH | TCS_FOCUSNEVER;
    HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | tabStyle, 0, 20,
                                width, height - 20, panel, nullptr, instance, nullptr);
    if (!panel || !tabs) return 1;
    SendMessageW(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(49, 15));
    const wchar_t* captions[] = {L"Control", L"Sets"};
    for (int i = 0; i < 2; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(captions[i]);
        SendMessageW(tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    RECT page{0, 0, width, height - 20};
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    CreateWindowExW(0, L"ZlFloorPanel", L"", WS_CHILD | WS_VISIBLE, page.left, page.top, page.right - page.left,
                    page.bottom - page.top, tabs, nullptr, instance, nullptr);

    SetLayeredWindowAttributes(toolbar, 0, 255, LWA_ALPHA);
    SetWindowLongPtrW(toolbar, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(app));
    ShowWindow(toolbar, SW_SHOW);
    UpdateWindow(toolbar);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
