/*
 * Asks Windows for the owner and access list of a path and copies them into plain structures that
 * can be judged without system calls. The SIDs become text while the system's descriptor is still
 * held. A failed query or an unreadable entry gives a default ObjectSecurity, whose `read` is
 * false, never a partial list.
 */
#include "shell/ObjectSecurityReader.h"

#include "platform/win/WideText.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <memory>

namespace {

// Both the SID text and the security descriptor are allocated by the system and must be released
// with LocalFree.
struct LocalFreer {
    void operator()(void* memory) const noexcept { LocalFree(memory); }
};

std::u16string SidText(PSID sid) {
    wchar_t* text = nullptr;
    // Empty text stands for a missing, invalid or unconvertible SID. Nothing has been allocated on
    // these ways out.
    if (sid == nullptr || !IsValidSid(sid) || !ConvertSidToStringSidW(sid, &text)) {
        return {};
    }
    const std::unique_ptr<wchar_t, LocalFreer> owned(text);
    return reinterpret_cast<const char16_t*>(text);
}

// Allow entries of the object kinds carry their SID elsewhere; they are kept
// with no account, which counts as someone else's.
AccessEntry ReadEntry(const ACE_HEADER* header) {
    // One cast serves the allow, deny and object kinds because the header and mask come first in
    // each; only the place of the SID differs.
    const auto* entry = reinterpret_cast<const ACCESS_ALLOWED_ACE*>(header);
    AccessEntry read{.allows = true,
                     .inheritOnly = (header->AceFlags & INHERIT_ONLY_ACE) != 0,
                     .mask = entry->Mask,
                     .sid = {}};
    switch (header->AceType) {
    case ACCESS_DENIED_ACE_TYPE:
    case ACCESS_DENIED_CALLBACK_ACE_TYPE:
    case ACCESS_DENIED_OBJECT_ACE_TYPE:
    case ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE:
        // The SID stays empty, since GrantsOthers drops a deny entry before looking at its
        // account.
        read.allows = false;
        break;
    case ACCESS_ALLOWED_ACE_TYPE:
    case ACCESS_ALLOWED_CALLBACK_ACE_TYPE:
        read.sid = SidText(const_cast<DWORD*>(&entry->SidStart));
        break;
    // An unknown type also stays an allow entry without an account, so it errs towards the object
    // being changeable.
    default:
        break;
    }
    return read;
}

} // namespace

ObjectSecurity ReadObjectSecurity(const std::u16string& path) {
    PSID owner = nullptr;
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(Wide(path), SE_FILE_OBJECT,
                              OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner,
                              nullptr, &list, nullptr, &descriptor) != ERROR_SUCCESS) {
        return {};
    }
    // The owner and list pointers point into this descriptor, so it must live until the last entry
    // is copied.
    const std::unique_ptr<void, LocalFreer> ownedDescriptor(descriptor);
    ObjectSecurity security{
        .read = true, .owner = SidText(owner), .hasAccessList = list != nullptr, .entries = {}};
    // A null list skips the loop and is marked by hasAccessList. A list with no entries is
    // different: it is present and grants nobody anything.
    for (DWORD i = 0; list != nullptr && i < list->AceCount; ++i) {
        void* header = nullptr;
        if (!GetAce(list, i, &header)) {
            // What was read so far is thrown away, because a shortened list could hide a grant to
            // someone else.
            return {};
        }
        security.entries.push_back(ReadEntry(static_cast<const ACE_HEADER*>(header)));
    }
    return security;
}
