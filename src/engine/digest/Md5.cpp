#include "engine/digest/Md5.h"

// The one instantiation every caller links to.
template class BlockDigest<Md5Traits>;
