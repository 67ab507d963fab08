/*
 * Checks how a file's last write becomes whole seconds since 1970, and how those seconds become
 * local text cut to the minute. SetLastWrite stamps a file with a known UTC instant, InputFile
 * reads the stamp back by name or from the open file, and FormatModifiedTime renders it. Both
 * platform branches define SetLastWrite with the same signature, so the ModifiedTimeTest cases are
 * shared. Local text depends on the time zone: the POSIX branch sets one for each formatting case,
 * while the Windows branch works from the zone the system reports.
 */
#include "FileTestPaths.h"
#include "platform/InputFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

struct UtcInstant {
    int year, month, day, hour, minute, second, millisecond;
};

#ifdef _WIN32

// The day of the week stays zero, as SystemTimeToFileTime ignores it.
SYSTEMTIME SystemTimeOf(const UtcInstant& t) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(t.year);
    time.wMonth = static_cast<WORD>(t.month);
    time.wDay = static_cast<WORD>(t.day);
    time.wHour = static_cast<WORD>(t.hour);
    time.wMinute = static_cast<WORD>(t.minute);
    time.wSecond = static_cast<WORD>(t.second);
    time.wMilliseconds = static_cast<WORD>(t.millisecond);
    return time;
}

bool SetLastWrite(const std::filesystem::path& path, const UtcInstant& instant) {
    const SYSTEMTIME utc = SystemTimeOf(instant);
    FILETIME time{};
    const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    // The chain stops at the first failure, so no time is set through a handle that did not open.
    // The two null pointers leave the creation and access times as they are.
    const bool done = file != INVALID_HANDLE_VALUE && SystemTimeToFileTime(&utc, &time) &&
                      SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
    return done;
}

// The time value of a local wall-clock time, by the system's own rules.
int64_t TimeOfLocal(const UtcInstant& wallClock) {
    const SYSTEMTIME local = SystemTimeOf(wallClock);
    TIME_ZONE_INFORMATION zone{};
    SYSTEMTIME utc{};
    FILETIME time{};
    // The rules are asked for the year of the given time, so a winter and a summer date each get
    // the offset that held then.
    EXPECT_TRUE(GetTimeZoneInformationForYear(local.wYear, nullptr, &zone));
    EXPECT_TRUE(TzSpecificLocalTimeToSystemTime(&zone, &local, &utc));
    EXPECT_TRUE(SystemTimeToFileTime(&utc, &time));
    // FILETIME splits one 64-bit count into two halves. The high half must be widened before the
    // shift, or its bits would be lost.
    const auto ticks =
        static_cast<int64_t>(uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime);
    // FILETIME counts steps of 100 nanoseconds since 1601: ten million make a second, and
    // 11,644,473,600 seconds lie between 1601 and 1970.
    return ticks / 10'000'000 - 11'644'473'600;
}

// One date in March and one in July cover both halves of a zone with summer time. The 59 seconds
// must not round 14:07 up to 14:08.
TEST(FormatModifiedTime, ShowsTheLocalWallClockToTheMinute) {
    EXPECT_EQ(FormatModifiedTime(TimeOfLocal({2020, 3, 5, 14, 7, 59, 0})), u"2020-03-05 14:07");
    EXPECT_EQ(FormatModifiedTime(TimeOfLocal({2020, 7, 1, 12, 0, 30, 0})), u"2020-07-01 12:00");
}

// ctest runs this program with TZ=Europe/Berlin, which Wine takes as its zone.
TEST(FormatModifiedTime, FollowsCentralEuropeanSummerTime) {
    TIME_ZONE_INFORMATION zone{};
    // Bias is the number of minutes to add to local time to reach UTC, so -60 means one hour
    // ahead, and DaylightBias adds another hour in summer. The fixed texts below hold only under
    // these offsets.
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID || zone.Bias != -60 ||
        zone.DaylightBias != -60) {
        GTEST_SKIP() << "needs the Central European zone";
    }
    // Time values computed with Python's calendar.timegm from the UTC instants noted.
    EXPECT_EQ(FormatModifiedTime(1583413679), u"2020-03-05 14:07"); // 2020-03-05 13:07:59 UTC
    EXPECT_EQ(FormatModifiedTime(1593597630), u"2020-07-01 12:00"); // 2020-07-01 10:00:30 UTC
}

#else

bool SetLastWrite(const std::filesystem::path& path, const UtcInstant& instant) {
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so March 2020 is stored as 120 and 2.
    parts.tm_year = instant.year - 1900;
    parts.tm_mon = instant.month - 1;
    parts.tm_mday = instant.day;
    parts.tm_hour = instant.hour;
    parts.tm_min = instant.minute;
    parts.tm_sec = instant.second;
    // UTIME_OMIT leaves the access time alone. timegm reads the parts as UTC whatever TZ says. The
    // nanoseconds count forward even before 1970: half a second after -14182940 is stored as that
    // number plus 500,000,000.
    const timespec times[2] = {{0, UTIME_OMIT}, {timegm(&parts), instant.millisecond * 1'000'000L}};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// Sets the process's time zone for one test and puts the old one back.
class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) {
        const char* old = std::getenv("TZ");
        // An unset TZ and an empty one mean different things, so the destructor needs to know
        // which it was.
        m_hadZone = old != nullptr;
        // The text is copied before setenv runs, because the pointer from getenv may not survive a
        // change to the variable.
        m_oldZone = old ? old : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (m_hadZone) {
            setenv("TZ", m_oldZone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library keeps the zone it last read, so it has to read TZ again after the variable
        // is restored.
        tzset();
    }
    // A copy would restore the old zone a second time, possibly in the middle of another scope.
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

  private:
    bool m_hadZone;
    std::string m_oldZone;
};

struct FormatCase {
    // A POSIX TZ rule, in which the sign counts hours west: "CET-1" is one hour east of UTC. The
    // rule spells out its own changeover dates, so no zone database is needed.
    const char* zone;
    int64_t time;
    const char16_t* text;
};

// Time values computed with Python's calendar.timegm from the UTC instants noted.
const FormatCase FORMAT_CASES[] = {
    // 2020-03-05 13:07:59 UTC, winter time in Central Europe: seconds are cut, not rounded.
    {"CET-1CEST,M3.5.0,M10.5.0/3", 1583413679, u"2020-03-05 14:07"},
    // 2020-07-01 10:00:30 UTC, summer time in Central Europe.
    {"CET-1CEST,M3.5.0,M10.5.0/3", 1593597630, u"2020-07-01 12:00"},
    // 1970-01-01 00:00:00 UTC on the US east coast.
    {"EST5EDT,M3.2.0,M11.1.0", 0, u"1969-12-31 19:00"},
    // 1969-07-20 20:17:40 UTC.
    {"UTC0", -14182940, u"1969-07-20 20:17"},
};

class FormatModifiedTimeTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatModifiedTimeTest, ShowsTheLocalWallClockToTheMinute) {
    // Must stay alive until the text is made, as its destructor brings the old zone back.
    const ZoneScope zone(GetParam().zone);
    EXPECT_EQ(FormatModifiedTime(GetParam().time), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Zones, FormatModifiedTimeTest, testing::ValuesIn(FORMAT_CASES));

#endif

// The limits lie about 292 billion years from 1970, far beyond the int that holds a year in
// std::tm. The result is empty text rather than a wrong date.
TEST(FormatModifiedTime, TimeBeyondAnyCalendarIsEmpty) {
    EXPECT_EQ(FormatModifiedTime(std::numeric_limits<int64_t>::max()), u"");
    EXPECT_EQ(FormatModifiedTime(std::numeric_limits<int64_t>::min()), u"");
}

class ModifiedTimeTest : public testing::Test {
  protected:
    TempDir m_dir;
};

TEST_F(ModifiedTimeTest, IsTheLastWriteInWholeSecondsSince1970) {
    const std::u16string path = m_dir.Write("data.bin", 10);
    // Stamped after the file is written, since writing would move the time again. The 500
    // milliseconds must vanish from the result.
    ASSERT_TRUE(SetLastWrite(m_dir.Path() / "data.bin", {2020, 3, 5, 13, 7, 59, 500}));
    int64_t time = 0;
    ASSERT_TRUE(InputFile::GetModifiedTime(path, time));
    EXPECT_EQ(time, 1583413679); // 2020-03-05 13:07:59 UTC
}

// The instant is -14182939.5 seconds. Plain integer division would cut towards zero and give
// -14182939, one second late.
TEST_F(ModifiedTimeTest, LastWriteBefore1970IsKeptAndShown) {
    const std::u16string path = m_dir.Write("data.bin", 10);
    ASSERT_TRUE(SetLastWrite(m_dir.Path() / "data.bin", {1969, 7, 20, 20, 17, 40, 500}));
    int64_t time = 0;
    ASSERT_TRUE(InputFile::GetModifiedTime(path, time));
    // 1969-07-20 20:17:40 UTC; the half second is dropped towards the earlier second.
    EXPECT_EQ(time, -14182940);
    const std::u16string text = FormatModifiedTime(time);
    // The zone is not fixed here, so only what holds in each is checked: 16 characters for date
    // and time, and a day in the twenties, as 20:17 UTC may already be the 21st locally.
    EXPECT_EQ(text.size(), 16u);
    EXPECT_EQ(text.substr(0, 9), u"1969-07-2");
}

// The worker asks the file it has open: the same whole second as by name,
// before 1970 too.
TEST_F(ModifiedTimeTest, OpenFileGivesTheTimeItsNameGives) {
    struct Case {
        UtcInstant lastWrite;
        int64_t time;
    };
    for (const Case c : {Case{{2020, 3, 5, 13, 7, 59, 500}, 1583413679},
                         Case{{1969, 7, 20, 20, 17, 40, 500}, -14182940}}) {
        InputFile file(m_dir.Write("data.bin", 10));
        ASSERT_TRUE(SetLastWrite(m_dir.Path() / "data.bin", c.lastWrite));
        ASSERT_TRUE(file.Open());
        int64_t time = 0;
        ASSERT_TRUE(file.GetModifiedTime(time));
        EXPECT_EQ(time, c.time);
    }
}

TEST_F(ModifiedTimeTest, MissingFileLeavesTheTimeAlone) {
    // 42 is a marker: it must survive both failed calls.
    int64_t time = 42;
    EXPECT_FALSE(InputFile::GetModifiedTime((m_dir.Path() / "missing.bin").u16string(), time));
    EXPECT_FALSE(InputFile::GetModifiedTime(u"", time));
    EXPECT_EQ(time, 42);
}

TEST_F(ModifiedTimeTest, PathOf260UnitsIsNotAsked) {
    std::filesystem::create_directory(m_dir.Path() / "a");
    std::filesystem::create_directory(m_dir.Path() / "b");
    // One path has the longest length still accepted, the other is one unit longer. Both files are
    // written, so the refusal comes from the length and not from a missing file.
    const auto tried = PathOfLength(m_dir.Path() / "a", MAX_INPUT_PATH - 1);
    const auto refused = PathOfLength(m_dir.Path() / "b", MAX_INPUT_PATH);
    WriteText(tried, "259");
    WriteText(refused, "260");
    int64_t time = 42;
    // The refused path is asked first, while the marker 42 is still there to show that nothing was
    // stored.
    EXPECT_FALSE(InputFile::GetModifiedTime(refused.u16string(), time));
    EXPECT_EQ(time, 42);
    EXPECT_TRUE(InputFile::GetModifiedTime(tried.u16string(), time));
    EXPECT_NE(time, 42);
}

} // namespace
