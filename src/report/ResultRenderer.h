#pragma once
#include "engine/FileHashResult.h"
#include "report/ResultSink.h"

#include <array>
#include <string>

// The exact text blocks of the result view, piece by piece and whole.
void RenderNameText(const FileHashResult& record, ResultSink& view);
void RenderMetaText(const FileHashResult& record, ResultSink& view);
// "MD5: ..." and the rest, a line each, the digests as links in the case asked for.
void RenderDigestLines(const std::array<std::u16string, RECORDED_COUNT>& digests, bool upperCase,
                       ResultSink& view);
void RenderHashText(const FileHashResult& record, bool upperCase, ResultSink& view);
void RenderErrorText(const FileHashResult& record, ResultSink& view);
void RenderResultText(const FileHashResult& record, bool upperCase, ResultSink& view);

// The block below the name line, by state. A live view puts it in place of
// the pieces shown so far once the record is final, so that the block reads
// exactly as RenderResultText renders the record.
void RenderResultBody(const FileHashResult& record, bool upperCase, ResultSink& view);

// The whole block as plain text: the final record's text for a sink that
// keeps no links.
std::u16string ResultBlockText(const FileHashResult& record, bool upperCase);
