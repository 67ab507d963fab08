/*
 * Words a NotAFile refusal from the string tables on each call; other causes keep the record's
 * text.
 */
#include "report/ErrorText.h"

#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"

std::u16string ErrorText(const FileHashResult& record) {
    if (record.errorCause == FileErrorCause::NotAFile) {
        return FillIn(WindowsStrings::GetString(u"FILE_NOT_A_FILE"), {record.path});
    }
    return record.errorText;
}
