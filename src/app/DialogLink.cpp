/*
 * Builds the dialog's services from the program and passes each start-up stage the dialog reaches
 * to the program's start barrier.
 */
#include "app/DialogLink.h"

#include "app/Program.h"
#include "toolbar/MainForm.h"

namespace zl {

// The toolbar must already exist: its settings storage and the form itself are dereferenced here.
DialogServices DialogLink::Services() {
    Program& p = prog_;
    return DialogServices{
        p.Voice(),
        p.os,
        p.app,
        p.elements,
        p.Skins,
        p.options,
        *p.frmMain->AppXMLFileStorage1,
        p.translator,
        p.audio,
        p.frmAbout,
        p.Starting,
        *p.frmMain,
        *this,
    };
}

void DialogLink::DialogCreated() { prog_.startBarrier.Arrive(StartArrival::DialogCreated); }

void DialogLink::GeneralSettingsRead() { prog_.startBarrier.Arrive(StartArrival::GeneralSettingsRead); }

void DialogLink::SetsRead() { prog_.startBarrier.Arrive(StartArrival::SetsRead); }

void DialogLink::SkinSettingsRead() { prog_.startBarrier.Arrive(StartArrival::SkinSettingsRead); }

// The start barrier is held while show runs, so the start actions keep waiting until the shown
// window returns.
void DialogLink::WhileStartWaits(const std::function<void()>& show) {
    StartBarrier::Hold hold(prog_.startBarrier);
    show();
    hold.Release();
}

}  // namespace zl
