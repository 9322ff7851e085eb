// IWindowManager over user32: a WindowId is the HWND's value.
#pragma once

#include "platform/Platform.h"

namespace platform::win32 {

class Win32WindowManager final : public IWindowManager {
public:
    std::vector<WindowId> TopLevelWindows() override;
    WindowId FindWindowEx(WindowId parent, WindowId after, const std::string& className,
                          const std::optional<std::string>& title) override;
    // Empty for kNoWindow. Otherwise these are the direct children in z-order, as walked by Chain.
    std::vector<WindowId> Children(WindowId parent) override;
    bool IsWindow(WindowId w) override;
    std::string ClassName(WindowId w) override;
    // maxChars is the buffer size including the terminator, so at most maxChars - 1 characters
    // come back. Zero or less gives an empty string.
    std::string WindowText(WindowId w, int maxChars) override;
    bool IsVisible(WindowId w) override;
    bool IsIconic(WindowId w) override;
    bool IsEnabled(WindowId w) override;
    std::uint32_t ExStyle(WindowId w) override;
    bool ShowWindow(WindowId w, ShowCmd cmd) override;
    bool EnableWindow(WindowId w, bool enable) override;
    Rect WindowRect(WindowId w) override;
    Rect ClientRectOnScreen(WindowId w) override;
    bool MoveWindow(WindowId w, const Rect& r) override;
    Point CursorPos() override;
    void SetCursorPos(Point p) override;
    void MouseClick() override;
    bool IsKeyDown(int virtualKey) override;
    // Releases the mouse capture and starts the system move loop with a sent message, so it
    // returns once the move ends.
    void SystemMove(WindowId w) override;
    // Zero ellipse sizes give a plain rectangle. Either size above zero rounds the corners.
    void SetWindowRegion(WindowId w, int width, int height, int ellipseW, int ellipseH) override;
    std::optional<WindowPlacement> Placement(WindowId w) override;
};

}  // namespace platform::win32
