// How each value type is written and read: the encoding rules as tables.
#include <gtest/gtest.h>

#include "config/ValueCodec.h"

using namespace zl::config::codec;

// Only the exact texts TRUE and FALSE are written. When reading, TRUE, YES and Y in any case mean
// true, as does any number other than zero, such as "-1", "0.5" or "1e3". An empty text, an
// unknown word, "T" and "1x" are false. Spaces around a word are ignored.
TEST(SettingsCodec, Booleans) {
    EXPECT_EQ(BoolToText(true), "TRUE");
    EXPECT_EQ(BoolToText(false), "FALSE");
    const std::pair<const char*, bool> cases[] = {
        {"TRUE", true},   {"true", true},  {"True", true},   {"YES", true},  {"yes", true},  {"Y", true},
        {"y", true},      {"1", true},     {"-1", true},     {"2", true},    {"0.5", true},  {"1e3", true},
        {"FALSE", false}, {"false", false}, {"NO", false},   {"no", false},  {"N", false},   {"n", false},
        {"0", false},     {"0.0", false},  {"", false},      {"maybe", false}, {"T", false}, {"1x", false},
        {" yes ", true},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TextToBool(text), value) << text;
}

// Decimal only, with an optional sign, surrounding spaces and leading zeros. Text outside the
// 32-bit range, a fraction, a hex form or trailing characters gives -1, so -1 stands both for "-1"
// and for any failed text.
TEST(SettingsCodec, Integers) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-12), "-12");
    EXPECT_EQ(IntToText(24660), "24660");
    const std::pair<const char*, int> cases[] = {
        {"0", 0},          {"5", 5},           {"-1", -1},        {"+7", 7},
        {" 42 ", 42},      {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
        {"2147483648", -1}, {"abc", -1},       {"", -1},          {"5a", -1},
        {"1.5", -1},       {"$1F", -1},        {"0x10", -1},      {"+-3", -1},
        {"- 3", -1},       {"007", 7},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TextToInt(text), value) << text;
    EXPECT_EQ(HotKeyToText(24644), "24644");
    EXPECT_EQ(TextToHotKey("24658"), 24658);
    EXPECT_EQ(TextToHotKey("Ctrl+R"), -1);
}

// A colour with an identifier is written as that identifier; any other is written in signed
// decimal. 0x030201 is 3*65536 + 2*256 + 1 = 197121, and 0xFF000019 read as signed is -16777191.
TEST(SettingsCodec, ColoursUseTheirIdentifierWhenOneExists) {
    const std::pair<std::int64_t, const char*> written[] = {
        {0x008080, "clOlive"},         {0x000000, "clBlack"},          {0xFFFFFF, "clWhite"},
        {0xC0DCC0, "clMoneyGreen"},    {0xA4A0A0, "clMedGray"},        {0x1FFFFFFF, "clNone"},
        {0x20000000, "clDefault"},     {0xFF000000, "clScrollBar"},    {0xFF000001, "clBackground"},
        {0xFF00000F, "clBtnFace"},     {0xFF000018, "clInfoBk"},       {0xFF00001A, "clHotLight"},
        {0xFF00001E, "clMenuBar"},     {0x030201, "197121"},           {0x3A6EA5, "3829413"},
        {0xFF000019, "-16777191"},     // index 25 has no name: decimal, signed as the colour type is
        {-16777201, "clBtnFace"},      // the same colour as a signed value
    };
    for (const auto& [value, text] : written) EXPECT_EQ(ColorToText(value), text) << text;

    // Names match in any case. Signed and unsigned decimal texts of the same 32 bits read alike,
    // and anything else gives -1.
    const std::pair<const char*, std::int32_t> read[] = {
        {"clOlive", 0x008080},   {"clolive", 0x008080},  {"clBtnFace", static_cast<std::int32_t>(0xFF00000F)},
        {"197121", 197121},      {"-16777201", static_cast<std::int32_t>(0xFF00000F)},
        {"4278190095", static_cast<std::int32_t>(0xFF00000F)},  // written unsigned by another tool
        {"clUnknown", -1},       {"", -1},               {"#FF0000", -1},
    };
    for (const auto& [text, value] : read) EXPECT_EQ(TextToColor(text), value) << text;
}

TEST(SettingsCodec, PointAndRectangleTexts) {
    EXPECT_EQ(FourToText({-1, -1, -1, -1}), "-1,-1,-1,-1");
    EXPECT_EQ(FourToText({400, 300, 522, 320}), "400,300,522,320");
    // The fallback supplies each field that is missing, empty or not a number, so "x,2,y,4"
    // becomes {10, 2, 30, 4}. Fields after the fourth are ignored.
    const std::array<int, 4> fb{10, 20, 30, 40};
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {"1,2,3,4", {1, 2, 3, 4}},     {"-5,-6,7,8", {-5, -6, 7, 8}}, {"1,2", {1, 2, 30, 40}},
        {"", {10, 20, 30, 40}},        {"x,2,y,4", {10, 2, 30, 4}},   {"1,,3,4", {1, 20, 3, 4}},
        {"1,2,3,4,5", {1, 2, 3, 4}},   {" 1, 2 ,3,4", {1, 2, 3, 4}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TextToFour(text, fb), value) << text;
}

// Spaces and tabs separate words, and a run of them counts as one separator, so leading, trailing
// or blank text adds no empty word.
TEST(SettingsCodec, SplitWordsKeepsNoEmptyWords) {
    using Words = std::vector<std::string_view>;
    const std::pair<const char*, Words> cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"1 2", {"1", "2"}},
        {"  12\t\t34  56 ", {"12", "34", "56"}},
        {"--desktop-guard 4242 99", {"--desktop-guard", "4242", "99"}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(SplitWords(text), words) << '"' << text << '"';
}
