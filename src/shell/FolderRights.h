#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Who may change a file or folder, as its security descriptor says: the owner
// and the entries of its access list, each with its account's SID in string
// form ("S-1-5-32-544").
struct AccessEntry {
    bool allows = true;
    // Applies only to what is created below, not to the object itself.
    bool inheritOnly = false;
    uint32_t mask = 0;
    // Empty when the entry's account could not be read.
    std::u16string sid;
};

struct ObjectSecurity {
    // False when the descriptor could not be read.
    bool read = false;
    std::u16string owner;
    // False for a missing access list, which lets everyone do everything.
    bool hasAccessList = true;
    std::vector<AccessEntry> entries;
};

// Rights that change a folder or a file in it: write or add to it, delete or
// rename it, delete its children, change its permissions or owner.
inline constexpr uint32_t CHANGE_RIGHTS =
    0x2 | 0x4 | 0x40 | 0x10000 | 0x40000 | 0x80000 | 0x10000000 | 0x40000000;
// Rights on a parent that let a child be renamed or deleted, or that let the
// holder grant that to itself.
inline constexpr uint32_t RENAME_CHILD_RIGHTS = 0x40 | 0x40000 | 0x80000 | 0x10000000;

// True when an account other than Administrators, SYSTEM and TrustedInstaller
// holds any of `rights` on the object, or owns it and so may grant them
// itself. An unreadable descriptor counts as changeable.
bool OthersHoldRights(const ObjectSecurity& object, uint32_t rights);
