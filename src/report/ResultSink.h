#pragma once
#include <string>

// Where result text is rendered to: plain text, or text that becomes a hash
// link whose range the sink records (in UTF-16 code units).
class ResultSink {
  public:
    virtual void AppendText(const std::u16string& text) = 0;
    virtual void AppendHash(const std::u16string& text) = 0;

  protected:
    ~ResultSink() = default;
};
