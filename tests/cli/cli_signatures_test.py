#!/usr/bin/env python3
"""Signed checksum lists against the real tools: keys and signatures are made
here, at test time, with minisign, signify-openbsd and gpg. tallo-cli --check
--key must call a good signature good, fail the whole check for a bad one
whatever the lines say, and read only the signed text of a clearsigned list.

Usage: cli_signatures_test.py COMMAND...   (COMMAND runs tallo-cli)
"""
import os
import subprocess
import sys
import tempfile
import time


class Checker:
    def __init__(self, command, folder):
        self.command = command
        self.folder = folder
        self.failures = 0
        self.checks = 0

    def run(self, args, **kw):
        return subprocess.run(args, cwd=self.folder, capture_output=True, **kw)

    def tallo(self, *args):
        return self.run(self.command + list(args))

    def expect(self, what, got, expected):
        self.checks += 1
        if got != expected:
            self.failures += 1
            print("FAIL: %s\n  expected %r\n  got      %r" % (what, expected, got))

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()


def first_line(result):
    return result.stdout.split(b"\n", 1)[0]


def minisign(c):
    c.run(["minisign", "-G", "-W", "-p", "m.pub", "-s", "m.key"], check=True)
    c.run(["minisign", "-G", "-W", "-p", "other.pub", "-s", "other.key"], check=True)
    key_id = c.read("m.pub").split(b"\n")[0].split(b" ")[-1]
    for form, flags in (("prehashed", []), ("legacy", ["-l"])):
        c.write("SHA256SUMS", c.run(["sha256sum", "a.txt", "b.txt"]).stdout)
        c.run(["minisign", "-S", "-W", *flags, "-s", "m.key", "-m", "SHA256SUMS", "-t", "release 1"],
              check=True)
        good = c.tallo("--check", "SHA256SUMS", "--key", "m.pub")
        c.expect("minisign %s: good, with the key's id and the trusted comment" % form,
                 (good.returncode, good.stdout),
                 (0, b"SHA256SUMS: Signature (minisign, SHA256SUMS.minisig): good, key " + key_id +
                  b".\nTrusted comment: release 1\na.txt: OK\nb.txt: OK\n"))
        key_line = c.read("m.pub").split(b"\n")[1].decode()
        text = c.tallo("--check", "SHA256SUMS", "--key", key_line)
        c.expect("minisign %s: the key's text works as its file" % form, text.returncode, 0)
        wrong = c.tallo("--check", "SHA256SUMS", "--key", "other.pub")
        c.expect("minisign %s: another key fails the check" % form,
                 (wrong.returncode, b"BAD, made with another key" in first_line(wrong)), (1, True))
        unchecked = c.tallo("--check", "SHA256SUMS")
        c.expect("minisign %s: without a key, not checked, lines as ever" % form,
                 (unchecked.returncode, first_line(unchecked)),
                 (0, b"SHA256SUMS: Signature (minisign, SHA256SUMS.minisig): not checked, no key given "
                     b"(key " + key_id + b")."))
        signature = c.read("SHA256SUMS.minisig")
        lines = signature.split(b"\n")
        c.write("SHA256SUMS.minisig", b"\n".join(lines[:2] + [b"trusted comment: release 2"] + lines[3:]))
        comment = c.tallo("--check", "SHA256SUMS", "--key", "m.pub")
        c.expect("minisign %s: a changed trusted comment fails" % form,
                 (comment.returncode, b"BAD, the trusted comment was changed" in first_line(comment)),
                 (1, True))
        c.write("SHA256SUMS.minisig", signature)
        # The list changed after signing, its lines still matching: the check fails.
        c.write("SHA256SUMS", c.read("SHA256SUMS") + c.run(["sha256sum", "a.txt"]).stdout)
        tampered = c.tallo("--check", "SHA256SUMS", "--key", "m.pub")
        c.expect("minisign %s: a changed list fails though its lines match" % form,
                 (tampered.returncode, b"BAD, the list or the signature was changed" in first_line(tampered),
                  tampered.stdout.count(b": OK\n")), (1, True, 3))
        tampered_signatures(c, form, flags)
        os.remove(c.path("SHA256SUMS.minisig"))
    # A key given for a list without a signature: said, and the check fails.
    unsigned = c.tallo("--check", "SHA256SUMS", "--key", "m.pub")
    c.expect("a key given for an unsigned list fails, saying it checked nothing",
             (unsigned.returncode, first_line(unsigned)),
             (1, b"SHA256SUMS: Signature: none found in the list or beside it; the key checked nothing."))
    planted_key(c)
    bad_key = c.tallo("--check", "SHA256SUMS", "--key", "not a key")
    c.expect("a key that is none is a usage error", bad_key.returncode, 2)


def tampered_signatures(c, form, flags):
    """A changed file and list beside a spoiled signature: minisign -V fails, and so
    must the check, however the signature was spoiled."""
    c.write("b.txt", b"evil")
    c.write("SHA256SUMS", c.run(["sha256sum", "a.txt", "b.txt"]).stdout)
    signature = c.read("SHA256SUMS.minisig")
    lines = signature.split(b"\n")
    spoiled = {
        "a base64 character deleted": b"\n".join([lines[0], lines[1][:10] + lines[1][11:]] + lines[2:]),
        "junk": b"junk\n",
        "a blank after its signature line": b"\n".join([lines[0], lines[1] + b" "] + lines[2:]),
        "a byte order mark": b"\xef\xbb\xbf" + signature,
        "a changed algorithm byte": b"\n".join([lines[0], b"RX" + lines[1][2:]] + lines[2:]),
        "deleted": None,
    }
    for what, text in spoiled.items():
        if text is None:
            os.remove(c.path("SHA256SUMS.minisig"))
        else:
            c.write("SHA256SUMS.minisig", text)
        theirs = c.run(["minisign", "-V", "-p", "m.pub", "-m", "SHA256SUMS"])
        ours = c.tallo("--check", "SHA256SUMS", "--key", "m.pub")
        c.expect("minisign %s, signature %s: fails as minisign -V does" % (form, what),
                 (ours.returncode, theirs.returncode != 0, b"All files" in ours.stdout), (1, True, False))
    c.write("b.txt", b"bcd")
    c.write("SHA256SUMS", c.run(["sha256sum", "a.txt", "b.txt"]).stdout)
    c.run(["minisign", "-S", "-W", *flags, "-s", "m.key", "-m", "SHA256SUMS", "-t", "release 1"],
          check=True)


def planted_key(c):
    """A key's text that is also a relative path: the file planted there, holding the
    attacker's key, is never read in its place."""
    key_line = c.read("m.pub").split(b"\n")[1].decode()
    if "/" not in key_line[:-1]:
        c.run(["minisign", "-G", "-f", "-W", "-p", "m.pub", "-s", "m.key"], check=True)
        return planted_key(c)
    planted = c.path(key_line)
    os.makedirs(os.path.dirname(planted), exist_ok=True)
    c.write(key_line, c.read("other.pub"))
    c.write("SHA256SUMS", c.run(["sha256sum", "a.txt"]).stdout)
    c.run(["minisign", "-S", "-W", "-s", "other.key", "-m", "SHA256SUMS"], check=True)
    theirs = c.run(["minisign", "-V", "-P", key_line, "-m", "SHA256SUMS"])
    ours = c.tallo("--check", "SHA256SUMS", "--key", key_line)
    c.expect("a planted key file is not read for the key's text, as minisign -P does",
             (ours.returncode, theirs.returncode != 0, b"BAD, made with another key" in first_line(ours)),
             (1, True, True))
    os.remove(c.path("SHA256SUMS.minisig"))


def signify(c):
    c.run(["signify-openbsd", "-G", "-n", "-p", "k.pub", "-s", "k.sec"], check=True)
    c.run(["signify-openbsd", "-G", "-n", "-p", "other-k.pub", "-s", "other-k.sec"], check=True)
    # OpenBSD's SHA256.sig: the signature, then the BSD lines.
    c.write("SHA256", c.run(["sha256sum", "--tag", "a.txt", "b.txt"]).stdout)
    c.run(["signify-openbsd", "-S", "-e", "-s", "k.sec", "-m", "SHA256", "-x", "SHA256.sig"], check=True)
    good = c.tallo("--check", "SHA256.sig", "--key", "k.pub")
    c.expect("signify embedded: good", (good.returncode, first_line(good).split(b": good")[0], good.stdout.count(b": OK\n")),
             (0, b"SHA256.sig: Signature (signify)", 2))
    wrong = c.tallo("--check", "SHA256.sig", "--key", "other-k.pub")
    c.expect("signify embedded: another key fails", wrong.returncode, 1)
    signed = c.read("SHA256.sig")
    c.write("SHA256.sig", signed.replace(b"b.txt", b"a.txt"))
    tampered = c.tallo("--check", "SHA256.sig", "--key", "k.pub")
    c.expect("signify embedded: a changed list fails", (tampered.returncode, b"BAD" in first_line(tampered)), (1, True))
    # A detached signature beside the list.
    c.run(["signify-openbsd", "-S", "-s", "k.sec", "-m", "SHA256", "-x", "SHA256.sig"], check=True)
    detached = c.tallo("--check", "SHA256", "--key", "k.pub")
    c.expect("signify detached: good", (detached.returncode, b"Signature (signify, SHA256.sig): good" in first_line(detached)),
             (0, True))
    os.remove(c.path("SHA256.sig"))
    # minisign's prehashed line in signify's embedded form: signify refuses it, and so must we.
    c.write("SHA256", c.run(["sha256sum", "--tag", "a.txt"]).stdout)
    c.run(["minisign", "-S", "-W", "-s", "m.key", "-m", "SHA256", "-t", "REVOKED: test build, do not install"],
          check=True)
    line = c.read("SHA256.minisig").split(b"\n")[1]
    os.remove(c.path("SHA256.minisig"))
    c.write("SHA256.sig", b"untrusted comment: verify with m.pub\n" + line + b"\n" + c.read("SHA256"))
    theirs = c.run(["signify-openbsd", "-C", "-p", "m.pub", "-x", "SHA256.sig"])
    ours = c.tallo("--check", "SHA256.sig", "--key", "m.pub")
    c.expect("a prehashed line without its trusted comment fails, as signify refuses it",
             (ours.returncode, theirs.returncode != 0, b"BAD" in first_line(ours)), (1, True, True))
    os.remove(c.path("SHA256.sig"))


def gpg_fingerprint(c, env):
    """The first key's fingerprint as a publisher's page shows it: groups of four."""
    lines = c.run(["gpg", "--with-colons", "--fingerprint"], env=env).stdout.split(b"\n")
    hex_digits = next(l.split(b":")[9] for l in lines if l.startswith(b"fpr:"))
    return b" ".join(hex_digits[i:i + 4] for i in range(0, len(hex_digits), 4))


def openpgp(c):
    """OpenPGP signatures, detached as Ubuntu's SHA256SUMS.gpg and clearsigned as Fedora's
    CHECKSUM, checked with the publisher's key: good as gpg --verify says, and anything
    else fails the check."""
    home = c.path("gnupg-openpgp")
    os.mkdir(home, 0o700)
    env = dict(os.environ, GNUPGHOME=home)
    c.run(["gpg", "--batch", "--passphrase", "", "--quick-gen-key", "Release Key <release@example.org>",
           "ed25519", "sign", "never"], env=env, check=True)
    c.run(["gpg", "--batch", "--passphrase", "", "--quick-gen-key", "Other <other@example.org>",
           "rsa3072", "sign", "never"], env=env, check=True)
    fingerprint = gpg_fingerprint(c, env)
    c.write("release.asc", c.run(["gpg", "--armor", "--export", "release@example.org"], env=env).stdout)
    c.write("release.gpg", c.run(["gpg", "--export", "release@example.org"], env=env).stdout)
    c.write("other.asc", c.run(["gpg", "--armor", "--export", "other@example.org"], env=env).stdout)
    c.write("SHA256SUMS", c.run(["sha256sum", "a.txt", "b.txt"]).stdout)
    c.run(["gpg", "--batch", "-u", "release@example.org", "--detach-sign", "-o", "SHA256SUMS.gpg",
           "SHA256SUMS"], env=env, check=True)
    today = time.strftime("%Y-%m-%d", time.gmtime()).encode()
    good_line = (b"SHA256SUMS: Signature (OpenPGP, SHA256SUMS.gpg): good, made " + today +
                 b" by key " + fingerprint + b" (Release Key <release@example.org>).")
    for key in ("release.asc", "release.gpg", c.read("release.asc").decode()):
        ours = c.tallo("--check", "SHA256SUMS", "--key", key)
        c.expect("a detached OpenPGP signature, key %s: good" % key[:20],
                 (ours.returncode, first_line(ours)), (0, good_line))
    theirs = c.run(["gpg", "--verify", "SHA256SUMS.gpg", "SHA256SUMS"], env=env)
    c.expect("gpg agrees", theirs.returncode, 0)
    other = c.tallo("--check", "SHA256SUMS", "--key", "other.asc")
    c.expect("another certificate's key checks nothing: the check fails",
             (other.returncode, b"not checked, key " + fingerprint + b" not given" in first_line(other)),
             (1, True))
    both = c.tallo("--check", "SHA256SUMS", "--key", "other.asc", "--key", "release.asc")
    c.expect("--key may repeat", both.returncode, 0)
    c.write("SHA256SUMS", c.read("SHA256SUMS") + c.run(["sha256sum", "a.txt"]).stdout)
    tampered = c.tallo("--check", "SHA256SUMS", "--key", "release.asc")
    c.expect("a changed list fails, as gpg --verify",
             (tampered.returncode, b"BAD, the list or the signature was changed" in first_line(tampered),
              c.run(["gpg", "--verify", "SHA256SUMS.gpg", "SHA256SUMS"], env=env).returncode != 0),
             (1, True, True))
    os.remove(c.path("SHA256SUMS.gpg"))
    c.run(["gpg", "--batch", "--yes", "-u", "release@example.org", "--clearsign", "-o", "list-CHECKSUM",
           "SHA256SUMS"], env=env, check=True)
    clear = c.tallo("--check", "list-CHECKSUM", "--key", "release.asc")
    c.expect("a clearsigned list: good",
             (clear.returncode, first_line(clear).startswith(b"list-CHECKSUM: Signature (OpenPGP): good")),
             (0, True))
    signed = c.read("list-CHECKSUM")
    c.write("list-CHECKSUM", signed.replace(b"  b.txt", b"  a.txt"))
    changed = c.tallo("--check", "list-CHECKSUM", "--key", "release.asc")
    theirs = c.run(["gpg", "--verify", "list-CHECKSUM"], env=env)
    c.expect("a changed clearsigned text fails, as gpg --verify",
             (changed.returncode, theirs.returncode != 0), (1, True))
    os.remove(c.path("list-CHECKSUM"))


def clearsigned(c):
    home = c.path("gnupg")
    os.mkdir(home, 0o700)
    env = dict(os.environ, GNUPGHOME=home)
    c.run(["gpg", "--batch", "--passphrase", "", "--quick-gen-key", "Tallo Test <test@example.invalid>",
           "ed25519", "sign", "never"], env=env, check=True)
    c.write("list", c.run(["sha256sum", "a.txt"]).stdout)
    c.run(["gpg", "--batch", "--clearsign", "-o", "list-CHECKSUM", "list"], env=env, check=True)
    # Text after the signature names a file whose digest is wrong: never checked.
    wrong = b"0" * 64 + b"  b.txt\n"
    c.write("list-CHECKSUM", c.read("list-CHECKSUM") + wrong)
    c.expect("gpg verifies the clearsigned list", c.run(["gpg", "--verify", "list-CHECKSUM"], env=env).returncode, 0)
    ours = c.tallo("--check", "list-CHECKSUM")
    fingerprint = gpg_fingerprint(c, env)
    named = (b"list-CHECKSUM: Signature (OpenPGP): not checked, no key given (key " + fingerprint +
             b").\na.txt: OK\n")
    c.expect("clearsigned: only the signed text is checked, the signature named",
             (ours.returncode, ours.stdout), (0, named))
    # Armour lines with trailing blanks, text before the message: gpg still verifies
    # it, and still only the signed text is checked.
    signed = c.read("list-CHECKSUM")
    for what, text in (
            ("blanks after the signature's armour line",
             signed.replace(b"-----BEGIN PGP SIGNATURE-----", b"-----BEGIN PGP SIGNATURE----- \t")),
            ("a blank after the message's armour line",
             signed.replace(b"-----BEGIN PGP SIGNED MESSAGE-----", b"-----BEGIN PGP SIGNED MESSAGE----- ")),
            ("text before the message", wrong + b"Some words\n" + signed)):
        c.write("list-CHECKSUM", text)
        theirs = c.run(["gpg", "--verify", "list-CHECKSUM"], env=env)
        ours = c.tallo("--check", "list-CHECKSUM")
        c.expect("clearsigned with %s: gpg verifies, only the signed text is checked" % what,
                 (theirs.returncode, ours.returncode, ours.stdout), (0, 0, named))
    # A bare digest after a message whose signed text holds only a comment.
    c.write("tool.zip", b"tool")
    c.write("comment", b"# tool.zip\n")
    c.run(["gpg", "--batch", "--clearsign", "-o", "tool.zip.sha256", "comment"], env=env, check=True)
    c.write("tool.zip.sha256", c.read("tool.zip.sha256") + c.run(["sha256sum", "tool.zip"]).stdout[:64] + b"\n")
    ours = c.tallo("--check", "tool.zip.sha256")
    c.expect("a bare digest outside the signed text is never checked",
             (ours.returncode, b"tool.zip: OK" in ours.stdout), (2, False))


def main():
    command = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="tallo-signed-") as d:
        c = Checker(command, d)
        c.write("a.txt", b"abc")
        c.write("b.txt", b"bcd")
        minisign(c)
        signify(c)
        clearsigned(c)
        openpgp(c)
    print("%d passed, %d failed" % (c.checks - c.failures, c.failures))
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
