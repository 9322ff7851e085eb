/*
 * Turns the image source's pictures into GDI bitmaps and draws them, scales list pictures to the
 * screen's DPI, and converts between the model's shortcut word and the hot-key field's word.
 * MakeDib premultiplies each pixel into a top-down 32-bit DIB section. DrawBitmap builds such a
 * DIB on every call, selects it into a temporary memory DC and blends it with a clamped constant
 * opacity. MakeMask gives image lists without alpha a 1-bit mask. The two shortcut conversions
 * mirror each other, except that the extended-key flag is added on the way in and dropped on the
 * way out.
 */
#include "ui/win32/Gdi.h"

#include <cstring>
#include <vector>

namespace ui::win32 {

int ScreenDpi() {
    ScreenDc dc;
    // The screen DC can be unavailable; 96 (100 %) is assumed then, and also when the reported
    // value is not positive.
    int dpi = dc.Get() ? ::GetDeviceCaps(dc.Get(), LOGPIXELSY) : 96;
    return dpi > 0 ? dpi : 96;
}

int ImagePixelSize(ImageListKind list) {
    int base = list == ImageListKind::Icons16 ? 16 : 10;
    // MulDiv scales with rounding: at 144 dpi, 16 * 144 / 96 gives 24 for Icons16, and every other
    // list gives 15.
    return ::MulDiv(base, ScreenDpi(), 96);
}

UniqueBitmap MakeDib(const Bitmap& b) {
    // A pixel vector shorter than width * height is refused, so the copy loop cannot read past its
    // end.
    if (b.Empty() || b.argb.size() < static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height))
        return nullptr;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = b.width;
    bi.bmiHeader.biHeight = -b.height;  // top-down, as the source rows are
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    ScreenDc screen;
    UniqueBitmap bmp(::CreateDIBSection(screen.Get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bmp || !bits) return nullptr;
    auto* out = static_cast<std::uint32_t*>(bits);
    const std::size_t n = static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height);
    // Premultiplies each channel by alpha: 0x80FF0000 gives a = 128 and r = 255 * 128 / 255 = 128,
    // so 0x80800000; a fully transparent pixel becomes 0.
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t p = b.argb[i];
        std::uint32_t a = p >> 24;
        std::uint32_t r = ((p >> 16) & 0xFF) * a / 255;
        std::uint32_t g = ((p >> 8) & 0xFF) * a / 255;
        std::uint32_t bl = (p & 0xFF) * a / 255;
        out[i] = (a << 24) | (r << 16) | (g << 8) | bl;
    }
    ::GdiFlush();
    return bmp;
}

UniqueBitmap MakeMask(const Bitmap& b) {
    if (b.Empty() || b.argb.size() < static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height))
        return nullptr;
    // Example: a width of 10 gives (25 / 16) * 2 = 2 bytes per row, and a width of 17 gives 4.
    const int stride = ((b.width + 15) / 16) * 2;  // rows of a device-dependent bitmap are word aligned
    std::vector<BYTE> bits(static_cast<std::size_t>(stride) * static_cast<std::size_t>(b.height), 0);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if ((b.argb[static_cast<std::size_t>(y) * b.width + x] >> 24) < 128)
                bits[static_cast<std::size_t>(y) * stride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    return UniqueBitmap(::CreateBitmap(b.width, b.height, 1, 1, bits.data()));
}

void DrawBitmap(HDC dc, const Bitmap& b, int x, int y, int opacity) {
    UniqueBitmap bmp = MakeDib(b);
    if (!bmp) return;
    UniqueDc mem(::CreateCompatibleDC(dc));
    if (!mem) return;
    // Declared after mem and bmp, so it is destroyed first and puts the old bitmap back before the
    // DC and the bitmap are deleted.
    Selected sel(mem.get(), bmp.get());
    // Opacity is clamped to 0..255. AC_SRC_ALPHA blends with each pixel's own alpha, which is why
    // MakeDib premultiplies.
    BLENDFUNCTION bf{AC_SRC_OVER, 0, static_cast<BYTE>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity), AC_SRC_ALPHA};
    // gdi32's own export of the blend: msimg32's AlphaBlend only forwards to it, and the program
    // starts faster with one library fewer to load.
    ::GdiAlphaBlend(dc, x, y, b.width, b.height, mem.get(), 0, 0, b.width, b.height, bf);
}

namespace {
// Keys that sit on the extended part of the keyboard: without HOTKEYF_EXT the field names them as
// their number-pad twins ("Num 8" for Up).
bool IsExtendedKey(int vk) {
    switch (vk) {
        case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
        case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        case VK_INSERT: case VK_DELETE: case VK_DIVIDE: case VK_NUMLOCK:
            return true;
        default:
            return false;
    }
}
}  // namespace

WORD ShortcutToHotKeyField(int shortcut) {
    // Example: Ctrl+S, 0x4053, gives key 0x53 with HOTKEYF_CONTROL in the high byte.
    int vk = shortcut & 0xFF;
    BYTE mods = 0;
    if (shortcut & 0x2000) mods |= HOTKEYF_SHIFT;
    if (shortcut & 0x4000) mods |= HOTKEYF_CONTROL;
    if (shortcut & 0x8000) mods |= HOTKEYF_ALT;
    if (vk && IsExtendedKey(vk)) mods |= HOTKEYF_EXT;
    return MAKEWORD(vk, mods);
}

int HotKeyFieldToShortcut(WORD field) {
    int vk = LOBYTE(field);
    BYTE mods = HIBYTE(field);
    // A field with no key maps to 0 whatever its modifiers; HOTKEYF_EXT is not carried back.
    if (vk == 0) return 0;
    int word = vk;
    if (mods & HOTKEYF_SHIFT) word |= 0x2000;
    if (mods & HOTKEYF_CONTROL) word |= 0x4000;
    if (mods & HOTKEYF_ALT) word |= 0x8000;
    return word;
}

}  // namespace ui::win32
