// A whole list as the window and tallo-cli read it, the check's plan, and
// the name rule for checksum lists.
#include "checksums/CheckPlan.h"
#include "checksums/ChecksumList.h"
#include "checksums/ChecksumListName.h"
#include "checksums/ListFile.h"
#include "checksums/ListLines.h"
#include "strings/AsciiCase.h"
#include "support/KnownDigests.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Digests of "x" and "", by sha256sum, md5sum and rhash --crc32.
constexpr char SHA256_X[] = "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881";
constexpr char MD5_EMPTY[] = "d41d8cd98f00b204e9800998ecf8427e";
constexpr char CRC32_X[] = "8cdc1683";

#ifdef _WIN32
// Nothing has to exist at this path: the tests pass the list's bytes to ParseChecksumList
// directly, and the path only settles which folder relative names belong to.
constexpr char16_t LIST[] = u"C:\\dl\\SHA256SUMS";
// The folder of LIST with its separator kept at the end, so an expected path is plain
// concatenation: FOLDER followed by "x" gives /dl/x or C:\dl\x.
constexpr char16_t FOLDER[] = u"C:\\dl\\";
// The same name in two encodings: UTF-16 as the expected path, and bytes as they stand in the
// list's text. Change both together.
constexpr char16_t ABSOLUTE_NAME[] = u"D:\\other\\x";
constexpr char ABSOLUTE_NAME_IN_LIST[] = "D:\\other\\x";
#else
constexpr char16_t LIST[] = u"/dl/SHA256SUMS";
constexpr char16_t FOLDER[] = u"/dl/";
constexpr char16_t ABSOLUTE_NAME[] = u"/other/x";
constexpr char ABSOLUTE_NAME_IN_LIST[] = "/other/x";
#endif

// "HEX UNAME" is shasum -U's marker, unless the list is of md5 -r's form,
// "HEX NAME" without a marker: then the "U" begins the name.
TEST(ChecksumList, AUAfterOneBlankIsShasumsMarkerUnlessTheListHasNone) {
    const std::string x = SHA256_X;
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
    };
    // The marker is judged over the whole list. In the second case "readme.txt" follows one blank
    // with no marker, so the U of "Update.exe" stays in the name. In the third every line has some
    // marker (U, a second blank or a star), so each is stripped.
    for (const Case& c : {
             Case{"shasum -U", x + " Ua.txt\n" + x + " Ub.txt\n", {"a.txt", "b.txt"}},
             Case{
                 "md5 -r", x + " Update.exe\n" + x + " readme.txt\n", {"Update.exe", "readme.txt"}},
             Case{"shasum's other markers beside",
                  x + " Ua.txt\n" + x + "  b.txt\n" + x + " *c\n",
                  {"a.txt", "b.txt", "c"}},
         }) {
        const ChecksumList list = ParseChecksumList(LIST, c.text);
        std::vector<std::string> names;
        for (const ListedEntry& listed : list.entries) {
            names.push_back(listed.entry.name);
        }
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(list.entries.back().file, FOLDER + NameFromList(c.names.back())) << c.what;
    }
}

TEST(ChecksumList, ReadsMixedFormsAndNamesEveryLineItCannotRead) {
    // Eight lines with mixed endings: 1 is a digest line after a byte order mark, 2 a comment, 3 a
    // BSD tag, 4 prose, 5 blank, 6 in SFV form, 7 an absolute name, 8 hex too short for a digest.
    const std::string bytes = std::string("\xEF\xBB\xBF") + SHA256_X + "  a b.txt\r\n" +
                              "# made by hand\r\n" + "MD5 (empty) = " + MD5_EMPTY + "\r\n" +
                              "not a checksum line\r\n" + "\r\n" + "x.bin " + CRC32_X + "\n" +
                              SHA256_X + " *" + ABSOLUTE_NAME_IN_LIST + "\n" + "0123  short\n";
    const ChecksumList list = ParseChecksumList(LIST, bytes);

    EXPECT_TRUE(list.readable);
    EXPECT_EQ(list.path, LIST);
    ASSERT_EQ(list.entries.size(), 4u);
    EXPECT_EQ(list.entries[0].entry.kind, AlgorithmId::Sha256);
    EXPECT_EQ(list.entries[0].file, std::u16string(FOLDER) + u"a b.txt");
    EXPECT_EQ(list.entries[1].entry.kind, AlgorithmId::Md5);
    EXPECT_EQ(list.entries[1].entry.hex, MD5_EMPTY);
    EXPECT_EQ(list.entries[1].file, std::u16string(FOLDER) + u"empty");
    EXPECT_EQ(list.entries[2].entry.kind, AlgorithmId::Crc32);
    EXPECT_EQ(list.entries[2].file, std::u16string(FOLDER) + u"x.bin");
    // An absolute name is taken as it stands, without the list's folder in front.
    EXPECT_EQ(list.entries[3].file, ABSOLUTE_NAME);
    ASSERT_EQ(list.notUnderstood.size(), 2u);
    EXPECT_EQ(list.notUnderstood[0].number, 4u);
    EXPECT_EQ(list.notUnderstood[0].text, "not a checksum line");
    EXPECT_EQ(list.notUnderstood[1].number, 8u);
    EXPECT_EQ(list.notUnderstood[1].text, "0123  short");
}

// Each form alone, as the window once checked it list by list: the one entry
// it names and nothing else.
TEST(ChecksumList, ReadsAListOfEachFormAlone) {
    const struct {
        const char* name;
        std::string bytes;
        AlgorithmId kind;
        std::string hex;
    } cases[] = {
        {"GNU", std::string(ABC_SHA256_ASCII) + "  abc.txt\n", AlgorithmId::Sha256,
         ABC_SHA256_ASCII},
        {"BSD tag without a final line break", "MD5 (abc.txt) = " + std::string(ABC_MD5_ASCII),
         AlgorithmId::Md5, ABC_MD5_ASCII},
        {"SFV with a comment and CR LF", "; made by hand\r\nabc.txt 352441C2\r\n",
         AlgorithmId::Crc32, ABC_CRC32_ASCII},
        {"a byte order mark, CR LF and the binary marker",
         "\xEF\xBB\xBF" + std::string(ABC_SHA1_ASCII) + " *abc.txt\r\n", AlgorithmId::Sha1,
         ABC_SHA1_ASCII},
    };
    for (const auto& c : cases) {
        const ChecksumList list = ParseChecksumList(LIST, c.bytes);
        // The ASSERT ends the whole test at the first form that fails, so later forms go untried;
        // without it entries[0] could be read from an empty vector.
        ASSERT_EQ(list.entries.size(), 1u) << c.name;
        EXPECT_EQ(list.entries[0].entry.kind, c.kind) << c.name;
        EXPECT_EQ(list.entries[0].entry.hex, c.hex) << c.name;
        EXPECT_EQ(list.entries[0].file, std::u16string(FOLDER) + u"abc.txt") << c.name;
        EXPECT_EQ(list.notUnderstoodCount, 0u) << c.name;
    }
}

TEST(ChecksumList, ChineseNamesComeThroughAsUtf8) {
    // The narrow literal has to reach the parser as UTF-8 bytes, so this source must be compiled
    // with UTF-8 as both source and execution character set.
    const ChecksumList list =
        ParseChecksumList(LIST, std::string(SHA256_X) + "  快速的狐狸 1.txt\n");
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].file, std::u16string(FOLDER) + u"快速的狐狸 1.txt");
}

TEST(ChecksumList, AFileThatCannotBeReadIsAnUnreadableListWithoutLines) {
    const TempDir dir;
    const ChecksumList list = ReadChecksumList((dir.Path() / "absent.sha256").u16string());
    EXPECT_FALSE(list.readable);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_TRUE(list.notUnderstood.empty());
}

TEST(ChecksumList, AnAbandonedReadEndsUnreadableWithoutLines) {
    const TempDir dir;
    const std::string line = std::string("x ") + CRC32_X + "\n";
    // Set before the read begins, so the outcome doesn't hang on timing. The list itself is well
    // formed, and the empty result can only come from the flag.
    const std::atomic<bool> abandoned = true;
    const ChecksumList list =
        ReadChecksumList(dir.Write("list.sfv", {line.begin(), line.end()}), &abandoned);
    EXPECT_FALSE(list.readable);
    EXPECT_TRUE(list.entries.empty());
}

TEST(ChecksumList, ReadsAListFromItsFile) {
    const TempDir dir;
    const std::string line = std::string("x ") + CRC32_X + "\n";
    const ChecksumList list = ReadChecksumList(dir.Write("list.sfv", {line.begin(), line.end()}));
    EXPECT_TRUE(list.readable);
    ASSERT_EQ(list.entries.size(), 1u);
    // The name is resolved against the folder the list was read from. No file "x" was written
    // there: reading a list doesn't require the files it names to exist.
    EXPECT_EQ(list.entries[0].file, (dir.Path() / "x").u16string());
}

#ifdef _WIN32
// The .invalid domain is reserved and never resolves, so even a lookup made by mistake would reach
// no host.
constexpr char NETWORK_NAME[] = "\\\\evil-host.invalid\\share\\a.iso";
// Windows takes NUL for the device in whatever folder it is named and with an extension too, so
// neither "sub" nor ".txt" makes this an ordinary file.
constexpr char DEVICE_NAME[] = "sub\\NUL.txt";
#else
constexpr char NETWORK_NAME[] = "/dev/tcp/evil-host.invalid/80";
// Relative, yet it leads out of the folder: from /dl/ the first ".." reaches the root, the second
// stays there, and the result is /dev/zero.
constexpr char DEVICE_NAME[] = "../../dev/zero";
#endif

TEST(ChecksumList, NetworkAndDeviceNamesAreRefusedEntriesWithoutAFile) {
    const ChecksumList list =
        ParseChecksumList(LIST, std::string(SHA256_X) + "  " + NETWORK_NAME + "\n" + SHA256_X +
                                    "  x\n" + "MD5 (" + DEVICE_NAME + ") = " + MD5_EMPTY + "\n");
    // Refused lines still become entries with their names, so they can be shown and keep their
    // place among the others; they are not counted as lines not understood.
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_TRUE(list.entries[0].refused);
    EXPECT_EQ(list.entries[0].entry.name, NETWORK_NAME);
    EXPECT_FALSE(list.entries[1].refused);
    EXPECT_EQ(list.entries[1].file, std::u16string(FOLDER) + u"x");
    EXPECT_TRUE(list.entries[2].refused);

    const CheckPlan plan = PlanCheck({list});
    EXPECT_EQ(plan.files, (std::vector<std::u16string>{std::u16string(FOLDER) + u"x"}));
    // The outer vector has one row per list, the inner one slot per entry, refused or not. The
    // middle entry points to files[0]; the two refused ones hold NO_FILE, which must not be used
    // as an index.
    EXPECT_EQ(plan.fileOfEntry, (std::vector<std::vector<size_t>>{{NO_FILE, 0, NO_FILE}}));
}

#ifdef _WIN32
// The list itself lies in a place whose names would be refused if a list elsewhere gave them in
// full.
constexpr char16_t NETWORK_LIST[] = u"\\\\server\\share\\SHA256SUMS";
constexpr char16_t DEVICE_REACHING_LIST[] = u"C:\\SHA256SUMS";
constexpr char DEVICE_REACHED[] = "nul";
#else
constexpr char16_t NETWORK_LIST[] = u"/dev/shm/SHA256SUMS";
// The list lies at the root, so that its folder and the harmless-looking relative name below join
// to a device: "/" and "dev/zero" make /dev/zero, "C:\" and "nul" make C:\nul.
constexpr char16_t DEVICE_REACHING_LIST[] = u"/SHA256SUMS";
constexpr char DEVICE_REACHED[] = "dev/zero";
#endif

// A list on a network path is the user's own choice; a relative name that
// reaches a device through the list's folder is not.
TEST(ChecksumList, ARelativeNameIsJudgedWhereItLeadsUnlessTheListLiesThere) {
    const std::string line = std::string(SHA256_X) + "  x\n";
    const ChecksumList network = ParseChecksumList(NETWORK_LIST, line);
    ASSERT_EQ(network.entries.size(), 1u);
    // The entry leads to "x" beside the list, on the same share or under /dev/shm, and is accepted
    // because the list lies there too.
    EXPECT_FALSE(network.entries[0].refused);
    const ChecksumList reaching = ParseChecksumList(
        DEVICE_REACHING_LIST, std::string(SHA256_X) + "  " + DEVICE_REACHED + "\n");
    ASSERT_EQ(reaching.entries.size(), 1u);
    EXPECT_TRUE(reaching.entries[0].refused);
}

TEST(ChecksumList, KeepsTheFirstLinesNotUnderstoodCutAndCountsTheRest) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) {
        bytes += std::string(KEPT_LINE_BYTES + 50, 'x') + "\n";
    }
    // One line three times the reading limit must count once, not once for each piece read, and
    // the digest line after it must still be found.
    bytes += std::string(MAX_LIST_LINE_BYTES * 3, 'y') + "\n" + SHA256_X + "  x\n";
    const ChecksumList list = ParseChecksumList(LIST, bytes);

    // The 1000 lines of x and the one long line of y. The count goes on after the kept lines have
    // reached their maximum.
    EXPECT_EQ(list.notUnderstoodCount, 1001u);
    ASSERT_EQ(list.notUnderstood.size(), KEPT_NOT_UNDERSTOOD);
    // Every line from the first on fails, so the last one kept has a number equal to how many are
    // kept.
    EXPECT_EQ(list.notUnderstood.back().number, KEPT_NOT_UNDERSTOOD);
    EXPECT_EQ(list.notUnderstood[0].text, std::string(KEPT_LINE_BYTES, 'x'));
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].file, std::u16string(FOLDER) + u"x");
}

// A digest line cut at the limit would name another file: never an entry.
TEST(ChecksumList, ALineCutAtTheLimitIsNotUnderstood) {
    // The name alone fills the limit; with 64 hex digits and two blanks before it the line is 66
    // bytes too long.
    const std::string name(MAX_LIST_LINE_BYTES, 'n');
    const ChecksumList list = ParseChecksumList(LIST, std::string(SHA256_X) + "  " + name + "\n");
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.notUnderstoodCount, 1u);
}

TEST(ChecksumList, ALineWithANulInItsNameIsNotUnderstood) {
    // The NUL is added as a string of length one, because a literal appended as a C string would
    // end at the NUL and lose the "y" and the line break.
    const std::string bytes = std::string(SHA256_X) + "  x" + std::string(1, '\0') + "y\n";
    const ChecksumList list = ParseChecksumList(LIST, bytes);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.notUnderstoodCount, 1u);
}

TEST(ChecksumList, AListPastTheLimitIsRefusedUnread) {
    const TempDir dir;
    const std::string line = std::string("x ") + CRC32_X + "\n";
    const std::u16string path = dir.Write("big.sfv", {line.begin(), line.end()});
    // Growing the file keeps its valid first line and fills the rest with zeros, one byte past the
    // limit. Had the content been parsed, that first line would have given an entry.
    std::filesystem::resize_file(std::filesystem::path(path), MAX_LIST_BYTES + 1);
    const ChecksumList list = ReadChecksumList(path);
    EXPECT_TRUE(list.tooLarge);
    EXPECT_FALSE(list.readable);
    EXPECT_TRUE(list.entries.empty());
}

// As Windows PowerShell's ">" writes it.
TEST(ChecksumList, ReadsAListInUtf16) {
    const TempDir dir;
    // The byte order mark of little-endian UTF-16. Each ASCII character then becomes its own byte
    // followed by a zero, which holds only for ASCII text.
    std::vector<uint8_t> bytes = {0xFF, 0xFE};
    for (char c : std::string(SHA256_X) + "  x\r\n") {
        bytes.push_back(static_cast<uint8_t>(c));
        bytes.push_back(0);
    }
    const ChecksumList list = ReadChecksumList(dir.Write("list.sha256", bytes));
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].file, (dir.Path() / "x").u16string());
    EXPECT_EQ(list.notUnderstoodCount, 0u);
}

TEST(CheckPlan, HashesEachFileOnceInTheOrderLinesFirstNameIt) {
    const ChecksumList first = ParseChecksumList(LIST, std::string(SHA256_X) + "  x\n" + "y " +
                                                           CRC32_X + "\n" + "x " + CRC32_X + "\n");
    const ChecksumList second = ParseChecksumList(LIST, std::string("MD5 (y) = ") + MD5_EMPTY +
                                                            "\n" + "z " + CRC32_X + "\n");
    const CheckPlan plan = PlanCheck({first, second});

    const std::u16string folder = FOLDER;
    // The lines name x, y, x in the first list and y, z in the second. A file gets its index when
    // first named, so x is 0, y is 1 and z is 2, and later mentions reuse it across lists.
    EXPECT_EQ(plan.files,
              (std::vector<std::u16string>{folder + u"x", folder + u"y", folder + u"z"}));
    EXPECT_EQ(plan.fileOfEntry, (std::vector<std::vector<size_t>>{{0, 1, 0}, {1, 2}}));
    EXPECT_EQ(plan.lists.size(), 2u);
}

// Each file's digests are those its lines ask for, whichever list.
TEST(CheckPlan, AFileIsHashedWithTheDigestsItsLinesAskFor) {
    // SHA-512 and BLAKE2b-512 digests both have 128 hex digits, so the length can't tell them
    // apart; the tag before the name does.
    const std::string hex128(128, 'a');
    const ChecksumList first =
        ParseChecksumList(LIST, "SHA512 (x) = " + hex128 + "\n" + std::string(MD5_EMPTY) + "  y\n");
    const ChecksumList second = ParseChecksumList(LIST, "BLAKE2b (x) = " + hex128 + "\n");
    const CheckPlan plan = PlanCheck({first, second});
    // digestsOf runs parallel to the plan's files: index 0 is x, index 1 is y. The digests of x
    // are gathered from both lists, while y gets MD5 alone.
    ASSERT_EQ(plan.digestsOf.size(), 2u);
    AlgorithmSet x;
    x.Add(AlgorithmId::Sha512);
    x.Add(AlgorithmId::Blake2b512);
    EXPECT_EQ(plan.digestsOf[0], x);
    AlgorithmSet y;
    y.Add(AlgorithmId::Md5);
    EXPECT_EQ(plan.digestsOf[1], y);
}

// A file holding nothing but a digest checks the file it is named after.
TEST(ChecksumList, ABareDigestChecksTheFileTheListIsNamedAfter) {
    struct Case {
        std::u16string name;
        std::string bytes;
        bool entry;
    };
    const std::string upper = AsciiUpperCopy(std::string(SHA256_X));
    // The digest must fit the extension, so 64 digits under .sha512 fail. It must also stand
    // alone: a second digest or even a comment line rules it out. "CHECKSUMS" has no extension to
    // remove, and ".sha256" leaves no name once it is removed.
    for (const Case& c : {
             Case{u"go.msi.sha256", SHA256_X, true},
             Case{u"go.msi.sha256", std::string(SHA256_X) + "\n", true},
             Case{u"go.msi.SHA256", upper + "\r\n", true},
             Case{u"go.msi.sha512", SHA256_X, false},
             Case{u"go.msi.sha256", std::string(SHA256_X) + "\n" + SHA256_X + "\n", false},
             Case{u"go.msi.sha256", std::string(SHA256_X) + "\n# note\n", false},
             Case{u"CHECKSUMS", SHA256_X, false},
             Case{u".sha256", SHA256_X, false},
         }) {
        const ChecksumList list = ParseChecksumList(FOLDER + c.name, c.bytes);
        const std::string shown(c.name.begin(), c.name.end());
        ASSERT_EQ(list.entries.size(), c.entry ? 1u : 0u) << shown << " " << c.bytes;
        if (c.entry) {
            EXPECT_EQ(list.entries[0].entry.kind, AlgorithmId::Sha256);
            // The expected hex is in lower case even for the list written in capitals, so the
            // parser has to fold the digits.
            EXPECT_EQ(list.entries[0].entry.hex, SHA256_X);
            EXPECT_EQ(list.entries[0].file, FOLDER + std::u16string(u"go.msi"));
            EXPECT_EQ(list.notUnderstoodCount, 0u);
        } else {
            // At least one, not exactly one: the list with two bare digests may report both lines.
            EXPECT_GE(list.notUnderstoodCount, 1u) << shown;
        }
    }
}

#ifdef _WIN32
// A bare digest names a file from the list's own name: a device name stays refused.
TEST(ChecksumList, ABareDigestOfADeviceNameIsRefused) {
    // Removing ".sha256" leaves CON, the console device. The digest still makes an entry, but a
    // refused one.
    const ChecksumList list = ParseChecksumList(FOLDER + std::u16string(u"CON.sha256"), SHA256_X);
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_TRUE(list.entries[0].refused);
}
#endif

TEST(ChecksumListName, TheAlgorithmsANameImplies) {
    struct Case {
        std::u16string_view path;
        std::vector<AlgorithmId> named;
    };
    // A SHA-3 name implies all four lengths, even when it gives one, as "SHA3-256SUMS" does.
    // Implying an algorithm is also separate from being a list name: LIST_NAMES has that same name
    // as false.
    const std::vector<AlgorithmId> sha3 = {AlgorithmId::Sha3_256, AlgorithmId::Sha3_384,
                                           AlgorithmId::Sha3_512, AlgorithmId::Sha3_224};
    for (const Case& c : {
             Case{u"C:\\dl\\SHA512SUMS", {AlgorithmId::Sha512}},
             Case{u"sha512sums.txt", {AlgorithmId::Sha512}},
             Case{u"x.iso.sha512", {AlgorithmId::Sha512}},
             Case{u"b2sums.txt", {AlgorithmId::Blake2b512}},
             Case{u"x.B2", {AlgorithmId::Blake2b512}},
             Case{u"SHA384SUMS", {AlgorithmId::Sha384}},
             Case{u"SHA3-256SUMS", sha3},
             Case{u"files.sha3", sha3},
             Case{u"setup.exe.sha256", {AlgorithmId::Sha256}},
             Case{u"CHECKSUMS", {}},
             Case{u"notes.txt", {}},
         }) {
        AlgorithmSet expected;
        for (AlgorithmId id : c.named) {
            expected.Add(id);
        }
        EXPECT_EQ(AlgorithmsOfListName(c.path), expected)
            << std::string(c.path.begin(), c.path.end());
    }
}

// One table serves two tests, the rule in code and the dialog's pattern, so a name added here is
// checked against both and they can't drift apart unnoticed.
struct NameCase {
    std::u16string_view path;
    bool isList;
};

// The false cases are near misses: "md5" has no dot, "x.sha256.txt" ends in another extension,
// "mysha256sums" has letters before a known name, and in "C:\SHA256SUMS\setup.exe" only the folder
// matches. Windows and Unix separators both have to work on every platform.
constexpr NameCase LIST_NAMES[] = {
    {u"setup.exe.sha256", true},
    {u"files.MD5", true},
    {u"a.sha1", true},
    {u"release.SFV", true},
    {u"SHA256SUMS", true},
    {u"sha256sums.txt", true},
    {u"MD5SUMS", true},
    {u"Sha1Sums.TXT", true},
    {u"CHECKSUMS", true},
    {u"checksums.asc", true},
    {u"C:\\dl\\SHA256SUMS", true},
    {u"/dl/x.sfv", true},
    {u"setup.exe", false},
    {u"md5", false},
    {u"x.sha256.txt", false},
    {u"SHA512SUMS", true},
    {u"sha512sums.txt", true},
    {u"b2sums.txt", true},
    {u"go1.23.msi.sha512", true},
    {u"x.B2", true},
    {u"SHA3-256SUMS", false},
    // As publishers name them.
    {u"SHASUMS256.txt", true},
    {u"SHASUMS256.txt.asc", true},
    {u"sha256sum.txt", true},
    {u"MD5SUM", true},
    {u"Fedora-Workstation-39-1.5-x86_64-CHECKSUM", true},
    {u"checksums.txt", true},
    {u"tallo_1.0_checksums.txt", true},
    {u"SHA256", true},
    {u"SHA512.sig", true},
    {u"checksum", false},
    {u"x-CHECKSUM.exe", false},
    {u"SHA384", false},
    {u"mysha256sums", false},
    {u"C:\\SHA256SUMS\\setup.exe", false},
    {u"notes.txt", false},
    {u"", false},
};

TEST(ChecksumListName, ByExtensionOrByTheKnownNames) {
    for (const NameCase& c : LIST_NAMES) {
        EXPECT_EQ(IsChecksumListName(c.path), c.isList)
            << std::string(c.path.begin(), c.path.end());
    }
}

// A file dialog's wildcards, as Windows applies them to a file's name: '*'
// any run of characters, '?' one, letters in either case.
bool MatchesWildcard(std::u16string_view name, std::u16string_view glob) {
    // End of the recursion: a used-up pattern matches only if the name is used up as well, so the
    // match always covers the whole name.
    if (glob.empty()) {
        return name.empty();
    }
    if (glob[0] == u'*') {
        // Tries each length for the star, from nothing to the entire rest of the name, hence "<=".
        // For "a.sfv" against "*.sfv", skip 0 fails on "a" against the dot and skip 1 matches.
        for (size_t skip = 0; skip <= name.size(); ++skip) {
            if (MatchesWildcard(name.substr(skip), glob.substr(1))) {
                return true;
            }
        }
        return false;
    }
    // The test for an empty name must come first: it guards name[0], and substr(1) on an empty
    // view would throw.
    return !name.empty() && (glob[0] == u'?' || AsciiLower(glob[0]) == AsciiLower(name[0])) &&
           MatchesWildcard(name.substr(1), glob.substr(1));
}

// Matches only the last part of the path against each wildcard of a list separated by semicolons;
// one match is enough.
bool MatchesPattern(std::u16string_view path, std::u16string_view pattern) {
    const size_t slash = path.find_last_of(u"\\/");
    const std::u16string_view name =
        path.substr(slash == std::u16string_view::npos ? 0 : slash + 1);
    // For "*.md5;*.sfv", 11 characters long, the pieces are 0 to 5 and 6 to 11; start then becomes
    // 12 and the loop ends. With "<=" an empty piece after a final semicolon is tried too, and it
    // matches the empty name, which LIST_NAMES expects to be no list.
    for (size_t start = 0; start <= pattern.size();) {
        const size_t end = std::min(pattern.find(u';', start), pattern.size());
        if (MatchesWildcard(name, pattern.substr(start, end - start))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// The open dialog's filter shows the lists the rule takes and no other.
TEST(ChecksumListName, ThePatternMatchesTheNamesTheRuleTakes) {
    const std::u16string pattern = ChecksumListPattern();
    // Compares in both directions: a list name the pattern misses fails, and so does another name
    // it lets through.
    for (const NameCase& c : LIST_NAMES) {
        EXPECT_EQ(MatchesPattern(c.path, pattern), c.isList)
            << std::string(c.path.begin(), c.path.end());
    }
}

} // namespace
