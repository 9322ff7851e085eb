// A system library loaded the first time one of its procedures is wanted. The program starts
// without the libraries that only rare paths use: the open and colour dialogs bring the print
// spooler (and on Wine the printing stack) with them, and the symbol reader is for a crash report.
// Each is found in the system folder by its full path, never along the search path, so a
// same-named file beside the program is not loaded instead. Kept free of <windows.h>.
#pragma once

namespace platform::win32 {

class DynamicLibrary {
public:
    explicit DynamicLibrary(const wchar_t* fileName) : fileName_(fileName) {}
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // The procedure by name, typed like the declaration it stands for (`Proc<decltype(::Name)>`);
    // nullptr when the library or the procedure is missing.
    template <class F>
    F* Proc(const char* name) {
        return reinterpret_cast<F*>(RawProc(name));
    }

private:
    using Generic = void (*)();
    Generic RawProc(const char* name);

    const wchar_t* fileName_;
    void* module_ = nullptr;
    bool tried_ = false;
};

}  // namespace platform::win32
