#pragma once
#include <string>

// Upper-case hexadecimal digests of one message.
struct StreamTexts {
    std::string md5, sha1, sha256;
    bool operator==(const StreamTexts&) const = default;
};
