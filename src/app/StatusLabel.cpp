/*
 * Words the status label's texts and remembers in one flag whether the label shows a clipboard
 * verdict. AfterRun sets that flag, or uses it to blank an outdated verdict; the save texts clear
 * it because they take the verdict's place.
 */
#include "app/StatusLabel.h"

#include "checksums/ListFile.h"
#include "platform/TextConversion.h"
#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

namespace {

std::u16string Number(size_t n) {
    return Utf8ToUtf16(std::to_string(n));
}

} // namespace

std::optional<std::u16string>
StatusLabel::AfterRun(std::optional<std::u16string> clipboardVerdict) {
    if (clipboardVerdict) {
        m_showsVerdict = true;
        return clipboardVerdict;
    }
    // An empty string blanks the label, while nullopt leaves its text alone. A second run in a row
    // without a verdict therefore gets nullopt.
    if (m_showsVerdict) {
        m_showsVerdict = false;
        return std::u16string();
    }
    return std::nullopt;
}

std::u16string StatusLabel::AfterSave(bool written, const ChecksumFileText& text,
                                      const std::u16string& path) {
    m_showsVerdict = false;
    const std::u16string name = FileNameOf(path);
    if (!written) {
        return FillIn(GetString(u"MAINDLG_SAVE_FAILED"), {name});
    }
    if (text.leftOut == 0) {
        return FillIn(GetString(u"MAINDLG_SAVED"), {Number(text.written), name});
    }
    return FillIn(GetString(u"MAINDLG_SAVED_LEFT_OUT"),
                  {Number(text.written), name, Number(text.leftOut)});
}

std::u16string StatusLabel::SaveStopped(const std::u16string& path) {
    m_showsVerdict = false;
    return FillIn(GetString(u"MAINDLG_SAVE_STOPPED"), {FileNameOf(path)});
}
