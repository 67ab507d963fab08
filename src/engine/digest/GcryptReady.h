#pragma once

// Whether libgcrypt is initialised (done here, once); every use asks first.
bool GcryptReady();
