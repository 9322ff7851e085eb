// zephLoom.exe: the real platform and the Win32 host, then the program's start-up and message loop.
#include <windows.h>

#include <objbase.h>

#include "app/Program.h"
#include "platform/win32/Win32Audio.h"
#include "platform/win32/Win32Platform.h"
#include "ui/Application.h"
#include "ui/win32/FaultFilter.h"
#include "ui/win32/Win32Host.h"

namespace {

// The user-interface thread's COM apartment, for the audio services (Core Audio) created on it.
class ComApartment {
public:
    ComApartment() : hr_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment() {
        if (SUCCEEDED(hr_)) ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT hr_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ComApartment com;
    platform::win32::Win32Platform os;
    platform::win32::Win32Audio audio;
    ui::win32::Win32Host host;
    ui::Application app(host);
    host.Attach(app);
    // Processor faults in handlers reach the application's exception handler too.
    ui::win32::FaultFilter faults(app);
    zl::Program program(os.AsPlatform(), app);
    program.audio.emplace(audio.AsServices());
    return program.Run();
}
