#include "checksums/RecordDigest.h"

#include "strings/AsciiCase.h"

std::string RecordDigest(const FileHashResult& record, DigestKind kind) {
    const std::u16string* text = &record.md5;
    switch (kind) {
    case DigestKind::Md5:
        text = &record.md5;
        break;
    case DigestKind::Sha1:
        text = &record.sha1;
        break;
    case DigestKind::Sha256:
        text = &record.sha256;
        break;
    case DigestKind::Crc32:
        text = &record.crc32;
        break;
    }
    std::string hex;
    for (char16_t c : *text) {
        hex += static_cast<char>(AsciiLower(c));
    }
    return hex;
}
