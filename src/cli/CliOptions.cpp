/*
 * Turns the arguments into one CliOptions in two steps: a loop reads them left to right into
 * fields and local flags, then a settle step checks which options may stand together and picks the
 * mode. Settling waits for the loop to end, so the order of the options does not matter. A usage
 * error is kept as text, not thrown: the first one ends the loop and skips the settling, so the
 * other fields mean little once it is set. An option added to the loop needs its line in the usage
 * text below as well.
 */
#include "cli/CliOptions.h"

#include "platform/TextConversion.h"

#include <optional>

namespace {

// Takes one to four digits, so 1 to 9999. The digit test keeps out the signs, spaces and trailing
// letters that stoul would accept, and the length limit rules out overflow. "08" gives 8; "0" and
// "0000" give nullopt.
std::optional<unsigned> PositiveNumber(const std::string& text) {
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned value = static_cast<unsigned>(std::stoul(text));
    return value ? std::optional<unsigned>(value) : std::nullopt;
}

// Adds the comma-separated algorithm names; false on an unknown one.
bool AddSums(const std::string& list, std::vector<AlgorithmId>& sums) {
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        // At the last name comma is npos, and substr cuts the huge length down to what is left. An
        // empty piece, as after the comma in "a,", is looked up like any other name.
        const auto kind = AlgorithmFromSumName(list.substr(start, comma - start));
        if (!kind) {
            return false;
        }
        // Names before an unknown one stay in sums, and a repeated name is added again.
        sums.push_back(*kind);
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

// Good for one Parse call, since m_options is not reset. The arguments are held by reference and
// must outlive the parser.
class Parser {
  public:
    explicit Parser(const std::vector<std::u16string>& args) : m_args(args) {}

    CliOptions Parse() {
        bool optionsEnded = false;
        bool tag = false;
        bool sfv = false;
        bool check = false;
        bool compare = false;
        // The position is a member because ValueOf moves it on when an option's value is the next
        // argument.
        for (m_at = 0; m_at < m_args.size() && m_options.error.empty(); ++m_at) {
            const std::string arg = Utf16ToUtf8(m_args[m_at]);
            // A lone "-" is too short to be an option and so lands among the files, as the name of
            // standard input.
            if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
                m_options.files.push_back(m_args[m_at]);
            } else if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--lower") {
                m_options.lowerCase = true;
            } else if (arg == "--tag") {
                tag = true;
            } else if (arg == "--sfv") {
                sfv = true;
            } else if (arg == "-c" || arg == "--check") {
                check = true;
            } else if (arg == "--compare") {
                compare = true;
            } else if (IsValued(arg, "--text")) {
                // An empty value, as in "--text=", still sets the optional, and the test after the
                // loop asks only whether it is set.
                m_options.text = Utf8ToUtf16(ValueOf(arg, "--text"));
            } else if (arg == "--quiet") {
                m_options.quiet = true;
            } else if (arg == "--strict") {
                m_options.strict = true;
            } else if (arg == "-r" || arg == "--recursive") {
                m_options.recursive = true;
            } else if (arg == "--help" || arg == "-h") {
                m_options.help = true;
            } else if (IsValued(arg, "--key")) {
                m_options.keys.push_back(Utf8ToUtf16(ValueOf(arg, "--key")));
            } else if (IsValued(arg, "--sum")) {
                TakeSums(ValueOf(arg, "--sum"));
            } else if (IsValued(arg, "--jobs") || arg.rfind("-j", 0) == 0) {
                // The second character tells the two spellings apart. Whatever starts with "-j"
                // comes here, so "-jx" is reported as a bad number, not as an unknown option.
                TakeJobs(ValueOf(arg, arg[1] == 'j' ? "-j" : "--jobs"));
            } else {
                Fail("unknown option '" + arg + "'");
            }
        }
        if (m_options.error.empty() && (compare || m_options.text)) {
            SettleCompareOrText(compare,
                                tag || sfv || check || !m_options.keys.empty() || m_options.strict);
        } else if (m_options.error.empty()) {
            SettleMode(tag, sfv, check);
        }
        return m_options;
    }

  private:
    static bool IsValued(const std::string& arg, const std::string& name) {
        // The "=" belongs to the prefix, so "--summary" is not taken for "--sum".
        return arg == name || arg.rfind(name + "=", 0) == 0;
    }

    // "--sum=x", "--sum x", "-jN" and "-j N".
    std::string ValueOf(const std::string& arg, const std::string& name) {
        // One "=" after the name is dropped: "-j4" and "-j=4" both give "4". "--sum=" gives an
        // empty value and leaves the next argument alone.
        if (arg.size() > name.size()) {
            return arg.substr(name.size() + (arg[name.size()] == '=' ? 1 : 0));
        }
        if (m_at + 1 < m_args.size()) {
            // Moving m_at here keeps the loop from reading the value again as an option or file. A
            // leading dash does not matter, so "--text -" works.
            return Utf16ToUtf8(m_args[++m_at]);
        }
        Fail("option '" + name + "' needs a value");
        return {};
    }

    void TakeSums(const std::string& list) {
        // With an error already set, the list is only the empty string ValueOf returns when no
        // value follows. A second --sum adds to the first.
        if (m_options.error.empty() && !AddSums(list, m_options.sums)) {
            Fail("unknown algorithm in '" + list + "' (" + AlgorithmSumNames() + ")");
        }
    }

    void TakeJobs(const std::string& text) {
        if (!m_options.error.empty()) {
            return;
        }
        // The last --jobs wins. PositiveNumber refuses 0, so that value keeps its meaning of one
        // per core.
        if (const auto jobs = PositiveNumber(text)) {
            m_options.jobs = *jobs;
        } else {
            Fail("'" + text + "' is not a number of jobs");
        }
    }

    void SettleMode(bool tag, bool sfv, bool check) {
        const bool sums = !m_options.sums.empty();
        // Past this test, check rules out sums, tag and sfv, which the choice of mode below relies
        // on.
        if (check && (sums || tag || sfv)) {
            return Fail("--check does not go with --sum, --tag or --sfv");
        }
        if (!m_options.keys.empty() && !check) {
            return Fail("--key goes with --check");
        }
        if (m_options.strict && !check) {
            return Fail("--strict goes with --check");
        }
        if (tag && sfv) {
            return Fail("--tag and --sfv are two different forms");
        }
        if (tag && !sums) {
            return Fail("--tag needs --sum");
        }
        // --sfv brings its own algorithm, so it needs no --sum. One that names only that algorithm
        // is accepted, and repeats shrink to a single entry.
        if (sfv) {
            for (AlgorithmId kind : m_options.sums) {
                if (kind != SFV_ALGORITHM) {
                    return Fail("--sfv holds CRC-32 only");
                }
            }
            m_options.sums = {SFV_ALGORITHM};
        }
        // sums was read before --sfv filled the list, so sfv has to be tested beside it.
        m_options.mode = check ? CliMode::Check : (sums || sfv) ? CliMode::Sums : CliMode::Blocks;
        m_options.sumForm = tag ? SumForm::Tag : sfv ? SumForm::Sfv : SumForm::Coreutils;
        // Comes last, so a clash between options is reported ahead of missing files; --help may
        // stand without any.
        if (m_options.files.empty() && !m_options.help) {
            Fail("no files given");
        }
    }

    // Compare and text each stand alone: no list is written or checked.
    void SettleCompareOrText(bool compare, bool listForm) {
        if (listForm || !m_options.sums.empty() || (compare && m_options.text)) {
            return Fail("--compare and --text go with no other mode");
        }
        if (compare) {
            m_options.mode = CliMode::Compare;
            // Counts the arguments as given, so the same name twice is enough.
            if (m_options.files.size() < 2) {
                Fail("--compare needs two or more files");
            }
        } else {
            m_options.mode = CliMode::Text;
            if (!m_options.files.empty()) {
                Fail("--text takes no files");
            }
        }
    }

    void Fail(const std::string& error) {
        // The first error stays, so a later failure that follows from it cannot hide the cause.
        if (m_options.error.empty()) {
            m_options.error = error;
        }
    }

    const std::vector<std::u16string>& m_args;
    size_t m_at = 0;
    CliOptions m_options;
};

} // namespace

CliOptions ParseCliOptions(const std::vector<std::u16string>& args) {
    return Parser(args).Parse();
}

std::string CliUsage() {
    // The algorithm names come from the same call as in the --sum error, so the two texts agree.
    return "Usage: tallo-cli [OPTION]... [--] FILE...\n"
           "Prints size, last-write time, version, MD5, SHA-1, SHA-256 and CRC-32 of each FILE,\n"
           "or writes or checks checksum lists.\n"
           "  --lower             lower-case digests in the blocks\n"
           "  --sum ALG[,ALG...]  write checksum lines instead (" +
           AlgorithmSumNames() +
           ")\n"
           "  --tag               write them in the BSD form: ALG (NAME) = HEX\n"
           "  --sfv               write CRC-32 in the SFV form: NAME HEX\n"
           "  -c, --check         read checksum lists (any of the forms; - is standard input)\n"
           "                      and check the files\n"
           "  --quiet             with --check, print only the files that fail\n"
           "  --strict            with --check, fail for any line not understood\n"
           "  --key KEY           with --check, verify the lists' minisign, signify or\n"
           "                      OpenPGP signatures with this public key: its text, or\n"
           "                      else the file it names (.pub, .asc, .gpg, a keyring,\n"
           "                      KEYS); may repeat. Then any line not understood that\n"
           "                      names a file fails the check too\n"
           "  --compare           compare the files: exit 0 when all are identical, 1 when\n"
           "                      not, 2 when one could not be read, as cmp does\n"
           "  --text STRING       hash the text's UTF-8 bytes instead of files (- reads\n"
           "                      standard input)\n"
           "  -r, --recursive     hash the files inside directories given, sorted\n"
           "  -j N, --jobs N      hash N files at once (default: one per core)\n";
}
