#include "ConfigTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zltest {

using zl::config::FormStorage;
using zl::config::StoredContent;

SettingsForms::SettingsForms(ui::Application& app, zl::config::AppXMLFileStorage& storage)
    : main(app, "frmMain", "TfrmMain"), adv(app, "frmAdvSettings", "TfrmAdvSettings"), about(app, "frmAbout", "TfrmAbout") {
    // ---- toolbar window: Options ----
    main.SetBounds(400, 300, 122, 20);
    main.Make<SkinManagerStub>("sSkinManager1");
    main.Make<ui::CheckBox>("chkStayOnTop", nullptr).SetChecked(true);
    main.Make<ui::ColorSelect>("sColorSelect1", nullptr).SetColorValue(0x008080);
    main.Make<ui::CheckBox>("chkMinApplications", nullptr);
    auto& grp = main.Make<ui::GroupBox>("grpStartMode", nullptr);
    main.Make<ui::RadioButton>("rbtnStartCollapsed", &grp);
    main.Make<ui::RadioButton>("rbtnStartExpanded", &grp).SetChecked(true);
    main.Make<ui::RadioButton>("rbtnStartInTray", &grp);
    options = &main.Make<FormStorage>("frmstorConfiguration");
    options->AppStorage = &storage;
    options->AppStoragePath = "Options";
    options->KeepPosition = true;
    options->StoredProps = {"sSkinManager1.SkinName",     "chkStayOnTop.Checked",      "sColorSelect1.ColorValue",
                            "chkMinApplications.Checked", "rbtnStartCollapsed.Checked", "rbtnStartExpanded.Checked",
                            "rbtnStartInTray.Checked"};
    options->AddStoredValue("Version", std::string("Application.Version"));
    options->AddStoredValue("Reserve", std::int64_t{0});
    options->AddStoredValue("LastSelectedTab", std::int64_t{0});
    options->AddStoredValue("frmTopPos", std::int64_t{0});

    // ---- dialog: GeneralConfig ----
    const auto combo = [&](const char* name, int items, int index) {
        auto& c = adv.Make<ui::ComboBox>(name, nullptr);
        std::vector<std::string> list;
        for (int i = 0; i < items; ++i) list.push_back("item" + std::to_string(i));
        c.SetItems(list);
        c.SetItemIndex(index);
    };
    const auto check = [&](const char* name, bool on) { adv.Make<ui::CheckBox>(name, nullptr).SetChecked(on); };
    const auto spin = [&](const char* name, int v) {
        auto& s = adv.Make<ui::SpinEdit>(name, nullptr);
        s.MinValue = 1;
        s.MaxValue = 20;
        s.SetValue(v);
    };
    const auto hotkey = [&](const char* name, int v) { adv.Make<ui::HotKeyEdit>(name, nullptr).SetHotKey(v); };
    combo("cmbRunAtStartup", 6, 5);
    combo("cmbStartWithTab", 4, 3);
    combo("cmbAudioDevices", 2, -1);
    combo("cmbActionForExitWin", 5, 0);
    check("chkAutoCollapseTimer", true);
    spin("edtAutoCollapseTime", 5);
    spin("edtVolumeStepWidth", 5);
    check("chkMouseControl", true);
    check("chkNoTabControlOnMouse", true);
    check("chkHintBalloons", true);
    check("chkNoForceShowzephLoom", false);
    hotkey("edthkIcons", 0);
    hotkey("edthkGadgets", 0);
    hotkey("edthkTaskbar", 0);
    hotkey("edthkBackground", 0);
    hotkey("edthkZephLoom", 24660);
    hotkey("edthkMinMaxAll", 24653);
    hotkey("edthkCleanDesktop", 24644);
    hotkey("edthkOriginalSettings", 24658);
    hotkey("edthkSpeaker", 0);
    hotkey("edthkIncSpeaker", 0);
    hotkey("edthkDecSpeaker", 0);
    check("chkClrDskHideIcons", true);
    check("chkClnDskHideTaskbar", true);
    check("chkClrDskHideGadgets", true);
    check("chkClrDskMinimizeAll", true);
    check("chkClnDskHideWallpaper", false);
    check("chkRestartOnError", false);
    general = &adv.Make<FormStorage>("frmstorGeneral");
    general->AppStorage = &storage;
    general->AppStoragePath = "GeneralConfig";
    general->StoredProps = {
        "cmbRunAtStartup.ItemIndex",     "cmbStartWithTab.ItemIndex",     "cmbAudioDevices.ItemIndex",
        "cmbActionForExitWin.ItemIndex", "chkAutoCollapseTimer.Checked",  "edtAutoCollapseTime.Value",
        "edtVolumeStepWidth.Value",      "chkMouseControl.Checked",       "chkNoTabControlOnMouse.Checked",
        "chkHintBalloons.Checked",       "chkNoForceShowzephLoom.Checked", "edthkIcons.HotKey",
        "edthkGadgets.HotKey",           "edthkTaskbar.HotKey",           "edthkBackground.HotKey",
        "edthkZephLoom.HotKey",          "edthkMinMaxAll.HotKey",         "edthkCleanDesktop.HotKey",
        "edthkOriginalSettings.HotKey",  "edthkSpeaker.HotKey",           "edthkIncSpeaker.HotKey",
        "edthkDecSpeaker.HotKey",        "chkClrDskHideIcons.Checked",    "chkClnDskHideTaskbar.Checked",
        "chkClrDskHideGadgets.Checked",  "chkClrDskMinimizeAll.Checked",  "chkClnDskHideWallpaper.Checked",
        "chkRestartOnError.Checked"};
    general->AddStoredValue("cmbLanguages_ItemIndex", std::int64_t{0});

    // ---- dialog: Sets_Configuration ----
    sets = &adv.Make<FormStorage>("frmstorSets");
    sets->AppStorage = &storage;
    sets->AppStoragePath = "Sets_Configuration";
    const std::pair<const char*, StoredContent> stems[] = {
        {"btnNameSet", std::string("...")},       {"chkActivateSet", std::int64_t{0}},
        {"hkHotkeySet", std::int64_t{0}},         {"edtFilenameSet", std::string()},
        {"edtAppnameSet", std::string()},         {"edtWallpaperSet", std::string()},
        {"cmbWallpaperOrientationSet", std::int64_t{0}}, {"chkDisableWallpSet", std::int64_t{0}},
        {"colselDesktopSet", std::int64_t{0x3A6EA5}},    {"chkHideIconsSet", std::int64_t{0}},
        {"chkHideGadgetsSet", std::int64_t{0}},   {"chkHideTaskbarSet", std::int64_t{0}},
        {"chkMinimizeAppsSet", std::int64_t{0}},
    };
    for (const auto& [stem, initial] : stems)
        for (int i = 0; i < 5; ++i) sets->AddStoredValue(stem + std::to_string(i), initial);

    // ---- dialog: SkinConfig ----
    const auto track = [&](const char* name, int min, int max, int pos) {
        auto& t = adv.Make<ui::TrackBar>(name, nullptr);
        t.Min = min;
        t.Max = max;
        t.SetPosition(pos);
    };
    track("trbSaturation", -100, 100, 0);
    track("trbHue", 0, 359, 0);
    track("trbAlphaBlend", 0, 200, 40);
    adv.Make<ui::Button>("btnDefaultStyle", nullptr).SetEnabled(false);
    skin = &adv.Make<FormStorage>("frmstorSkin");
    skin->AppStorage = &storage;
    skin->AppStoragePath = "SkinConfig";
    skin->StoredProps = {"trbSaturation.Position", "trbHue.Position", "trbAlphaBlend.Position",
                         "btnDefaultStyle.Enabled"};

    // ---- about window: Setup ----
    setup = &about.Make<FormStorage>("frmstorAbout");
    setup->AppStorage = &storage;
    setup->AppStoragePath = "Setup";
    setup->AddStoredValue("InstallerDir", std::string());
    setup->AddStoredValue("Autostart", false);
    setup->AddStoredValue("LastVersion", std::string());
}

void SettingsForms::RestoreAll() {
    for (FormStorage* s : {setup, options, general, sets, skin}) s->RestoreFormPlacement();
}

void SettingsForms::SaveAll() {
    for (FormStorage* s : {setup, options, general, sets, skin}) s->SaveFormPlacement();
}

namespace {
std::string GoldenPath(const std::string& name) {
    return std::string(ZL_SOURCE_DIR) + "/tests/unit/config/golden/" + name;
}
}  // namespace

std::string Golden(const std::string& name, const std::string& actual) {
    const char* update = std::getenv("ZL_WRITE_GOLDEN");
    if (update && std::string(update) == "1") std::ofstream(GoldenPath(name), std::ios::binary) << actual;
    return ReadGolden(name);
}

std::string ReadGolden(const std::string& name) {
    const std::string path = GoldenPath(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<golden file " + path + " missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;  // UTF-8 passes through
                }
        }
    }
    return out + "\"";
}

void Elements(std::string& out, const zl::config::XmlElement& e, const std::string& parent, bool& first) {
    const std::string path = parent.empty() ? e.Name() : parent + "/" + e.Name();
    if (!first) out += ",\n";
    first = false;
    out += "    [" + JsonString(path) + ", " + JsonString(e.HasChildren() ? std::string() : e.Value()) + ", " +
           (e.HasChildren() ? "true" : "false") + "]";
    for (const auto& c : e.Children()) Elements(out, *c, path, first);
}

}  // namespace

void RecordXml(const std::string& name, const std::string& bytes, const zl::config::SettingsDocument& doc) {
    const char* dir = std::getenv("ZL_XML_OUT");
    if (!dir || !*dir) return;
    const std::string base = std::string(dir) + "/" + name;
    std::ofstream(base + ".xml", std::ios::binary) << bytes;
    std::string json = "{\n  \"file\": " + JsonString(name + ".xml") + ",\n";
    json += "  \"encoding\": " + JsonString(doc.Declaration().encoding) + ",\n";
    json += "  \"bom\": " + std::string(zl::config::ByteOrderMark(doc.CodePage()).empty() ? "false" : "true") + ",\n";
    json += "  \"elements\": [\n";
    bool first = true;
    Elements(json, doc.Root(), std::string(), first);
    json += "\n  ]\n}\n";
    std::ofstream(base + ".json", std::ios::binary) << json;
}

std::string Show(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        if (c == '\r') {
            out += "<CR>";
        } else if (c == '\n') {
            out += "<LF>\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace zltest
