// The open-file dialog of Win32Shell against the real common dialog: what the user picks comes back
// as a full path (blanks and all), a cancel comes back as no file, and the title is the request's.
#include "WinTestSupport.h"

#include <atomic>
#include <cctype>
#include <thread>

#include "platform/win32/Win32Shell.h"

using namespace wintest;
using platform::win32::Win32Shell;

namespace {

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct FindDialog {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK FindDialogProc(HWND h, LPARAM lp) {
    auto& f = *reinterpret_cast<FindDialog*>(lp);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(h, &pid);
    wchar_t cls[64] = {}, text[256] = {};
    ::GetClassNameW(h, cls, 64);
    ::GetWindowTextW(h, text, 256);
    if (pid == ::GetCurrentProcessId() && std::wstring(cls) == L"#32770" && f.title == text && ::IsWindowVisible(h)) {
        f.found = h;
        return FALSE;
    }
    return TRUE;
}

// Acts on the dialog from another thread while the test's thread waits in it: types `name` into the
// file name field and presses OK, or presses Cancel when `name` is empty. Gives up after 15 s.
class DialogUser {
public:
    DialogUser(std::wstring title, std::wstring name)
        : thread_([this, title = std::move(title), name = std::move(name)] {
              const DWORD start = ::GetTickCount();
              FindDialog f{title};
              while (!f.found && ::GetTickCount() - start < 15000) {
                  ::Sleep(50);
                  ::EnumWindows(&FindDialogProc, reinterpret_cast<LPARAM>(&f));
              }
              if (!f.found) return;
              seen_ = true;
              ::Sleep(200);  // the dialog fills its fields once shown
              if (name.empty()) {
                  ::PostMessageW(f.found, WM_COMMAND, IDCANCEL, 0);
                  return;
              }
              // The name field: cmb13 in the newer layout, edt1 in the older one.
              for (int id : {0x47C, 0x480}) ::SetDlgItemTextW(f.found, id, name.c_str());
              ::PostMessageW(f.found, WM_COMMAND, IDOK, 0);
          }) {}
    ~DialogUser() { thread_.join(); }
    bool Seen() const { return seen_; }

private:
    std::atomic<bool> seen_{false};
    std::thread thread_;
};

}  // namespace

TEST(PlatformOpenDialog, GivesThePickedFileOrNothingOnCancel) {
    TempDir dir("opendialog");
    dir.Put("pick me.txt", "x");
    Win32Shell shell;
    platform::IShell::OpenFileRequest request;
    request.title = "zephLoom test: pick a file";
    request.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    request.initialDir = dir.Path();
    request.options = platform::kOfnHideReadOnly | platform::kOfnNoDereferenceLinks | platform::kOfnDontAddToRecent;

    {
        DialogUser user(Widen(request.title), L"pick me.txt");
        const auto chosen = shell.OpenFileDialog(request);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(Lower(*chosen), Lower(dir / "pick me.txt"));
    }
    {
        DialogUser user(Widen(request.title), L"");
        EXPECT_FALSE(shell.OpenFileDialog(request).has_value());
        // The cancel came from the dialog with the request's title, not from a failure to show one.
        EXPECT_TRUE(user.Seen());
    }
}
