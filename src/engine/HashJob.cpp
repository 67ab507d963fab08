/*
 * Puts a job into its running state, setting `running` last.
 */
#include "engine/HashJob.h"

void HashJob::MarkStarting(bool displayUpperCase) {
    upperCase = displayUpperCase;
    stopRequested = false;
    running = true;
}
