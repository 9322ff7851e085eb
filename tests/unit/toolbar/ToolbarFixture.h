// The whole program on a simulated Windows 7 desktop, for the tests of the toolbar window: started,
// pumped once, with helpers for the pointer and the head button.
#pragma once

#include <cstdint>

#include "desktop/DesktopFixture.h"
#include "ui/Host.h"

namespace zl::test {

struct ToolbarFixture : DesktopFixture {
    TfrmMain* m = nullptr;
    TfrmAdvSettings* adv = nullptr;
    TfrmAbout* about = nullptr;

    TfrmMain& Start() {
        m = &StartProgram();
        adv = prog->frmAdvSettings.get();
        about = prog->frmAbout.get();
        host.Pump();
        return *m;
    }

    // Far from the toolbar, which starts in the screen's middle.
    void PointerAway() { sim.SetCursorPos({5, 5}); }
    // On the head button, where the toggle command puts it.
    void PointerOnHead() { sim.SetCursorPos({m->Left() + m->Width() / 3, m->Top() + m->btnHead->Height() / 2}); }

    static ui::MouseArgs Left(bool held = false, int x = 10, int y = 8) {
        ui::MouseArgs a;
        a.button = ui::MouseButton::Left;
        a.leftDown = held;
        a.x = x;
        a.y = y;
        return a;
    }
    // A press on the head held for ms of virtual time, then released.
    void HeadClick(std::uint32_t holdMs) {
        m->btnHead->UserMouseDown(Left(true));
        host.RunFor(holdMs);
        m->btnHead->UserMouseUp(Left());
    }
};

}  // namespace zl::test
