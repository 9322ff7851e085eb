// The shutdown privilege over the real process token: enabled and put back as it was. Nothing here
// suspends, hibernates, shuts down or signs out: the power functions are only looked up.
#include "WinTestSupport.h"

#include "platform/Power.h"
#include "platform/win32/Win32Power.h"

using platform::kSeShutdownPrivilege;
using platform::win32::Win32Power;

TEST(ErrorsPower, TheShutdownPrivilegeIsEnabledAndPutBack) {
    Win32Power power;
    const bool before = power.IsPrivilegeEnabled(kSeShutdownPrivilege);

    ASSERT_TRUE(power.SetProcessPrivilege(kSeShutdownPrivilege, true));
    EXPECT_TRUE(power.IsPrivilegeEnabled(kSeShutdownPrivilege));
    // Another view of the same token agrees.
    EXPECT_TRUE(Win32Power().IsPrivilegeEnabled(kSeShutdownPrivilege));

    ASSERT_TRUE(power.SetProcessPrivilege(kSeShutdownPrivilege, false));
    EXPECT_FALSE(power.IsPrivilegeEnabled(kSeShutdownPrivilege));

    ASSERT_TRUE(power.SetProcessPrivilege(kSeShutdownPrivilege, before));
    EXPECT_EQ(power.IsPrivilegeEnabled(kSeShutdownPrivilege), before);
}

TEST(ErrorsPower, APrivilegeThatDoesNotExistCannotBeEnabled) {
    Win32Power power;
    EXPECT_FALSE(power.SetProcessPrivilege("SeNoSuchPrivilegeOfZephLoom", true));
    EXPECT_FALSE(power.IsPrivilegeEnabled("SeNoSuchPrivilegeOfZephLoom"));
}

TEST(ErrorsPower, ThePowerFunctionsAreThereToBeCalled) {
    Win32Power power;
    EXPECT_TRUE(power.SuspendAvailable());
    EXPECT_TRUE(power.SuspendAvailable());  // looked up once, kept
    EXPECT_TRUE(Win32Power::ExitWindowsDialogAvailable());
}
