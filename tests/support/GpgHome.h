#pragma once
// A private gpg home for keys and signatures made at test time, and sqv as
// a second opinion. Native only: both are Debian's programs.
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

class GpgHome {
  public:
    GpgHome() { std::filesystem::permissions(dir_.Path(), std::filesystem::perms::owner_all); }

    const std::filesystem::path& Path() const { return dir_.Path(); }
    std::filesystem::path File(const std::string& name) const { return dir_.Path() / name; }

    // Runs gpg with this home and `arguments`; whether it succeeded. A
    // `time` other than 0 fakes the clock (seconds since 1970).
    bool Run(const std::string& arguments, long long time = 0,
             const std::string& output = "/dev/null") const {
        std::ostringstream command;
        command
            << "gpg --batch --quiet --no-tty --pinentry-mode loopback --passphrase '' --homedir '"
            << dir_.Path().string() << "' ";
        if (time != 0) {
            command << "--faked-system-time " << time << "! ";
        }
        command << arguments << " >'" << output << "' 2>/dev/null";
        return std::system(command.str().c_str()) == 0;
    }

    // Revokes the key for reason `menuChoice` of gpg's menu (0 none, 1
    // compromised, 2 superseded, 3 retired) at `time`, and imports that.
    bool Revoke(const std::string& fingerprint, int menuChoice, long long time) const {
        const auto answers = File("answers");
        const auto revocation = File("revocation");
        WriteWhole(answers, "y\n" + std::to_string(menuChoice) + "\n\ny\n");
        std::filesystem::remove(revocation);
        // gpg makes revocations only when asked, never in batch mode.
        std::ostringstream command;
        command << "gpg --no-tty --command-fd 0 --pinentry-mode loopback --passphrase '' "
                << "--homedir '" << dir_.Path().string() << "' --faked-system-time " << time
                << "! -o '" << revocation.string() << "' --gen-revoke " << fingerprint << " <'"
                << answers.string() << "' >/dev/null 2>&1";
        return std::system(command.str().c_str()) == 0 &&
               Run("--import '" + revocation.string() + "'");
    }

    // Makes a key `name <name@example.org>` and returns its fingerprint.
    std::string MakeKey(const std::string& name, const std::string& algorithm,
                        const std::string& usage = "sign", long long time = 0) const {
        Run("--quick-gen-key '" + name + " <" + name + "@example.org>' " + algorithm + " " + usage +
                " never",
            time);
        return FingerprintOf(name);
    }

    // The fingerprint of the first key with `name`, or of its `index`-th subkey.
    std::string FingerprintOf(const std::string& name, int subkey = -1) const {
        const auto out = File("fingerprints");
        Run("--with-colons --list-keys '=" + name + " <" + name + "@example.org>'", 0,
            out.string());
        std::istringstream lines(ReadWhole(out));
        std::string line;
        int seen = -2;
        bool wanted = false;
        while (std::getline(lines, line)) {
            if (line.starts_with("pub:") || line.starts_with("sub:")) {
                ++seen;
                wanted = seen == subkey;
            } else if (line.starts_with("fpr:") && wanted) {
                return line.substr(line.find_first_not_of(':', 3), 40);
            }
        }
        return "";
    }

    // gpg --export of the keys named (binary unless `armor`).
    std::string Export(const std::string& keys, bool armor = false) const {
        const auto out = File("export");
        std::filesystem::remove(out);
        Run(std::string(armor ? "--armor " : "") + "-o '" + out.string() + "' --export " + keys);
        return ReadWhole(out);
    }

    // Signs `data` with `options` (say "-u FPR --detach-sign") and returns the output.
    std::string Sign(const std::string& data, const std::string& options,
                     long long time = 0) const {
        const auto in = File("signed");
        const auto out = File("signature");
        WriteWhole(in, data);
        std::filesystem::remove(out);
        Run(options + " -o '" + out.string() + "' '" + in.string() + "'", time);
        return ReadWhole(out);
    }

    // Whether sqv takes `signature` over `data` as good with `keyring`.
    bool SqvGood(const std::string& keyring, const std::string& signature,
                 const std::string& data) const {
        WriteWhole(File("sqv.key"), keyring);
        WriteWhole(File("sqv.sig"), signature);
        WriteWhole(File("sqv.data"), data);
        const std::string command = "sqv --keyring '" + File("sqv.key").string() + "' '" +
                                    File("sqv.sig").string() + "' '" + File("sqv.data").string() +
                                    "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    // Whether gpg itself, with every key of this home, takes `signature` as good.
    bool GpgGood(const std::string& signature, const std::string& data) const {
        WriteWhole(File("gpg.sig"), signature);
        WriteWhole(File("gpg.data"), data);
        return Run("--verify '" + File("gpg.sig").string() + "' '" + File("gpg.data").string() +
                   "'");
    }

    bool GpgGoodClearsigned(const std::string& message) const {
        WriteWhole(File("gpg.asc"), message);
        return Run("--verify '" + File("gpg.asc").string() + "'");
    }

  private:
    TempDir dir_;
};
