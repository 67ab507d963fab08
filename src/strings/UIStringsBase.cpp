#include "strings/UIStrings.h"

// English, the default table: every key any screen asks for has its text here.

UIStringsBase::UIStringsBase() {
    Set(u"FILE_STRING", u"File");
    Set(u"BYTE_STRING", u"Byte(s)");
    Set(u"HASHVALUE_STRING", u"Hash:");
    Set(u"FILENAME_STRING", u"Name:");
    Set(u"FILESIZE_STRING", u"File Size:");
    Set(u"MODIFYTIME_STRING", u"Modified Date:");
    Set(u"VERSION_STRING", u"Version:");
    Set(u"FILE_NOT_A_FILE", u"%1: not a file");
    Set(u"SECOND_STRING", u"s");
    Set(u"BUTTON_OK", u"OK");
    Set(u"BUTTON_CANCEL", u"Cancel");
    Set(u"MAINDLG_INITINFO", u"Drag files here or click open to start calculate.");
    Set(u"MAINDLG_WAITING_START", u"Prepare to start calculation.");
    Set(u"MAINDLG_CONTEXT_INIT", u"Need Administrator");
    Set(u"MAINDLG_ADD_SUCCEEDED", u"Add Succeeded");
    Set(u"MAINDLG_ADD_SUCCEEDED_FOR_USER", u"Added for you only");
    Set(u"MAINDLG_ADD_FAILED", u"Add Failed");
    Set(u"MAINDLG_REMOVE_SUCCEEDED", u"Remove Succeeded");
    Set(u"MAINDLG_REMOVE_FAILED", u"Remove Failed");
    Set(u"MAINDLG_REMOVE_CONTEXT_MENU", u"Remove Context Menu");
    Set(u"MAINDLG_ADD_CONTEXT_MENU", u"Add to Context Menu");
    Set(u"MAINDLG_CLEAR", u"Clea&r");
    Set(u"MAINDLG_CLEAR_VERIFY", u"Clea&r Verify");
    Set(u"MAINDLG_CALCU_TERMINAL", u"Terminated");
    Set(u"MAINDLG_FIND_IN_RESULT", u"Verify");
    Set(u"MAINDLG_RESULT", u"Result:");
    Set(u"MAINDLG_NORESULT", u"Nothing Found");
    Set(u"MAINDLG_FILE_PROGRESS", u"File");
    Set(u"MAINDLG_TOTAL_PROGRESS", u"Total");
    Set(u"MAINDLG_UPPER_HASH", u"Uppercase");
    Set(u"MAINDLG_TIME_TITLE", u"Time Used:");
    Set(u"MAINDLG_OPEN", u"&Open...");
    Set(u"MAINDLG_STOP", u"&Stop");
    Set(u"MAINDLG_COPY", u"&Copy");
    Set(u"MAINDLG_VERIFY", u"&Verify");
    Set(u"MAINDLG_ABOUT", u"&About");
    Set(u"MAINDLG_EXIT", u"E&xit");
    Set(u"MAINDLG_HYPEREDIT_MENU_COPY", u"Copy hash value");
    Set(u"MAINDLG_HYPEREDIT_MENU_SERACHGOOGLE", u"Search Google");
    Set(u"MAINDLG_HYPEREDIT_MENU_SERACHVIRUSTOTAL", u"Search VirusTotal");
    Set(u"FINDDLG_TITLE", u"Verify");
    Set(u"ABOUTDLG_TITLE", u"About Tallo");
    Set(u"ABOUTDLG_INFO_TITLE", u"Tallo: Files' Hash Calculator ");
    Set(u"ABOUTDLG_INFO_RIGHT",
        u"© 2020 The Tallo developers, https://" TALLO_SITE_HOST " . All rights reserved.");
    Set(u"ABOUTDLG_INFO_MD5",
        u"MD5: derived from the RSA Data Security, Inc. MD5 Message-Digest Algorithm (RFC 1321, "
        u"Ronald L. Rivest). Copyright (C) 1991-2, RSA Data Security, Inc.");
    Set(u"ABOUTDLG_INFO_SHA256", u"SHA-256: Secure Hash Standard (FIPS 180-4), designed by the "
                                 u"National Security Agency and published by NIST.");
    Set(u"ABOUTDLG_INFO_CRC32", u"CRC-32: cyclic redundancy check invented by W. Wesley Peterson "
                                u"(1961), IEEE 802.3 polynomial 0x04C11DB7.");
    Set(u"ABOUTDLG_INFO_LIBRARIES",
        u"Libgcrypt and libgpg-error (SHA-224 to SHA-3, signatures): Copyright (C) Free Software "
        u"Foundation, Inc. and g10 Code GmbH, GNU LGPL 2.1 or later; see NOTICES.txt.");
    Set(u"ABOUTDLG_INFO_RIGHTDETAIL", u"More details are on Project Site.");
    Set(u"ABOUTDLG_INFO_OSTITLE", u"Operating System:");
    Set(u"ABOUTDLG_PROJECT_SITE", u"<a>" TALLO_SITE_HOST "</a>");
    Set(u"ABOUTDLG_PROJECT_URL", u"https://" TALLO_SITE_HOST);
    // A check's report.
    Set(u"MAINDLG_CHECK_LIST", u"Checksum file:");
    Set(u"MAINDLG_CHECK_UNREADABLE", u"Cannot be read.");
    Set(u"MAINDLG_CHECK_OK", u"OK");
    Set(u"MAINDLG_CHECK_FAILED", u"FAILED");
    Set(u"MAINDLG_CHECK_MISSING", u"MISSING");
    Set(u"MAINDLG_CHECK_NOT_CHECKED", u"NOT CHECKED");
    Set(u"MAINDLG_CHECK_EXPECTED", u"expected:");
    Set(u"MAINDLG_CHECK_COMPUTED", u"computed:");
    Set(u"MAINDLG_CHECK_NOT_UNDERSTOOD", u"Line %1 not understood:");
    Set(u"MAINDLG_CHECK_COUNT_OK", u"%1 OK");
    Set(u"MAINDLG_CHECK_COUNT_FAILED", u"%1 FAILED");
    Set(u"MAINDLG_CHECK_COUNT_MISSING", u"%1 missing");
    Set(u"MAINDLG_CHECK_COUNT_NOT_CHECKED", u"%1 not checked");
    Set(u"MAINDLG_CHECK_COUNT_LINE", u"%1 line not understood");
    Set(u"MAINDLG_CHECK_COUNT_LINES", u"%1 lines not understood");
    Set(u"MAINDLG_CHECK_COUNT_SEPARATOR", u", ");
    Set(u"MAINDLG_CHECK_ALL_MATCH", u"All files match.");
    Set(u"MAINDLG_CHECK_SOME_DIFFER", u"NOT all files match.");
    Set(u"MAINDLG_CHECK_LIST_UNREADABLE", u"A checksum file could not be read.");
    Set(u"MAINDLG_CHECK_NOTHING_CHECKED", u"No checksum line found: nothing was checked.");
    Set(u"MAINDLG_CHECK_STOPPED", u"Stopped before the end: not every file was checked.");
    Set(u"MAINDLG_CHECK_REFUSED", u"REFUSED");
    Set(u"MAINDLG_CHECK_COUNT_REFUSED", u"%1 refused");
    Set(u"MAINDLG_CHECK_NAMES_REFUSED",
        u"Network, device and stream names were refused: those files were not checked.");
    Set(u"MAINDLG_CHECK_TOO_LARGE", u"Larger than %1 MB: not read.");
    Set(u"MAINDLG_CHECK_LIST_TOO_LARGE", u"A checksum file was too large to be read.");
    Set(u"MAINDLG_CHECK_LIST_WITHOUT_LINES", u"A checksum file holds no checksum line.");
    Set(u"MAINDLG_CHECK_MORE_NOT_UNDERSTOOD", u"%1 more lines not understood.");
    Set(u"MAINDLG_CHECK_MORE_ENTRIES", u"%1 more lines not shown; the counts below include them.");
    Set(u"MAINDLG_SIGNATURE_GOOD", u"Signature (%1): good, key %2.");
    Set(u"MAINDLG_SIGNATURE_TRUSTED_COMMENT", u"Trusted comment: %1");
    Set(u"MAINDLG_SIGNATURE_BAD", u"Signature (%1): BAD, %2.");
    Set(u"MAINDLG_SIGNATURE_NOT_CHECKED", u"Signature (%1): not checked, %2.");
    Set(u"MAINDLG_SIGNATURE_NO_KEY", u"no key given");
    Set(u"MAINDLG_SIGNATURE_UNKNOWN_FORM", u"its form is not known");
    Set(u"MAINDLG_SIGNATURE_OTHER_KEY", u"made with another key (%1)");
    Set(u"MAINDLG_SIGNATURE_DOES_NOT_VERIFY", u"the list or the signature was changed");
    Set(u"MAINDLG_SIGNATURE_COMMENT_CHANGED", u"the trusted comment was changed");
    Set(u"MAINDLG_SIGNATURE_GOOD_OPENPGP", u"Signature (%1): good, made %2 by key %3 (%4).");
    Set(u"MAINDLG_SIGNATURE_GOOD_OPENPGP_NO_USER_ID", u"Signature (%1): good, made %2 by key %3.");
    Set(u"MAINDLG_SIGNATURE_SUBKEY", u"Made with its subkey %1.");
    Set(u"MAINDLG_SIGNATURE_NO_KEY_ID", u"no key given (key %1)");
    Set(u"MAINDLG_SIGNATURE_KEY_NOT_GIVEN", u"key %1 not given");
    Set(u"MAINDLG_PGP_NO_ISSUER", u"it names no key");
    Set(u"MAINDLG_PGP_SIGNATURE_TYPE", u"it signs neither a file's bytes nor its text");
    Set(u"MAINDLG_PGP_HASH", u"its hash algorithm is not supported");
    Set(u"MAINDLG_PGP_WEAK_HASH", u"made with a weak hash (MD5, SHA-1 or RIPEMD-160)");
    Set(u"MAINDLG_PGP_WEAK_KEY", u"made with an RSA or DSA key of fewer than 2048 bits");
    Set(u"MAINDLG_PGP_ALGORITHM", u"its algorithm is not its key's");
    Set(u"MAINDLG_PGP_CRITICAL", u"it holds an unknown critical subpacket");
    Set(u"MAINDLG_PGP_FUTURE", u"it is dated in the future");
    Set(u"MAINDLG_PGP_SIGNATURE_EXPIRED", u"the signature has expired");
    Set(u"MAINDLG_PGP_KEY_NEWER", u"the key is newer than the signature");
    Set(u"MAINDLG_PGP_KEY_REVOKED", u"the key was revoked");
    Set(u"MAINDLG_PGP_SUBKEY_REVOKED", u"the subkey was revoked");
    Set(u"MAINDLG_PGP_KEY_NOT_BOUND", u"the key has no valid self-signature");
    Set(u"MAINDLG_PGP_SUBKEY_NOT_BOUND", u"the subkey is not bound to its key");
    Set(u"MAINDLG_PGP_NO_BACK_SIGNATURE", u"the signing subkey has no back-signature");
    Set(u"MAINDLG_PGP_NOT_FOR_SIGNING", u"the key may not sign");
    Set(u"MAINDLG_PGP_KEY_EXPIRED", u"the key had expired");
    Set(u"MAINDLG_PGP_SUBKEY_EXPIRED", u"the subkey had expired");
    Set(u"MAINDLG_PGP_VERSION", u"its version is not supported");
    Set(u"MAINDLG_PGP_PUBLIC_KEY_ALGORITHM", u"its public-key algorithm is not supported");
    Set(u"MAINDLG_PGP_MALFORMED", u"it cannot be read");
    Set(u"MAINDLG_CHECK_SIGNATURE_BAD",
        u"A signature did not verify with the key given: the check failed.");
    Set(u"MAINDLG_CHECK_SIGNATURE_MISSING",
        u"No signature verified with the key given: the check failed.");
    Set(u"MAINDLG_CHECK_NAMED_NOT_CHECKED",
        u"Not all files were checked: lines not understood name %1.");
    Set(u"MAINDLG_CHECK_NAMES_AND_MORE", u"%1 and %2 more");
    Set(u"MAINDLG_CHECK_TOO_MANY_ENTRIES", u"More than %1 checksum lines: not read.");
    Set(u"MAINDLG_VIEW_MENU_CHECK_WITH_KEY", u"Check checksum file with a key...");
    Set(u"MAINDLG_VIEW_MENU_CHECK_WITH_COPIED_KEY", u"Check checksum file with the copied key...");
    Set(u"MAINDLG_KEY_FILE_TYPE", u"minisign, signify or OpenPGP public keys");
    Set(u"MAINDLG_NOT_A_KEY",
        u"Not a minisign, signify or OpenPGP public key: nothing was checked.");
    Set(u"MAINDLG_SIGNATURE_NONE_FOUND",
        u"Signature: none found in the list or beside it; the key checked nothing.");
    Set(u"MAINDLG_CHECK_MATCHED", u"(%1)");
    Set(u"MAINDLG_CHECK_NONE_MATCHED", u"(none of %1 matched)");
    Set(u"MAINDLG_CHECK_BY_LENGTH", u"(%1 by the digest's length; the list's name says %2)");
    // The result view's own menu, its file boxes and what they report.
    Set(u"MAINDLG_VIEW_MENU_COPY", u"Copy");
    Set(u"MAINDLG_VIEW_MENU_SELECT_ALL", u"Select All");
    Set(u"MAINDLG_VIEW_MENU_CHECK", u"Check checksum file...");
    Set(u"MAINDLG_VIEW_MENU_SAVE", u"Save checksum file...");
    Set(u"MAINDLG_VIEW_MENU_COPY_LINES", u"Copy checksum lines");
    Set(u"MAINDLG_CHECK_FILE_TYPE", u"Checksum files");
    Set(u"MAINDLG_CHOOSE_LISTS_TITLE", u"Choose the checksum files to check");
    Set(u"MAINDLG_CHOOSE_KEY_TITLE", u"Choose the public key of their signatures");
    Set(u"MAINDLG_SAVE_FILE_TYPE", u"%1 checksum file (%2)");
    Set(u"MAINDLG_SAVED", u"Saved %2 (lines: %1).");
    Set(u"MAINDLG_SAVED_LEFT_OUT", u"Saved %2 (lines: %1; failed files left out: %3).");
    Set(u"MAINDLG_SAVE_FAILED", u"Could not save %1.");
    Set(u"MAINDLG_SAVE_STOPPED", u"Stopped: %1 was not saved.");
    Set(u"MAINDLG_CLIPBOARD_MATCHES", u"Clipboard matches the %1 of %2");
    Set(u"MAINDLG_CLIPBOARD_NO_MATCH", u"Clipboard digest matches no file of this run");
    // The Explorer extension library's menu item and its messages.
    Set(u"SHELLEXT_MENU_ITEM", u"Hash it with Tallo");
    Set(u"SHELLEXT_MENU_HELP", u"Calculates the hashes of the selected items in one Tallo window.");
    Set(u"SHELLEXT_MESSAGE_TITLE", u"Tallo");
    Set(u"SHELLEXT_NOT_SET_UP",
        u"Tallo's context-menu entry is incomplete. Open Tallo and add the context menu again.");
    Set(u"SHELLEXT_START_FAILED", u"Tallo could not be started:");
    Set(u"SHELLEXT_NOT_ANSWERING",
        u"Tallo did not answer in time, so the selected items were not handed to it.");
    Set(u"SHELLEXT_BUSY", u"Tallo is busy and did not take the selected items in time. It may "
                          u"still show them once it answers; if it does not, choose them again.");
    Set(u"SHELLEXT_ELEVATED",
        u"The selected items could not be handed to Tallo because it is running as administrator. "
        u"Open them from within Tallo, or run Tallo without administrator rights.");
    Set(u"SHELLEXT_CHECK_ITEM", u"Check with Tallo");
    Set(u"SHELLEXT_CHECK_HELP",
        u"Checks the files named in the selected checksum files in one Tallo window.");
    Set(u"COMPARE_IDENTICAL",
        u"Identical: %1 have the same size and the same MD5, SHA-1, SHA-256 and CRC-32.");
    Set(u"COMPARE_DIFFERENT_SIZE", u"Different: %1 differ in size.");
    Set(u"COMPARE_DIFFERENT_DIGESTS", u"Different: %1 differ in every digest.");
    Set(u"COMPARE_DIFFERENT_SOME", u"Different: %1 differ in %2.");
    Set(u"COMPARE_NOT_ALL_SAME", u"Different: %1 are not all the same.");
    Set(u"COMPARE_ALONE", u"Like no other file: %1.");
    Set(u"COMPARE_UNREADABLE", u"Not compared: %1 could not be read to its end.");
    Set(u"COMPARE_AND", u"%1 and %2");
    Set(u"COMPARE_SEPARATOR", u", ");
    Set(u"COMPARE_CHOOSE_TWO", u"Choose two or more files to compare.");
    Set(u"MAINDLG_VIEW_MENU_COMPARE", u"Compare files...");
    Set(u"MAINDLG_VIEW_MENU_HASH_TEXT", u"Hash text...");
    Set(u"TEXT_STRING", u"Text:");
    Set(u"TEXT_LENGTH", u"Length: %1 characters, %2 bytes in UTF-8");
    Set(u"HASH_TEXT_TITLE", u"Hash text");
    Set(u"HASH_TEXT_LINE_ENDS_LF", u"Line ends as LF");
    Set(u"SHELLEXT_COMPARE_ITEM", u"Compare with Tallo");
    Set(u"SHELLEXT_COMPARE_HELP", u"Compares the two selected files in one Tallo window.");
}
