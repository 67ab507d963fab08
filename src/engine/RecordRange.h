#pragma once
#include "engine/FileHashResult.h"

#include <list>

// The records of one run: a stretch of the job's result list. A plain pair of
// iterators: clang 14 cannot compile std::ranges::subrange with libstdc++ 12.
class RecordRange {
  public:
    using Iterator = std::list<FileHashResult>::const_iterator;

    RecordRange(Iterator first, Iterator last) : m_begin(first), m_end(last) {}

    Iterator begin() const { return m_begin; }
    Iterator end() const { return m_end; }
    bool empty() const { return m_begin == m_end; }

  private:
    Iterator m_begin;
    Iterator m_end;
};
