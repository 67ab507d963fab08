#include "strings/AsciiCase.h"
#include "strings/UIStrings.h"

#include <string>

namespace {

// The Chinese link shows the host name with a capital first letter.
std::u16string CapitalisedSiteHost() {
    // The u prefix on the first literal makes the whole joined literal char16_t, so the macro has
    // to expand to a string literal; a variable would not compile here.
    std::u16string host = u"" TALLO_SITE_HOST;
    if (!host.empty()) {
        // Changes the first character alone: example.org would become Example.org.
        host[0] = AsciiUpper(host[0]);
    }
    return host;
}

} // namespace

// Simplified Chinese, registered under language id 2052.
UIStringsZHCN::UIStringsZHCN() {
    // Set replaces the text of a key that is already there, so if a key is listed twice the later
    // line wins.
    Set(u"FILE_STRING", u"文件");
    Set(u"BYTE_STRING", u"字节");
    Set(u"HASHVALUE_STRING", u"Hash 值:");
    Set(u"FILENAME_STRING", u"文件名:");
    Set(u"FILESIZE_STRING", u"文件大小:");
    Set(u"MODIFYTIME_STRING", u"修改日期:");
    Set(u"VERSION_STRING", u"版本:");
    Set(u"FILE_NOT_A_FILE", u"%1：不是文件");
    Set(u"SECOND_STRING", u"秒");
    Set(u"BUTTON_OK", u"确定");
    Set(u"BUTTON_CANCEL", u"取消");
    Set(u"MAINDLG_INITINFO", u"将文件拖入或点击打开，开始计算。");
    Set(u"MAINDLG_WAITING_START", u"准备开始计算。");
    Set(u"MAINDLG_CONTEXT_INIT", u"需要管理员权限");
    Set(u"MAINDLG_ADD_SUCCEEDED", u"添加成功");
    Set(u"MAINDLG_ADD_SUCCEEDED_FOR_USER", u"仅为当前用户添加");
    Set(u"MAINDLG_ADD_FAILED", u"添加失败");
    Set(u"MAINDLG_REMOVE_SUCCEEDED", u"移除成功");
    Set(u"MAINDLG_REMOVE_FAILED", u"移除失败");
    Set(u"MAINDLG_REMOVE_CONTEXT_MENU", u"移除右键菜单");
    Set(u"MAINDLG_ADD_CONTEXT_MENU", u"添加右键菜单");
    // The ampersand marks the access key in Windows control text. Chinese text has no Latin letter
    // to underline, so the letter follows in parentheses. Both clear texts use R; the other access
    // keys here are O, S, C, V, A and X.
    Set(u"MAINDLG_CLEAR", u"清除(&R)");
    Set(u"MAINDLG_CLEAR_VERIFY", u"清除验证(&R)");
    Set(u"MAINDLG_CALCU_TERMINAL", u"计算终止");
    Set(u"MAINDLG_FIND_IN_RESULT", u"在结果中搜索");
    Set(u"MAINDLG_RESULT", u"匹配的结果:");
    Set(u"MAINDLG_NORESULT", u"无匹配结果");
    Set(u"MAINDLG_FILE_PROGRESS", u"文件进度");
    Set(u"MAINDLG_TOTAL_PROGRESS", u"总体进度");
    Set(u"MAINDLG_UPPER_HASH", u"大写 Hash");
    Set(u"MAINDLG_TIME_TITLE", u"计算时间:");
    Set(u"MAINDLG_OPEN", u"打开(&O)...");
    Set(u"MAINDLG_STOP", u"停止(&S)");
    Set(u"MAINDLG_COPY", u"全部复制(&C)");
    Set(u"MAINDLG_VERIFY", u"验证(&V)");
    Set(u"MAINDLG_ABOUT", u"关于(&A)");
    Set(u"MAINDLG_EXIT", u"退出(&X)");
    Set(u"MAINDLG_HYPEREDIT_MENU_COPY", u"复制哈希值");
    // The text says Baidu, whatever the key suggests. The key's spelling is part of the lookup, so
    // it can change only together with its callers.
    Set(u"MAINDLG_HYPEREDIT_MENU_SERACHGOOGLE", u"搜索 百度");
    Set(u"MAINDLG_HYPEREDIT_MENU_SERACHVIRUSTOTAL", u"搜索 VirusTotal");
    Set(u"FINDDLG_TITLE", u"验证");
    Set(u"ABOUTDLG_TITLE", u"关于 Tallo");
    Set(u"ABOUTDLG_INFO_TITLE", u"文件Tallo计算器 ");
    Set(u"ABOUTDLG_INFO_RIGHT",
        u"© 2020 The Tallo developers, \n https://" TALLO_SITE_HOST " . All rights reserved.");
    Set(u"ABOUTDLG_INFO_MD5", u"MD5: 源自 RSA Data Security, Inc. MD5 消息摘要算法 (RFC 1321, "
                              u"Ronald L. Rivest)。Copyright (C) 1991-2, RSA Data Security, Inc.");
    Set(u"ABOUTDLG_INFO_SHA256",
        u"SHA-256: 安全哈希标准 (FIPS 180-4)，由 National Security Agency 设计，NIST 发布。");
    Set(u"ABOUTDLG_INFO_CRC32",
        u"CRC-32: 循环冗余校验，由 W. Wesley Peterson 发明 (1961)，IEEE 802.3 多项式 0x04C11DB7。");
    Set(u"ABOUTDLG_INFO_LIBRARIES",
        u"Libgcrypt 与 libgpg-error（SHA-224 至 SHA-3、签名）：Copyright (C) Free Software "
        u"Foundation, Inc. 与 g10 Code GmbH，依 GNU LGPL 2.1 或更高版本授权；见 NOTICES.txt。");
    Set(u"ABOUTDLG_INFO_RIGHTDETAIL", u"详细授权信息见开发者网站。");
    Set(u"ABOUTDLG_INFO_OSTITLE", u"当前操作系统:");
    // The joined string is a temporary that lives to the end of this statement. That is long
    // enough, because Set copies the text before it returns.
    Set(u"ABOUTDLG_PROJECT_SITE", (u"<a>" + CapitalisedSiteHost() + u"</a>").c_str());
    // Uses the macro directly, so the host keeps its own case here, unlike in the link text above.
    Set(u"ABOUTDLG_PROJECT_URL", u"https://" TALLO_SITE_HOST);
    // A check's report.
    Set(u"MAINDLG_CHECK_LIST", u"校验和文件:");
    Set(u"MAINDLG_CHECK_UNREADABLE", u"无法读取。");
    // The report starts each entry line with one of these status words or the refused one further
    // down; StatusKey in CheckReport.cpp picks it.
    Set(u"MAINDLG_CHECK_OK", u"正确");
    Set(u"MAINDLG_CHECK_FAILED", u"失败");
    Set(u"MAINDLG_CHECK_MISSING", u"缺失");
    Set(u"MAINDLG_CHECK_NOT_CHECKED", u"未校验");
    Set(u"MAINDLG_CHECK_EXPECTED", u"应为:");
    Set(u"MAINDLG_CHECK_COMPUTED", u"实际:");
    // %1 is the line's number in the list; the report adds a space and the line itself after the
    // colon.
    Set(u"MAINDLG_CHECK_NOT_UNDERSTOOD", u"第 %1 行无法识别:");
    Set(u"MAINDLG_CHECK_COUNT_OK", u"%1 个正确");
    Set(u"MAINDLG_CHECK_COUNT_FAILED", u"%1 个失败");
    Set(u"MAINDLG_CHECK_COUNT_MISSING", u"%1 个缺失");
    Set(u"MAINDLG_CHECK_COUNT_NOT_CHECKED", u"%1 个未校验");
    // Chinese has no plural form, so both texts are alike. Both keys are still needed, since
    // CheckCountsText asks for this one at a count of 1 and for the next at any other count.
    Set(u"MAINDLG_CHECK_COUNT_LINE", u"%1 行无法识别");
    Set(u"MAINDLG_CHECK_COUNT_LINES", u"%1 行无法识别");
    // A full-width comma brings its own spacing, so no space follows it. Counts of 13, 1, 1 and 2
    // read: 13 个正确，1 个失败，1 个缺失，2 行无法识别.
    Set(u"MAINDLG_CHECK_COUNT_SEPARATOR", u"，");
    Set(u"MAINDLG_CHECK_ALL_MATCH", u"所有文件均匹配。");
    Set(u"MAINDLG_CHECK_SOME_DIFFER", u"并非所有文件均匹配。");
    Set(u"MAINDLG_CHECK_LIST_UNREADABLE", u"有校验和文件无法读取。");
    Set(u"MAINDLG_CHECK_NOTHING_CHECKED", u"没有找到校验和行，未校验任何文件。");
    Set(u"MAINDLG_CHECK_STOPPED", u"在结束前停止，并非所有文件都已校验。");
    Set(u"MAINDLG_CHECK_REFUSED", u"已拒绝");
    Set(u"MAINDLG_CHECK_COUNT_REFUSED", u"%1 个已拒绝");
    Set(u"MAINDLG_CHECK_NAMES_REFUSED", u"已拒绝网络、设备和数据流名称，这些文件未校验。");
    Set(u"MAINDLG_CHECK_TOO_LARGE", u"大于 %1 MB，未读取。");
    Set(u"MAINDLG_CHECK_LIST_TOO_LARGE", u"有校验和文件过大，未读取。");
    Set(u"MAINDLG_CHECK_LIST_WITHOUT_LINES", u"有校验和文件不含校验和行。");
    Set(u"MAINDLG_CHECK_MORE_NOT_UNDERSTOOD", u"另有 %1 行无法识别。");
    // Promises that the counts below include the hidden lines, so the report has to print its
    // counts after the lists and take them from the whole outcome.
    Set(u"MAINDLG_CHECK_MORE_ENTRIES", u"另有 %1 行未显示，下方的计数包括它们。");
    Set(u"MAINDLG_SIGNATURE_GOOD", u"签名（%1）：有效，密钥 %2。");
    Set(u"MAINDLG_SIGNATURE_TRUSTED_COMMENT", u"可信注释：%1");
    Set(u"MAINDLG_SIGNATURE_BAD", u"签名（%1）：无效，%2。");
    Set(u"MAINDLG_SIGNATURE_NOT_CHECKED", u"签名（%1）：未校验，%2。");
    // These reasons carry no full stop, unlike the sentences around them, so they fit inside a
    // pattern that ends with its own, such as the one for a bad signature.
    Set(u"MAINDLG_SIGNATURE_NO_KEY", u"未提供密钥");
    Set(u"MAINDLG_SIGNATURE_UNKNOWN_FORM", u"格式无法识别");
    Set(u"MAINDLG_SIGNATURE_OTHER_KEY", u"由另一个密钥（%1）签名");
    Set(u"MAINDLG_SIGNATURE_DOES_NOT_VERIFY", u"列表或签名已被更改");
    Set(u"MAINDLG_SIGNATURE_COMMENT_CHANGED", u"可信注释已被更改");
    Set(u"MAINDLG_SIGNATURE_GOOD_OPENPGP", u"签名（%1）：有效，%2 由密钥 %3（%4）签署。");
    Set(u"MAINDLG_SIGNATURE_GOOD_OPENPGP_NO_USER_ID", u"签名（%1）：有效，%2 由密钥 %3 签署。");
    Set(u"MAINDLG_SIGNATURE_SUBKEY", u"由其子密钥 %1 签署。");
    Set(u"MAINDLG_SIGNATURE_NO_KEY_ID", u"未提供密钥（密钥 %1）");
    Set(u"MAINDLG_SIGNATURE_KEY_NOT_GIVEN", u"未提供密钥 %1");
    Set(u"MAINDLG_PGP_NO_ISSUER", u"未指明签名密钥");
    Set(u"MAINDLG_PGP_SIGNATURE_TYPE", u"其签名类型既不是文件数据也不是文本");
    Set(u"MAINDLG_PGP_HASH", u"不支持其哈希算法");
    // The hash names here and the 2048 bits in the next text are fixed words, not placeholders; if
    // the check's limits change, both texts must change by hand.
    Set(u"MAINDLG_PGP_WEAK_HASH", u"使用了弱哈希算法（MD5、SHA-1 或 RIPEMD-160）");
    Set(u"MAINDLG_PGP_WEAK_KEY", u"使用了短于 2048 位的 RSA 或 DSA 密钥");
    Set(u"MAINDLG_PGP_ALGORITHM", u"其算法与密钥不符");
    Set(u"MAINDLG_PGP_CRITICAL", u"含有未知的关键子包");
    Set(u"MAINDLG_PGP_FUTURE", u"其日期在未来");
    Set(u"MAINDLG_PGP_SIGNATURE_EXPIRED", u"签名已过期");
    Set(u"MAINDLG_PGP_KEY_NEWER", u"密钥晚于签名创建");
    Set(u"MAINDLG_PGP_KEY_REVOKED", u"密钥已被吊销");
    Set(u"MAINDLG_PGP_SUBKEY_REVOKED", u"子密钥已被吊销");
    Set(u"MAINDLG_PGP_KEY_NOT_BOUND", u"密钥没有有效的自签名");
    Set(u"MAINDLG_PGP_SUBKEY_NOT_BOUND", u"子密钥未绑定到主密钥");
    Set(u"MAINDLG_PGP_NO_BACK_SIGNATURE", u"签名子密钥缺少反向签名");
    Set(u"MAINDLG_PGP_NOT_FOR_SIGNING", u"该密钥不可用于签名");
    Set(u"MAINDLG_PGP_KEY_EXPIRED", u"密钥已过期");
    Set(u"MAINDLG_PGP_SUBKEY_EXPIRED", u"子密钥已过期");
    Set(u"MAINDLG_PGP_VERSION", u"不支持其版本");
    Set(u"MAINDLG_PGP_PUBLIC_KEY_ALGORITHM", u"不支持其公钥算法");
    Set(u"MAINDLG_PGP_MALFORMED", u"无法读取");
    Set(u"MAINDLG_CHECK_SIGNATURE_BAD", u"签名未能用所给密钥验证：校验失败。");
    Set(u"MAINDLG_CHECK_SIGNATURE_MISSING", u"没有签名能用所给密钥验证：校验失败。");
    Set(u"MAINDLG_CHECK_NAMED_NOT_CHECKED", u"并非所有文件都已校验：无法识别的行提到了 %1。");
    // %1 is the names already joined and %2 how many are left. The result then becomes %1 of the
    // text above.
    Set(u"MAINDLG_CHECK_NAMES_AND_MORE", u"%1 及另外 %2 个");
    Set(u"MAINDLG_CHECK_TOO_MANY_ENTRIES", u"校验行超过 %1 行：未读取。");
    Set(u"MAINDLG_VIEW_MENU_CHECK_WITH_KEY", u"用密钥校验校验和文件...");
    Set(u"MAINDLG_VIEW_MENU_CHECK_WITH_COPIED_KEY", u"用已复制的密钥校验校验和文件...");
    Set(u"MAINDLG_KEY_FILE_TYPE", u"minisign、signify 或 OpenPGP 公钥");
    Set(u"MAINDLG_NOT_A_KEY", u"不是 minisign、signify 或 OpenPGP 公钥：未进行校验。");
    Set(u"MAINDLG_SIGNATURE_NONE_FOUND", u"签名：列表中及其旁均未找到签名；密钥未校验任何内容。");
    Set(u"MAINDLG_CHECK_MATCHED", u"（%1）");
    Set(u"MAINDLG_CHECK_NONE_MATCHED", u"（%1 均不符）");
    // %1 is the algorithm the entry was checked as, %2 the algorithms that the list's file name
    // stands for.
    Set(u"MAINDLG_CHECK_BY_LENGTH", u"（按摘要长度为 %1；文件名表示 %2）");
    // The result view's own menu, its file boxes and what they report.
    Set(u"MAINDLG_VIEW_MENU_COPY", u"复制");
    Set(u"MAINDLG_VIEW_MENU_SELECT_ALL", u"全选");
    Set(u"MAINDLG_VIEW_MENU_CHECK", u"校验校验和文件...");
    Set(u"MAINDLG_VIEW_MENU_SAVE", u"保存校验和文件...");
    Set(u"MAINDLG_VIEW_MENU_COPY_LINES", u"复制校验和行");
    Set(u"MAINDLG_CHECK_FILE_TYPE", u"校验和文件");
    Set(u"MAINDLG_CHOOSE_LISTS_TITLE", u"选择要校验的校验和文件");
    Set(u"MAINDLG_CHOOSE_KEY_TITLE", u"选择其签名的公钥");
    Set(u"MAINDLG_SAVE_FILE_TYPE", u"%1 校验和文件 (%2)");
    // %2 stands before %1 here: the number picks the value, not the position, so a translation may
    // reorder the placeholders but not renumber them.
    Set(u"MAINDLG_SAVED", u"已保存 %2（%1 行）。");
    Set(u"MAINDLG_SAVED_LEFT_OUT", u"已保存 %2（%1 行，未写入 %3 个失败的文件）。");
    Set(u"MAINDLG_SAVE_FAILED", u"无法保存 %1。");
    Set(u"MAINDLG_SAVE_STOPPED", u"已停止：未保存 %1。");
    Set(u"MAINDLG_CLIPBOARD_MATCHES", u"剪贴板与 %2 的 %1 一致");
    Set(u"MAINDLG_CLIPBOARD_NO_MATCH", u"剪贴板中的哈希值与本次计算的任何文件都不匹配");
    // The Explorer extension library's menu item and its messages.
    Set(u"SHELLEXT_MENU_ITEM", u"使用 Tallo 计算哈希");
    Set(u"SHELLEXT_MENU_HELP", u"在一个 Tallo 窗口中计算所选项目的哈希值。");
    Set(u"SHELLEXT_MESSAGE_TITLE", u"Tallo");
    Set(u"SHELLEXT_NOT_SET_UP", u"Tallo 的右键菜单不完整，请打开 Tallo 重新添加右键菜单。");
    Set(u"SHELLEXT_START_FAILED", u"无法启动 Tallo:");
    Set(u"SHELLEXT_NOT_ANSWERING", u"Tallo 没有及时响应，所选项目没有交给它。");
    Set(u"SHELLEXT_BUSY",
        u"Tallo 正忙，没有及时接收所选项目。它响应后可能仍会显示这些项目；如果没有，请重新选择。");
    // The two literals join with nothing between them, so the space after the program's name has
    // to end the first one.
    Set(u"SHELLEXT_ELEVATED", u"Tallo 正以管理员身份运行，所选项目无法交给它。请在 Tallo "
                              u"中打开这些项目，或以非管理员身份运行 Tallo。");
    Set(u"SHELLEXT_CHECK_ITEM", u"使用 Tallo 校验");
    Set(u"SHELLEXT_CHECK_HELP", u"在一个 Tallo 窗口中校验所选校验和文件列出的文件。");
    Set(u"COMPARE_IDENTICAL", u"相同：%1 的大小相同，MD5、SHA-1、SHA-256 和 CRC-32 也相同。");
    Set(u"COMPARE_DIFFERENT_SIZE", u"不同：%1 的大小不同。");
    Set(u"COMPARE_DIFFERENT_DIGESTS", u"不同：%1 的每个摘要都不同。");
    Set(u"COMPARE_DIFFERENT_SOME", u"不同：%1 的 %2 不同。");
    Set(u"COMPARE_NOT_ALL_SAME", u"不同：%1 并非全都相同。");
    Set(u"COMPARE_ALONE", u"与其他文件都不同：%1。");
    Set(u"COMPARE_UNREADABLE", u"未比较：%1 未能读完。");
    Set(u"COMPARE_AND", u"%1 和 %2");
    // The enumeration comma parts the items of a series, where the counts above use the ordinary
    // comma.
    Set(u"COMPARE_SEPARATOR", u"、");
    Set(u"COMPARE_CHOOSE_TWO", u"请选择两个或更多文件进行比较。");
    Set(u"MAINDLG_VIEW_MENU_COMPARE", u"比较文件...");
    Set(u"MAINDLG_VIEW_MENU_HASH_TEXT", u"计算文本哈希...");
    Set(u"TEXT_STRING", u"文本:");
    // The two numbers differ for text outside ASCII: 文件 is 2 characters but 6 bytes in UTF-8.
    Set(u"TEXT_LENGTH", u"长度: %1 个字符，UTF-8 编码 %2 字节");
    Set(u"HASH_TEXT_TITLE", u"计算文本哈希");
    Set(u"HASH_TEXT_LINE_ENDS_LF", u"换行符按 LF 计算");
    Set(u"SHELLEXT_COMPARE_ITEM", u"使用 Tallo 比较");
    Set(u"SHELLEXT_COMPARE_HELP", u"在一个 Tallo 窗口中比较所选的两个文件。");
}
