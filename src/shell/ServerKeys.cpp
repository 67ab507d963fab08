/*
 * Writes, deletes and reads the extension's class registration below whichever classes key the
 * caller passes, so the scope is settled before any of these is called.
 */
#include "shell/ServerKeys.h"

#include "platform/win/RegistryKey.h"
#include "platform/win/WideText.h"
#include "shell/ContextMenuLayout.h"

namespace {

constexpr char16_t READABLE_NAME[] = u"Tallo context menu";

constexpr char16_t SERVER_KEY[] = u"InprocServer32";

std::u16string ClassKey() {
    return std::u16string(u"CLSID\\") + SHELL_EXT_CLASS_ID;
}

} // namespace

bool WriteServerKeys(HKEY classes, const std::u16string& libraryPath) {
    const UniqueRegistryKey classKey = CreateRegistryKey(classes, ClassKey(), KEY_WRITE);
    // The empty value name addresses the key's default value.
    if (!classKey || !SetRegistryString(classKey.get(), u"", READABLE_NAME)) {
        return false;
    }
    const UniqueRegistryKey server = CreateRegistryKey(classKey.get(), SERVER_KEY, KEY_WRITE);
    // Stops at the first failure; keys and values already written stay behind.
    return server && SetRegistryString(server.get(), u"", libraryPath) &&
           SetRegistryString(server.get(), u"ThreadingModel", u"Apartment");
}

LSTATUS DeleteServerKeys(HKEY classes) {
    // The whole tree goes, InprocServer32 with it, so no separate deletion is needed.
    return RegDeleteTreeW(classes, Wide(ClassKey()));
}

std::optional<std::u16string> ReadServerLibrary(HKEY classes) {
    return ReadRegistryString(classes, ClassKey() + u"\\" + SERVER_KEY, u"");
}
