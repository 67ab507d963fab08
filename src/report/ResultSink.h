#pragma once
#include <string_view>

// Where result text is rendered to: plain text, or text that becomes a hash
// link whose range the sink records (in UTF-16 code units).
class ResultSink {
  public:
    virtual void AppendText(std::u16string_view text) = 0;
    virtual void AppendHash(std::u16string_view text) = 0;

  protected:
    ~ResultSink() = default;
};
