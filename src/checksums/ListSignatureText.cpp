#include "checksums/ListSignatureText.h"

#include "checksums/ListFile.h"
#include "checksums/SignatureSchemes.h"
#include "platform/TextConversion.h"
#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

namespace {

std::u16string FormName(const ListSignature& signature) {
    const std::u16string name(SchemeOf(signature.form).name);
    return signature.file.empty() ? name : name + u", " + FileNameOf(signature.file);
}

std::u16string NoteText(const ListSignature& signature) {
    switch (signature.note) {
    case SignatureNote::NoKeyGiven:
        return GetString(u"MAINDLG_SIGNATURE_NO_KEY");
    case SignatureNote::OpenPgpNotChecked:
        return GetString(u"MAINDLG_SIGNATURE_OPENPGP");
    case SignatureNote::UnknownForm:
        return GetString(u"MAINDLG_SIGNATURE_UNKNOWN_FORM");
    case SignatureNote::OtherKey:
        return FillIn(GetString(u"MAINDLG_SIGNATURE_OTHER_KEY"), {Utf8ToUtf16(signature.keyId)});
    case SignatureNote::DoesNotVerify:
        return GetString(u"MAINDLG_SIGNATURE_DOES_NOT_VERIFY");
    case SignatureNote::CommentDoesNotVerify:
        return GetString(u"MAINDLG_SIGNATURE_COMMENT_CHANGED");
    case SignatureNote::None:
    case SignatureNote::NoneFound:
        break;
    }
    return {};
}

} // namespace

std::vector<std::u16string> ListSignatureLines(const ListSignature& signature) {
    if (signature.note == SignatureNote::NoneFound) {
        return {GetString(u"MAINDLG_SIGNATURE_NONE_FOUND")};
    }
    switch (signature.verdict) {
    case SignatureVerdict::Good: {
        std::vector<std::u16string> lines{
            FillIn(GetString(u"MAINDLG_SIGNATURE_GOOD"),
                   {FormName(signature), Utf8ToUtf16(signature.keyId)})};
        if (signature.form == SignatureForm::Minisign) {
            lines.push_back(FillIn(GetString(u"MAINDLG_SIGNATURE_TRUSTED_COMMENT"),
                                   {Utf8ToUtf16(signature.trustedComment)}));
        }
        return lines;
    }
    case SignatureVerdict::Bad:
        return {FillIn(GetString(u"MAINDLG_SIGNATURE_BAD"),
                       {FormName(signature), NoteText(signature)})};
    case SignatureVerdict::NotChecked:
        break;
    }
    return {FillIn(GetString(u"MAINDLG_SIGNATURE_NOT_CHECKED"),
                   {FormName(signature), NoteText(signature)})};
}
