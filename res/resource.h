// Resource ids shared by zephLoom.rc and the code that loads them.
#pragma once

// The application icon (16, 32 and 48 pixels). Id 1 sorts first, so Explorer shows it for the file.
#define IDI_ZEPHLOOM 1
