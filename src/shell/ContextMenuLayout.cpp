#include "shell/ContextMenuLayout.h"

#include "strings/WindowsStrings.h"

std::u16string VerbForLanguage(uint16_t languageId) {
    return languageId == WindowsStrings::CHINESE_SIMPLIFIED_ID ? CHINESE_VERB : ENGLISH_VERB;
}

std::u16string VerbCommandKey(const std::u16string& verb) {
    return std::u16string(SHELL_VERBS_KEY) + u"\\" + verb + u"\\command";
}

std::u16string ShellExtHandlerKey() {
    return std::u16string(CONTEXT_MENU_HANDLERS_KEY) + u"\\" + SHELL_EXT_NAME;
}

std::u16string BuildShellCommandLine(const std::u16string& programPath) {
    return u"\"" + programPath + u"\" \"%1\"";
}

// The directory is taken without its closing backslash, so the file name
// brings its own. Without a program path there is no directory to look in.
std::optional<std::u16string> BuildShellExtLibraryPath(const std::u16string& programPath,
                                                       bool amd64Machine) {
    if (programPath.empty()) {
        return std::nullopt;
    }
    const std::u16string::size_type lastBackslash = programPath.rfind(u'\\');
    std::u16string path = programPath.substr(0, lastBackslash);
    path += u"\\";
    path += SHELL_EXT_NAME;
    if (amd64Machine) {
        path += u"64";
    }
    path += u".dll";
    if (path.size() >= SHELL_EXT_PATH_LIMIT) {
        return std::nullopt;
    }
    return path;
}
