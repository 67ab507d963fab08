/*
 * Gathers an active lane's four state words from the word-major arrays, compresses that lane's own
 * blocks and scatters the result back. Idle lanes are skipped, their states and pointers
 * untouched.
 */
#include "engine/digest/DigestKernelFunctions.h"

// One lane after another, each with the scalar MD5.
void Md5LanesPortable(Md5LaneStates& states, const uint8_t* const blocks[MD5_MAX_LANES],
                      uint32_t activeLanes, size_t blockCount) {
    for (size_t lane = 0; lane < MD5_MAX_LANES; ++lane) {
        if (((activeLanes >> lane) & 1u) == 0) {
            continue;
        }
        uint32_t state[4];
        for (int i = 0; i < 4; ++i) {
            state[i] = states.words[i][lane];
        }
        Md5Blocks(state, blocks[lane], blockCount);
        for (int i = 0; i < 4; ++i) {
            states.words[i][lane] = state[i];
        }
    }
}
