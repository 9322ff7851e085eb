// barewindow: the least a Win32 program can do to show a window (register a class, create one
// top-level window, show it, pump messages). scripts/bench starts it beside zephLoom.exe as the
// baseline for the start-up time and the working set. A left click in its window is handled at once
// (its title becomes "Bare window clicked"): the baseline of the first click a program answers.
#include <windows.h>

namespace {

LRESULT CALLBACK WndProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_LBUTTONUP) {
        SetWindowTextW(h, L"Bare window clicked");
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(h, msg, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"ZlBareWindow";
    if (!RegisterClassW(&wc)) return 1;
    HWND h = CreateWindowExW(0, wc.lpszClassName, L"Bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                             200, 100, nullptr, nullptr, instance, nullptr);
    if (!h) return 1;
    ShowWindow(h, show == SW_HIDE ? SW_SHOWNORMAL : show);
    UpdateWindow(h);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
