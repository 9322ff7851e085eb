// IDiagnostics over kernel32 (modules, locale formats), DbgHelp (names and lines) and the registry
// (the product name).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Diagnostics.h"

namespace platform::win32 {

class DynamicLibrary;

class Win32Diagnostics final : public IDiagnostics {
public:
    Win32Diagnostics();
    ~Win32Diagnostics() override;
    Win32Diagnostics(const Win32Diagnostics&) = delete;
    Win32Diagnostics& operator=(const Win32Diagnostics&) = delete;

    // Each frame as "(address) module+0xoffset", followed by "procedure+0xoffset" and
    // "[file, line n]" when DbgHelp can tell them (mingw builds need DWARF 4 for that, and Windows'
    // own DbgHelp reads no DWARF at all; the module and offset are always there for addr2line).
    std::string DescribeStack(const zl::StackFrames& frames) override;
    std::string LocalDateTimeText() override;
    // ProductName of the system's version key.
    std::string OsProductName() override;
    // Recorded by a vectored exception handler, installed for the life of this object, that sees
    // every C++ failure as it is raised.
    zl::StackFrames RaiseStack() override;

    std::string DescribeFrame(std::uintptr_t address);
    // The file name of the module that holds the address, and where that module starts; empty when
    // the address belongs to no module.
    static std::string ModuleOf(std::uintptr_t address, std::uintptr_t* base = nullptr);

private:
    bool Symbols();
    std::unique_ptr<DynamicLibrary> dbghelp_;  // loaded with the first frame that is named
    bool symbolsTried_ = false;
    bool symbols_ = false;
    void* raiseHook_ = nullptr;  // the vectored handler's registration
};

}  // namespace platform::win32
