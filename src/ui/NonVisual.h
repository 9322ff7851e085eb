// Components without a window of their own: timers, menus, the notification-area icon.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Component.h"
#include "ui/Controls.h"

namespace ui {

class TrayView;

// A window-message timer on the host's clock. Enabling an enabled timer does not restart it.
class Timer : public Component {
public:
    Timer(Form* owner, std::string name);
    ~Timer() override;
    const char* ClassName() const override { return "TTimer"; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    std::uint32_t Interval() const { return interval_; }
    // A new interval restarts a running timer, as the VCL does.
    void SetInterval(std::uint32_t ms);
    Handler OnTimer;
    // Runs the handler as a tick would (used by the host).
    void Tick();

private:
    void Start();
    void Stop();
    bool enabled_ = false;
    std::uint32_t interval_ = 1000;
    std::uintptr_t id_ = 0;
};

class MenuItem : public Component {
public:
    MenuItem(Form* owner, std::string name);
    const char* ClassName() const override { return "TMenuItem"; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& v) { caption_ = v; }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v) { hint_ = v; }
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    bool RadioItem = false;
    int ImageIndex = -1;
    // Items this item opens (a submenu); owned by the form like every component.
    std::vector<MenuItem*> Items;
    Handler OnClick;
    void UserClick();
    bool IsSeparator() const { return caption_ == "-"; }

private:
    std::string caption_;
    std::string hint_;
};

class PopupMenu : public Component {
public:
    PopupMenu(Form* owner, std::string name);
    const char* ClassName() const override { return "TPopupMenu"; }
    std::vector<MenuItem*> Items;
    // The list the items' ImageIndex refers to.
    ImageListKind Images = ImageListKind::Small10;
    Handler OnPopup;   // before it shows
    Handler OnClose;   // after it closed
    // Shows the menu at a screen point (runs OnPopup, the host's menu loop, then OnClose).
    void Popup(platform::Point at);
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

// The notification-area icon.
class TrayIcon : public Component {
public:
    TrayIcon(Form* owner, std::string name);
    ~TrayIcon() override;
    const char* ClassName() const override { return "TTrayIcon"; }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v);
    bool Active() const { return active_; }
    void SetActive(bool v);
    // Visibility options, as the notification-area icon of the toolkit knows them:
    // - VisibleTaskBar: the application's window may keep its taskbar button; without it the button
    //   goes (the toolbar's "in Tray" start takes it away).
    // - VisibleTaskList: the application's window is listed among the running windows (Alt+Tab)
    //   while it is shown; without it, it is a tool window that no list shows.
    // - AutoHide: a minimised application goes to the notification area: its taskbar button goes
    //   and only the icon is left.
    // - RestoreClick: a click on the icon brings back an application that AutoHide took there.
    // - AnimateToTray: the window's caption flies to the icon as it goes there. Windows since Vista
    //   draw this only without desktop composition, so on a modern desktop it shows nothing.
    bool VisibleTaskBar = true;
    bool VisibleTaskList = true;
    bool AutoHide = true;
    bool RestoreClick = true;
    bool AnimateToTray = true;
    // The menu opens this long after a right click; another click in that time cancels it.
    std::uint32_t PopupDelayMs = 300;
    PopupMenu* Menu = nullptr;
    Handler OnDblClick;
    Handler OnClick;
    void UserClick();
    void UserDblClick();
    void UserRightClick(platform::Point at);
    bool PopupPending() const { return popupTimer_ != 0; }
    // The options changed: the icon's window and the application's follow them.
    void OptionsChanged();
    // Explorer restarted: add the icon again.
    void Recreate();

private:
    // A click that comes while a right click's menu waits to open cancels it; true when it did.
    bool CancelPendingPopup();
    std::string hint_;
    bool active_ = false;
    std::unique_ptr<TrayView> view_;
    std::uintptr_t popupTimer_ = 0;
};

}  // namespace ui
