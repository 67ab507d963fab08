#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Where the Explorer context-menu entry lives under the classes root, and
// what its values hold.
inline constexpr char16_t SHELL_VERBS_KEY[] = u"*\\shell";
inline constexpr char16_t CONTEXT_MENU_HANDLERS_KEY[] = u"*\\shellex\\ContextMenuHandlers";
inline constexpr char16_t ENGLISH_VERB[] = u"Hash it with Tallo";
inline constexpr char16_t CHINESE_VERB[] = u"使用 Tallo 计算哈希";
inline constexpr char16_t SHELL_EXT_NAME[] = u"KelvoShellExt";
inline constexpr char16_t SHELL_EXT_CLASS_ID[] = u"{2B1ADB34-87ED-40E4-84E2-012D298F5370}";
inline constexpr char16_t SHELL_EXT_PROGRAM_PATH_VALUE[] = u"KelvoPath";

// Library paths of this many characters or more do not fit with their NUL.
constexpr size_t SHELL_EXT_PATH_LIMIT = 260;

// The verb whose name Explorer shows in the interface language.
std::u16string VerbForLanguage(uint16_t languageId);
// "*\shell\<verb>\command".
std::u16string VerbCommandKey(const std::u16string& verb);
// "*\shellex\ContextMenuHandlers\KelvoShellExt".
std::u16string ShellExtHandlerKey();

// The program path in double quotes, then the selected file's placeholder.
std::u16string BuildShellCommandLine(const std::u16string& programPath);

// The extension library beside the program ("KelvoShellExt64.dll" on AMD64
// machines), or none without a program path or when the library's path would
// be too long.
std::optional<std::u16string> BuildShellExtLibraryPath(const std::u16string& programPath,
                                                       bool amd64Machine);
