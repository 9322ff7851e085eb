// The about window's own texts: the product's web site, the slogan, the credits and the licence
// agreement the wizard makes the user accept.
#pragma once

#include "i18n/Texts.h"

namespace zl::firstrun {

// The product's web site; the pages below it are chosen by topic and language. (The host is a
// placeholder until the product has a site of its own.)
inline constexpr const char* kWebHost = "https://www.zephloom.example";
inline constexpr const char* kGeneralPath = "/zephloom/zephloom_plink/general/";
inline constexpr const char* kHelpPath = "/zephloom/zephloom_plink/help/";
// The user guide shipped beside the executable, one page per language: "zephLoom-guide-" + "en" or
// "de" + ".html". Help opens it in place of the web help when it is there.
inline constexpr const char* kGuidePrefix = "zephLoom-guide-";
inline constexpr const char* kGuideSuffix = ".html";

inline constexpr const char* kSlogan = zl::N_("Your desktop, tidy at a click.");

inline constexpr const char* kDescription =
    zl::N_("- hide Icons, Gadgets, Taskbar and Wallpaper\r\n- start Applications with your favourite Desktop "
    "Settings\r\n- Manage Sets with various Desktop Configurations\r\n- Define shortcuts for system functions");

// What the program is built with, and nothing it does not contain.
inline constexpr const char* kCredits =
    "zephLoom is written in C++ on the Windows API \r\nalone; it needs no libraries beyond those \r\n"
    "that Windows ships.\r\n\r\nIts translations are GNU gettext catalogues, \r\ncompiled with msgfmt of "
    "the GNU gettext tools.\r\n-----------------------------------------------------------";

inline constexpr const char* kLicence =
    "zephLoom Freeware Licence\r\n\r\n"
    "zephLoom is free of charge. You may use it on any number of computers, at home and at work, and "
    "pass on unchanged copies of it, provided that you charge nothing for them.\r\n\r\n"
    "You may not sell zephLoom, change it, or hand it on as part of another product without the "
    "author's written consent.\r\n\r\n"
    "zephLoom is provided \"as is\", without warranty of any kind. The author is not liable for any "
    "damage or loss of data that comes from its use; you use it at your own risk.\r\n\r\n"
    "By choosing \"I accept the agreement\" you agree to these terms.";

}  // namespace zl::firstrun
