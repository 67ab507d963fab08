// The saved checksum file: its form, its lines and names, what is left out,
// and that coreutils and rhash accept what it writes.
#include "checksums/ChecksumFile.h"
#include "support/KnownRecords.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// Names as an SFV line holds them, and as the coreutils form does: a name
// with a backslash (a Windows path below the top folder) is escaped there, and
// a backslash opens its line.
#ifdef _WIN32
constexpr char16_t FOLDER[] = u"C:\\Data\\";
// This path lies outside FOLDER, so the list must keep it in full instead of making it relative.
constexpr char16_t ELSEWHERE[] = u"D:\\else\\abc.txt";
constexpr char ELSEWHERE_IN_LIST[] = "D:\\else\\abc.txt";
// Each pair of backslashes in the source is one in the string, so this text holds two for every
// one in ELSEWHERE_IN_LIST.
constexpr char ELSEWHERE_ESCAPED[] = "D:\\\\else\\\\abc.txt";
// The space shows that a name with blanks is written as it is, without quotes, in both kinds of
// list.
constexpr char16_t SUB[] = u"sub\\x y.txt";
constexpr char SUB_IN_LIST[] = "sub\\x y.txt";
constexpr char SUB_ESCAPED[] = "sub\\\\x y.txt";
// Tells Line whether a name with a folder in it needs the opening backslash. It has to agree with
// the _ESCAPED names of the same branch.
constexpr bool PATHS_ESCAPED = true;
// The path starts with the same letters as FOLDER up to its last separator, but is in a different
// folder.
constexpr char16_t SIBLING[] = u"C:\\Data2\\abc.txt";
constexpr char SIBLING_ESCAPED[] = "C:\\\\Data2\\\\abc.txt";
#else
constexpr char16_t FOLDER[] = u"/data/";
constexpr char16_t ELSEWHERE[] = u"/else/abc.txt";
constexpr char ELSEWHERE_IN_LIST[] = "/else/abc.txt";
// With / as separator there is nothing to escape, so the escaped and the plain names are equal in
// this branch.
constexpr char ELSEWHERE_ESCAPED[] = "/else/abc.txt";
constexpr char16_t SUB[] = u"sub/x y.txt";
constexpr char SUB_IN_LIST[] = "sub/x y.txt";
constexpr char SUB_ESCAPED[] = "sub/x y.txt";
constexpr bool PATHS_ESCAPED = false;
constexpr char16_t SIBLING[] = u"/data2/abc.txt";
constexpr char SIBLING_ESCAPED[] = "/data2/abc.txt";
#endif

// A record without a digest, which the writer has to leave out and count.
FileHashResult Failed(const std::u16string& path) {
    return FailedRecord(path, u"cannot open");
}

// Four hashed records with one failed second, so a saved file holds four lines, leaves one out and
// must close the gap without disturbing the order. The first record also sets the folder that
// ProposedChecksumFile is expected to pick.
std::list<FileHashResult> Records() {
    const std::u16string folder = FOLDER;
    return {AbcRecord(folder + u"abc.txt"), Failed(folder + u"gone.txt"), AbcRecord(folder + SUB),
            AbcRecord(ELSEWHERE), AbcRecord(folder + u"快速的狐狸.txt")};
}

// Builds a coreutils line: digest, two spaces, name, CRLF. The flag adds only the opening
// backslash; the name must come already escaped, as sub\\x y.txt does with its backslash doubled.
std::string Line(const std::string& hex, const std::string& name, bool escaped = false) {
    return std::string(escaped ? "\\" : "").append(hex).append("  ").append(name).append("\r\n");
}

struct FormCase {
    const char* name;
    SavedForm form;
    std::string bytes;
};

TEST(ChecksumFile, WritesTheLinesOfTallosSumWithNamesBelowTheFileRelative) {
    const std::string sub = SUB_IN_LIST;
    const std::string elsewhere = ELSEWHERE_IN_LIST;
    // Lines follow the order of Records() with gone.txt missing. Only the two names that contain a
    // folder take the flag. The SFV row is spelled out instead, because there the name comes first
    // and its backslashes stay single.
    auto sums = [](const std::string& hex) {
        return Line(hex, "abc.txt") + Line(hex, SUB_ESCAPED, PATHS_ESCAPED) +
               Line(hex, ELSEWHERE_ESCAPED, PATHS_ESCAPED) + Line(hex, "快速的狐狸.txt");
    };
    for (const FormCase& c : {
             FormCase{"sha256", SavedForm::Sha256, sums(ABC_SHA256_ASCII)},
             FormCase{"sha1", SavedForm::Sha1, sums(ABC_SHA1_ASCII)},
             FormCase{"md5", SavedForm::Md5, sums(ABC_MD5_ASCII)},
             FormCase{"sfv", SavedForm::Crc32,
                      "abc.txt 352441C2\r\n" + sub + " 352441C2\r\n" + elsewhere +
                          " 352441C2\r\n快速的狐狸.txt 352441C2\r\n"},
         }) {
        // Every form is given the same .sha256 path, so the lines must follow the form argument.
        // The path serves to show which folder names are relative to.
        const ChecksumFileText text =
            ChecksumFileFor(Records(), c.form, std::u16string(FOLDER) + u"checksums.sha256");
        EXPECT_EQ(text.bytes, c.bytes) << c.name;
        EXPECT_EQ(text.written, 4u) << c.name;
        EXPECT_EQ(text.leftOut, 1u) << c.name;
    }
}

// The folder comparison has to include the separator. /data2/abc.txt begins with /data but not
// with /data/, so its name stays whole; cutting it at the shorter match would point the list at a
// wrong file.
TEST(ChecksumFile, AFolderOfTheSameNameStartIsNotTheListsFolder) {
    const ChecksumFileText text =
        ChecksumFileFor({AbcRecord(SIBLING)}, SavedForm::Md5, std::u16string(FOLDER) + u"list.md5");
    EXPECT_EQ(text.bytes, Line(ABC_MD5_ASCII, SIBLING_ESCAPED, PATHS_ESCAPED));
}

#ifndef _WIN32
TEST(ChecksumFile, NamesTheFormsCannotHoldAsTheyAreAreEscapedOrLeftOut) {
    const std::list<FileHashResult> records{AbcRecord(u"/data/back\\slash"),
                                            AbcRecord(u"/data/new\nline")};
    const ChecksumFileText sums = ChecksumFileFor(records, SavedForm::Md5, u"/data/list.md5");
    // The backslash is doubled and the line break becomes a backslash and an n, so each name stays
    // on one line. The backslash put in front tells the reader to undo this.
    EXPECT_EQ(sums.bytes, std::string(1, '\\').append(Line(ABC_MD5_ASCII, "back\\\\slash")) +
                              std::string(1, '\\').append(Line(ABC_MD5_ASCII, "new\\nline")));
    EXPECT_EQ(sums.leftOut, 0u);
    const ChecksumFileText sfv = ChecksumFileFor(records, SavedForm::Crc32, u"/data/list.sfv");
    // SFV has no escapes: the backslash is written as it is, while a name with a line break would
    // split its line in two and is left out and counted.
    EXPECT_EQ(sfv.bytes, "back\\slash 352441C2\r\n");
    EXPECT_EQ(sfv.written, 1u);
    EXPECT_EQ(sfv.leftOut, 1u);
}
#endif

// typeIndex counts from 1 in the order of SavedFormTypes(), so 1 is SHA-256, 4 is SFV and 5 is
// SHA-512.
struct ChosenCase {
    std::u16string path;
    unsigned typeIndex;
    SavedForm form;
};

// An extension that is known wins over the index and in either case of letters: list.SFV with 1
// gives Crc32. For .txt or a bare name such as release the index decides. An index outside the
// list, here 0 or 9 with eight types on offer, falls back to Sha256.
TEST(ChecksumFile, TheChosenNamesExtensionDecidesTheFormElseTheChosenType) {
    for (const ChosenCase& c : {
             ChosenCase{u"C:\\a\\checksums.sha256", 3, SavedForm::Sha256},
             ChosenCase{u"C:\\a\\list.SFV", 1, SavedForm::Crc32},
             ChosenCase{u"C:\\a\\list.md5", 1, SavedForm::Md5},
             ChosenCase{u"C:\\a\\list.sha1", 4, SavedForm::Sha1},
             ChosenCase{u"C:\\a\\SHA256SUMS", 1, SavedForm::Sha256},
             ChosenCase{u"C:\\a\\MD5SUMS", 3, SavedForm::Md5},
             ChosenCase{u"C:\\a\\release", 4, SavedForm::Crc32},
             ChosenCase{u"C:\\a\\list.txt", 2, SavedForm::Sha1},
             ChosenCase{u"C:\\a\\list.txt", 0, SavedForm::Sha256},
             ChosenCase{u"C:\\a\\list.txt", 9, SavedForm::Sha256},
             ChosenCase{u"C:\\a\\sums.b2", 1, SavedForm::Blake2b512},
             ChosenCase{u"C:\\a\\list.txt", 5, SavedForm::Sha512},
         }) {
        // The message narrows the path one unit at a time, which keeps it readable because the
        // paths in the table are plain ASCII.
        EXPECT_EQ(SavedFormOf(c.path, c.typeIndex), c.form)
            << std::string(c.path.begin(), c.path.end()) << " " << c.typeIndex;
    }
}

// The four of every record first, so the dialog's first type is the proposed one.
TEST(ChecksumFile, OffersTheFourFormsThenTheFurtherOnesInOrder) {
    // The position in this list is what SavedFormOf receives as the chosen type, so a change of
    // order here changes the form picked for names without a known extension.
    std::vector<std::u16string> offered;
    for (const SavedFormType& type : SavedFormTypes()) {
        offered.push_back(type.name + u" " + type.pattern);
    }
    EXPECT_EQ(offered,
              (std::vector<std::u16string>{u"SHA-256 *.sha256", u"SHA-1 *.sha1", u"MD5 *.md5",
                                           u"SFV *.sfv", u"SHA-512 *.sha512", u"BLAKE2b-512 *.b2",
                                           u"SHA-384 *.sha384", u"SHA-224 *.sha224"}));
}

TEST(ChecksumFile, ProposesChecksumsSha256InTheFirstFilesFolder) {
    EXPECT_EQ(ProposedChecksumFile(Records()), std::u16string(FOLDER) + u"checksums.sha256");
}

#ifndef _WIN32
// The oracles read what is written for real files.
struct OracleCase {
    // The list name is relative because the command runs inside the temporary folder, where the
    // names in the list resolve as well.
    const char* name;
    SavedForm form;
    const char* listName;
    const char* command;
};

TEST(ChecksumFile, CoreutilsAndRhashAcceptTheSavedFile) {
    const TempDir dir;
    const std::string abc = "abc";
    // One of the names below is in sub, so the folder is made before the files are written.
    std::filesystem::create_directory(dir.Path() / "sub");
    std::list<FileHashResult> records;
    for (const char* name : {"abc.txt", "sub/x y.txt", "快速的狐狸.txt"}) {
        // The records carry fixed digests of "abc", so the files must hold exactly those three
        // bytes for the tools to agree.
        records.push_back(AbcRecord(dir.Write(name, {abc.begin(), abc.end()})));
    }
    for (const OracleCase& c : {
             OracleCase{"sha256", SavedForm::Sha256, "checksums.sha256", "sha256sum --strict -c"},
             OracleCase{"md5", SavedForm::Md5, "list.md5", "md5sum --strict -c"},
             OracleCase{"sfv", SavedForm::Crc32, "list.sfv", "rhash -c"},
         }) {
        const std::filesystem::path list = dir.Path() / c.listName;
        // Binary mode keeps the CRLF bytes as ChecksumFileFor made them. The stream is a temporary
        // that closes at the end of this statement, so the list is complete on disk before the
        // command reads it.
        std::ofstream(list, std::ios::binary)
            << ChecksumFileFor(records, c.form, list.u16string()).bytes;
        // The change of folder is needed because the saved names are relative to the list. The
        // tools' output is dropped, as the exit status alone is judged; --strict makes a badly
        // formed line count as a failure too.
        const std::string command = "cd '" + dir.Path().string() + "' && " + c.command + " " +
                                    c.listName + " >/dev/null 2>&1";
        // A tool that is not installed also gives a nonzero status, so this test needs sha256sum,
        // md5sum and rhash on the machine.
        EXPECT_EQ(std::system(command.c_str()), 0) << c.name;
    }
}
#endif

} // namespace
