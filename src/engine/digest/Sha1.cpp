#include "engine/digest/Sha1.h"

// The one instantiation every caller links to.
template class BlockDigest<Sha1Traits>;
