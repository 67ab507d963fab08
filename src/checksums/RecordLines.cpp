/*
 * Builds one record's text by turning each kind into a digest and then into a line of the chosen
 * form, in the order the kinds are given.
 */
#include "checksums/RecordLines.h"

#include "checksums/RecordDigest.h"

std::optional<std::string> RecordLines(const FileHashResult& record,
                                       std::span<const AlgorithmId> kinds, SumForm form,
                                       std::string_view name) {
    std::string lines;
    for (AlgorithmId kind : kinds) {
        const std::string hex = RecordDigest(record, kind);
        if (form == SumForm::Sfv) {
            const auto line = FormatSfvLine(hex, name);
            // One line that cannot be formed discards those already built, so the caller gets the
            // full set or nothing.
            if (!line) {
                return std::nullopt;
            }
            lines += *line;
        } else {
            lines +=
                form == SumForm::Tag ? FormatTagLine(kind, hex, name) : FormatSumLine(hex, name);
        }
        lines += "\r\n";
    }
    return lines;
}
