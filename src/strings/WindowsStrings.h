#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace WindowsStrings {

constexpr uint16_t DEFAULT_LANGUAGE_ID = 0xFFFF;
constexpr uint16_t CHINESE_SIMPLIFIED_ID = 2052;

// A string table: key to text, filled once by a derived constructor.
class WindowsStringsMap {
  public:
    virtual ~WindowsStringsMap() = default;
    const char16_t* Find(const char16_t* key) const;
    size_t KeyCount() const { return m_strings.size(); }

  protected:
    void Set(const char16_t* key, const char16_t* text) { m_strings.insert_or_assign(key, text); }

  private:
    // Looked up by the key's text as given, with no string made for it.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view key) const {
            return std::hash<std::u16string_view>{}(key);
        }
    };
    std::unordered_map<std::u16string, std::u16string, KeyHash, std::equal_to<>> m_strings;
};

// Owns one table per language id; the default table is every lookup's fallback.
class WindowsStringsMgr {
  public:
    virtual ~WindowsStringsMgr();
    const char16_t* Lookup(uint16_t languageId, const char16_t* key) const;
    void SetTable(uint16_t languageId, WindowsStringsMap* table);

  private:
    std::map<uint16_t, std::unique_ptr<WindowsStringsMap>> m_tables;
};

// The text of `key` in the interface language, else English, else `key`.
const char16_t* GetString(const char16_t* key);
uint16_t GetLanguageId();
void RegisterStrings(uint16_t languageId, WindowsStringsMap* table);

} // namespace WindowsStrings
