// What the toolbar shows of the desktop elements: the glyphs of their states and of the restore button,
// and the repaint of the program's forms.
#pragma once

namespace zl {

class TfrmMain;
struct ToolbarServices;

// Glyph entries of the toolbar's image lists.
inline constexpr int kGlyphElementOff = 72;
inline constexpr int kGlyphElementOn = 73;
inline constexpr int kGlyphRestoreLight = 11;
inline constexpr int kGlyphRestoreDark = 47;
inline constexpr int kGlyphRestoreBlink = 31;
inline constexpr int kGlyphConfigSetsLight = 12;
inline constexpr int kGlyphColorOverlay = 4;

// The glyph of an element state: 72 off, 73 on. A state other than 0 and 1 (gadgets 2: no sidebar
// installed) shows as off rather than as some unrelated image.
int ElementGlyph(int state);

// Repaints every form of the program (the skinned forms).
void RepaintSkinnedForms(const ToolbarServices& windows);

// Stores the toolbar window's top position as "frmTopPos" and saves its settings section "Options".
// The toolbar's settings storage is wired here.
void StoreToolbarTopPosition(TfrmMain& form);

}  // namespace zl
