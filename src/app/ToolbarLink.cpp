/*
 * Passes the toolbar's start-up and desktop callbacks on to the program. Each start event becomes
 * an arrival at the program's barrier, Starting spans the start, and a desktop restore clears the
 * recovery journal. Services hands the toolbar references to the program's parts.
 */
#include "app/ToolbarLink.h"

#include <utility>

#include "app/Program.h"
#include "app/Recovery.h"

namespace zl {

ToolbarServices ToolbarLink::Services() {
    Program& p = prog_;
    return ToolbarServices{
        p.Voice(),
        p.os,
        p.app,
        p.elements,
        p.Skins,
        p.options,
        p.errorLog,
        p.frmMain,
        p.frmAdvSettings,
        p.frmAbout,
        p.Starting,
        p.ExeDir(),
        p.ConfigPath(),
        *this,
    };
}

void ToolbarLink::BeginStart(std::function<void()> startActions) {
    prog_.startBarrier.Begin(std::move(startActions));
    prog_.Starting = true;
}

void ToolbarLink::ToolbarCreated() { prog_.startBarrier.Arrive(StartArrival::ToolbarCreated); }

void ToolbarLink::ToolbarSettingsRead() { prog_.startBarrier.Arrive(StartArrival::ToolbarSettingsRead); }

void ToolbarLink::StartActionsDone() { prog_.Starting = false; }

void ToolbarLink::DesktopGivenBack() {
    // Without a journal object there is nothing to clear.
    if (prog_.journal) prog_.journal->Clear();
}

}  // namespace zl
