/*
 * Gives the process's working folder as wide text that ends in a slash, or empty text when getcwd
 * fails.
 */
#include "platform/CurrentFolder.h"

#include "platform/TextConversion.h"

#include <climits>
#include <unistd.h>

std::u16string CurrentFolder() {
    char folder[PATH_MAX];
    if (!getcwd(folder, sizeof folder)) {
        return {};
    }
    std::string path(folder);
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return OsNameToWide(path);
}
