#pragma once

// The version this build must show, written down once for every test as the
// independent check of what the build generates from its project version.
// Macros, so tests can join them with other literals.
#define EXPECTED_VERSION u"3.0.0.0"
// The main window's caption names the version short: "Tallo - V3.0 - ...".
#define EXPECTED_CAPTION_VERSION u"V3.0"
