// The about box's system information: the rows from the system, and the numbers in the user's format.
#include <gtest/gtest.h>

#include "SimFixture.h"
#include "firstrun/SystemInfo.h"

using zl::firstrun::BuildSystemInfo;
using zl::firstrun::EditionText;
using zl::firstrun::FormatBytes;
using zl::firstrun::FormatGigahertz;

namespace {

// The separators are given as decimal mark first, then thousands mark, as the expected texts show:
// the English set writes "3.101" and "1,000", the German set "3,101" and "1.000".
const platform::NumberSeparators kEnglish{".", ","};
const platform::NumberSeparators kGerman{",", "."};
const platform::NumberSeparators kSwiss{".", "\xE2\x80\x99"};  // a right single quotation mark

TEST(SystemInfoNumbers, GigahertzShowAtMostThreeDecimalsWithoutTrailingZeros) {
    struct Case {
        std::uint32_t mhz;
        platform::NumberSeparators sep;
        const char* text;
    };
    // The megahertz are split by 1000 into a whole part and a three-digit fraction whose trailing
    // zeros are dropped: 2660 gives 2 and 660, shown as "2.66", and 2000 leaves no fraction and no
    // mark. A whole part of zero is expected to vanish, so 800 gives ".8" and 0 gives only " GHz".
    // The last case is the largest 32-bit value.
    const Case cases[] = {
        {3101, kEnglish, "3.101 GHz"}, {3101, kGerman, "3,101 GHz"}, {2000, kEnglish, "2 GHz"},
        {2660, kEnglish, "2.66 GHz"},  {3400, kGerman, "3,4 GHz"},   {800, kEnglish, ".8 GHz"},
        {12, kEnglish, ".012 GHz"},    {0, kEnglish, " GHz"},        {4294967295u, kEnglish, "4294967.295 GHz"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGigahertz(c.mhz, c.sep), c.text) << c.mhz;
}

TEST(SystemInfoNumbers, BytesAreGroupedByThousands) {
    struct Case {
        std::uint64_t bytes;
        platform::NumberSeparators sep;
        const char* text;
    };
    // The thousands mark is inserted as a whole string, so the three-byte mark of the Swiss set
    // lands intact between groups, and an empty mark joins the groups with nothing. The last case
    // is the largest 64-bit value, seven groups long.
    const Case cases[] = {
        {0, kEnglish, "0 Bytes"},
        {999, kEnglish, "999 Bytes"},
        {1000, kEnglish, "1,000 Bytes"},
        {8519680000ULL, kEnglish, "8,519,680,000 Bytes"},
        {8519680000ULL, kGerman, "8.519.680.000 Bytes"},
        {123456, kSwiss, "123\xE2\x80\x99" "456 Bytes"},
        {1234567, {".", ""}, "1234567 Bytes"},
        {18446744073709551615ULL, kEnglish, "18,446,744,073,709,551,615 Bytes"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatBytes(c.bytes, c.sep), c.text) << c.bytes;
}

TEST(SystemInfoNumbers, EveryEditionHasItsName) {
    using platform::OsEdition;
    struct Case {
        OsEdition edition;
        const char* text;
    };
    // OsEdition::None is expected to give an empty text rather than a name.
    for (const Case& c : {Case{OsEdition::Workstation, "Workstation"}, Case{OsEdition::Server, "Server"},
                          Case{OsEdition::AdvancedServer, "Advanced Server"},
                          Case{OsEdition::HomeEdition, "Home Edition"}, Case{OsEdition::Professional, "Professional"},
                          Case{OsEdition::DatacenterServer, "Datacenter Server"},
                          Case{OsEdition::Enterprise, "Enterprise"}, Case{OsEdition::WebEdition, "Web Edition"},
                          Case{OsEdition::None, ""}})
        EXPECT_EQ(EditionText(c.edition), c.text);
}

struct SystemInfoTest : zl::test::SimFixture {};

TEST_F(SystemInfoTest, TheRowsOfAWindows7Machine) {
    sim.SetOsProductName("Windows 7 Professional");
    sim.SetNumberSeparators(kGerman);
    const auto info = BuildSystemInfo(sim.AsPlatform());
    // The left column holds the captions and the right column the values, one row per \r. A double
    // \r leaves a blank row between blocks, and indented captions belong to the block above, so
    // both columns keep the same row count and their rows line up.
    EXPECT_EQ(info.left,
              "OS Product\r  Type\r  Version\r\rCPU\r  Cores Phys./(Log.)\r  Frequency\r\rPhysical Memory\r  Free\r"
              "Memory Load\r\rVirtual Memory\r  Free\r");
    // This program is itself a 64-bit one where it is built so: the system is a 64-bit system then.
    const std::string bits = sizeof(void*) == 8 ? " 64Bit" : " 32Bit";
    // Apart from the product name and the separators, the values come from the simulated machine
    // as it stands. The free physical memory, 4,259,840,000 bytes, is exactly half of
    // 8,519,680,000, which matches the 50% load row.
    EXPECT_EQ(info.right, "Windows 7 Professional\rProfessional" + bits +
                              "\r6.1.7601 SP1\r\rIntel(R) Core(TM) i5-2400 CPU @ 3.10GHz\r4 / (4)\r3,101 GHz\r\r"
                              "8.519.680.000 Bytes\r4.259.840.000 Bytes\r50%\r\r8.796.092.891.136 Bytes\r"
                              "8.796.021.391.360 Bytes\r");
}

TEST_F(SystemInfoTest, ServicePackAndActiveDesktopRowsComeOnlyWhenThereIsSomethingToShow) {
    struct Case {
        const char* what;
        int servicePack;
        bool activeDesktop;
        const char* versionRow;
        bool activeRows;
    };
    const Case cases[] = {
        {"no service pack", 0, false, "6.1.7600", false},
        {"service pack 3", 3, false, "5.1.2600 SP3", false},
        {"Active Desktop", 0, true, "6.1.7600", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own simulated system so that the version, edition and windows of
        // one case cannot leak into the next.
        platform::sim::SimWindows s;
        platform::OsVersion v;
        if (c.servicePack == 3) {
            // The version row is expected to read "5.1.2600 SP3", with the pack number appended
            // after SP.
            v = {5, 1, 2600, 3, "Service Pack 3"};
            s.SetEdition(platform::OsEdition::HomeEdition);
        } else {
            v = {6, 1, 7600, 0, ""};
        }
        s.SetOsVersion(v);
        s.SetProcessor({"Pentium", 2, 4, 2800});
        if (c.activeDesktop) {
            // The window chain Progman, its child SHELLDLL_DefView, and that one's child Internet
            // Explorer_Server is what these cases expect to bring the Active Desktop row.
            const auto progman = s.AddWindow("Progman", "Program Manager");
            s.AddWindow("Internet Explorer_Server", "", s.AddWindow("SHELLDLL_DefView", "", progman));
        }
        const auto info = BuildSystemInfo(s.AsPlatform());
        const std::string versionLine = std::string("\r") + c.versionRow + "\r\r";
        EXPECT_NE(info.right.find(versionLine), std::string::npos) << info.right;
        const std::string cpuBlock = c.activeRows ? "\rActive Desktop Detected\r\rPentium\r2 / (4)\r2.8 GHz\r"
                                                  : "\rPentium\r2 / (4)\r2.8 GHz\r";
        // Dropping the last \r of the version line and starting the CPU block with \r checks that
        // the CPU block follows the version row directly. In the Active Desktop case, the Active
        // Desktop row and a blank row come between them.
        EXPECT_NE(info.right.find(versionLine.substr(0, versionLine.size() - 1) + cpuBlock), std::string::npos)
            << info.right;
        // The Active Desktop row and its blank row have empty captions on the left, so the left
        // column gains two extra \r between Version and CPU.
        const std::string leftHead = c.activeRows ? "  Version\r\r\r\rCPU\r" : "  Version\r\rCPU\r";
        EXPECT_NE(info.left.find(leftHead), std::string::npos) << info.left;
        if (c.servicePack == 3) {
            EXPECT_NE(info.right.find("\rHome Edition "), std::string::npos) << info.right;
        }
    }
}

}  // namespace
