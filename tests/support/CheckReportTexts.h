/*
 * Holds the wording a check report must have in English and Chinese, so that tests can build the
 * whole expected text. ExpectedCheckTexts picks a table by the caller's language flag, and the
 * test joins its pieces around file names, digests and numbers. ExpectedCounts builds the counts
 * line separately, because its plural and its optional last part depend on the counts. One report
 * needs the same flag in both calls, or its expected text mixes the languages.
 */
#pragma once
#include <string>

// The check report's texts in both tables, written out by hand from the
// product's string list rather than read from the tables under test.
struct CheckReportTexts {
    // The tables below fill the fields by position. All are strings, so a field moved or added
    // here without the same change in both tables still compiles and only shows as wrong text.
    std::u16string list, ok, failed, missing, notChecked, expected, computed;
    std::u16string lineBefore, lineAfter; // around a line's number
    // unreadable stands under the list's own name, while listUnreadable is the verdict on the
    // report's last line. tooLarge and listTooLarge are split the same way.
    std::u16string unreadable, allMatch, someDiffer, nothingChecked, stopped, listUnreadable;
    std::u16string refused, refusedCount; // refusedCount: ", 1 refused" at the counts' end
    std::u16string namesRefused, listWithoutLines, listTooLarge, tooLarge;
    std::u16string moreBefore, moreAfter; // around the number of lines not shown

    std::u16string NotUnderstood(const std::u16string& number) const {
        return lineBefore + number + lineAfter;
    }
};

// Both tables are built once, on the first call, and live until the program ends, so callers may
// keep the reference.
inline const CheckReportTexts& ExpectedCheckTexts(bool chinese) {
    static const CheckReportTexts english{u"Checksum file: ",
                                          u"OK",
                                          u"FAILED",
                                          u"MISSING",
                                          u"NOT CHECKED",
                                          u"expected: ",
                                          u"computed: ",
                                          u"Line ",
                                          u" not understood: ",
                                          u"Cannot be read.",
                                          u"All files match.",
                                          u"NOT all files match.",
                                          u"No checksum line found: nothing was checked.",
                                          u"Stopped before the end: not every file was checked.",
                                          u"A checksum file could not be read.",
                                          u"REFUSED",
                                          u", 1 refused",
                                          u"Network, device and stream names were refused: those "
                                          u"files were not checked.",
                                          u"A checksum file holds no checksum line.",
                                          u"A checksum file was too large to be read.",
                                          u"Larger than 256 MB: not read.",
                                          u"",
                                          u" more lines not understood."};
    // Must keep the field order of the English table. Here a number stands inside the sentence, so
    // five lines not shown read "另有 5 行无法识别。".
    static const CheckReportTexts chineseTexts{u"校验和文件: ",
                                               u"正确",
                                               u"失败",
                                               u"缺失",
                                               u"未校验",
                                               u"应为: ",
                                               u"实际: ",
                                               u"第 ",
                                               u" 行无法识别: ",
                                               u"无法读取。",
                                               u"所有文件均匹配。",
                                               u"并非所有文件均匹配。",
                                               u"没有找到校验和行，未校验任何文件。",
                                               u"在结束前停止，并非所有文件都已校验。",
                                               u"有校验和文件无法读取。",
                                               u"已拒绝",
                                               u"，1 个已拒绝",
                                               u"已拒绝网络、设备和数据流名称，这些文件未校验。",
                                               u"有校验和文件不含校验和行。",
                                               u"有校验和文件过大，未读取。",
                                               u"大于 256 MB，未读取。",
                                               u"另有 ",
                                               u" 行无法识别。"};
    return chinese ? chineseTexts : english;
}

// The counts line for counts below ten: "2 OK, 1 FAILED, 1 missing, 1 line
// not understood" and ", 2 not checked" when there are.
inline std::u16string ExpectedCounts(bool chinese, int ok, int failed, int missing, int lines,
                                     int notChecked = 0) {
    // Makes one digit by counting on from u'0': 7 gives "7", but 10 would give ":", so each count
    // must be from 0 to 9.
    auto n = [](int count) { return std::u16string(1, static_cast<char16_t>(u'0' + count)); };
    if (chinese) {
        // Chinese has no plural form to choose, so the only case here is whether files were left
        // unchecked.
        return n(ok) + u" 个正确，" + n(failed) + u" 个失败，" + n(missing) + u" 个缺失，" +
               n(lines) + u" 行无法识别" +
               (notChecked ? u"，" + n(notChecked) + u" 个未校验" : u"");
    }
    // Only exactly one takes the singular; zero takes "lines". Counts 2, 0, 0, 1 and 2 not checked
    // give "2 OK, 0 FAILED, 0 missing, 1 line not understood, 2 not checked". A count of refused
    // names is not built here: the test appends refusedCount.
    return n(ok) + u" OK, " + n(failed) + u" FAILED, " + n(missing) + u" missing, " + n(lines) +
           (lines == 1 ? u" line not understood" : u" lines not understood") +
           (notChecked ? u", " + n(notChecked) + u" not checked" : u"");
}
