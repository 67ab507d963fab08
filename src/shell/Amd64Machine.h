#pragma once

// True when the machine's processor architecture, as the system environment
// in the registry names it, is AMD64.
bool IsAmd64Machine();
