// The whole program on a simulated Windows 7 desktop, started from a settings file that holds the
// sets a test needs, with helpers to read the sets and the message boxes the program showed.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "advsettings/AdvSettingsTest.h"
#include "desktop/DesktopFixture.h"

namespace zl::test {

struct SetsFixture : DesktopFixture {
    static constexpr const char* kCfg = "C:\\Program Files\\zephLoom\\zephLoomCfg.xml";
    static constexpr const char* kNotepad = "C:\\Windows\\notepad.exe";
    TfrmMain* m = nullptr;
    TfrmAdvSettings* adv = nullptr;

    SetsFixture() {
        sim.SetEnv("WINDIR", std::string("C:\\Windows"));
        sim.SetEnv("HOMEDRIVE", std::string("C:"));
        sim.SetEnv("HOMEPATH", std::string("\\Users\\user"));
        sim.SetEnv("PROGRAMFILES", std::string("C:\\Program Files"));
        sim.PutFile(kNotepad, "MZ");
        sim.Associate(".txt", kNotepad);
    }

    // Sets values as "stem+index" -> text, written into the sets section of the file.
    void Start(const std::map<std::string, std::string>& sets = {}, const std::string& general = "") {
        std::string lines;
        for (const auto& [key, value] : sets) lines += "    <" + key + ">" + value + "</" + key + ">\r\n";
        sim.PutFile(kCfg, AdvSettingsFile(general, lines));
        m = &StartProgram();
        adv = prog->frmAdvSettings.get();
        host.Pump();
    }

    // The sets page's controls.
    const sets::SetsPageControls& Page() const { return adv->setsPage->Controls(); }

    std::string Stored(const std::string& key) { return adv->frmstorSets->StoredString(key).value_or("<none>"); }

    // Opens the dialog as the toolbar's "Advanced" button does, on the sets page with set `index`.
    void OpenOnSet(int index) {
        m->btnAdvSettings->UserPress();
        host.Pump();
        ASSERT_TRUE(adv->Visible());
        adv->treeAdvConfig->SetSelected(TfrmAdvSettings::kFirstSetNode + index);
        ASSERT_EQ(adv->setsPage->CurrentSet(), index);
    }

    // The captions of the boxes shown so far, in order.
    std::vector<std::string> BoxCaptions() const {
        std::vector<std::string> out;
        for (const auto& b : host.Boxes()) out.push_back(b.caption);
        return out;
    }
};

}  // namespace zl::test
