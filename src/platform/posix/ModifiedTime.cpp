#include "platform/InputFile.h"
#include "platform/TextConversion.h"

#include <sys/stat.h>
#include <time.h>

static_assert(sizeof(time_t) >= sizeof(int64_t), "times before 1970 and after 2038 need 64 bits");

bool InputFile::GetModifiedTime(const std::u16string& path, int64_t& time) {
    if (path.size() >= MAX_INPUT_PATH) {
        return false;
    }
    const std::optional<std::string> name = WideToOsName(path);
    struct stat info {};
    if (!name || stat(name->c_str(), &info) != 0) {
        return false;
    }
    time = static_cast<int64_t>(info.st_mtime);
    return true;
}

namespace {

// The last time a thread formatted, and its text. Files written together
// share their second, and the zone's conversion takes a lock that every
// hashing thread would otherwise wait for on every file.
struct FormattedTime {
    int64_t time = 0;
    std::u16string text;
    bool known = false;
};

} // namespace

std::u16string FormatModifiedTime(int64_t time) {
    thread_local FormattedTime last;
    if (last.known && last.time == time) {
        return last.text;
    }
    const auto value = static_cast<time_t>(time);
    struct tm local {};
    // The zone is read once per process: tzset() on every call would read the
    // zone file again for every file hashed.
    if (localtime_r(&value, &local) == nullptr) {
        return {};
    }
    char text[128];
    const size_t length = strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    last = {time, std::u16string(text, text + length), true};
    return last.text;
}
