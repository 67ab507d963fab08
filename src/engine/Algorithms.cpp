/*
 * Answers lookups by name, tag or digest length with a linear scan of ALGORITHMS, after checking
 * that table's layout at compile time. The single-answer lookups go through FindAlgorithm, so the
 * first matching row wins and row order settles ties. The set and name functions walk the same
 * rows, so names come out in table order.
 */
#include "engine/Algorithms.h"

namespace {

consteval bool EachRowAtItsId() {
    for (size_t i = 0; i < ALGORITHMS.size(); ++i) {
        if (static_cast<size_t>(ALGORITHMS[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(EachRowAtItsId(), "a row's id is its place in the table");

consteval bool RecordedRowsComputedInOnePass() {
    for (size_t i = 0; i < ALGORITHMS.size(); ++i) {
        // Both sides must agree: rows 0 to 3 name a one-pass engine and later rows say None, which
        // lets IsRecorded decide by index alone.
        if ((ALGORITHMS[i].computedBy != OnePassDigest::None) != (i < RECORDED_COUNT)) {
            return false;
        }
    }
    return true;
}
static_assert(RecordedRowsComputedInOnePass(), "the recorded rows come first");
static_assert(ALGORITHM_COUNT <= 32, "an AlgorithmSet holds 32 algorithms");

template <typename Match> std::optional<AlgorithmId> FindAlgorithm(Match match) {
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (match(algorithm)) {
            return algorithm.id;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<AlgorithmId> AlgorithmFromSumName(std::string_view sumName) {
    return FindAlgorithm([&](const Algorithm& a) { return sumName == a.sumName; });
}

std::optional<AlgorithmId> AlgorithmFromTag(std::string_view tag) {
    return FindAlgorithm([&](const Algorithm& a) {
        // The emptiness test keeps an empty tag from matching a row without an OpenSSL spelling,
        // such as CRC-32.
        return tag == a.tag || tag == a.name || (!a.openSslTag.empty() && tag == a.openSslTag);
    });
}

std::optional<AlgorithmId> AlgorithmFromHexLength(size_t length) {
    return FindAlgorithm([&](const Algorithm& a) { return length == a.hexLength; });
}

std::optional<AlgorithmId> RecordedAlgorithmFromHexLength(size_t length) {
    const auto found = AlgorithmFromHexLength(length);
    // Filtering after the lookup works because recorded rows come first: 64 finds SHA-256 before
    // SHA3-256, while 56 finds SHA-224, row 4, and gives nullopt.
    return found && IsRecorded(*found) ? found : std::nullopt;
}

AlgorithmSet AlgorithmsOfHexLength(size_t length) {
    AlgorithmSet set;
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (algorithm.hexLength == length) {
            set.Add(algorithm.id);
        }
    }
    return set;
}

std::string AlgorithmNamesOf(AlgorithmSet set) {
    std::string names;
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (set.Has(algorithm.id)) {
            names += names.empty() ? "" : "/";
            names += algorithm.name;
        }
    }
    return names;
}

std::string AlgorithmSumNames() {
    std::string names;
    for (const Algorithm& algorithm : ALGORITHMS) {
        names += names.empty() ? "" : ", ";
        names += algorithm.sumName;
    }
    return names;
}
