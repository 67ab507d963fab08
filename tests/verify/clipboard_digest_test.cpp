// What the status label says about the clipboard's text after a run.
#include "strings/UIStrings.h"
#include "support/KnownRecords.h"
#include "verify/ClipboardDigest.h"

#include <gtest/gtest.h>

#include <list>

namespace {

#ifdef _WIN32
// The expected messages name setup.exe alone, without this folder, so it must end in a separator
// at which the platform's paths are split.
constexpr char16_t FOLDER[] = u"C:\\dl\\";
#else
constexpr char16_t FOLDER[] = u"/dl/";
#endif

// The verdict comes in one of two languages, so the expected text is chosen by the language ID and
// the tests hold under either.
bool Chinese() {
    return WindowsStrings::GetLanguageId() == WindowsStrings::CHINESE_SIMPLIFIED_ID;
}

// Written out by hand from both tables.
std::u16string Matches(const std::u16string& kind, const std::u16string& file) {
    // Chinese puts the file before the digest kind and English the kind before the file, so each
    // language needs its own pattern.
    return Chinese() ? u"剪贴板与 " + file + u" 的 " + kind + u" 一致"
                     : u"Clipboard matches the " + kind + u" of " + file;
}
std::u16string NoMatch() {
    return Chinese() ? u"剪贴板中的哈希值与本次计算的任何文件都不匹配"
                     : u"Clipboard digest matches no file of this run";
}

// Turns each char into one UTF-16 unit, which is right for ASCII alone; the digests passed here
// are hexadecimal digits.
std::u16string Wide(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

// Sets a state and a path but no digest. The case with the MD5 of empty input expects that such a
// record is not taken for an empty file.
FileHashResult Unreadable(const std::u16string& path) {
    FileHashResult record;
    record.state = ResultState::OpenFailed;
    record.path = path;
    return record;
}

class ClipboardVerdictTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterUIStrings(); }

    // An earlier run's record comes first: only the last run's count.
    std::list<FileHashResult> results{AbcRecord(FOLDER + std::u16string(u"earlier.txt")),
                                      Unreadable(FOLDER + std::u16string(u"locked.exe")),
                                      AbcRecord(FOLDER + std::u16string(u"setup.exe"))};
    // Built anew on each call because it holds iterators into the list: it skips earlier.txt and
    // starts at locked.exe. As earlier.txt has the same digests as setup.exe, a verdict that names
    // setup.exe shows the first record was left out.
    RecordRange LastRun() const { return {std::next(results.begin()), results.end()}; }
};

TEST_F(ClipboardVerdictTest, AWholeDigestOrChecksumLineIsLookedUpInTheRun) {
    const std::u16string setup = u"setup.exe";
    const struct {
        const char* name;
        std::u16string clipboard;
        // A whole digest that no record has gives NoMatch, while text that is not one whole digest
        // gives nullopt. So 64 zeros get an answer and the first 20 digits of a SHA-256 get none.
        std::optional<std::u16string> said;
    } cases[] = {
        {"sha256", Wide(ABC_SHA256_ASCII), Matches(u"SHA-256", setup)},
        {"sha256 upper case with blanks around",
         u" \t" + Wide(ABC_SHA256_ASCII).replace(0, 8, u"BA7816BF") + u"\r\n",
         Matches(u"SHA-256", setup)},
        {"no-break and ideographic spaces around",
         u"\u00A0\u3000" + Wide(ABC_MD5_ASCII) + u"\u3000", Matches(u"MD5", setup)},
        {"sha256 with two blanks before and a line break after",
         u"  " + Wide(ABC_SHA256_ASCII) + u"\r\n", Matches(u"SHA-256", setup)},
        {"sha1", Wide(ABC_SHA1_ASCII), Matches(u"SHA-1", setup)},
        {"crc32", u"352441C2", Matches(u"CRC-32", setup)},
        {"a sha256sum line", Wide(ABC_SHA256_ASCII) + u"  other name.exe",
         Matches(u"SHA-256", setup)},
        {"a BSD line", u"MD5 (x) = " + Wide(ABC_MD5_ASCII), Matches(u"MD5", setup)},
        {"a mismatch", std::u16string(64, u'0'), NoMatch()},
        {"the sha256 of \"abd\"",
         u"a52d159f262b2c6ddb724a61840befc36eb30c88877a4030b65cbe86298449c9", NoMatch()},
        {"the md5 of a file that could not be read", u"D41D8CD98F00B204E9800998ECF8427E",
         NoMatch()},
        {"a partial digest", Wide(ABC_SHA256_ASCII).substr(0, 20), std::nullopt},
        {"the first 16 digits of a digest", Wide(ABC_SHA256_ASCII).substr(0, 16), std::nullopt},
        {"a digest one digit short", Wide(ABC_MD5_ASCII).substr(1), std::nullopt},
        {"a digest inside a sentence", u"sha256: " + Wide(ABC_SHA256_ASCII), std::nullopt},
        {"two digests", Wide(ABC_MD5_ASCII) + u"\r\n" + Wide(ABC_MD5_ASCII), std::nullopt},
        {"plain text", u"hello world", std::nullopt},
        {"text with a number", u"Release notes for version 3", std::nullopt},
        {"nothing", u"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClipboardVerdict(c.clipboard, LastRun()), c.said) << c.name;
    }
}

// The digest of a record from before this run is not this run's.
TEST_F(ClipboardVerdictTest, RecordsOfEarlierRunsDoNotCount) {
    // Drops setup.exe, so the run is locked.exe alone. earlier.txt still has the SHA-256 asked
    // for, but lies just before the range.
    results.pop_back();
    EXPECT_EQ(ClipboardVerdict(Wide(ABC_SHA256_ASCII), LastRun()), NoMatch());
}

} // namespace
