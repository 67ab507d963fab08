#!/usr/bin/env python3
"""Runs tallo-cli --compare and --text. A compare's exit status and verdict
must agree with cmp on every pair; a text's digests are coreutils' and
zlib's over the same UTF-8 bytes.

Usage: cli_compare_text_test.py [--windows] COMMAND...   (COMMAND runs tallo-cli)
"""
import os
import subprocess
import sys
import tempfile
import zlib

IDENTICAL = "Identical: %s have the same size and the same MD5, SHA-1, SHA-256 and CRC-32."


def digests_of(data):
    out = []
    for tool in ("md5sum", "sha1sum", "sha256sum"):
        out.append(subprocess.run([tool], input=data, check=True,
                                  capture_output=True).stdout.split()[0].decode().upper())
    out.append("%08X" % (zlib.crc32(data) & 0xFFFFFFFF))
    return out


def cmp_status(a, b):
    return subprocess.run(["cmp", "-s", a, b]).returncode


class Checks:
    def __init__(self, command, shown):
        self.command = command
        self.shown = shown
        self.failures = 0

    def expect(self, what, got, want):
        if got != want:
            self.failures += 1
            print("FAIL %s:\n  got  %r\n  want %r" % (what, got, want))

    def run(self, args, stdin=None):
        done = subprocess.run(self.command + args, input=stdin, capture_output=True)
        return done.returncode, done.stdout.decode("utf-8").replace("\r\n", "\n")

    def compare_pair(self, a, b, different_text):
        status, out = self.run(["--compare", self.shown(a), self.shown(b)])
        want_status = cmp_status(a, b)
        self.expect("status of %s %s" % (a, b), status, want_status)
        names = "%s and %s" % (self.shown(a), self.shown(b))
        want = IDENTICAL % names if want_status == 0 else different_text % names
        self.expect("verdict of %s %s" % (a, b), out, want + "\n")

    def text_block(self, args, data, start, characters, stdin=None):
        status, out = self.run(args, stdin)
        self.expect("status of %r" % args, status, 0)
        md5, sha1, sha256, crc = digests_of(data)
        want = ("Text: %s\nLength: %d characters, %d bytes in UTF-8\n"
                "MD5: %s\nSHA1: %s\nSHA256: %s\nCRC32: %s\n\n") % (
            start, characters, len(data), md5, sha1, sha256, crc)
        self.expect("block of %r" % args, out, want)


def main():
    args = sys.argv[1:]
    windows = args and args[0] == "--windows"
    command = args[1:] if windows else args
    shown = (lambda p: "Z:" + p.replace("/", "\\")) if windows else (lambda p: p)
    checks = Checks(command, shown)
    with tempfile.TemporaryDirectory(prefix="tallo-cli-") as d:
        files = {}
        for name, data in [("a", b"tallo" * 1000), ("a-copy", b"tallo" * 1000),
                           ("a-edited", b"tallo" * 999 + b"tallX"), ("longer", b"tallo" * 1001),
                           ("empty", b""), ("empty-copy", b"")]:
            files[name] = os.path.join(d, name)
            with open(files[name], "wb") as f:
                f.write(data)
        every = "Different: %s differ in every digest."
        size = "Different: %s differ in size."
        checks.compare_pair(files["a"], files["a-copy"], every)
        checks.compare_pair(files["empty"], files["empty-copy"], every)
        checks.compare_pair(files["a"], files["a-edited"], every)
        checks.compare_pair(files["a"], files["longer"], size)
        checks.compare_pair(files["empty"], files["a"], size)

        missing = os.path.join(d, "missing")
        status, out = checks.run(["--compare", shown(files["a"]), shown(missing)])
        checks.expect("status with a missing file", status, 2)
        checks.expect("verdict with a missing file", out,
                      "Not compared: %s could not be read to its end.\n" % shown(missing))

        status, out = checks.run(["--compare"] + [shown(files[n]) for n in ("a", "longer", "a-copy")])
        checks.expect("status of three", status, 1)
        checks.expect("groups of three", out,
                      "Different: %s, %s and %s are not all the same.\n" %
                      (shown(files["a"]), shown(files["longer"]), shown(files["a-copy"])) +
                      IDENTICAL % ("%s and %s" % (shown(files["a"]), shown(files["a-copy"]))) +
                      "\nLike no other file: %s.\n" % shown(files["longer"]))

    checks.text_block(["--text", "abc"], b"abc", "abc", 3)
    checks.text_block(["--text="], b"", "", 0)
    checks.text_block(["--text", "h\u00e9llo \u4e2d\U0001F600"], "h\u00e9llo \u4e2d\U0001F600".encode(),
                      "h\u00e9llo \u4e2d\U0001F600", 8)
    long_text = "0123456789" * 10
    checks.text_block(["--text", long_text], long_text.encode(), long_text[:40] + "...", 100)
    piped = b"line one\r\nback\\slash\ttab\n"
    checks.text_block(["--text", "-"], piped, "line one\\r\\nback\\\\slash\\x09tab\\n", 25,
                      stdin=piped)
    status, _ = checks.run(["--compare", "only-one"])
    checks.expect("status of one file to compare", status, 2)
    print("%d failures" % checks.failures)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
