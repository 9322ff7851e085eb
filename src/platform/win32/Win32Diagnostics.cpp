/*
 * Turns raw addresses into readable frame lines and gathers a few facts for the error log. A
 * vectored handler, registered in the constructor and removed in the destructor, copies the stack
 * into fixed per-thread storage whenever a GCC or MSVC C++ exception is raised, and RaiseStack
 * reads that copy back. DescribeStack names each frame through DescribeFrame, which always gives
 * the module and offset from ModuleOf. It adds the procedure and source line only once Symbols has
 * set DbgHelp up. That setup is tried at most once per object, and SymCleanup runs at destruction
 * only if it succeeded.
 */
#include "platform/win32/Win32Diagnostics.h"

#include "platform/win32/Text.h"
#include "platform/win32/WinApi.h"

#include <dbghelp.h>

#include "platform/win32/DynamicLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

#if defined(__GNUC__)
#include <cxxabi.h>
#endif

namespace platform::win32 {

namespace {

// Zero-padded upper-case hex at least `width` digits wide: Hex(0x1A, 4) gives "001A", and a width
// of 1 gives no padding at all.
std::string Hex(std::uintptr_t v, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*llX", width, static_cast<unsigned long long>(v));
    return buf;
}

// With no separator find_last_of yields npos, and npos + 1 wraps to 0, so the whole string comes
// back unchanged.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

// GCC's names arrive mangled; the log is for people.
std::string Demangled(const std::string& name) {
#if defined(__GNUC__)
    // Only names starting with "_Z" are treated as mangled; anything else, or a demangle that
    // reports a nonzero status, is returned as it came.
    if (name.rfind("_Z", 0) == 0) {
        int status = 0;
        // __cxa_demangle allocates its result with malloc, so ownership goes to a pointer that
        // releases it with std::free.
        std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                      std::free);
        if (status == 0 && plain) return plain.get();
    }
#endif
    return name;
}

// The codes under which C++ failures are raised: GCC's (mingw's SEH unwinder) and MSVC's.
constexpr DWORD kGccThrow = 0x20474343;
constexpr DWORD kMsvcThrow = 0xE06D7363;

// The stack of the failure the thread raised last. Fixed storage: the hook runs in the middle of the
// raise and must not allocate.
struct RaiseRecord {
    void* frames[zl::kMaxStackFrames];
    USHORT count;
};
// Per thread, so a raise on one thread cannot overwrite the record another thread reads; each
// later raise on the same thread replaces it.
thread_local RaiseRecord tRaise{};

LONG CALLBACK RecordRaise(EXCEPTION_POINTERS* info) {
    const DWORD code = info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionCode : 0;
    if (code == kGccThrow || code == kMsvcThrow) {
        // Leaves out this hook's frame; the system's dispatch and the raise itself stay, the thrower
        // follows them.
        tRaise.count = ::RtlCaptureStackBackTrace(1, static_cast<DWORD>(zl::kMaxStackFrames), tRaise.frames, nullptr);
    }
    // The handler only observes: it always lets the search go on, so it never changes how the
    // exception is handled.
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

Win32Diagnostics::Win32Diagnostics()
    : dbghelp_(std::make_unique<DynamicLibrary>(L"dbghelp.dll")), raiseHook_(::AddVectoredExceptionHandler(0, RecordRaise)) {}

zl::StackFrames Win32Diagnostics::RaiseStack() {
    zl::StackFrames frames;
    // Stops at the captured count or at the first null frame, whichever comes first; before any
    // raise on this thread the count is 0 and the result is empty.
    for (USHORT i = 0; i < tRaise.count && tRaise.frames[i]; ++i)
        frames.push_back(reinterpret_cast<std::uintptr_t>(tRaise.frames[i]));
    return frames;
}

Win32Diagnostics::~Win32Diagnostics() {
    if (raiseHook_) ::RemoveVectoredExceptionHandler(raiseHook_);
    if (!symbols_) return;
    if (auto* cleanup = dbghelp_->Proc<decltype(::SymCleanup)>("SymCleanup")) cleanup(::GetCurrentProcess());
}

bool Win32Diagnostics::Symbols() {
    // The setup is attempted once per object; a failure is remembered, and later calls return
    // false without trying again.
    if (!symbolsTried_) {
        symbolsTried_ = true;
        auto* setOptions = dbghelp_->Proc<decltype(::SymSetOptions)>("SymSetOptions");
        auto* initialize = dbghelp_->Proc<decltype(::SymInitializeW)>("SymInitializeW");
        if (!setOptions || !initialize) return false;
        setOptions(SYMOPT_UNDNAME | SYMOPT_DEFERRED_LOADS | SYMOPT_LOAD_LINES | SYMOPT_FAIL_CRITICAL_ERRORS);
        // TRUE makes DbgHelp register the modules already loaded into the process, so frames in
        // them can be named.
        symbols_ = initialize(::GetCurrentProcess(), nullptr, TRUE) != FALSE;
    }
    return symbols_;
}

std::string Win32Diagnostics::ModuleOf(std::uintptr_t address, std::uintptr_t* base) {
    // Asked for no address at all, the system answers with the program's own module.
    if (address == 0) return {};
    HMODULE module = nullptr;
    // The reference count stays unchanged: the handle only serves to read the module's file name,
    // so nothing has to be released afterwards.
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(address), &module) ||
        !module)
        return {};
    if (base) *base = reinterpret_cast<std::uintptr_t>(module);
    std::wstring path(MAX_PATH, L'\0');
    const DWORD n = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    // A return of 0 is failure, and a return equal to the buffer size means the name was cut
    // short; both leave an empty path and so an empty result.
    path.resize(n < path.size() ? n : 0);
    return BaseName(Narrow(path));
}

std::string Win32Diagnostics::DescribeFrame(std::uintptr_t address) {
    // Built piecewise: GCC 12 warns falsely (-Wrestrict) about literal + string concatenation.
    std::string line = "(";
    line += Hex(address, static_cast<int>(sizeof(void*) * 2));
    line += ")";
    std::uintptr_t base = 0;
    const std::string module = ModuleOf(address, &base);
    if (module.empty()) {
        line += " ?";
    } else {
        line += ' ';
        line += module;
        line += "+0x";
        line += Hex(address - base, 1);
    }
    // Without a module there is nothing for DbgHelp to search, so the line keeps its " ?" or its
    // module and offset alone.
    if (module.empty() || !Symbols()) return line;
    auto* symFromAddr = dbghelp_->Proc<decltype(::SymFromAddrW)>("SymFromAddrW");
    auto* symGetLine = dbghelp_->Proc<decltype(::SymGetLineFromAddrW64)>("SymGetLineFromAddrW64");
    if (!symFromAddr || !symGetLine) return line;

    // A return address points behind its call: look up the call itself. The faulting instruction at
    // the top of a fault's stack is no return address; it may open its procedure, and then only the
    // address itself finds it.
    const std::size_t symbolBytes = sizeof(SYMBOL_INFOW) + MAX_SYM_NAME * sizeof(wchar_t);
    // Storage of 64-bit words keeps SYMBOL_INFOW suitably aligned; the +1 rounds the byte count up
    // to whole words.
    std::vector<std::uint64_t> buf(symbolBytes / sizeof(std::uint64_t) + 1);
    auto* symbol = reinterpret_cast<SYMBOL_INFOW*>(buf.data());
    HANDLE process = ::GetCurrentProcess();
    for (const DWORD64 at : {static_cast<DWORD64>(address) - 1, static_cast<DWORD64>(address)}) {
        symbol->SizeOfStruct = sizeof(SYMBOL_INFOW);
        symbol->MaxNameLen = MAX_SYM_NAME;
        DWORD64 displacement = 0;
        if (!symFromAddr(process, at, &displacement, symbol)) continue;
        line += ' ';
        line += Demangled(Narrow(symbol->Name));
        line += "+0x";
        // The offset is measured from the procedure to the address given: with the procedure at
        // 0x1000 and a return address of 0x1010, the lookup at 0x100F gives displacement 0xF, and
        // 0x1010 - 0x100F + 0xF prints +0x10.
        line += Hex(static_cast<std::uintptr_t>(address - static_cast<std::uintptr_t>(at) + displacement), 1);
        IMAGEHLP_LINEW64 source{};
        source.SizeOfStruct = sizeof(source);
        DWORD column = 0;
        if (symGetLine(process, at, &column, &source) && source.FileName) {
            line += " [";
            line += BaseName(Narrow(source.FileName));
            line += ", line ";
            line += std::to_string(source.LineNumber);
            line += ']';
        }
        // The first address that resolves wins; if neither does, the line keeps only the module
        // and its offset.
        break;
    }
    return line;
}

std::string Win32Diagnostics::DescribeStack(const zl::StackFrames& frames) {
    std::string text;
    for (std::uintptr_t f : frames) {
        // Frames are joined by CRLF, with no separator after the last one.
        if (!text.empty()) text += "\r\n";
        text += DescribeFrame(f);
    }
    return text;
}

std::string Win32Diagnostics::LocalDateTimeText() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    wchar_t date[128] = {};
    wchar_t time[128] = {};
    // A failed format leaves that part empty, so the result can be a lone space.
    if (!::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, 128)) date[0] = L'\0';
    if (!::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, time, 128)) time[0] = L'\0';
    return Narrow(date) + " " + Narrow(time);
}

std::string Win32Diagnostics::OsProductName() {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", 0, KEY_QUERY_VALUE,
                        &key) != ERROR_SUCCESS)
        return {};
    std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&::RegCloseKey)> owned(key, &::RegCloseKey);
    std::vector<wchar_t> value(256, L'\0');
    for (;;) {
        DWORD type = 0;
        // One wide character is held back from the size passed in, so a terminator always fits
        // even when the stored value has none.
        DWORD bytes = static_cast<DWORD>((value.size() - 1) * sizeof(wchar_t));
        const LSTATUS status =
            ::RegQueryValueExW(key, L"ProductName", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes);
        // The buffer doubles from 256 characters while the value does not fit; once it has reached
        // 32768, a value that is still too long makes the function return empty.
        if (status == ERROR_MORE_DATA && value.size() < 32768) {
            value.assign(value.size() * 2, L'\0');
            continue;
        }
        if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
        // The byte count may or may not include a stored terminator; the clamp keeps the written
        // terminator within the reserved last slot.
        value[std::min<std::size_t>(bytes / sizeof(wchar_t), value.size() - 1)] = L'\0';
        return Narrow(value.data());
    }
}

}  // namespace platform::win32
