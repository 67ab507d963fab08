#pragma once
#include "about/OSDescription.h"

#include <optional>
#include <string>

// The running system's facts, or none when the version query failed.
std::optional<OSFacts> ReadOSFacts();

// The running Windows described in one line (see BuildOSDescription).
std::u16string GetOSDescription();
