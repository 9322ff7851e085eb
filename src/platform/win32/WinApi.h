// The Windows headers as platform/win32 uses them. Include this instead of <windows.h>: it also
// removes the A/W macros whose names clash with the platform interface methods (FindWindowEx,
// CreateDirectory, ReplaceFile, FindExecutable), so a method and its implementation keep one name
// whichever header came first. Call the ...W functions by their full names.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#undef FindWindowEx
#undef CreateDirectory
#undef ReplaceFile
#undef FindExecutable
