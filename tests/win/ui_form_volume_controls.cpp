// The Win32 view of two control settings the volume page relies on: a drop-down list with nothing to
// offer draws its note in the closed field (Wine shows no cue banner on a disabled combo box), and
// buttons and track bars that are no tab stops lack WS_TABSTOP, so the dialog's Tab key passes them.
#include "ui_fixture.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using namespace uitest;

class UiVolumeControls : public UiTest {
protected:
    void ShowForm() {
        form.SetBounds(60, 60, 360, 200);
        form.CreateView();
        form.Show();
        Pump();
    }

    // The pixels of a combo box's closed field (its client area less the drop-down arrow), read back
    // from the window after a full repaint.
    static std::vector<std::uint32_t> Field(HWND h) {
        ::RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        RECT rc{};
        ::GetClientRect(h, &rc);
        const int w = rc.right - ::GetSystemMetrics(SM_CXVSCROLL);
        const int hgt = rc.bottom;
        if (w <= 0 || hgt <= 0) return {};
        HDC window = ::GetDC(h);
        HDC mem = ::CreateCompatibleDC(window);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -hgt;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP dib = ::CreateDIBSection(window, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = ::SelectObject(mem, dib);
        ::BitBlt(mem, 0, 0, w, hgt, window, 0, 0, SRCCOPY);
        ::GdiFlush();
        const auto* px = static_cast<const std::uint32_t*>(bits);
        std::vector<std::uint32_t> out(px, px + static_cast<std::size_t>(w) * hgt);
        ::SelectObject(mem, old);
        ::DeleteObject(dib);
        ::DeleteDC(mem);
        ::ReleaseDC(h, window);
        for (auto& p : out) p &= 0xFFFFFF;
        return out;
    }
    // How many pixels of two captures of the same size differ (-1 when the sizes differ).
    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        if (a.size() != b.size() || a.empty()) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }

    // The form's child windows of a class, from the top of the form down.
    std::vector<HWND> ChildrenOfClass(const std::wstring& cls) const {
        std::vector<std::pair<LONG, HWND>> found;
        for (const auto& c : Descendants(FormHwnd(form))) {
            if (::lstrcmpiW(c.cls.c_str(), cls.c_str()) != 0) continue;
            RECT r{};
            ::GetWindowRect(c.hwnd, &r);
            found.emplace_back(r.top, c.hwnd);
        }
        std::sort(found.begin(), found.end());
        std::vector<HWND> out;
        for (const auto& f : found) out.push_back(f.second);
        return out;
    }

    ui::Form form{app, "frmAdvSettings", "TfrmAdvSettings"};
};

TEST_F(UiVolumeControls, ADisabledEmptyListDrawsItsNoteInTheField) {
    // Two disabled lists without items, one of them with a note: only that one has text in its field.
    auto& withNote = form.Make<ui::ComboBox>("cmbAudioDevices", nullptr);
    withNote.SetBounds(10, 10, 300, 24);
    withNote.SetEnabled(false);
    withNote.SetEmptyText("No Audio Devices");
    auto& without = form.Make<ui::ComboBox>("cmbOther", nullptr);
    without.SetBounds(10, 60, 300, 24);
    without.SetEnabled(false);
    ShowForm();
    const auto combos = ChildrenOfClass(WC_COMBOBOXW);
    ASSERT_EQ(combos.size(), 2u);
    HWND noted = combos[0];
    HWND plain = combos[1];
    ASSERT_FALSE(::IsWindowEnabled(noted));

    // Both fields are drawn alike but for the note, which at the system font covers well over a
    // hundred pixels.
    const auto blank = Field(plain);
    const auto shownNote = Field(noted);
    ASSERT_FALSE(blank.empty());
    EXPECT_GT(Differing(shownNote, blank), 100) << "the note is drawn in the closed field";

    // With an item selected the field shows the item's text in place of the note.
    withNote.SetItems({"Speakers"});
    withNote.SetItemIndex(0);
    Pump();
    const auto item = Field(noted);
    EXPECT_GT(Differing(item, blank), 50);
    EXPECT_GT(Differing(item, shownNote), 50);
}

TEST_F(UiVolumeControls, ButtonsAndTrackBarsThatAreNoTabStopsLackTheStyle) {
    auto& tabbed = form.Make<ui::Button>("btnSave", nullptr);
    tabbed.SetBounds(10, 10, 80, 24);
    tabbed.SetCaption("Save");
    auto& test = form.Make<ui::Button>("btnIncVolume", nullptr);
    test.SetBounds(100, 10, 26, 26);
    test.SetCaption("+");
    test.TabStop = false;
    auto& bar = form.Make<ui::TrackBar>("tbMasterVolume", nullptr);
    bar.SetBounds(10, 50, 34, 120);
    bar.Vertical = true;
    bar.Max = 100;
    bar.TabStop = false;
    ShowForm();
    HWND save = FindChild(FormHwnd(form), WC_BUTTONW, L"Save");
    HWND plus = FindChild(FormHwnd(form), WC_BUTTONW, L"+");
    const auto tracks = ChildrenOfClass(TRACKBAR_CLASSW);
    ASSERT_TRUE(save && plus);
    ASSERT_EQ(tracks.size(), 1u);
    const auto tabStop = [](HWND h) { return (::GetWindowLongPtrW(h, GWL_STYLE) & WS_TABSTOP) != 0; };
    EXPECT_TRUE(tabStop(save));
    EXPECT_FALSE(tabStop(plus));
    EXPECT_FALSE(tabStop(tracks[0]));

    // The system's Tab walk skips both: from the one tab stop it comes back to the same.
    EXPECT_EQ(::GetNextDlgTabItem(FormHwnd(form), save, FALSE), save);

    // Changed after creation, the style follows the model.
    test.TabStop = true;
    test.SetCaption("++");  // any change makes the view bring the control up to date
    Pump();
    EXPECT_TRUE(tabStop(plus));
}

}  // namespace
