#pragma once
#include "engine/FileHashResult.h"
#include "report/ResultSink.h"

// The exact text blocks of the result view, piece by piece and whole.
void RenderNameText(const FileHashResult& record, ResultSink& view);
void RenderMetaText(const FileHashResult& record, ResultSink& view);
void RenderHashText(const FileHashResult& record, bool upperCase, ResultSink& view);
void RenderErrorText(const FileHashResult& record, ResultSink& view);
void RenderResultText(const FileHashResult& record, bool upperCase, ResultSink& view);
