#pragma once
#include <string>
#include <string_view>
#include <utility>

// Where result text is rendered to: plain text, or text that becomes a hash
// link whose range the sink records (in UTF-16 code units).
class ResultSink {
  public:
    virtual void AppendText(std::u16string_view text) = 0;
    virtual void AppendHash(std::u16string_view text) = 0;

  protected:
    ~ResultSink() = default;
};

// Links are text like any other here.
class PlainTextSink final : public ResultSink {
  public:
    void AppendText(std::u16string_view text) override { m_text += text; }
    void AppendHash(std::u16string_view text) override { m_text += text; }
    const std::u16string& Text() const { return m_text; }
    std::u16string Take() { return std::move(m_text); }

  private:
    std::u16string m_text;
};
