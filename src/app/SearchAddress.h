#pragma once
#include <string>

// The addresses that the digest menu's search items open; the hosts are build
// settings. A digest is hexadecimal digits only, so it goes in unescaped.
std::u16string WebSearchAddress(const std::u16string& digest);
std::u16string VirusTotalSearchAddress(const std::u16string& digest);
