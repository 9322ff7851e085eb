// What the four element operations of the toolbar window share: their common frame, the repaint of the
// program's forms, the glyphs of the element states and the sidebar programs found at start.
#pragma once

#include "desktop/Desktop.h"

namespace ui {
class Button;
}

namespace zl {

class Program;
class TfrmMain;

// Glyph entries of the toolbar's image lists.
inline constexpr int kGlyphElementOff = 72;
inline constexpr int kGlyphElementOn = 73;
inline constexpr int kGlyphRestoreLight = 11;
inline constexpr int kGlyphRestoreDark = 47;
inline constexpr int kGlyphRestoreBlink = 31;
inline constexpr int kGlyphConfigSetsLight = 12;
inline constexpr int kGlyphColorOverlay = 4;

// The safety net of the event-driven desktop state: a refresh this often while the toolbar shows.
inline constexpr unsigned kDesktopStateSafetyNetMs = 3000;

// The glyph of an element state: 72 off, 73 on. A state other than 0 and 1 (gadgets 2: no sidebar
// installed) shows as off rather than as some unrelated image.
int ElementGlyph(int state);

// Repaints every form of the program (the skinned forms).
void RepaintSkinnedForms(Program& prog);

desktop::Sidebars SidebarsOf(const Program& prog);

// Puts the wallpaper slideshow's state file back from the copy taken at start, when Windows emptied it.
void RestoreSlideShowState(platform::IFiles& files);

// Stores the toolbar window's top position as "frmTopPos" and saves its settings section "Options".
// The toolbar's settings storage is wired here.
void StoreToolbarTopPosition(TfrmMain& form);

// The frame around an element operation: the element's button is disabled, the forms are repainted
// (not for the icons) and the hourglass shows while the work runs; Finish() updates the restore button
// when the toolbar is showing. The cursor and the button come back when the frame ends, also when the
// work fails.
class ElementOperationFrame {
public:
    ElementOperationFrame(TfrmMain& form, ui::Button* button, bool repaintForms);
    ~ElementOperationFrame();
    ElementOperationFrame(const ElementOperationFrame&) = delete;
    ElementOperationFrame& operator=(const ElementOperationFrame&) = delete;
    void Finish();

private:
    TfrmMain& form_;
    ui::Button* button_;
};

}  // namespace zl
