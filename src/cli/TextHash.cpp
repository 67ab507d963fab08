/*
 * Gathers the bytes to hash, from standard input or from the text converted to UTF-8, then renders
 * their block as plain text and writes it out.
 */
#include "cli/TextHash.h"

#include "cli/Console.h"
#include "platform/TextConversion.h"
#include "report/ResultSink.h"
#include "report/TextBlock.h"

#include <cstddef>
#include <optional>

namespace {

// A text is held whole in memory; beyond this it is a file's work.
constexpr size_t MAX_TEXT_BYTES = size_t{256} << 20;

} // namespace

int HashText(const std::u16string& text, bool upperCase) {
    std::string bytes;
    if (text == STANDARD_INPUT) {
        // One byte over the limit is asked for, so that input of exactly 268435456 bytes passes
        // while a longer one shows by its size.
        std::optional<std::string> input = ReadStandardInput(MAX_TEXT_BYTES + 1);
        if (!input) {
            WriteDiagnostic("standard input: cannot be read");
            return 2;
        }
        if (input->size() > MAX_TEXT_BYTES) {
            WriteDiagnostic("standard input: larger than " + std::to_string(MAX_TEXT_BYTES >> 20) +
                            " MB, not hashed");
            return 2;
        }
        bytes = std::move(*input);
    } else {
        bytes = Utf16ToUtf8(text);
    }
    PlainTextSink block;
    RenderTextBlock(HashTextBytes(bytes), upperCase, block);
    WriteOut(block.Text());
    return 0;
}
