#pragma once
#include <cstdint>
#include <string>

// The addresses that the digest menu's search items open; the hosts are build
// settings. A digest is hexadecimal digits only, so it goes in unescaped.
// The web search follows the interface language, as the item's text does:
// Baidu for Simplified Chinese, Google for every other language.
std::u16string WebSearchAddress(const std::u16string& digest, uint16_t languageId);
std::u16string VirusTotalSearchAddress(const std::u16string& digest);
