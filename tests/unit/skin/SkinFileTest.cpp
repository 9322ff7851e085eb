// Contributors: read docs/CONTRIBUTING.md before changing anything.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/SimWindows.h"
#include "skin/SkinFile.h"
#include "skin/SkinManager.h"
#include "skin/Skins.h"

using namespace zl::skin;

namespace {

const char* kGood =
    "\xEF\xBB\xBF; Deep sea, by a user\r\n"
    "[Skin]\r\n"
    "Base = XPLuna\r\n"
    "\r\n"
    "[Colors]\r\n"
    "Window=#102030 #405060   ; body\r\n"
    "header=#AABBCC\r\n"
    "Accent = #ff8800\r\n"
    "Glow=#123456\r\n"  // a key of a later format: ignored
    "# a comment\r\n"
    "[Radii]\r\n"
    "Controls=0\r\n"
    "Window=16\r\n";

constexpr const char* kExeDir = "C:\\Program Files\\zephLoom";

}  // namespace

TEST(SkinFile, ReadsColoursGradientsAndRadiiOverTheBaseSkin) {
    auto r = ParseSkinFile(kGood);
    ASSERT_TRUE(r.has_value());
    Recipe expected = *InternalRecipe("XPLuna");
    expected.window = {FromHex(0x102030), FromHex(0x405060)};
    expected.header = {FromHex(0xAABBCC), FromHex(0xAABBCC)};
    expected.accent = FromHex(0xFF8800);
    expected.radius = 0;
    expected.windowRadius = 16;
    EXPECT_EQ(*r, expected);

    // Without a base, the default skin fills what the file leaves out.
    auto bare = ParseSkinFile("[Skin]\n[Colours]\nText=#010203\n");
    ASSERT_TRUE(bare.has_value());
    Recipe fromDefault = *InternalRecipe(kDefaultSkin);
    fromDefault.text = FromHex(0x010203);
    EXPECT_EQ(*bare, fromDefault);
}

TEST(SkinFile, BrokenFilesAreNotSkins) {
    const char* broken[] = {
        "",                                           // empty
        "[Colors]\nText=#000000\n",                   // no [Skin] section
        "Text=#000000\n[Skin]\n",                     // a value outside any section
        "[Skin]\n[Shapes]\nRound=1\n",                // unknown section
        "[Skin]\nthis is not a setting\n",            // neither section, pair nor comment
        "[Skin\nBase=Aluminium\n",                    // unclosed section
        "[Skin]\nBase=Chrome\n",                      // unknown base skin
        "[Skin]\n[Colors]\nText=#12345\n",            // short colour
        "[Skin]\n[Colors]\nText=#12345G\n",           // not hexadecimal
        "[Skin]\n[Colors]\nText=red\n",               // not a colour
        "[Skin]\n[Colors]\nText=#000000 #FFFFFF\n",   // a gradient where one colour belongs
        "[Skin]\n[Colors]\nFace=#000000 #111111 #222222\n",  // three colours
        "[Skin]\n[Colors]\nFace=\n",                  // nothing
        "[Skin]\n[Radii]\nWindow=17\n",               // out of range
        "[Skin]\n[Radii]\nWindow=-1\n",
        "[Skin]\n[Radii]\nControls=3px\n",
    };
    for (const char* text : broken) EXPECT_FALSE(ParseSkinFile(text).has_value()) << text;
}

TEST(SkinFile, TheSkinDirectoryListsValidSkinsAfterTheBuiltInOnes) {
    platform::sim::SimWindows sim;
    const std::string dir = kExeDir;
    sim.PutFile(dir + "\\zephLoom.exe", "MZ");
    sim.PutFile(dir + "\\Deep Sea\\zlskin.ini", kGood);
    sim.PutFile(dir + "\\Broken\\zlskin.ini", "[Skin]\nBase=Chrome\n");
    sim.PutFile(dir + "\\Huge\\zlskin.ini", "[Skin]\n" + std::string(70 * 1024, ';'));
    sim.PutFile(dir + "\\locale\\de\\LC_MESSAGES\\default.mo", "x");       // not a skin folder
    sim.PutDirectory(dir + "\\Odd\\zlskin.ini");                          // a folder where the file belongs
    sim.PutFile(dir + "\\golden\\zlskin.ini", "[Skin]\n");                // a built-in name stays built in
    sim.PutFile(dir + "\\Plain\\zlskin.ini", "[Skin]\n");

    SkinManager skins;
    int repaints = 0;
    skins.OnRepaint = [&] { ++repaints; };
    skins.SetSkinDirectory(sim, dir);
    auto names = skins.SkinNames();
    ASSERT_EQ(names.size(), InternalSkins().size() + 2);
    EXPECT_EQ(names[0], "Aluminium");
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"Deep Sea", "Plain"}));

    skins.SetSkin("Deep Sea");
    EXPECT_TRUE(skins.KnowsSkin("Deep Sea"));
    EXPECT_EQ(skins.Gradient(Element::Window, State::Normal), (Gradient{FromHex(0x102030), FromHex(0x405060)}));
    EXPECT_EQ(skins.Radius(Element::Button), 0);
    EXPECT_EQ(skins.IconRows().size(), 1u);  // file skins use the default pictures
    EXPECT_TRUE(skins.RoundedAboutBox());

    // The user removes the skin while it is in use: the next scan paints the default look (and says so).
    const int before = repaints;
    ASSERT_TRUE(sim.Delete(dir + "\\Deep Sea\\zlskin.ini"));
    skins.RescanSkinDirectory();
    EXPECT_EQ(skins.SkinName(), "Deep Sea");
    EXPECT_FALSE(skins.KnowsSkin("Deep Sea"));
    EXPECT_EQ(skins.Colors().looks, BuildPalette(*InternalRecipe(kDefaultSkin)).looks);
    EXPECT_EQ(repaints, before + 1);
    EXPECT_EQ(skins.SkinNames().back(), "Plain");
}

TEST(SkinFile, AMissingSkinDirectoryListsOnlyTheBuiltInSkins) {
    platform::sim::SimWindows sim;
    SkinManager skins;
    skins.SetSkinDirectory(sim, "C:\\Nowhere");
    EXPECT_EQ(skins.SkinNames().size(), InternalSkins().size());
    skins.SetSkinDirectory(sim, "");
    EXPECT_EQ(skins.SkinNames().size(), InternalSkins().size());
}
