// Skins of the user's own, kept beside the executable: every subfolder of the skin directory that
// holds a file "zlskin.ini" is a skin named after the folder. The file is an INI of colours, gradients
// and corner radii:
//
//   ; comments start with ';' or '#'; names are not case-sensitive; blanks around names and values
//   ; are ignored.
//   [Skin]
//   Base=Aluminium              ; optional: the built-in skin whose colours the file starts from
//   Finish=Brushed              ; optional: Gradient, Flat, Glossy, Brushed or Glass
//   [Colors]                    ; #RRGGBB, or two of them ("top bottom") for a vertical gradient
//   Window=#CDD1D6 #B2B7BE      ; form body
//   Header=#EEF0F2 #A7ADB5      ; head row
//   HeaderText=#1E2328
//   Face=#F5F6F8 #C3C8CE        ; buttons and tabs
//   Border=#7D848C
//   Text=#1E2328
//   Accent=#4A7FB5              ; hot, selected and focused things
//   Field=#FFFFFF               ; edit backgrounds
//   Menu=#F2F3F5
//   [Radii]                     ; pixels, 0 to 16
//   Controls=3
//   Window=6
//
// Every key is optional; what the file leaves out comes from the base skin. A file that cannot be read
// or does not follow this form (no [Skin] section, a line that is neither a section, a key=value pair
// nor a comment, an unknown section, base skin, finish, colour or an out-of-range number) is not a skin: it is
// left out of the list. Unknown keys in a known section are ignored, so files stay usable as the
// format grows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "skin/Palette.h"

namespace zl::skin {

inline constexpr const char* kSkinFileName = "zlskin.ini";
// Larger files are not skins; the cap keeps a stray big file from being read whole into memory.
inline constexpr std::int64_t kMaxSkinFileSize = 64 * 1024;

// The recipe a skin file describes, or nullopt when the text is not a valid skin file.
std::optional<Recipe> ParseSkinFile(const std::string& text);

struct FileSkin {
    std::string name;
    Recipe recipe;
};

// The valid skins found under `folder`, in the file system's order; folders named like a built-in
// skin are left out (the built-in one keeps its name).
std::vector<FileSkin> FindSkinFiles(platform::IFiles& files, const std::string& folder);

}  // namespace zl::skin
