#pragma once

// Where one message stands in an engine that digests several side by side:
// Free until started; Hungry until fed; Queued while it holds blocks the
// engine has not compressed; after its last piece Done until its digests are
// taken, which frees the lane.
enum class LaneState { Free, Hungry, Queued, Done };
