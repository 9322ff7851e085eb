// Drawing primitives of the skinned look: faces filled row by row with the skin's gradient and finish
// (brushed, glossy, glass ...), rounded outlines, marks and text. Internal to ui/win32.
#pragma once

#include <string>

#include "ui/Theme.h"
#include "ui/win32/WinApi.h"

namespace ui::win32::detail {

// The colour of a face at row `y` of `height` rows; `streakY` is the row in the surface's own
// coordinates, so that the streaks of brushed metal line up across neighbouring windows.
COLORREF FaceColor(const ThemeLook& look, Finish finish, int y, int height, int streakY);

// Fills `r` with a face. `radius` rounds the corners (the corners outside stay as they were);
// `origin` is the top of the surface the face belongs to, in the DC's coordinates.
void FillFace(HDC dc, const RECT& r, const ThemeLook& look, Finish finish, int radius, int origin);
// The outline of a face in one colour, rounded like FillFace.
void FrameFace(HDC dc, const RECT& r, COLORREF colour, int radius);
// A face with its outline.
void PaintFace(HDC dc, const RECT& r, const ThemeLook& look, Finish finish, int radius);

// A check mark or a radio dot inside `box`.
void DrawCheckMark(HDC dc, const RECT& box, COLORREF colour);
void DrawDot(HDC dc, const RECT& box, COLORREF colour);
// A small triangle pointing down, centred in `r`.
void DrawArrowDown(HDC dc, const RECT& r, COLORREF colour);
// A small triangle pointing the given way, centred in `r` (spin arrows, submenu marks).
enum class Arrow { Up, Down, Right };
void DrawArrow(HDC dc, const RECT& r, COLORREF colour, Arrow way);

// Text in one colour on a transparent ground.
void DrawTextIn(HDC dc, const std::wstring& text, RECT r, COLORREF colour, UINT format);

// Mixes two colours: t = 0 gives a, 1 gives b.
COLORREF MixColor(COLORREF a, COLORREF b, double t);

}  // namespace ui::win32::detail
