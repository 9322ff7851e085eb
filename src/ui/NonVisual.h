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
    // Whether the application shows a taskbar button (tvVisibleTaskBar).
    bool VisibleTaskBar = true;
    PopupMenu* Menu = nullptr;
    Handler OnDblClick;
    Handler OnClick;
    void UserDblClick();
    void UserRightClick(platform::Point at);
    // Explorer restarted: add the icon again.
    void Recreate();

private:
    std::string hint_;
    bool active_ = false;
    std::unique_ptr<TrayView> view_;
};

}  // namespace ui
