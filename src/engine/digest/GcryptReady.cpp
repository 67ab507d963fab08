#include "engine/digest/GcryptReady.h"

#include <gcrypt.h>

// The library wants its version checked once before any use; no secure
// memory, as no secret passes through: digests of files, public keys.
bool GcryptReady() {
    static const bool ready = [] {
        if (!gcry_check_version(GCRYPT_VERSION)) {
            return false;
        }
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
    return ready;
}
