#!/usr/bin/env python3
"""Runs tools/run-gui the way a first-time user does: in a Wine prefix that
does not exist yet, headless, on a few files. Checks that it ends within a
bound, prints every block byte for byte (digests against coreutils md5sum,
sha1sum, sha256sum and zlib's crc32) and saves a PNG screenshot. Then, in
the same prefix, checks a list that sha256sum wrote for two of the files.

Usage: run_gui_test.py RUN_GUI BUILD_DIR
"""
import os
import random
import subprocess
import sys
import tempfile
import time
import zlib

MIB = 1 << 20
# The first run creates the prefix (about a minute on a slow machine).
BOUND_SECONDS = 600
WINESERVER = "/usr/lib/wine/wineserver64"


def coreutils_digest(tool, path):
    return subprocess.run([tool, path], check=True, capture_output=True, text=True).stdout.split()[0]


def shown(path):
    return "Z:" + path.replace("/", "\\")


def short_size(size):
    # The files here stay below a gigabyte.
    if size > MIB:
        return " (%.2f MB)" % (size / MIB)
    return " (%.2f KB)" % (size / 1024) if size > 1024 else ""


def is_png(path):
    if not os.path.exists(path):
        return False
    with open(path, "rb") as f:
        return f.read(8) == b"\x89PNG\r\n\x1a\n"


def expected_block(path):
    with open(path, "rb") as f:
        data = f.read()
    digests = [coreutils_digest(t, path) for t in ("md5sum", "sha1sum", "sha256sum")]
    digests.append("%08x" % (zlib.crc32(data) & 0xFFFFFFFF))
    size = len(data)
    modified = time.strftime("%Y-%m-%d %H:%M", time.localtime(os.stat(path).st_mtime))
    return ("Name: %s\nFile Size: %d Byte(s)%s\nModified Date: %s\n"
            "MD5: %s\nSHA1: %s\nSHA256: %s\nCRC32: %s\n\n") % (
        shown(path), size, short_size(size), modified, *digests)


def main():
    run_gui, build = sys.argv[1:3]
    rng = random.Random(20261215)
    failures = 0
    with tempfile.TemporaryDirectory(prefix="tallo-run-gui-") as d:
        files = {"abc.txt": b"abc", "empty.bin": b"", "two words.bin": rng.randbytes(MIB + 1)}
        paths = []
        for name, data in files.items():
            paths.append(os.path.join(d, name))
            with open(paths[-1], "wb") as f:
                f.write(data)
        prefix = os.path.join(d, "new-prefix")
        shot = os.path.join(d, "shot.png")
        env = dict(os.environ, WINEPREFIX=prefix, LC_ALL="en_US.UTF-8")
        sums = os.path.join(d, "SHA256SUMS")
        with open(sums, "wb") as f:
            f.write(subprocess.run(["sha256sum", "abc.txt", "two words.bin"], cwd=d, check=True,
                                   capture_output=True).stdout)

        def run_gui_on(arguments):
            # timeout ends run-gui with everything it started in its group.
            return subprocess.run(["timeout", "-k", "10", str(BOUND_SECONDS), run_gui, "--build",
                                   build, "--headless", "--screenshot", shot] + arguments,
                                  env=env, capture_output=True)
        try:
            run = run_gui_on(paths)
            check = run_gui_on(["--check", sums])
        finally:
            subprocess.run([WINESERVER, "-k"], env=env, capture_output=True)
        out = run.stdout.decode("utf-8")
        report = "Checksum file: %s\n%s\n2 OK, 0 FAILED, 0 missing, 0 lines not understood\n" \
                 "All files match.\n" % (shown(sums), "".join(
                     "OK  %s  %s\n" % (name, coreutils_digest("sha256sum", os.path.join(d, name)))
                     for name in ("abc.txt", "two words.bin")))
        # The list beside the files checks them after their blocks, as the check does.
        expected = "".join(expected_block(p) for p in paths) + report
        if run.returncode != 0:
            print("FAIL: exit status %d (124: it did not end within %d s)\n%s" % (
                run.returncode, BOUND_SECONDS, run.stderr.decode("utf-8", "replace")))
            failures += 1
        if out != expected:
            print("FAIL: printed blocks differ\n--- expected\n%s--- got\n%s" % (expected, out))
            failures += 1
        if not is_png(shot):
            print("FAIL: no PNG screenshot at %s" % shot)
            failures += 1
        if check.returncode != 0 or check.stdout.decode("utf-8") != report:
            print("FAIL: the check's report differs (exit status %d)\n--- expected\n%s--- got\n%s"
                  % (check.returncode, report, check.stdout.decode("utf-8", "replace")))
            failures += 1
    print("run-gui on a new prefix: %s" % ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
