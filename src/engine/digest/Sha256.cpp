#include "engine/digest/Sha256.h"

// The one instantiation every caller links to.
template class BlockDigest<Sha256Traits>;
