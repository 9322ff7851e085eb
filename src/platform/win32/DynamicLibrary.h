// A system library loaded the first time one of its procedures is wanted. The program starts
// without the libraries that only rare paths use: the open and colour dialogs bring the print
// spooler (and on Wine the printing stack) with them, and the symbol reader is for a crash report.
// Every library the program loads itself is loaded through here, from the system folder and never
// along the search path, so a same-named file beside the program or in the current folder is not
// loaded instead. Kept free of <windows.h>.
#pragma once

namespace platform::win32 {

// How a library is found in the system folder.
enum class LibrarySearch {
    // By its full path.
    FullPath,
    // By its plain name with the search restricted to the system folder (LOAD_LIBRARY_SEARCH_SYSTEM32),
    // so that the process's activation context, the manifest, still decides which version loads
    // (the common controls' version 6). A loader that knows no such restriction (Windows before 7's
    // loader update) searches as for an imported library.
    ByNameInSystemFolder,
};

// How long the library stays loaded.
enum class LibraryLifetime {
    Object,   // freed with the object
    Process,  // never freed: windows of its classes may outlive the object (the common controls)
};

class DynamicLibrary {
public:
    explicit DynamicLibrary(const wchar_t* fileName, LibrarySearch search = LibrarySearch::FullPath,
                            LibraryLifetime lifetime = LibraryLifetime::Object)
        : fileName_(fileName), search_(search), lifetime_(lifetime) {}
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Loads the library, the first time; whether it is loaded.
    bool Load();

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
    LibrarySearch search_;
    LibraryLifetime lifetime_;
    void* module_ = nullptr;
    bool tried_ = false;
};

}  // namespace platform::win32
