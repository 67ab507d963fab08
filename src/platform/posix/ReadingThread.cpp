#include "platform/ReadingThread.h"

// Only regular files are read here (see InputFile::Open), and their reads
// end by themselves: there is nothing to cancel.

ReadingThread::~ReadingThread() = default;

void ReadingThread::Enter() {}

void ReadingThread::Leave() {}

void ReadingThread::CancelRead() {}
