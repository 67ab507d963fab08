#pragma once
#include "engine/digest/LaneState.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// Feeds the messages through the first usedLanes lanes of an engine as a
// scheduler would: a lane that runs dry gets its message's next piece (a
// random number of whole blocks, the rest last), a lane that is done gets the
// next message at once. Returns take(engine, lane) of each message, in order.
template <class Engine, class Take>
auto ResultsThroughLanes(Engine& engine, size_t usedLanes,
                         const std::vector<std::vector<uint8_t>>& messages, std::mt19937& rng,
                         Take take) {
    struct Job {
        size_t message = 0;
        size_t fed = 0;
    };
    std::vector<decltype(take(engine, size_t{0}))> results(messages.size());
    std::vector<Job> jobs(usedLanes);
    size_t next = 0;
    for (;;) {
        bool allFree = true;
        for (size_t lane = 0; lane < usedLanes; ++lane) {
            Job& job = jobs[lane];
            if (engine.State(lane) == LaneState::Done) {
                results[job.message] = take(engine, lane);
            }
            if (engine.State(lane) == LaneState::Free && next < messages.size()) {
                job = {next++, 0};
                engine.Start(lane);
            }
            if (engine.State(lane) == LaneState::Hungry) {
                const std::vector<uint8_t>& message = messages[job.message];
                const size_t rest = message.size() - job.fed;
                const size_t piece = std::min<size_t>(rest, 64 * (1 + rng() % 50));
                engine.Feed(lane, message.data() + job.fed, piece, piece == rest);
                job.fed += piece;
            }
            allFree = allFree && engine.State(lane) == LaneState::Free;
        }
        if (allFree && next == messages.size()) {
            return results;
        }
        engine.Run();
    }
}
