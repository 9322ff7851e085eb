#include "skin/Skins.h"

namespace zl::skin {

namespace {

// One recipe per skin: body, head row, head text, face, border, text, accent, field, menu, radii.
// Each name suggests its look; the recipes keep that look recognisable after the derivations. The head
// row carries the toolbar's small pictures, so every head is light enough for them; skins whose rows
// pick the dark pictures keep their bodies and faces light as well, and show their darkness in lines
// and menus instead.
Recipe R(unsigned windowTop, unsigned windowBottom, unsigned headerTop, unsigned headerBottom, unsigned headerText,
         unsigned faceTop, unsigned faceBottom, unsigned border, unsigned text, unsigned accent, unsigned field,
         unsigned menu, int radius, int windowRadius) {
    Recipe r;
    r.window = {FromHex(windowTop), FromHex(windowBottom)};
    r.header = {FromHex(headerTop), FromHex(headerBottom)};
    r.headerText = FromHex(headerText);
    r.face = {FromHex(faceTop), FromHex(faceBottom)};
    r.border = FromHex(border);
    r.text = FromHex(text);
    r.accent = FromHex(accent);
    r.field = FromHex(field);
    r.menu = FromHex(menu);
    r.radius = radius;
    r.windowRadius = windowRadius;
    return r;
}

std::vector<InternalSkin> MakeSkins() {
    return {
        // brushed grey metal, steel-blue highlights
        {"Aluminium", R(0xCDD1D6, 0xB2B7BE, 0xEEF0F2, 0xA7ADB5, 0x1E2328, 0xF5F6F8, 0xC3C8CE, 0x7D848C, 0x1E2328,
                        0x4A7FB5, 0xFFFFFF, 0xF2F3F5, 3, 6)},
        // pale airy blue, square corners
        {"BlueGauze", R(0xEEF5FC, 0xDCEAF8, 0xDDEBFA, 0xB9D5F2, 0x17324F, 0xFFFFFF, 0xDCEBFA, 0x9CBDE0, 0x1B3550,
                        0x3C8DDE, 0xFFFFFF, 0xF5F9FE, 2, 0)},
        // glossy saturated blue plastic, round
        {"BluePlastic", R(0xD5E4F5, 0xBBD2EE, 0xD8E9FC, 0x8DB8EC, 0x0F2A4F, 0x8EC0F2, 0x3A7BD0, 0x2B5FA6, 0x15263D,
                          0xFF9F1C, 0xFFFFFF, 0xF4F8FD, 6, 8)},
        // coffee and milk browns
        {"Cappuccino", R(0xE8DCCD, 0xD6C4AE, 0xEDDFCD, 0xC4A886, 0x3B2A1E, 0xF6EEE4, 0xD9C4AA, 0x8B6F55, 0x3B2A1E,
                         0xA8683A, 0xFFFBF5, 0xF7F0E6, 4, 6)},
        // icy white and steel cyan
        {"Cold", R(0xE8F2F6, 0xD0E2EA, 0xF0F8FB, 0xB4D2E0, 0x1C3440, 0xFBFEFF, 0xD0E3EC, 0x86A9BA, 0x1C3440, 0x2A9BC4,
                   0xFFFFFF, 0xF4F9FB, 3, 4)},
        // sand and terracotta
        {"Desert", R(0xEEDFC0, 0xDFC99A, 0xEBD39E, 0xC9A460, 0x3F2D14, 0xF9EFD6, 0xE2CB9B, 0xA88A55, 0x4A3720,
                     0xC8642E, 0xFFFAEF, 0xF8EFDC, 3, 5)},
        // ivory and champagne, black lines, gold
        {"Elegant", R(0xF5F2EC, 0xE7E2D7, 0xF6F0E2, 0xD6C8A8, 0x1E1E1E, 0xFFFFFF, 0xEBE6DC, 0x4A4A4A, 0x1E1E1E,
                      0x9C7F45, 0xFFFFFF, 0xFBF9F5, 2, 3)},
        // warm gold
        {"Golden", R(0xF6E7BF, 0xE8D094, 0xF6D36A, 0xC8921E, 0x3A2606, 0xFFF4D2, 0xEBCB77, 0xA47A1C, 0x3A2A08,
                     0xD98500, 0xFFFCF0, 0xFFF6DC, 4, 6)},
        // neutral grey glossy plastic, very round
        {"GrayPlastic", R(0xD8D8D8, 0xC2C2C2, 0xF2F2F2, 0x9C9C9C, 0x1A1A1A, 0xFCFCFC, 0xBCBCBC, 0x7A7A7A, 0x1A1A1A,
                          0x6E6E6E, 0xFFFFFF, 0xF4F4F4, 6, 8)},
        // light grey browser chrome with red highlights
        {"LikeOperaStyle", R(0xEDEDED, 0xD9D9D9, 0xF8F8F8, 0xD2D2D2, 0x222222, 0xFFFFFF, 0xDEDEDE, 0x9E9E9E, 0x222222,
                             0xCC1B1B, 0xFFFFFF, 0xFFFFFF, 4, 5)},
        // pale smoky glass, slate lines, teal-blue light
        {"LongHorn", R(0xD9E1EA, 0xC3CFDC, 0xEAF0F6, 0xAFC1D4, 0x17212D, 0xF2F6FA, 0xC4D1DE, 0x6B7F96, 0x17212D,
                       0x3FA0D8, 0xFFFFFF, 0xF3F6F9, 4, 6)},
        // soft beige-grey
        {"Neutral", R(0xEDEAE5, 0xDFDBD3, 0xF2EFEA, 0xCDC7BE, 0x2A2723, 0xFAF8F5, 0xDDD8D0, 0x9C968C, 0x2A2723,
                      0x7C8A99, 0xFFFFFF, 0xF8F6F3, 3, 5)},
        // plain flat grey
        {"Neutral2", R(0xE3E3E3, 0xE3E3E3, 0xCFCFCF, 0xCFCFCF, 0x202020, 0xF0F0F0, 0xF0F0F0, 0xA3A3A3, 0x202020,
                       0x7A7A7A, 0xFFFFFF, 0xF2F2F2, 2, 3)},
        // cool grey, square corners
        {"Neutral3", R(0xE4E7EA, 0xD5DAE0, 0xD0D6DC, 0xA9B2BC, 0x1F262D, 0xF6F7F8, 0xD6DBE0, 0x8E98A2, 0x20272E,
                       0x5C7C99, 0xFFFFFF, 0xF5F6F7, 0, 0)},
        // warm taupe
        {"Neutral4", R(0xDBD5CC, 0xC9C1B6, 0xDCD4C9, 0xAEA498, 0x2B2520, 0xEDE8E1, 0xC8C0B5, 0x847A6E, 0x2B2520,
                       0xA27A58, 0xFFFDF9, 0xF1EDE7, 3, 4)},
        // graphite body and faces in black lines, a silver head row for the dark pictures, amber highlights
        {"Office2007 Black", R(0x4B4F55, 0x2C2E33, 0xDDE1E6, 0x9AA0A8, 0x111213, 0x6A6F76, 0x3B3E44, 0x0E0F10,
                               0xF0F2F4, 0xF2A93B, 0xFFFFFF, 0x2E3034, 3, 5)},
        // light ribbon blue, amber highlights
        {"Office2007 Blue", R(0xD5E3F4, 0xBFD4EE, 0xE6F0FC, 0xA9C8EE, 0x15428B, 0xFBFDFF, 0xD0E1F6, 0x8BA9D4,
                              0x15428B, 0xF7C25C, 0xFFFFFF, 0xFAFAFA, 3, 5)},
        // flatter, paler blue, soft gold highlights
        {"Office2010 Blue", R(0xDFE8F5, 0xCEDCEE, 0xEDF3FA, 0xC8D8EC, 0x1E395B, 0xFFFFFF, 0xE4ECF7, 0xA7BBD6,
                              0x1E395B, 0xF5CC62, 0xFFFFFF, 0xFCFCFC, 2, 3)},
        // fresh frog green, round
        {"TheFrog", R(0xDCEFD2, 0xC2E2B1, 0xCDEDB4, 0x93CE70, 0x1E3A12, 0xF3FBEC, 0xCBEAB5, 0x5E9A3E, 0x1E3512,
                      0x3E9E1E, 0xFFFFFF, 0xF4FBEF, 6, 8)},
        // airy messenger white and sky blue, very round
        {"WLM", R(0xF6F9FD, 0xE0EBF6, 0xEEF5FC, 0xC4DBF0, 0x1E3B5A, 0xFFFFFF, 0xE4EEF8, 0xA5C0DC, 0x1E3B5A, 0x5AA5E6,
                  0xFFFFFF, 0xFFFFFF, 5, 8)},
        // clear glass in black lines with a blue glow, black menus
        {"WMP11", R(0xE2E8EE, 0xC0CAD5, 0xF5F8FB, 0xAAB6C4, 0x0E1318, 0xFDFEFF, 0xC6D0DB, 0x161B21, 0x0E1318, 0x2E8FE0,
                    0xFFFFFF, 0x1C2127, 4, 6)},
        // Luna blue: a deep blue head row, sky-blue body, white-to-beige buttons in navy lines, orange highlights
        {"XPLuna", R(0xD9E6FB, 0xB4CCF3, 0x3F8CF3, 0x0B55D4, 0xFFFFFF, 0xFFFFFF, 0xE6E2D0, 0x003C74, 0x000000,
                     0xF8B330, 0xFFFFFF, 0xFFFFFF, 3, 7)},
        // XP silver
        {"XPSilver", R(0xEEEDF2, 0xDEDDE7, 0xF6F6F9, 0xB3B3C6, 0x2B2B3A, 0xFFFFFF, 0xDADAE5, 0x8F8FA5, 0x1F1F2A,
                       0xE8A33A, 0xFFFFFF, 0xFFFFFF, 3, 7)},
        // flat web page: white, thin borders, link blue
        {"WEB", R(0xFFFFFF, 0xF4F6F8, 0xF7F9FB, 0xE8EDF2, 0x24292F, 0xFFFFFF, 0xFFFFFF, 0xD0D7DE, 0x24292F, 0x2C7BE5,
                  0xFFFFFF, 0xFFFFFF, 6, 8)},
        // pinstripe grey-blue with a glossy navigation bar, very round
        {"LikeiOS4", R(0xD9DEE5, 0xC5CCD6, 0xE2E8EF, 0x9DACC1, 0x2D3A4C, 0xFFFFFF, 0xD6DCE5, 0x8E99A8, 0x1C2533,
                       0x3F7DE0, 0xFFFFFF, 0xF7F8FA, 8, 10)},
        // the flat grey of the nineties, black lines, navy selection, square
        {"Retro", R(0xC0C0C0, 0xC0C0C0, 0xDFDFDF, 0xC0C0C0, 0x000000, 0xC0C0C0, 0xC0C0C0, 0x000000, 0x000000, 0x000080,
                    0xFFFFFF, 0xC0C0C0, 0, 0)},
    };
}

// The surface of each skin: metal is brushed, plastic glossy, glass sheened, the plain ones flat.
std::vector<InternalSkin> WithFinishes(std::vector<InternalSkin> skins) {
    struct Surface {
        const char* name;
        Finish finish;
    };
    static constexpr Surface kSurfaces[] = {
        {"Aluminium", Finish::Brushed},     {"BluePlastic", Finish::Glossy},     {"Cold", Finish::Glass},
        {"Golden", Finish::Glossy},         {"GrayPlastic", Finish::Glossy},     {"LongHorn", Finish::Glass},
        {"Neutral2", Finish::Flat},         {"Neutral3", Finish::Flat},          {"Office2007 Black", Finish::Glossy},
        {"Office2007 Blue", Finish::Glossy}, {"TheFrog", Finish::Glossy},        {"WLM", Finish::Glass},
        {"WMP11", Finish::Glass},           {"XPSilver", Finish::Brushed},       {"WEB", Finish::Flat},
        {"LikeiOS4", Finish::Glossy},       {"Retro", Finish::Flat},
    };
    for (auto& s : skins)
        for (const auto& f : kSurfaces)
            if (std::string(s.name) == f.name) s.recipe.finish = f.finish;
    return skins;
}

}  // namespace

const std::vector<InternalSkin>& InternalSkins() {
    static const std::vector<InternalSkin> skins = WithFinishes(MakeSkins());
    return skins;
}

std::optional<Recipe> InternalRecipe(const std::string& name) {
    for (const auto& s : InternalSkins())
        if (name == s.name) return s.recipe;
    return std::nullopt;
}

bool ToneAdjustable(const std::string& skinName) { return skinName != "GrayPlastic" && skinName != "Neutral2"; }

bool RoundedAboutBox(const std::string& skinName) { return skinName != "BlueGauze" && skinName != "Neutral3"; }

}  // namespace zl::skin
