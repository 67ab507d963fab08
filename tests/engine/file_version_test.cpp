/*
 * Checks the version text that GetFileVersionText gives for a path or for a file already open.
 * Images from BuildSyntheticPe are written to a temporary directory and must come back as dotted
 * text, while files without a version give empty text. On Windows the answer is also compared, for
 * the system's own programs, with the text made by ReadPeFileVersion and FormatFileVersion from
 * the same bytes.
 */
#include "SyntheticPe.h"
#include "engine/FileVersion.h"
#include "engine/PeVersion.h"
#include "platform/InputFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

class FileVersionTextTest : public testing::Test {
  protected:
    TempDir m_dir;
};

TEST_F(FileVersionTextTest, ExecutableGivesItsFileVersion) {
    EXPECT_EQ(
        GetFileVersionText(m_dir.Write("a.dll", BuildSyntheticPe(PeKind::Pe32, {4, 12, 0, 7}))),
        u"4.12.0.7");
    EXPECT_EQ(GetFileVersionText(
                  m_dir.Write("b.dll", BuildSyntheticPe(PeKind::Pe32Plus, {10, 0, 19041, 1}))),
              u"10.0.19041.1");
}

// Plain text, an empty file, a missing file and a directory give the same empty text, so a caller
// can't tell them apart by it.
TEST_F(FileVersionTextTest, FilesWithoutAVersionGiveEmptyText) {
    EXPECT_EQ(GetFileVersionText(m_dir.Write("notes.txt", {'h', 'i', '\n'})), u"");
    EXPECT_EQ(GetFileVersionText(m_dir.Write("empty.bin", {})), u"");
    EXPECT_EQ(GetFileVersionText((m_dir.Path() / "missing.dll").u16string()), u"");
    EXPECT_EQ(GetFileVersionText(m_dir.Path().u16string()), u"");
}

// The system's loader would add ".dll" to a name without an extension.
TEST_F(FileVersionTextTest, NameWithoutExtensionIsThatFileNotADllBesideIt) {
    // The dot belongs to the folder. Code that looked for an extension in the whole path would
    // take ".2/readme" for one.
    std::filesystem::create_directory(m_dir.Path() / "v1.2");
    for (const std::string folder : {"", "v1.2/"}) {
        m_dir.Write(folder + "readme.dll", BuildSyntheticPe(PeKind::Pe32Plus, {9, 9, 9, 9}));
        EXPECT_EQ(GetFileVersionText(m_dir.Write(folder + "readme", {'h', 'i'})), u"") << folder;
        // A name without extension is no reason to refuse: an image under such a name still gives
        // its version.
        EXPECT_EQ(GetFileVersionText(
                      m_dir.Write(folder + "tool", BuildSyntheticPe(PeKind::Pe32, {1, 2, 3, 4}))),
                  u"1.2.3.4")
            << folder;
    }
}

// The worker asks the file it has open, which it then reads from the start.
TEST_F(FileVersionTextTest, OpenFileGivesItsVersionAndIsReadFromTheStart) {
    InputFile file(m_dir.Write("a.dll", BuildSyntheticPe(PeKind::Pe32Plus, {10, 0, 19041, 1})));
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(GetFileVersionText(file), u"10.0.19041.1");
    uint8_t mark[2] = {};
    uint32_t count = 0;
    // The version lies far behind the first bytes, so the position must be back at 0 for this read
    // to give the "MZ" that opens an image.
    ASSERT_TRUE(file.Read(mark, sizeof mark, count));
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(mark[0], 'M');
    EXPECT_EQ(mark[1], 'Z');
}

#ifndef _WIN32
// On Windows the system's loader decides what a damaged file shows.
TEST_F(FileVersionTextTest, TruncatedExecutableGivesEmptyText) {
    auto file = BuildSyntheticPe(PeKind::Pe32Plus, {1, 2, 3, 4});
    // Eight bytes of the fixed information remain, its signature and structure version. The file
    // version would come next, though the headers still promise the whole block.
    file.resize(synthetic_pe::FIXED_INFO + 8);
    EXPECT_EQ(GetFileVersionText(m_dir.Write("cut.dll", file)), u"");
}
#endif

#ifdef _WIN32

// Binary mode matters here: in text mode Windows would change line ends and stop at a 0x1A byte. A
// file that can't be opened gives no bytes, which the parser answers with no version.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// No version becomes empty text, as in GetFileVersionText, so the two can be compared directly.
std::u16string ParsedVersionText(const std::filesystem::path& path) {
    const auto parts = ReadPeFileVersion(ReadWholeFile(path));
    return parts ? FormatFileVersion(*parts) : u"";
}

std::filesystem::path SystemDirectory() {
    wchar_t directory[MAX_PATH];
    // On success the length leaves out the closing zero, so it is the exact size of the string.
    const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
    return std::filesystem::path(std::wstring(directory, length));
}

std::filesystem::path OwnProgram() {
    wchar_t path[MAX_PATH];
    // A null module handle asks for the program that is running, here the test itself.
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(std::wstring(path, length));
}

// The same file must show the same version on every platform.
TEST(FileVersionText, SystemLibrariesAgreeWithTheFileParser) {
    for (const char* name : {"kernel32.dll", "ntdll.dll", "user32.dll", "version.dll",
                             "shell32.dll", "comctl32.dll", "advapi32.dll", "msvcrt.dll"}) {
        const auto path = SystemDirectory() / name;
        const std::u16string text = GetFileVersionText(path.u16string());
        // Without this, two empty texts would pass as agreement.
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_EQ(ParsedVersionText(path), text) << name;
    }
}

TEST(FileVersionText, EveryProgramInTheSystemDirectoryAgreesWithTheFileParser) {
    size_t compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SystemDirectory())) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".dll" || extension == ".exe")) {
            // Here two empty texts do agree: a program without a version must have none by either
            // way.
            EXPECT_EQ(ParsedVersionText(entry.path()), GetFileVersionText(entry.path().u16string()))
                << entry.path().string();
            ++compared;
        }
    }
    // Keeps the test from passing after a listing that matched next to nothing.
    EXPECT_GT(compared, 100u);
}

TEST(FileVersionText, OwnProgramShowsItsVersionRecord) {
    // The number comes from the version record built into the test program, so the two must be
    // changed together.
    EXPECT_EQ(GetFileVersionText(OwnProgram().u16string()), u"6.5.4.3");
    EXPECT_EQ(ParsedVersionText(OwnProgram()), u"6.5.4.3");
}

#endif

} // namespace
