/*
 * Checks the English and Simplified Chinese interface texts against a hand-written list holding
 * one row per key. Rows() builds that list once, and the tests walk it in two ways: directly
 * through each table's Find, which shows missing and surplus keys, and through a WindowsStringsMgr
 * with both tables registered, which shows the text a given language id receives. Adding, removing
 * or rewording a key in a table therefore fails here until its row is changed as well. The last
 * tests look at the form of a few About texts instead of their wording.
 */
#include "strings/UIStrings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using WindowsStrings::DEFAULT_LANGUAGE_ID;
using WindowsStrings::WindowsStringsMgr;

namespace {

// The Chinese link writes the site's host with a capital first letter.
std::u16string CapitalisedSiteHost() {
    // The empty u"" literal joins with the macro's literal at compile time and makes the result
    // UTF-16. This works only while TALLO_SITE_HOST expands to a string literal; a variable or a
    // function call in its place would not compile here or in the rows below.
    std::u16string host = u"" TALLO_SITE_HOST;
    // Only the first character changes, so a host such as example.org becomes Example.org.
    // std::toupper accepts only values that fit an unsigned char, which holds as long as the host
    // begins with an ASCII character.
    host[0] = static_cast<char16_t>(std::toupper(host[0]));
    return host;
}

// Turns a key into narrow text for failure messages, since a narrow stream does not print char16_t
// text as characters. The key must not be null, because its length is found by scanning for the
// terminator.
std::string KeyName(const char16_t* key) {
    // The range constructor converts each UTF-16 unit to one char. Nothing is lost because the
    // keys are plain ASCII; the translated texts could not be passed through here, as their
    // characters do not fit a char.
    return std::string(key, key + std::char_traits<char16_t>::length(key));
}

// One key with the text expected from each table. The key stays a bare pointer because it refers
// to a string literal, which lives as long as the program. The texts are owned strings because one
// of them, the Chinese project link, is put together at run time, and because comparing with a
// std::u16string compares characters and not addresses.
struct Row {
    const char16_t* key;
    // Expected from the English table, and from the manager for each tested language id other than
    // 2052.
    std::u16string english;
    // Expected from the Chinese table, and from the manager for language id 2052 alone.
    std::u16string chinese;
};

// The 93 keys of the main program and the 10 of the Explorer extension library,
// with their texts, written out independently of the tables.
const std::vector<Row>& Rows() {
    // Built on the first call and kept until the program ends. The order of the rows is free,
    // since the tests look each one up by its key, but a key may stand here only once: a repeated
    // row raises the size and breaks the count comparison. Placeholders are compared as written
    // and not filled in, and a translation may order them differently: MAINDLG_CLIPBOARD_MATCHES
    // has %1 before %2 in English and %2 before %1 in Chinese. A text split over several literals
    // is joined without any character between the pieces.
    static const std::vector<Row> rows = {
        {u"FILE_STRING", u"File", u"文件"},
        {u"BYTE_STRING", u"Byte(s)", u"字节"},
        {u"HASHVALUE_STRING", u"Hash:", u"Hash 值:"},
        {u"FILENAME_STRING", u"Name:", u"文件名:"},
        {u"FILESIZE_STRING", u"File Size:", u"文件大小:"},
        {u"MODIFYTIME_STRING", u"Modified Date:", u"修改日期:"},
        {u"VERSION_STRING", u"Version:", u"版本:"},
        {u"FILE_NOT_A_FILE", u"%1: not a file", u"%1：不是文件"},
        {u"SECOND_STRING", u"s", u"秒"},
        {u"BUTTON_OK", u"OK", u"确定"},
        {u"BUTTON_CANCEL", u"Cancel", u"取消"},
        {u"MAINDLG_INITINFO", u"Drag files here or click open to start calculate.",
         u"将文件拖入或点击打开，开始计算。"},
        {u"MAINDLG_WAITING_START", u"Prepare to start calculation.", u"准备开始计算。"},
        {u"MAINDLG_CONTEXT_INIT", u"Need Administrator", u"需要管理员权限"},
        {u"MAINDLG_ADD_SUCCEEDED", u"Add Succeeded", u"添加成功"},
        {u"MAINDLG_ADD_SUCCEEDED_FOR_USER", u"Added for you only", u"仅为当前用户添加"},
        {u"MAINDLG_ADD_FAILED", u"Add Failed", u"添加失败"},
        {u"MAINDLG_REMOVE_SUCCEEDED", u"Remove Succeeded", u"移除成功"},
        {u"MAINDLG_REMOVE_FAILED", u"Remove Failed", u"移除失败"},
        {u"MAINDLG_REMOVE_CONTEXT_MENU", u"Remove Context Menu", u"移除右键菜单"},
        {u"MAINDLG_ADD_CONTEXT_MENU", u"Add to Context Menu", u"添加右键菜单"},
        {u"MAINDLG_CLEAR", u"Clea&r", u"清除(&R)"},
        {u"MAINDLG_CLEAR_VERIFY", u"Clea&r Verify", u"清除验证(&R)"},
        {u"MAINDLG_CALCU_TERMINAL", u"Terminated", u"计算终止"},
        {u"MAINDLG_FIND_IN_RESULT", u"Verify", u"在结果中搜索"},
        {u"MAINDLG_RESULT", u"Result:", u"匹配的结果:"},
        {u"MAINDLG_NORESULT", u"Nothing Found", u"无匹配结果"},
        {u"MAINDLG_FILE_PROGRESS", u"File", u"文件进度"},
        {u"MAINDLG_TOTAL_PROGRESS", u"Total", u"总体进度"},
        {u"MAINDLG_UPPER_HASH", u"Uppercase", u"大写 Hash"},
        {u"MAINDLG_TIME_TITLE", u"Time Used:", u"计算时间:"},
        {u"MAINDLG_OPEN", u"&Open...", u"打开(&O)..."},
        {u"MAINDLG_STOP", u"&Stop", u"停止(&S)"},
        {u"MAINDLG_COPY", u"&Copy", u"全部复制(&C)"},
        {u"MAINDLG_VERIFY", u"&Verify", u"验证(&V)"},
        {u"MAINDLG_ABOUT", u"&About", u"关于(&A)"},
        {u"MAINDLG_EXIT", u"E&xit", u"退出(&X)"},
        {u"MAINDLG_HYPEREDIT_MENU_COPY", u"Copy hash value", u"复制哈希值"},
        {u"MAINDLG_HYPEREDIT_MENU_SERACHGOOGLE", u"Search Google", u"搜索 百度"},
        {u"MAINDLG_HYPEREDIT_MENU_SERACHVIRUSTOTAL", u"Search VirusTotal", u"搜索 VirusTotal"},
        {u"FINDDLG_TITLE", u"Verify", u"验证"},
        {u"ABOUTDLG_TITLE", u"About Tallo", u"关于 Tallo"},
        {u"ABOUTDLG_INFO_TITLE", u"Tallo: Files' Hash Calculator ", u"文件Tallo计算器 "},
        {u"ABOUTDLG_INFO_RIGHT",
         u"© 2020 The Tallo developers, https://" TALLO_SITE_HOST " . All rights reserved.",
         u"© 2020 The Tallo developers, \n https://" TALLO_SITE_HOST " . All rights reserved."},
        {u"ABOUTDLG_INFO_MD5",
         u"MD5: derived from the RSA Data Security, Inc. MD5 Message-Digest Algorithm (RFC 1321, "
         u"Ronald L. Rivest). Copyright (C) 1991-2, RSA Data Security, Inc.",
         u"MD5: 源自 RSA Data Security, Inc. MD5 消息摘要算法 (RFC 1321, Ronald L. "
         u"Rivest)。Copyright (C) 1991-2, RSA Data Security, Inc."},
        {u"ABOUTDLG_INFO_SHA256",
         u"SHA-256: Secure Hash Standard (FIPS 180-4), designed by the National Security Agency "
         u"and published by NIST.",
         u"SHA-256: 安全哈希标准 (FIPS 180-4)，由 National Security Agency 设计，NIST 发布。"},
        {u"ABOUTDLG_INFO_CRC32",
         u"CRC-32: cyclic redundancy check invented by W. Wesley Peterson (1961), IEEE 802.3 "
         u"polynomial 0x04C11DB7.",
         u"CRC-32: 循环冗余校验，由 W. Wesley Peterson 发明 (1961)，IEEE 802.3 多项式 "
         u"0x04C11DB7。"},
        {u"ABOUTDLG_INFO_LIBRARIES",
         u"Libgcrypt and libgpg-error (SHA-224 to SHA-3, signatures): Copyright (C) Free Software "
         u"Foundation, Inc. and g10 Code GmbH, GNU LGPL 2.1 or later; see NOTICES.txt.",
         u"Libgcrypt 与 libgpg-error（SHA-224 至 SHA-3、签名）：Copyright (C) Free Software "
         u"Foundation, Inc. 与 g10 Code GmbH，依 GNU LGPL 2.1 或更高版本授权；见 NOTICES.txt。"},
        {u"ABOUTDLG_INFO_RIGHTDETAIL", u"More details are on Project Site.",
         u"详细授权信息见开发者网站。"},
        {u"ABOUTDLG_INFO_OSTITLE", u"Operating System:", u"当前操作系统:"},
        {u"ABOUTDLG_PROJECT_SITE", u"<a>" TALLO_SITE_HOST "</a>",
         (u"<a>" + CapitalisedSiteHost() + u"</a>")},
        {u"ABOUTDLG_PROJECT_URL", u"https://" TALLO_SITE_HOST, u"https://" TALLO_SITE_HOST},
        {u"MAINDLG_CHECK_LIST", u"Checksum file:", u"校验和文件:"},
        {u"MAINDLG_CHECK_UNREADABLE", u"Cannot be read.", u"无法读取。"},
        {u"MAINDLG_CHECK_OK", u"OK", u"正确"},
        {u"MAINDLG_CHECK_FAILED", u"FAILED", u"失败"},
        {u"MAINDLG_CHECK_MISSING", u"MISSING", u"缺失"},
        {u"MAINDLG_CHECK_NOT_CHECKED", u"NOT CHECKED", u"未校验"},
        {u"MAINDLG_CHECK_EXPECTED", u"expected:", u"应为:"},
        {u"MAINDLG_CHECK_COMPUTED", u"computed:", u"实际:"},
        {u"MAINDLG_CHECK_NOT_UNDERSTOOD", u"Line %1 not understood:", u"第 %1 行无法识别:"},
        {u"MAINDLG_CHECK_COUNT_OK", u"%1 OK", u"%1 个正确"},
        {u"MAINDLG_CHECK_COUNT_FAILED", u"%1 FAILED", u"%1 个失败"},
        {u"MAINDLG_CHECK_COUNT_MISSING", u"%1 missing", u"%1 个缺失"},
        {u"MAINDLG_CHECK_COUNT_NOT_CHECKED", u"%1 not checked", u"%1 个未校验"},
        {u"MAINDLG_CHECK_COUNT_LINE", u"%1 line not understood", u"%1 行无法识别"},
        {u"MAINDLG_CHECK_COUNT_LINES", u"%1 lines not understood", u"%1 行无法识别"},
        {u"MAINDLG_CHECK_COUNT_SEPARATOR", u", ", u"，"},
        {u"MAINDLG_CHECK_ALL_MATCH", u"All files match.", u"所有文件均匹配。"},
        {u"MAINDLG_CHECK_SOME_DIFFER", u"NOT all files match.", u"并非所有文件均匹配。"},
        {u"MAINDLG_CHECK_LIST_UNREADABLE", u"A checksum file could not be read.",
         u"有校验和文件无法读取。"},
        {u"MAINDLG_CHECK_NOTHING_CHECKED", u"No checksum line found: nothing was checked.",
         u"没有找到校验和行，未校验任何文件。"},
        {u"MAINDLG_CHECK_STOPPED", u"Stopped before the end: not every file was checked.",
         u"在结束前停止，并非所有文件都已校验。"},
        {u"MAINDLG_CHECK_REFUSED", u"REFUSED", u"已拒绝"},
        {u"MAINDLG_CHECK_COUNT_REFUSED", u"%1 refused", u"%1 个已拒绝"},
        {u"MAINDLG_CHECK_NAMES_REFUSED",
         u"Network, device and stream names were refused: those files were not checked.",
         u"已拒绝网络、设备和数据流名称，这些文件未校验。"},
        {u"MAINDLG_CHECK_TOO_LARGE", u"Larger than %1 MB: not read.", u"大于 %1 MB，未读取。"},
        {u"MAINDLG_CHECK_LIST_TOO_LARGE", u"A checksum file was too large to be read.",
         u"有校验和文件过大，未读取。"},
        {u"MAINDLG_CHECK_LIST_WITHOUT_LINES", u"A checksum file holds no checksum line.",
         u"有校验和文件不含校验和行。"},
        {u"MAINDLG_CHECK_MORE_NOT_UNDERSTOOD", u"%1 more lines not understood.",
         u"另有 %1 行无法识别。"},
        {u"MAINDLG_CHECK_MORE_ENTRIES", u"%1 more lines not shown; the counts below include them.",
         u"另有 %1 行未显示，下方的计数包括它们。"},
        {u"MAINDLG_SIGNATURE_GOOD", u"Signature (%1): good, key %2.",
         u"签名（%1）：有效，密钥 %2。"},
        {u"MAINDLG_SIGNATURE_TRUSTED_COMMENT", u"Trusted comment: %1", u"可信注释：%1"},
        {u"MAINDLG_SIGNATURE_BAD", u"Signature (%1): BAD, %2.", u"签名（%1）：无效，%2。"},
        {u"MAINDLG_SIGNATURE_NOT_CHECKED", u"Signature (%1): not checked, %2.",
         u"签名（%1）：未校验，%2。"},
        {u"MAINDLG_SIGNATURE_NO_KEY", u"no key given", u"未提供密钥"},
        {u"MAINDLG_SIGNATURE_UNKNOWN_FORM", u"its form is not known", u"格式无法识别"},
        {u"MAINDLG_SIGNATURE_OTHER_KEY", u"made with another key (%1)", u"由另一个密钥（%1）签名"},
        {u"MAINDLG_SIGNATURE_DOES_NOT_VERIFY", u"the list or the signature was changed",
         u"列表或签名已被更改"},
        {u"MAINDLG_SIGNATURE_COMMENT_CHANGED", u"the trusted comment was changed",
         u"可信注释已被更改"},
        {u"MAINDLG_SIGNATURE_GOOD_OPENPGP", u"Signature (%1): good, made %2 by key %3 (%4).",
         u"签名（%1）：有效，%2 由密钥 %3（%4）签署。"},
        {u"MAINDLG_SIGNATURE_GOOD_OPENPGP_NO_USER_ID", u"Signature (%1): good, made %2 by key %3.",
         u"签名（%1）：有效，%2 由密钥 %3 签署。"},
        {u"MAINDLG_SIGNATURE_SUBKEY", u"Made with its subkey %1.", u"由其子密钥 %1 签署。"},
        {u"MAINDLG_SIGNATURE_NO_KEY_ID", u"no key given (key %1)", u"未提供密钥（密钥 %1）"},
        {u"MAINDLG_SIGNATURE_KEY_NOT_GIVEN", u"key %1 not given", u"未提供密钥 %1"},
        {u"MAINDLG_PGP_NO_ISSUER", u"it names no key", u"未指明签名密钥"},
        {u"MAINDLG_PGP_SIGNATURE_TYPE", u"it signs neither a file's bytes nor its text",
         u"其签名类型既不是文件数据也不是文本"},
        {u"MAINDLG_PGP_HASH", u"its hash algorithm is not supported", u"不支持其哈希算法"},
        {u"MAINDLG_PGP_WEAK_HASH", u"made with a weak hash (MD5, SHA-1 or RIPEMD-160)",
         u"使用了弱哈希算法（MD5、SHA-1 或 RIPEMD-160）"},
        {u"MAINDLG_PGP_WEAK_KEY", u"made with an RSA or DSA key of fewer than 2048 bits",
         u"使用了短于 2048 位的 RSA 或 DSA 密钥"},
        {u"MAINDLG_PGP_ALGORITHM", u"its algorithm is not its key's", u"其算法与密钥不符"},
        {u"MAINDLG_PGP_CRITICAL", u"it holds an unknown critical subpacket", u"含有未知的关键子包"},
        {u"MAINDLG_PGP_FUTURE", u"it is dated in the future", u"其日期在未来"},
        {u"MAINDLG_PGP_SIGNATURE_EXPIRED", u"the signature has expired", u"签名已过期"},
        {u"MAINDLG_PGP_KEY_NEWER", u"the key is newer than the signature", u"密钥晚于签名创建"},
        {u"MAINDLG_PGP_KEY_REVOKED", u"the key was revoked", u"密钥已被吊销"},
        {u"MAINDLG_PGP_SUBKEY_REVOKED", u"the subkey was revoked", u"子密钥已被吊销"},
        {u"MAINDLG_PGP_KEY_NOT_BOUND", u"the key has no valid self-signature",
         u"密钥没有有效的自签名"},
        {u"MAINDLG_PGP_SUBKEY_NOT_BOUND", u"the subkey is not bound to its key",
         u"子密钥未绑定到主密钥"},
        {u"MAINDLG_PGP_NO_BACK_SIGNATURE", u"the signing subkey has no back-signature",
         u"签名子密钥缺少反向签名"},
        {u"MAINDLG_PGP_NOT_FOR_SIGNING", u"the key may not sign", u"该密钥不可用于签名"},
        {u"MAINDLG_PGP_KEY_EXPIRED", u"the key had expired", u"密钥已过期"},
        {u"MAINDLG_PGP_SUBKEY_EXPIRED", u"the subkey had expired", u"子密钥已过期"},
        {u"MAINDLG_PGP_VERSION", u"its version is not supported", u"不支持其版本"},
        {u"MAINDLG_PGP_PUBLIC_KEY_ALGORITHM", u"its public-key algorithm is not supported",
         u"不支持其公钥算法"},
        {u"MAINDLG_PGP_MALFORMED", u"it cannot be read", u"无法读取"},
        {u"MAINDLG_CHECK_SIGNATURE_BAD",
         u"A signature did not verify with the key given: the check failed.",
         u"签名未能用所给密钥验证：校验失败。"},
        {u"MAINDLG_CHECK_SIGNATURE_MISSING",
         u"No signature verified with the key given: the check failed.",
         u"没有签名能用所给密钥验证：校验失败。"},
        {u"MAINDLG_CHECK_NAMED_NOT_CHECKED",
         u"Not all files were checked: lines not understood name %1.",
         u"并非所有文件都已校验：无法识别的行提到了 %1。"},
        {u"MAINDLG_CHECK_NAMES_AND_MORE", u"%1 and %2 more", u"%1 及另外 %2 个"},
        {u"MAINDLG_CHECK_TOO_MANY_ENTRIES", u"More than %1 checksum lines: not read.",
         u"校验行超过 %1 行：未读取。"},
        {u"MAINDLG_VIEW_MENU_CHECK_WITH_KEY", u"Check checksum file with a key...",
         u"用密钥校验校验和文件..."},
        {u"MAINDLG_VIEW_MENU_CHECK_WITH_COPIED_KEY", u"Check checksum file with the copied key...",
         u"用已复制的密钥校验校验和文件..."},
        {u"MAINDLG_KEY_FILE_TYPE", u"minisign, signify or OpenPGP public keys",
         u"minisign、signify 或 OpenPGP 公钥"},
        {u"MAINDLG_NOT_A_KEY",
         u"Not a minisign, signify or OpenPGP public key: nothing was checked.",
         u"不是 minisign、signify 或 OpenPGP 公钥：未进行校验。"},
        {u"MAINDLG_SIGNATURE_NONE_FOUND",
         u"Signature: none found in the list or beside it; the key checked nothing.",
         u"签名：列表中及其旁均未找到签名；密钥未校验任何内容。"},
        {u"MAINDLG_CHECK_MATCHED", u"(%1)", u"（%1）"},
        {u"MAINDLG_CHECK_NONE_MATCHED", u"(none of %1 matched)", u"（%1 均不符）"},
        {u"MAINDLG_CHECK_BY_LENGTH", u"(%1 by the digest's length; the list's name says %2)",
         u"（按摘要长度为 %1；文件名表示 %2）"},
        {u"MAINDLG_VIEW_MENU_COPY", u"Copy", u"复制"},
        {u"MAINDLG_VIEW_MENU_SELECT_ALL", u"Select All", u"全选"},
        {u"MAINDLG_VIEW_MENU_CHECK", u"Check checksum file...", u"校验校验和文件..."},
        {u"MAINDLG_VIEW_MENU_SAVE", u"Save checksum file...", u"保存校验和文件..."},
        {u"MAINDLG_VIEW_MENU_COPY_LINES", u"Copy checksum lines", u"复制校验和行"},
        {u"MAINDLG_CHECK_FILE_TYPE", u"Checksum files", u"校验和文件"},
        {u"MAINDLG_CHOOSE_LISTS_TITLE", u"Choose the checksum files to check",
         u"选择要校验的校验和文件"},
        {u"MAINDLG_CHOOSE_KEY_TITLE", u"Choose the public key of their signatures",
         u"选择其签名的公钥"},
        {u"MAINDLG_SAVE_FILE_TYPE", u"%1 checksum file (%2)", u"%1 校验和文件 (%2)"},
        {u"MAINDLG_SAVED", u"Saved %2 (lines: %1).", u"已保存 %2（%1 行）。"},
        {u"MAINDLG_SAVED_LEFT_OUT", u"Saved %2 (lines: %1; failed files left out: %3).",
         u"已保存 %2（%1 行，未写入 %3 个失败的文件）。"},
        {u"MAINDLG_SAVE_FAILED", u"Could not save %1.", u"无法保存 %1。"},
        {u"MAINDLG_SAVE_STOPPED", u"Stopped: %1 was not saved.", u"已停止：未保存 %1。"},
        {u"MAINDLG_CLIPBOARD_MATCHES", u"Clipboard matches the %1 of %2",
         u"剪贴板与 %2 的 %1 一致"},
        {u"MAINDLG_CLIPBOARD_NO_MATCH", u"Clipboard digest matches no file of this run",
         u"剪贴板中的哈希值与本次计算的任何文件都不匹配"},
        // The Explorer extension library's menu item and messages.
        {u"SHELLEXT_MENU_ITEM", u"Hash it with Tallo", u"使用 Tallo 计算哈希"},
        {u"SHELLEXT_MENU_HELP", u"Calculates the hashes of the selected items in one Tallo window.",
         u"在一个 Tallo 窗口中计算所选项目的哈希值。"},
        {u"SHELLEXT_MESSAGE_TITLE", u"Tallo", u"Tallo"},
        {u"SHELLEXT_NOT_SET_UP",
         u"Tallo's context-menu entry is incomplete. Open Tallo and add the context menu again.",
         u"Tallo 的右键菜单不完整，请打开 Tallo 重新添加右键菜单。"},
        {u"SHELLEXT_START_FAILED", u"Tallo could not be started:", u"无法启动 Tallo:"},
        {u"SHELLEXT_NOT_ANSWERING",
         u"Tallo did not answer in time, so the selected items were not handed to it.",
         u"Tallo 没有及时响应，所选项目没有交给它。"},
        {u"SHELLEXT_BUSY",
         u"Tallo is busy and did not take the selected items in time. It may still show them once "
         u"it answers; if it does not, choose them again.",
         u"Tallo 正忙，没有及时接收所选项目。它响应后可能仍会显示这些项目；如果没有，请重新选择。"},
        {u"SHELLEXT_ELEVATED",
         u"The selected items could not be handed to Tallo because it is running as "
         u"administrator. Open them from within Tallo, or run Tallo without administrator rights.",
         u"Tallo 正以管理员身份运行，所选项目无法交给它。请在 Tallo "
         u"中打开这些项目，或以非管理员身份运行 Tallo。"},
        {u"SHELLEXT_CHECK_ITEM", u"Check with Tallo", u"使用 Tallo 校验"},
        {u"SHELLEXT_CHECK_HELP",
         u"Checks the files named in the selected checksum files in one Tallo window.",
         u"在一个 Tallo 窗口中校验所选校验和文件列出的文件。"},
        {u"COMPARE_IDENTICAL",
         u"Identical: %1 have the same size and the same MD5, SHA-1, SHA-256 and CRC-32.",
         u"相同：%1 的大小相同，MD5、SHA-1、SHA-256 和 CRC-32 也相同。"},
        {u"COMPARE_DIFFERENT_SIZE", u"Different: %1 differ in size.", u"不同：%1 的大小不同。"},
        {u"COMPARE_DIFFERENT_DIGESTS", u"Different: %1 differ in every digest.",
         u"不同：%1 的每个摘要都不同。"},
        {u"COMPARE_DIFFERENT_SOME", u"Different: %1 differ in %2.", u"不同：%1 的 %2 不同。"},
        {u"COMPARE_NOT_ALL_SAME", u"Different: %1 are not all the same.",
         u"不同：%1 并非全都相同。"},
        {u"COMPARE_ALONE", u"Like no other file: %1.", u"与其他文件都不同：%1。"},
        {u"COMPARE_UNREADABLE", u"Not compared: %1 could not be read to its end.",
         u"未比较：%1 未能读完。"},
        {u"COMPARE_AND", u"%1 and %2", u"%1 和 %2"},
        {u"COMPARE_SEPARATOR", u", ", u"、"},
        {u"COMPARE_CHOOSE_TWO", u"Choose two or more files to compare.",
         u"请选择两个或更多文件进行比较。"},
        {u"MAINDLG_VIEW_MENU_COMPARE", u"Compare files...", u"比较文件..."},
        {u"MAINDLG_VIEW_MENU_HASH_TEXT", u"Hash text...", u"计算文本哈希..."},
        {u"TEXT_STRING", u"Text:", u"文本:"},
        {u"TEXT_LENGTH", u"Length: %1 characters, %2 bytes in UTF-8",
         u"长度: %1 个字符，UTF-8 编码 %2 字节"},
        {u"HASH_TEXT_TITLE", u"Hash text", u"计算文本哈希"},
        {u"HASH_TEXT_LINE_ENDS_LF", u"Line ends as LF", u"换行符按 LF 计算"},
        {u"SHELLEXT_COMPARE_ITEM", u"Compare with Tallo", u"使用 Tallo 比较"},
        {u"SHELLEXT_COMPARE_HELP", u"Compares the two selected files in one Tallo window.",
         u"在一个 Tallo 窗口中比较所选的两个文件。"},
    };
    // Returned by reference, so the loops in the tests walk the one list without copying its
    // strings.
    return rows;
}

// Both tables registered as start-up registers them.
class RegisteredTablesTest : public testing::Test {
  protected:
    // Runs anew for each test, because GoogleTest constructs a fresh fixture object every time.
    // Both tables are handed to the manager as raw pointers, and the fixture keeps none of its own
    // to use or delete later.
    RegisteredTablesTest() {
        // English is registered under the default id, and that is the table the other language ids
        // are expected to end up with in OtherLanguageTest.
        m_manager.SetTable(DEFAULT_LANGUAGE_ID, new UIStringsBase());
        // Registered by the named constant but looked up below by the plain number 2052, so a
        // constant with another value would make the Chinese test fail.
        m_manager.SetTable(WindowsStrings::CHINESE_SIMPLIFIED_ID, new UIStringsZHCN());
    }
    // Lookup takes the language id as an argument, so one process can ask for many languages. The
    // free function GetString has no such argument and depends on the interface language, which is
    // read once per process; that is why these tests use a manager object instead.
    WindowsStringsMgr m_manager;
};

// Adds a language id as parameter to the fixture with both tables. WithParamInterface is used
// because testing::Test is already a base through RegisteredTablesTest; TestWithParam would bring
// in a second testing::Test, and the class could no longer serve as a fixture.
class OtherLanguageTest : public RegisteredTablesTest,
                          public testing::WithParamInterface<uint16_t> {};

// Asks the two table objects themselves, without a manager, so a key missing from one table cannot
// be covered by whatever a manager answers in its place. The two halves of the name need two
// checks: the loop proves that every listed key is present, and the counts after it prove that
// nothing else is.
TEST(StringTableTest, EachTableHoldsEveryKeyItselfAndNoOther) {
    const UIStringsBase english;
    const UIStringsZHCN chinese;
    for (const Row& row : Rows()) {
        const char16_t* en = english.Find(row.key);
        const char16_t* zh = chinese.Find(row.key);
        // Has to stop the test and not merely record a failure, because the comparisons below
        // would read through a null pointer. The price is that the rows after the first missing
        // key are not looked at in that run.
        ASSERT_NE(en, nullptr) << KeyName(row.key);
        ASSERT_NE(zh, nullptr) << KeyName(row.key);
        // The right-hand side is a std::u16string, so this compares the characters. Two char16_t
        // pointers would be compared by address.
        EXPECT_EQ(en, row.english);
        EXPECT_EQ(zh, row.chinese);
    }
    // Every row was found above, so equal counts leave no room for an unlisted key. With three
    // rows and a table of four keys, the loop would pass and this line would fail with 4 against
    // 3.
    EXPECT_EQ(english.KeyCount(), Rows().size());
    EXPECT_EQ(chinese.KeyCount(), Rows().size());
}

// Goes through the manager, so it checks the choice of table as well as the texts: both tables are
// registered, and an English answer for 2052 would fail on nearly every row.
TEST_F(RegisteredTablesTest, ChineseSimplifiedGetsEveryChineseText) {
    for (const Row& row : Rows()) {
        // A failed expectation does not end the loop, so one run reports every wrong text, each
        // with its key.
        EXPECT_EQ(m_manager.Lookup(2052, row.key), row.chinese) << KeyName(row.key);
    }
}

// Runs once for each id in the list below. Four of the ids tested in this file share the primary
// language in their low ten bits: 2052 is 0x0804, 1028 is 0x0404, 4100 is 0x1004, and 0x0C04 is
// the fourth. A manager that matched on those bits alone would serve Chinese to the last three and
// fail here; only the full id 2052 may select the Chinese table.
TEST_P(OtherLanguageTest, EveryOtherLanguageGetsEveryEnglishText) {
    for (const Row& row : Rows()) {
        EXPECT_EQ(m_manager.Lookup(GetParam(), row.key), row.english) << KeyName(row.key);
    }
}

// English (United States), Chinese (Traditional), Chinese (Singapore),
// Chinese (Hong Kong), neutral, and the default id itself.
INSTANTIATE_TEST_SUITE_P(LanguageIds, OtherLanguageTest,
                         testing::Values(1033, 1028, 4100, 0x0C04, 0, DEFAULT_LANGUAGE_ID));

// Covers the credit texts only. The Chinese ABOUTDLG_INFO_RIGHT does contain a line break and is
// therefore not in the list. The comparison with Rows() would accept a break written into both the
// table and its row, while this test would still refuse it.
TEST(StringTableTest, CreditLinesStayOnOneLine) {
    const UIStringsBase english;
    const UIStringsZHCN chinese;
    // The keys are listed by hand, so a new credit text is checked only once its key is added
    // here.
    for (const char16_t* key : {u"ABOUTDLG_INFO_MD5", u"ABOUTDLG_INFO_SHA256",
                                u"ABOUTDLG_INFO_CRC32", u"ABOUTDLG_INFO_LIBRARIES"}) {
        // The text is copied into a std::u16string to be searched, which requires that Find
        // returned a pointer: each key listed above has to exist in both tables. The result npos
        // means that no line break was found.
        EXPECT_EQ(std::u16string(english.Find(key)).find(u'\n'), std::u16string::npos);
        EXPECT_EQ(std::u16string(chinese.Find(key)).find(u'\n'), std::u16string::npos);
    }
}

// The blank at the end is part of the text, although it is easy to trim by mistake when a table is
// edited. back() needs a text that is not empty.
TEST(StringTableTest, AboutTitleEndsWithABlankForTheVersion) {
    // The temporary table lives until the end of the whole statement, so the text behind the
    // pointer from Find is copied into the string before the table is destroyed.
    EXPECT_EQ(std::u16string(UIStringsBase().Find(u"ABOUTDLG_INFO_TITLE")).back(), u' ');
    // The Chinese title needs the same ordinary blank, U+0020. The full-width blank U+3000, common
    // in Chinese text, would fail here.
    EXPECT_EQ(std::u16string(UIStringsZHCN().Find(u"ABOUTDLG_INFO_TITLE")).back(), u' ');
}

} // namespace
