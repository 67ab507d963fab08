/*
 * Hands a new table per language to the manager, which then owns it.
 */
#include "strings/UIStrings.h"

void RegisterUIStrings() {
    WindowsStrings::RegisterStrings(WindowsStrings::DEFAULT_LANGUAGE_ID, new UIStringsBase());
    WindowsStrings::RegisterStrings(WindowsStrings::CHINESE_SIMPLIFIED_ID, new UIStringsZHCN());
}
