// glyphsheet: draws every picture of the program's image lists at 96, 120 and 144 dpi on a light, a mid
// grey and a dark ground, plus a preview strip of every skin, into one PNG for people to look at.
//
//   glyphsheet OUT-PREFIX [ZOOM]   (ZOOM: whole-pixel magnification, default 2)
//
// writes OUT-PREFIX-light.png (10 x 10 list below 36), -dark.png (the rest of it), -16.png (the 16 x 16
// list, then the head marks with red numbers), -skins.png (one strip per skin) and -smallest.png (every
// picture at its 96 dpi size, magnified). Every picture shows
// its index, then its 96, 120 and 144 dpi sizes on white, grey and near-black.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "skin/Glyphs.h"
#include "skin/Raster.h"
#include "skin/SkinManager.h"

namespace {

using zl::skin::raster::Argb;

// In-memory canvas of ARGB pixels stored row by row, w per row; every drawing call goes through
// Put.
struct Sheet {
    int w, h;
    std::vector<Argb> px;
    Sheet(int width, int height, Argb bg) : w(width), h(height), px(static_cast<std::size_t>(width) * height, bg) {}
    void Put(int x, int y, Argb c) {
        // Pixels outside the canvas are dropped, so pictures and labels may overlap the edge.
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        auto& d = px[static_cast<std::size_t>(y) * w + x];
        // The old pixel is replaced by raster::Over of the new colour and the old one.
        d = zl::skin::raster::Over(c, d);
    }
    void Rect(int x, int y, int rw, int rh, Argb c) {
        for (int j = 0; j < rh; ++j)
            for (int i = 0; i < rw; ++i) Put(x + i, y + j, c);
    }
    // Copies a bitmap's argb pixels, read row by row, through Put, so they are clipped and
    // combined too.
    void Blit(const ui::Bitmap& b, int x, int y) {
        for (int j = 0; j < b.height; ++j)
            for (int i = 0; i < b.width; ++i) Put(x + i, y + j, b.argb[static_cast<std::size_t>(j) * b.width + i]);
    }
};

// 3 x 5 digits for the row labels.
constexpr std::array<const char*, 10> kDigits = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                                 "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                                 "111101111101111", "111101111001111"};

// Draws n with each digit 3 pixels wide and 4 apart; 42 drawn at x covers x to x + 6.
void Number(Sheet& s, int x, int y, int n, Argb c) {
    std::string t = std::to_string(n);
    for (char ch : t) {
        // Each digit is a string of 15 cells read in rows of three, where '1' sets the pixel.
        const char* d = kDigits[static_cast<std::size_t>(ch - '0')];
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 3; ++i)
                if (d[j * 3 + i] == '1') s.Put(x + i, y + j, c);
        x += 4;
    }
}

// ---- PNG with stored (uncompressed) deflate blocks: needs nothing beyond the standard library ----

std::uint32_t Crc(const std::string& data) {
    // The 256-entry table is built once, at compile time, and reused by every call.
    static constexpr auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The register starts with all bits set and is inverted at the end, as the CRC PNG chunks
    // carry requires.
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// PNG stores its lengths and checksums big-endian, so the most significant byte is written first.
void Be32(std::string& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// The length counts only the data, while the CRC covers the four type letters and the data.
void Chunk(std::string& out, const char* type, const std::string& data) {
    Be32(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    Be32(out, Crc(body));
}

// Encodes the sheet magnified by zoom as an RGBA PNG whose single IDAT is a zlib stream of stored
// blocks, so no compressor is needed.
std::string Png(const Sheet& s, int zoom) {
    const int w = s.w * zoom, h = s.h * zoom;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(h) * (w * 4 + 1));
    for (int y = 0; y < h; ++y) {
        // Every scanline starts with a filter-type byte; 0 means the row's bytes are stored
        // unfiltered.
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            // Nearest-neighbour magnification: with zoom 2, output pixel (5, 3) reads sheet pixel
            // (2, 1).
            Argb c = s.px[static_cast<std::size_t>(y / zoom) * s.w + x / zoom];
            // Bytes go out red, green, blue, then alpha, taken from the Argb value's bits 16, 8, 0
            // and 24.
            raw.push_back(static_cast<char>((c >> 16) & 0xFF));
            raw.push_back(static_cast<char>((c >> 8) & 0xFF));
            raw.push_back(static_cast<char>(c & 0xFF));
            raw.push_back(static_cast<char>((c >> 24) & 0xFF));
        }
    }
    std::string z = "\x78\x01";
    // Adler-32 of the uncompressed data, which a zlib stream ends with; 65521 is its modulus.
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    // Stored blocks hold at most 65535 bytes; the pos == 0 test still emits one empty final block
    // when there is no data.
    for (std::size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + n >= raw.size();
        // The first byte of each stored block is set only on the last one.
        z.push_back(last ? 1 : 0);
        // LEN and then its ones' complement NLEN, each two bytes little-endian as deflate
        // requires; 300 bytes give 2C 01 D3 FE.
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, pos, n);
        if (last) break;
    }
    // The checksum follows the last block, big-endian.
    Be32(z, (b << 16) | a);
    std::string ihdr;
    // IHDR gives the magnified size, not the sheet's.
    Be32(ihdr, static_cast<std::uint32_t>(w));
    Be32(ihdr, static_cast<std::uint32_t>(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    std::string out = "\x89PNG\r\n\x1a\n";
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", "");
    return out;
}

// Moves the low byte of a platform colour into bits 16 to 23 and makes it opaque: 0x00332211
// becomes 0xFF112233.
Argb ToArgb(platform::Color c) { return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }


// Prints the path only once the stream has accepted the whole image.
void Save(const Sheet& sheet, const std::string& path, int zoom) {
    std::ofstream out(path, std::ios::binary);
    out << Png(sheet, zoom);
    if (!out) throw std::runtime_error("cannot write " + path);
    std::cout << path << "\n";
}

// A grid of pictures: every entry shows its index, then its three sizes on each of the three grounds.
Sheet PicturePage(const zl::skin::Glyphs& glyphs, const std::vector<std::pair<ui::ImageListKind, int>>& entries, int columns) {
    // White, mid grey and near-black grounds, in the order each entry shows them.
    const Argb grounds[] = {0xFFFFFFFF, 0xFFB4B9BF, 0xFF2B2D31};
    const int label = 16, gap = 4, cell = 28;
    // Each entry's block is a label, three grounds of three cells each, and the gaps: 16 + 3 × 88
    // + 8 = 288 pixels wide.
    const int block = label + 3 * (3 * cell + gap) + 2 * gap;
    // Rounded up, so a final part row still gets room: 5 entries in 2 columns need 3 rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    Sheet sheet(block * columns, rows * cell + 2 * gap, 0xFFF0F0F0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto [list, index] = entries[i];
        const bool big = zl::skin::Glyphs::DesignSize(list) == 16;
        // Sizes for 96, 120 and 144 dpi: 16, 20 and 24 for 16-pixel lists, and 10, 13 and 15
        // otherwise.
        const int sizes[] = {big ? 16 : 10, big ? 20 : 13, big ? 24 : 15};
        int x = static_cast<int>(i % columns) * block;
        int y = gap + static_cast<int>(i / columns) * cell;
        Number(sheet, x + 2, y + 11, index, list == ui::ImageListKind::Head ? 0xFFC00000 : 0xFF000000);
        x += label;
        for (Argb g : grounds) {
            sheet.Rect(x, y, 3 * cell, cell, g);
            int cx = x;
            for (int size : sizes) {
                // Each picture is centred in its 28-pixel cell: a 24-pixel image starts 2 pixels
                // in.
                sheet.Blit(glyphs.Image(list, index, size), cx + (cell - size) / 2, y + (cell - size) / 2);
                cx += cell;
            }
            x += 3 * cell + gap;
        }
    }
    return sheet;
}

// The smallest size only, magnified, to judge pixel by pixel: each entry on white and on near-black.
Sheet SmallestPage(const zl::skin::Glyphs& glyphs, const std::vector<std::pair<ui::ImageListKind, int>>& entries, int columns) {
    // Two cells per entry, one on white and one on near-black; with the label and a gap, a block
    // is 14 + 40 + 4 = 58 pixels wide.
    const int cell = 20, label = 14;
    const int block = label + 2 * cell + 4;
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    Sheet sheet(block * columns, rows * (cell + 2), 0xFFF0F0F0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto [list, index] = entries[i];
        // Each picture is drawn at its list's design size only, the 96 dpi size.
        const int size = zl::skin::Glyphs::DesignSize(list);
        int x = static_cast<int>(i % columns) * block;
        int y = static_cast<int>(i / columns) * (cell + 2) + 1;
        Number(sheet, x + 1, y + 7, index, list == ui::ImageListKind::Head ? 0xFFC00000 : 0xFF000000);
        x += label;
        for (Argb g : {0xFFFFFFFFu, 0xFF2B2D31u}) {
            sheet.Rect(x, y, cell, cell, g);
            sheet.Blit(glyphs.Image(list, index, size), x + (cell - size) / 2, y + (cell - size) / 2);
            x += cell;
        }
    }
    return sheet;
}

// One strip per skin: a toolbar head row with its pictures, buttons in three states, a field, tabs,
// a menu with a highlighted item, and swatches of the text and selection colours.
Sheet SkinPage(const zl::skin::Glyphs& glyphs) {
    using zl::skin::Element;
    using zl::skin::Layer;
    using zl::skin::State;
    // A SkinManager of its own; each skin is set in turn, and every colour read after that comes
    // from it.
    zl::skin::SkinManager skins;
    const auto names = skins.SkinNames();
    const int stripW = 320, stripH = 44, columns = 2;
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    Sheet sheet(stripW * columns, rows * stripH, 0xFFF0F0F0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        skins.SetSkin(names[i]);
        const int x0 = static_cast<int>(i % columns) * stripW + 4;
        const int y = static_cast<int>(i / columns) * stripH + 3;
        Number(sheet, x0 - 2, y + 34, static_cast<int>(i), 0xFF000000);
        // Draws an element's box the way the current skin fills it: a vertical gradient, a 1-pixel
        // border and a line standing for text.
        auto box = [&](int x, int yy, int w, int h, Element e, State st) {
            auto gr = skins.Gradient(e, st);
            for (int j = 0; j < h; ++j) {
                // t runs from 0 on the first row to 1 on the last; a box one row high takes only
                // the from colour.
                double t = h > 1 ? j / double(h - 1) : 0;
                auto mix = [&](int sh) {
                    // Each 8-bit channel is mixed and rounded separately: from 0, to 100, h 3 and
                    // row 1 give t 0.5 and 50.
                    return static_cast<std::uint32_t>(((gr.from >> sh) & 0xFF) * (1 - t) + ((gr.to >> sh) & 0xFF) * t + 0.5) << sh;
                };
                sheet.Rect(x, yy + j, w, 1, ToArgb(mix(0) | mix(8) | mix(16)));
            }
            Argb border = ToArgb(skins.ColorOf(e, Layer::Border, st));
            sheet.Rect(x, yy, w, 1, border);
            sheet.Rect(x, yy + h - 1, w, 1, border);
            sheet.Rect(x, yy, 1, h, border);
            sheet.Rect(x + w - 1, yy, 1, h, border);
            // a line of "text" to judge the contrast
            sheet.Rect(x + 4, yy + h / 2, std::max(0, w - 8 - (w > 30 ? 14 : 0)), 1, ToArgb(skins.ColorOf(e, Layer::Text, st)));
        };
        const int x = x0 + 12;
        box(x, y, 122, 38, Element::Window, State::Normal);
        box(x, y, 122, 20, Element::Header, State::Normal);
        // Which picture indices the strip uses depends on whether the skin uses dark glyphs.
        const bool dark = skins.UsesDarkGlyphs();
        // The last icon row's head image goes on the header, at 10 pixels.
        sheet.Blit(glyphs.Image(ui::ImageListKind::Head, skins.IconRows().back().headImage, 10), x + 20, y + 5);
        const int heads[] = {dark ? 39 : 3, dark ? 47 : 11, dark ? 42 : 6, dark ? 38 : 2};
        const int hx[] = {x + 5, x + 78, x + 93, x + 108};
        for (int k = 0; k < 4; ++k) sheet.Blit(glyphs.Image(ui::ImageListKind::Small10, heads[k], 10), hx[k], y + 5);
        box(x + 3, y + 22, 42, 14, Element::Button, State::Normal);
        sheet.Blit(glyphs.Image(ui::ImageListKind::Small10, 73, 10), x + 5, y + 24);
        box(x + 48, y + 22, 22, 14, Element::Button, State::Hot);
        box(x + 73, y + 22, 22, 14, Element::Button, State::Pressed);
        box(x + 98, y + 22, 21, 14, Element::Field, State::Normal);
        const int sx = x + 128;
        box(sx, y, 36, 14, Element::Tab, State::Pressed);
        box(sx + 36, y + 2, 36, 12, Element::Tab, State::Normal);
        box(sx, y + 16, 90, 22, Element::Menu, State::Normal);
        sheet.Blit(glyphs.Image(ui::ImageListKind::Small10, 12, 10), sx + 3, y + 17);
        box(sx + 2, y + 27, 86, 10, Element::Menu, State::Hot);
        sheet.Blit(glyphs.Image(ui::ImageListKind::Small10, 22, 10), sx + 3, y + 27);
        sheet.Rect(sx + 94, y + 2, 20, 16, ToArgb(skins.ColorOf(Element::Selection, Layer::Fill, State::Normal)));
        sheet.Rect(sx + 98, y + 9, 12, 1, ToArgb(skins.ColorOf(Element::Selection, Layer::Text, State::Normal)));
        box(sx + 94, y + 22, 20, 14, Element::Progress, State::Normal);
        sheet.Blit(glyphs.Image(ui::ImageListKind::Small10, dark ? 48 : 12, 10), sx + 118, y + 4);
        sheet.Blit(glyphs.Image(ui::ImageListKind::Small10, dark ? 51 : 15, 10), sx + 118, y + 16);
        sheet.Blit(glyphs.Image(ui::ImageListKind::Small10, dark ? 57 : 21, 10), sx + 118, y + 28);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: glyphsheet OUT-PREFIX [ZOOM]   (writes OUT-PREFIX-{light,dark,16,skins,smallest}.png)\n";
        return 2;
    }
    const std::string prefix = argv[1];
    // Zoom is at least 1, so a missing, zero or unreadable value, which atoi turns into 0, still
    // gives 1.
    const int zoom = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    zl::skin::Glyphs glyphs;
    std::vector<std::pair<ui::ImageListKind, int>> light, dark, big;
    // Small10 pictures below index 36 go to the light page and the rest to the dark page; the 16 ×
    // 16 list and the head marks share a page.
    for (int i : zl::skin::Glyphs::Indices(ui::ImageListKind::Small10)) (i < 36 ? light : dark).push_back({ui::ImageListKind::Small10, i});
    for (int i : zl::skin::Glyphs::Indices(ui::ImageListKind::Icons16)) big.push_back({ui::ImageListKind::Icons16, i});
    for (int i : zl::skin::Glyphs::Indices(ui::ImageListKind::Head)) big.push_back({ui::ImageListKind::Head, i});
    try {
        Save(PicturePage(glyphs, light, 2), prefix + "-light.png", zoom);
        Save(PicturePage(glyphs, dark, 2), prefix + "-dark.png", zoom);
        Save(PicturePage(glyphs, big, 2), prefix + "-16.png", zoom);
        Save(SkinPage(glyphs), prefix + "-skins.png", zoom);
        std::vector<std::pair<ui::ImageListKind, int>> all = light;
        all.insert(all.end(), dark.begin(), dark.end());
        all.insert(all.end(), big.begin(), big.end());
        // The combined list is drawn 8 to a row at three times the chosen zoom, to judge single
        // pixels.
        Save(SmallestPage(glyphs, all, 8), prefix + "-smallest.png", 3 * zoom);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
