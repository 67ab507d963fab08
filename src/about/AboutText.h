#pragma once
#include <functional>
#include <string>

// The About box's information text: title with version and architecture,
// copyright, the three digest credits, the libraries' notice and the
// operating-system description.
// `textOf` gives the interface text of a key.
std::u16string BuildAboutText(const std::function<std::u16string(const char16_t*)>& textOf,
                              const std::u16string& osDescription);
