// The model of the four desktop elements (icons, gadgets, taskbar, background): their state as the
// program knows it, the snapshot of the desktop taken at start and its restoration, the operations on
// each element, and the state read back from the system when it may have changed. It knows nothing of
// the window that shows it: that window is its ElementsView, asked whether the state can be seen and
// told what to show.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "desktop/Desktop.h"
#include "desktop/ElementTypes.h"
#include "platform/Platform.h"

namespace ui {
class Application;
}

namespace zl::desktop {

// The safety net of the event-driven state: a refresh this often while the state can be seen.
inline constexpr unsigned kDesktopStateSafetyNetMs = 3000;

enum class Element { Icons, Gadgets, Taskbar, Background };

// What the model needs of the window that shows it.
class ElementsView {
public:
    virtual ~ElementsView() = default;
    // Whether the state can be seen now; only then is it read back from the system.
    virtual bool ShowsState() const = 0;
    // An element operation begins: the element's control busy, the forms repainted when asked.
    virtual void OperationBegins(Element element, bool repaintForms) = 0;
    // The operation's work is done (not reached when it fails).
    virtual void OperationDone(Element element) = 0;
    // The operation ends, also when it failed.
    virtual void OperationEnds(Element element) noexcept = 0;
    // An operation hid (true) or showed the taskbar.
    virtual void TaskbarSet(bool hidden) = 0;
    // An operation replaced the background (true) or brought the original back.
    virtual void BackgroundSet(bool replaced) = 0;
    // The colour the user chose for the desktop while the background is replaced.
    virtual platform::Color ChosenColor() const = 0;
    // The state read back differs from the state before.
    virtual void StateChanged() = 0;
    // The safety-net refresh every kDesktopStateSafetyNetMs is wanted (true) or not.
    virtual void SafetyNet(bool on) = 0;
};

class DesktopElements {
public:
    // `noteChange` records changes (ChangedElement bits) before they are made, so that a guard or the
    // next start can give them back.
    DesktopElements(const platform::Platform& os, ui::Application& app, std::function<void(unsigned)> noteChange);
    DesktopElements(const DesktopElements&) = delete;
    DesktopElements& operator=(const DesktopElements&) = delete;

    // The window that shows the state; nullptr for none.
    void SetView(ElementsView* view) { view_ = view; }

    // ---- the elements' state: 1 shown, 0 hidden (gadgets 2: no gadget host installed) ----
    std::int32_t STATE_ICONS = 1;
    std::int32_t STATE_GADGETS = 1;
    std::int32_t STATE_TASKBAR = 1;
    std::int32_t STATE_BACKGROUND = 1;
    // The state mask (icons 1, gadgets 2, taskbar 4, background 8): now, at start, before the last
    // refresh.
    std::int32_t DSK_STATE = 15;
    std::int32_t DSK_STATE_START = 15;
    std::int32_t DSK_STATE_BEFORE = 15;
    std::int32_t StateMask() const { return STATE_ICONS + 2 * STATE_GADGETS + 4 * STATE_TASKBAR + 8 * STATE_BACKGROUND; }
    // The desktop differs from how it was at start: the restore has something to do.
    bool RestorePending() const { return DSK_STATE != DSK_STATE_START; }

    // ---- the start snapshot ----
    std::string WallpaperAtStart;
    TWallpaperStyle WallpaperOrientationAtStart = wsCenterW;
    platform::Color DesktopBGcolorAtStart = 0;
    // Whether the start colour could be read (it stays 0 when not).
    bool DesktopBGcolorRead = false;
    bool IsSidebarRunningAtStart = false;
    int DskColorKind = 1;
    // Set when the program switched the wallpaper off or a set changed wallpaper or colour.
    bool WallpaperChanged = false;
    // The sidebar programs, found once at start.
    Sidebars sidebars;
    bool HasGadgetHost() const { return sidebars.sidebarExists || sidebars.dsidebarExists; }

    // Looks for the sidebar programs: a 32-bit copy on 64-bit Windows looks in the native Program Files.
    void FindSidebars();
    // Keeps a copy of a non-empty slideshow state, which Windows may empty while the wallpaper is off.
    void KeepSlideShowState();
    // Removes that copy (at exit).
    void DropSlideShowCopy();
    // Shows the icons and records how the desktop is: the wallpaper and its style, the colour, the
    // taskbar, the gadgets. Each element is read on its own: one that cannot be read is reported to the
    // application and keeps what it would be without the reading.
    void TakeStartSnapshot();

    // ---- the element operations ----
    void doIcons(TzlActionType ActionType);
    void doGadgets(TzlActionType ActionType);
    void doTaskbar(TzlActionType ActionType);
    void doBackground(TzlActionType ActionType);
    // The background replaced by a plain colour, or by a wallpaper in a style (centred and fitted
    // pictures with the colour around them), as a set asks.
    void SetPlainBackground(platform::Color color);
    void SetWallpaperBackground(const std::string& wallpaper, TWallpaperStyle style, platform::Color color);
    // The user picked a desktop colour: the wallpaper goes, the colour shows.
    void PickColor(platform::Color color);

    // ---- the start restored ----
    // Everything back as the snapshot has it: colour, background (when the program changed it),
    // taskbar, icons, gadgets, the slideshow state.
    void RestoreStart();
    void RestoreStartColor();
    // The start wallpaper and its slideshow state (does nothing to the wallpaper unless it was changed).
    void RestoreStartWallpaper();
    void RestoreStartGadgets() { doGadgets(IsSidebarRunningAtStart ? zlacShow : zlacHide); }
    void RestoreWallpaperSlideShow();
    // Records `changes` (ChangedElement bits) with the start background before they are made.
    void NoteDesktopChange(unsigned changes);

    // ---- the state read back from the system ----
    // Reads icons, gadgets and taskbar (the background only the program changes) and tells the view
    // when the mask changed.
    void RefreshDesktopState();
    // Told by the system, the program's own operations and the safety net that the state may have
    // changed: one refresh for a burst, on the loop's next idle turn, while the view shows the state;
    // otherwise when it next shows it.
    void DesktopMayHaveChanged();
    // Starts and stops the watch on the shell's windows and the registry keys the state is read from.
    void WatchDesktop();
    void StopWatchingDesktop();
    // The view began or stopped showing the state: brought up to date, the safety net and the
    // system's attention on and off.
    void DesktopStateShown();
    void DesktopStateHidden();

private:
    platform::Platform os_;
    ui::Application& app_;
    std::function<void(unsigned)> noteChange_;
    ElementsView* view_ = nullptr;
    // The desktop may differ from the fields (as it may before the first refresh); a refresh is queued
    // for the next idle turn.
    bool stale_ = true;
    bool refreshQueued_ = false;
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);

    bool ShowsState() const { return view_ && view_->ShowsState(); }

    // The frame around an element operation: the view told when it begins, when the work is done and
    // when it ends (also when it failed); then the state may have changed.
    class Operation {
    public:
        Operation(DesktopElements& model, Element element, bool repaintForms);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        void Done();

    private:
        DesktopElements& model_;
        Element element_;
    };
};

// Puts the wallpaper slideshow's state file back from the copy taken at start, when Windows emptied it.
void RestoreSlideShowState(platform::IFiles& files);

}  // namespace zl::desktop
