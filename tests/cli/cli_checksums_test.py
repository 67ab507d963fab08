#!/usr/bin/env python3
"""Round trips of checksum lists between tallo-cli and the tools people use:
coreutils (md5sum, sha1sum, sha224sum, sha256sum, sha384sum, sha512sum, b2sum,
also --tag, and lists on standard input), rhash (SFV, BSD CRC32) and openssl
dgst (SHA-3); base64 digests from Python's hashlib.
Lines tallo-cli writes must equal what those tools write and pass their -c;
their lists must pass tallo-cli -c with the same report and exit status.

Usage: cli_checksums_test.py COMMAND...   (COMMAND runs tallo-cli)
"""
import base64
import ctypes
import hashlib
import os
import struct
import subprocess
import sys
import tempfile

COREUTILS = {"md5": "md5sum", "sha1": "sha1sum", "sha256": "sha256sum", "sha224": "sha224sum",
             "sha384": "sha384sum", "sha512": "sha512sum", "blake2b": "b2sum"}
# A list's name as publishers give it: without a tag, 128 digits are SHA-512
# unless the name says otherwise.
EXTENSION = {"blake2b": "b2"}
NAMES = ["a b.txt", "back\\slash.bin", "new\nline.txt", "中文.txt", "empty", "big.bin"]
PLAIN = ["a b.txt", "中文.txt", "empty", "big.bin"]  # names every tool writes alike


class Checker:
    def __init__(self, command, folder):
        self.command = command
        self.folder = folder
        self.failures = 0
        self.checks = 0

    def run(self, args, cwd=None, timeout=None, stdin=None):
        return subprocess.run(args, cwd=cwd or self.folder, capture_output=True, timeout=timeout,
                              input=stdin)

    def tallo(self, *args, cwd=None, timeout=None, stdin=None):
        return self.run(self.command + list(args), cwd, timeout, stdin)

    def expect(self, what, got, expected):
        self.checks += 1
        if got != expected:
            self.failures += 1
            print("FAIL: %s\n  expected %r\n  got      %r" % (what, expected, got))

    def write(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as f:
            f.write(data)


def warnings(stderr, tool):
    """The summary lines of a check report, the tool's name taken off."""
    return [l.split(b": ", 1)[1] for l in stderr.splitlines() if b": WARNING: " in l]


def lines_written(c):
    for alg, tool in COREUTILS.items():
        for form in ([], ["--tag"]):
            ours = c.tallo("--sum", alg, *form, *NAMES)
            theirs = c.run([tool, *form, *NAMES])
            c.expect("%s %s lines equal %s's" % (alg, form, tool), ours.stdout, theirs.stdout)
            c.write("list", ours.stdout)
            check = c.run([tool, "-c", "list"])
            c.expect("%s -c passes tallo-cli's %s list" % (tool, form), check.returncode, 0)
    sfv = c.tallo("--sfv", *PLAIN)
    rhash = c.run(["rhash", "--sfv", *PLAIN])
    c.expect("--sfv lines equal rhash's", sfv.stdout,
             b"".join(l + b"\n" for l in rhash.stdout.splitlines() if not l.startswith(b";")))
    refused = c.tallo("--sfv", "new\nline.txt", "a b.txt")
    c.expect("--sfv leaves out a name with a line break, exit 1", (refused.returncode, refused.stdout),
             (1, [l for l in rhash.stdout.splitlines(True) if not l.startswith(b";")][0]))
    tag = c.tallo("--sum", "crc32", "--tag", *PLAIN)
    c.expect("CRC32 tag lines equal rhash --bsd", tag.stdout, c.run(["rhash", "--bsd", "--crc32", *PLAIN]).stdout)
    both = c.tallo("--sum", "md5,sha1", *PLAIN)
    md5 = c.run(["md5sum", *PLAIN]).stdout.splitlines(True)
    sha1 = c.run(["sha1sum", *PLAIN]).stdout.splitlines(True)
    c.expect("two algorithms give one line each per file", both.stdout,
             b"".join(a + b for a, b in zip(md5, sha1)))


def lists_checked(c):
    for alg, tool in COREUTILS.items():
        for form in ([], ["--tag"]):
            name = "list." + EXTENSION.get(alg, alg)
            c.write(name, c.run([tool, *form, *NAMES]).stdout)
            ours = c.tallo("-c", name)
            theirs = c.run([tool, "-c", name])
            c.expect("%s %s list: report as %s -c" % (alg, form, tool), (ours.returncode, ours.stdout),
                     (theirs.returncode, theirs.stdout))
    c.write("list.sfv", c.run(["rhash", "--sfv", *PLAIN]).stdout)
    ours = c.tallo("-c", "list.sfv")
    c.expect("rhash --sfv list passes", (ours.returncode, ours.stdout),
             (0, b"".join(n.encode() + b": OK\n" for n in PLAIN)))
    # One list of every form, with a BOM, CR LF, comments and a binary marker.
    md5 = c.run(["md5sum", "--tag", "a b.txt"]).stdout.strip()
    sha1 = c.run(["sha1sum", "-b", "empty"]).stdout.strip()
    sfv = [l for l in c.run(["rhash", "--sfv", "中文.txt"]).stdout.splitlines() if not l.startswith(b";")][0]
    c.write("mixed", b"\xef\xbb\xbf; comment\r\n" + b"\r\n".join([md5, sha1, sfv]) + b"\r\n")
    ours = c.tallo("-c", "mixed")
    c.expect("mixed list", (ours.returncode, ours.stdout),
             (0, "a b.txt: OK\nempty: OK\n中文.txt: OK\n".encode()))
    # openssl dgst's lines; rhash's padded tags beside CRC32C lines, which are
    # not ours and are not understood, never checked as SFV lines.
    c.write("openssl.txt", b"".join(c.run(["openssl", "dgst", "-" + alg, *PLAIN]).stdout
                                    for alg in ("md5", "sha1", "sha256")))
    ours = c.tallo("-c", "openssl.txt")
    c.expect("openssl dgst list passes", (ours.returncode, ours.stdout),
             (0, b"".join(n.encode() + b": OK\n" for n in PLAIN) * 3))
    c.write("rhash.txt", c.run(["rhash", "--bsd", "--crc32", "--md5", "--sha1", "--sha256", "--crc32c",
                                *PLAIN]).stdout)
    ours = c.tallo("-c", "rhash.txt")
    c.expect("rhash --bsd list passes, its CRC32C lines not understood",
             (ours.returncode, ours.stdout, warnings(ours.stderr, "tallo-cli")),
             (0, b"".join(n.encode() + b": OK\n" for n in PLAIN for _ in range(4)),
              [b"WARNING: 4 lines are improperly formatted"]))
    # Lines as coreutils also reads them: leading blanks, a tab for the first
    # blank, no marker (md5 -r), a BSD line after blanks. Each alone: in one
    # list coreutils takes the form of its first line for all.
    digest = c.run(["sha256sum", "a b.txt"]).stdout.split(b" ")[0]
    for line in [b"  " + digest + b"  a b.txt", digest + b"\ta b.txt", digest + b" a b.txt",
                 digest + b"\t*a b.txt", b"\t" + digest + b" *a b.txt", digest + b"   a b.txt",
                 b"  SHA256 (a b.txt) = " + digest]:
        c.write("variant", line + b"\n")
        ours = c.tallo("-c", "variant")
        theirs = c.run(["sha256sum", "-c", "variant"])
        c.expect("%r: report as sha256sum -c" % line, (ours.returncode, ours.stdout, ours.stderr != b""),
                 (theirs.returncode, theirs.stdout, theirs.stderr != b""))
    # Names are taken from the list's folder.
    os.mkdir(os.path.join(c.folder, "sub"))
    c.write("sub/inner.txt", b"inner")
    c.write("sub/list", c.run(["sha256sum", "inner.txt"], cwd=os.path.join(c.folder, "sub")).stdout)
    ours = c.tallo("-c", "sub/list")
    c.expect("names relative to the list", (ours.returncode, ours.stdout), (0, b"inner.txt: OK\n"))


def publisher_lists(c):
    """Lists as publishers ship them: the algorithm from the tag, the list's
    name or the digest's length, and a file holding a bare digest."""
    ok = b"".join(n.encode() + b": OK\n" for n in PLAIN)
    for alg in ("sha3-256", "sha3-384", "sha3-512", "sha512", "blake2b512"):
        c.write("openssl.txt", c.run(["openssl", "dgst", "-" + alg, *PLAIN]).stdout)
        ours = c.tallo("-c", "openssl.txt")
        c.expect("openssl dgst -%s list passes" % alg, (ours.returncode, ours.stdout), (0, ok))
    # 128 digits without a tag: the name tells BLAKE2b-512 and SHA3-512 from SHA-512.
    c.write("b2sums.txt", c.run(["b2sum", *PLAIN]).stdout)
    c.write("SHA3-512SUMS", c.run(["openssl", "dgst", "-r", "-sha3-512", *PLAIN]).stdout)
    c.write("SHA512SUMS", c.run(["sha512sum", *PLAIN]).stdout)
    for name in ("b2sums.txt", "SHA3-512SUMS", "SHA512SUMS"):
        ours = c.tallo("-c", name)
        c.expect("%s passes" % name, (ours.returncode, ours.stdout, ours.stderr), (0, ok, b""))
    # A name that fits none of its lines: checked by length, and said so.
    c.write("mislabelled.sha512", c.run(["sha256sum", "a b.txt"]).stdout)
    ours = c.tallo("-c", "mislabelled.sha512")
    c.expect("a list whose name does not fit says so", (ours.returncode, ours.stdout, ours.stderr),
             (0, b"a b.txt: OK\n", b"tallo-cli: a b.txt: checked as SHA-256 by the digest's length; "
                                    b"the list's name says SHA-512\n"))
    # A bare digest checks the file the list is named after, with or without a line end.
    for alg, end in (("sha512", b""), ("sha256", b"\n")):
        digest = c.run([COREUTILS[alg], "big.bin"]).stdout.split(b" ")[0]
        c.write("big.bin." + alg, digest + end)
        ours = c.tallo("-c", "big.bin." + alg)
        c.expect("a bare %s digest checks big.bin" % alg, (ours.returncode, ours.stdout), (0, b"big.bin: OK\n"))
    c.write("big.bin.sha512", b"0" * 128)
    ours = c.tallo("-c", "big.bin.sha512")
    c.expect("a wrong bare digest fails", (ours.returncode, ours.stdout), (1, b"big.bin: FAILED\n"))
    many_files_for_a_further_digest(c)


# The rows computed by libgcrypt beyond the common ones, by --sum name: the
# tool that writes their plain lines, and the one that writes their tagged ones.
FURTHER_TOOLS = {
    "sm3": (["cksum", "-a", "sm3", "--untagged"], ["cksum", "-a", "sm3"]),
    "ripemd160": (["rhash", "--ripemd160"], ["rhash", "--bsd", "--ripemd160"]),
    "blake2s": (["rhash", "--blake2s"], ["rhash", "--bsd", "--blake2s"]),
    "whirlpool": (["rhash", "--whirlpool"], ["rhash", "--bsd", "--whirlpool"]),
    "gost12-256": (["rhash", "--gost12-256"], ["rhash", "--bsd", "--gost12-256"]),
    "gost12-512": (["rhash", "--gost12-512"], ["rhash", "--bsd", "--gost12-512"]),
    "sha3-224": (["rhash", "--sha3-224"], ["rhash", "--bsd", "--sha3-224"]),
    "sha512-256": (["openssl", "dgst", "-r", "-sha512-256"], ["openssl", "dgst", "-sha512-256"]),
}


def further_algorithms(c):
    """--sum of each further row writes the tool's lines (openssl's marker
    aside), --tag the tool's tagged ones, and the tool's tagged list passes -c."""
    ok = b"".join(n.encode() + b": OK\n" for n in PLAIN)
    for alg, (plain, tagged) in FURTHER_TOOLS.items():
        ours = c.tallo("--sum", alg, *PLAIN)
        theirs = c.run(plain + PLAIN).stdout.replace(b" *", b"  ")
        c.expect("--sum %s lines equal %s's" % (alg, plain[0]), ours.stdout, theirs)
        lines = c.run(tagged + PLAIN).stdout
        if plain[0] != "openssl":
            c.expect("--sum %s --tag lines equal %s's" % (alg, " ".join(tagged)),
                     c.tallo("--sum", alg, "--tag", *PLAIN).stdout, lines)
        c.write("tagged.txt", lines)
        check = c.tallo("-c", "tagged.txt")
        c.expect("%s list passes" % " ".join(tagged), (check.returncode, check.stdout), (0, ok))


def spoiled(lines, name):
    """The list with the first digit of the named file's digest changed."""
    spoilt = []
    for line in lines.splitlines(keepends=True):
        if line.rstrip(b"\n").endswith(b"  " + name):
            line = (b"1" if line[:1] == b"0" else b"0") + line[1:]
        spoilt.append(line)
    return b"".join(spoilt)


def many_files_for_a_further_digest(c):
    """Enough files to be hashed several at once. Those only a SHA-512 list
    names are read for SHA-512 alone, those an MD5 list names too for both:
    each gets its own verdict, a wrong digest in either list included."""
    folder = os.path.join(c.folder, "many")
    os.mkdir(folder)
    names = ["m%02d" % i for i in range(40)]
    for i, name in enumerate(names):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(bytes([i]) * (i * 997))
    lists = {"many.sha512": c.run(["sha512sum", *names], cwd=folder).stdout,
             "few.md5": c.run(["md5sum", *names[::3]], cwd=folder).stdout}
    # m01 is named by the SHA-512 list alone, m03 by both; each list has one wrong digest.
    lists["many.sha512"] = spoiled(lists["many.sha512"], b"m01")
    lists["few.md5"] = spoiled(lists["few.md5"], b"m03")
    for name, data in lists.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    theirs = b"".join(c.run([tool, "-c", name], cwd=folder).stdout
                      for tool, name in (("sha512sum", "many.sha512"), ("md5sum", "few.md5")))
    for jobs in ([], ["-j", "1"], ["-j", "4"]):
        ours = c.tallo(*jobs, "-c", "many.sha512", "few.md5", cwd=folder, timeout=60)
        c.expect("a SHA-512 list and an MD5 list of 40 files %s" % " ".join(jobs),
                 (ours.returncode, ours.stdout), (1, theirs))
    c.expect("each list has one FAILED line", theirs.count(b"FAILED"), 2)


def base64_and_standard_input(c):
    """Digests in base64, as cksum --base64 writes them (coreutils 9.2 and
    later; made here with Python's hashlib), tagged and untagged; and a list
    read from standard input ("-"), also in UTF-16, as sha256sum -c - reads it."""
    ok = b"".join(n.encode() + b": OK\n" for n in PLAIN)
    for alg, tag, extension in (("md5", "MD5", "md5"), ("sha256", "SHA256", "sha256"),
                                ("sha512", "SHA512", "sha512"), ("blake2b", "BLAKE2b", "b2")):
        tagged, untagged = b"", b""
        for name in PLAIN:
            with open(os.path.join(c.folder, name), "rb") as f:
                digest = base64.b64encode(hashlib.new(alg, f.read()).digest())
            tagged += b"%s (%s) = %s\n" % (tag.encode(), name.encode(), digest)
            untagged += b"%s  %s\n" % (digest, name.encode())
        for form, lines in (("tagged", tagged), ("untagged", untagged)):
            c.write("list." + extension, lines)
            ours = c.tallo("-c", "list." + extension)
            c.expect("%s base64 %s list passes" % (alg, form), (ours.returncode, ours.stdout), (0, ok))
    gnu = c.run(["sha256sum", *PLAIN]).stdout
    theirs = c.run(["sha256sum", "-c", "-"], stdin=gnu)
    for what, stdin in (("UTF-8", gnu), ("UTF-16", gnu.decode().encode("utf-16"))):
        ours = c.tallo("-c", "-", stdin=stdin)
        c.expect("a list on standard input in %s passes as sha256sum -c - says" % what,
                 (ours.returncode, ours.stdout), (theirs.returncode, theirs.stdout))
    c.expect("sha256sum -c - passed", theirs.returncode, 0)
    ours = c.tallo("-c", "-", stdin=b"")
    c.expect("nothing on standard input", (ours.returncode, ours.stderr),
             (2, b"tallo-cli: -: no properly formatted checksum lines found\n"))


def failures_reported(c):
    c.write("list", c.run(["sha256sum", *NAMES]).stdout + b"not a checksum line\n")
    c.write("a b.txt", b"A changed byte")
    os.rename(os.path.join(c.folder, "empty"), os.path.join(c.folder, "gone"))
    for flags in ([], ["--quiet"]):
        ours = c.tallo("-c", *flags, "list")
        theirs = c.run(["sha256sum", "-c", *flags, "list"])
        c.expect("changed, missing, malformed %s: report and status" % flags,
                 (ours.returncode, ours.stdout), (theirs.returncode, theirs.stdout))
        c.expect("changed, missing, malformed %s: warnings" % flags,
                 warnings(ours.stderr, "tallo-cli"), warnings(theirs.stderr, "sha256sum"))
    c.write("junk", b"junk\n")
    for name, what in (("junk", "a list without checksum lines"), ("no-such-list", "a missing list")):
        ours = c.tallo("-c", name)
        c.expect("%s exits 2" % what, ours.returncode, 2)
        # The window's verdict puts files that differ first: a mismatch is
        # never reported as only a list's trouble.
        ours = c.tallo("-c", "list", name)
        theirs = c.run(["sha256sum", "-c", "list", name])
        c.expect("files that differ beside %s exit 1" % what, (ours.returncode, theirs.returncode),
                 (1, 1))


def hostile_lists(c):
    """Lists from strangers: names never opened, lines never cut, any bytes a clear result."""
    good = c.run(["sha256sum", "a b.txt"]).stdout
    empty_md5 = c.run(["md5sum", "/dev/null"]).stdout.split()[0]
    c.write("device", good + empty_md5 + b"  /dev/null\n")
    ours = c.tallo("-c", "device", timeout=60)
    c.expect("a device name is refused, never read", (ours.returncode, ours.stdout),
             (1, b"a b.txt: OK\n/dev/null: FAILED refused: network or device name\n"))
    c.write("nul", good + good.replace(b"a b.txt", b"a b.txt\0but-another"))
    ours = c.tallo("-c", "nul", timeout=60)
    c.expect("a name with a NUL is a line not understood", (ours.returncode, ours.stdout),
             (0, b"a b.txt: OK\n"))
    c.expect("a name with a NUL: its warning", warnings(ours.stderr, "tallo-cli"),
             [b"WARNING: 1 line is improperly formatted"])
    c.write("utf16", b"\xff\xfe" + good.decode().replace("\n", "\r\n").encode("utf-16-le"))
    ours = c.tallo("-c", "utf16", timeout=60)
    c.expect("a list in UTF-16 with its mark", (ours.returncode, ours.stdout), (0, b"a b.txt: OK\n"))
    c.write("junk-and-good", b"x\n" * 100000 + good)
    ours = c.tallo("-c", "junk-and-good", timeout=60)
    c.expect("lines not understood are counted", (ours.returncode, warnings(ours.stderr, "tallo-cli")),
             (0, [b"WARNING: 100000 lines are improperly formatted"]))
    ours = c.tallo("-c", "utf16", "junk", timeout=60)
    c.expect("a good list beside one without checksum lines exits 2", ours.returncode, 2)
    # A relative list's names are judged where they lead from the current folder.
    deep = os.path.join(c.folder, "d1", "d2")
    os.makedirs(deep)
    c.write("d1/d2/SHA256SUMS", good.replace(b"a b.txt", b"../../a b.txt") +
            empty_md5 + b"  " + b"../" * 12 + b"dev/zero\n" +
            empty_md5 + b"  /proc/self/root/dev/zero\n" + empty_md5 + b"  /proc/self/cwd/x\n")
    ours = c.tallo("-c", "SHA256SUMS", cwd=deep, timeout=60)
    c.expect("a relative list never reaches a device", (ours.returncode, ours.stdout),
             (1, b"../../a b.txt: OK\n" + b"../" * 12 + b"dev/zero: FAILED refused: network or device name\n"
              b"/proc/self/root/dev/zero: FAILED refused: network or device name\n"
              b"/proc/self/cwd/x: FAILED refused: network or device name\n"))


def undecided_lines(c):
    """An untagged digest under a name that decides nothing is tried as every algorithm of
    its length, in one read: a b2sum or SHA3-256 list under a plain name is no false FAILED."""
    c.write("second.txt", b"second")
    b2 = c.run(["b2sum", "a b.txt", "second.txt"]).stdout
    c.write("checksums.txt", b2)
    ours = c.tallo("-c", "checksums.txt")
    theirs = c.run(["b2sum", "-c", "checksums.txt"])
    c.expect("a b2sum list under a plain name reads OK, naming BLAKE2b-512",
             (ours.returncode, ours.stdout, theirs.returncode),
             (0, b"a b.txt: OK (BLAKE2b-512)\nsecond.txt: OK (BLAKE2b-512)\n", 0))
    c.write("checksums.txt", b2.replace(b"  second.txt", b"  big.bin"))
    ours = c.tallo("-c", "checksums.txt")
    theirs = c.run(["b2sum", "-c", "checksums.txt"])
    c.expect("FAILED only when no algorithm of the length matches, as b2sum -c",
             (ours.returncode, ours.stdout.splitlines()[1], theirs.returncode), (1, b"big.bin: FAILED", 1))
    with open(os.path.join(c.folder, "a b.txt"), "rb") as f:
        sha3 = hashlib.sha3_256(f.read()).hexdigest().encode()
    c.write("mylist.txt", sha3 + b"  a b.txt\n")
    ours = c.tallo("-c", "mylist.txt")
    c.expect("a SHA3-256 line under a plain name", (ours.returncode, ours.stdout),
             (0, b"a b.txt: OK (SHA3-256)\n"))
    c.write("mylist.txt", c.run(["sha256sum", "a b.txt"]).stdout)
    ours = c.tallo("-c", "mylist.txt")
    c.expect("a SHA-256 line reads as coreutils' does", (ours.returncode, ours.stdout), (0, b"a b.txt: OK\n"))


def lines_not_understood(c):
    """A line not understood is no success where it names a file: with --strict, as
    sha256sum --strict, and with a key; plain checks read as coreutils reads them."""
    good = c.run(["sha256sum", "a b.txt"]).stdout
    c.write("named", good + b"SHA256 (setup.exe) = " + b"a" * 63 + b"\nXXH128 (setup.exe) = " +
            b"b" * 32 + b"\n")
    c.write("comment", good + b"# a comment\nsomething else\n")
    for args, theirs, status in ((["named"], ["named"], 0), (["--strict", "named"], ["--strict", "named"], 1),
                                 (["--strict", "comment"], ["--strict", "comment"], 1),
                                 (["comment"], ["comment"], 0)):
        ours = c.tallo("-c", *args)
        coreutils = c.run(["sha256sum", "-c", *theirs])
        c.expect("-c %s: exit as sha256sum -c's" % " ".join(args), (ours.returncode, coreutils.returncode),
                 (status, status))
    c.write("other.txt", b"other")
    c.write("nul-list", good + b"\0junk\n" + good.replace(b"a b.txt", b"other.txt"))
    ours = c.tallo("-c", "nul-list")
    c.expect("a list holding a NUL byte is read line by line", (ours.returncode, ours.stdout),
             (1, b"a b.txt: OK\nother.txt: FAILED\n"))


def names_not_utf8(c):
    """A name that is not UTF-8 keeps its bytes in lines written, lists read and folder walks."""
    folder = os.path.join(os.fsencode(c.folder), b"odd")
    os.mkdir(folder)
    name = b"bad\xff\xfename"
    with open(os.path.join(folder, name), "wb") as f:
        f.write(b"odd bytes")
    ours = c.tallo("--sum", "sha256", name, cwd=folder)
    c.expect("a name that is not UTF-8: lines as sha256sum's", ours.stdout,
             c.run(["sha256sum", name], cwd=folder).stdout)
    with open(os.path.join(folder, b"list"), "wb") as f:
        f.write(c.run(["sha256sum", name], cwd=folder).stdout)
    ours = c.tallo("-c", "list", cwd=folder)
    theirs = c.run(["sha256sum", "-c", "list"], cwd=folder)
    c.expect("a name that is not UTF-8: sha256sum's list checked as sha256sum -c",
             (ours.returncode, ours.stdout), (theirs.returncode, theirs.stdout))
    walked = c.tallo("-r", "--sum", "sha256", "odd")
    c.expect("a name that is not UTF-8: found by the folder walk",
             (walked.returncode, walked.stdout), (0, c.run(["sha256sum", b"odd/" + name, b"odd/list"]).stdout))


class OpenCounter:
    """Counts the opens of each file of a folder (inotify). The kernel merges an
    event into an identical one still unread, so each open is followed by its
    close to tell one read from two."""
    IN_OPEN = 0x20
    IN_CLOSE_NOWRITE = 0x10

    def __init__(self, folder):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK)
        self.libc.inotify_add_watch(self.fd, os.fsencode(folder), self.IN_OPEN | self.IN_CLOSE_NOWRITE)

    def opens(self):
        counts = {}
        try:
            data = os.read(self.fd, 1 << 20)
        except BlockingIOError:
            data = b""
        os.close(self.fd)
        at = 0
        while at < len(data):
            _, mask, _, length = struct.unpack_from("iIII", data, at)
            name = data[at + 16:at + 16 + length].rstrip(b"\0").decode()
            if mask & self.IN_OPEN:
                counts[name] = counts.get(name, 0) + 1
            at += 16 + length
        return counts


def shared_files(c):
    """Several lists naming the same files: each file is hashed once, and every
    list's lines are reported in the lists' order, as the coreutils tool of each
    list reports it alone. A list whose digest differs fails the check at its
    own place, even when another list says the file is good."""
    folder = os.path.join(c.folder, "shared")
    os.mkdir(folder)
    for name, data in (("a.txt", b"abc"), ("b.txt", b"hello")):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    lists = {
        "all.sha256": c.run(["sha256sum", "a.txt", "b.txt"], cwd=folder).stdout,
        "a.md5": c.run(["md5sum", "a.txt"], cwd=folder).stdout,
        # b.txt's digest under a.txt's name: a.txt differs from this list only.
        "other.sha256": c.run(["sha256sum", "b.txt"], cwd=folder).stdout.replace(b"b.txt", b"a.txt"),
    }
    for name, data in lists.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    tools = {"all.sha256": "sha256sum", "a.md5": "md5sum", "other.sha256": "sha256sum"}
    for checked, status in ((["all.sha256", "a.md5"], 0), (["all.sha256", "other.sha256", "a.md5"], 1)):
        for jobs in ([], ["-j", "1"]):
            counter = OpenCounter(folder)
            ours = c.tallo(*jobs, "-c", *checked, cwd=folder, timeout=60)
            opens = counter.opens()
            what = "lists %s %s" % (" ".join(checked), " ".join(jobs))
            c.expect(what + ": each file opened once",
                     (opens.get("a.txt"), opens.get("b.txt")), (1, 1))
            c.expect(what + ": each list's lines in order, and the status", (ours.returncode, ours.stdout),
                     (status, b"".join(c.run([tools[l], "-c", l], cwd=folder).stdout for l in checked)))


def main():
    command = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="tallo-sums-") as d:
        c = Checker(command, d)
        for name in NAMES:
            c.write(name, b"" if name == "empty" else name.encode() * 3)
        c.write("big.bin", os.urandom((1 << 20) + 1))
        lines_written(c)
        lists_checked(c)
        publisher_lists(c)
        further_algorithms(c)
        base64_and_standard_input(c)
        failures_reported(c)
        hostile_lists(c)
        lines_not_understood(c)
        undecided_lines(c)
        names_not_utf8(c)
        shared_files(c)
    print("%d passed, %d failed" % (c.checks - c.failures, c.failures))
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
