#!/usr/bin/env python3
"""Runs tallo-cli on files of telling sizes and checks every block byte for
byte: digests against coreutils (md5sum, sha1sum, sha256sum) and zlib's
crc32, the rest against the file's own size and last-write time.

Usage: cli_blocks_test.py [--windows] COMMAND...   (COMMAND runs tallo-cli)
"""
import os
import random
import subprocess
import sys
import tempfile
import time
import zlib

MIB = 1 << 20
SIZES = [0, 1, 1024, 1025, MIB - 1, MIB, MIB + 1, 5 * MIB + 12345]


def coreutils_digest(tool, path):
    return subprocess.run([tool, path], check=True, capture_output=True, text=True,
                          errors="replace").stdout.split()[0].upper()


def short_size(size):
    # Strict greater-than steps of 1024: 1024 shows nothing, 1048576 is KB.
    if size <= 1024:
        return ""
    v = size / 1024
    if v > 1024:
        v /= 1024
        if v > 1024:
            return " (%.2f GB)" % (v / 1024)
        return " (%.2f MB)" % v
    return " (%.2f KB)" % v


def expected_block(path, shown_path, size, lower):
    with open(path, "rb") as f:
        crc = "%08X" % (zlib.crc32(f.read()) & 0xFFFFFFFF)
    digests = [coreutils_digest(t, path) for t in ("md5sum", "sha1sum", "sha256sum")] + [crc]
    if lower:
        digests = [d.lower() for d in digests]
    modified = time.strftime("%Y-%m-%d %H:%M", time.localtime(os.stat(path).st_mtime))
    return ("Name: %s\nFile Size: %d Byte(s)%s\nModified Date: %s\n"
            "MD5: %s\nSHA1: %s\nSHA256: %s\nCRC32: %s\n\n") % (
        shown_path, size, short_size(size), modified, *digests)


def main():
    args = sys.argv[1:]
    windows = args and args[0] == "--windows"
    command = args[1:] if windows else args
    shown = (lambda p: "Z:" + p.replace("/", "\\")) if windows else (lambda p: p)
    failures = 0
    checks = 6
    rng = random.Random(20261215)
    with tempfile.TemporaryDirectory(prefix="tallo-cli-") as d:
        paths = []
        for size in SIZES:
            p = os.path.join(d, "file-%d.bin" % size)
            with open(p, "wb") as f:
                f.write(rng.randbytes(size))
            paths.append(p)
        missing = os.path.join(d, "missing.bin")
        for lower in (False, True):
            flags = ["--lower"] if lower else []
            run = subprocess.run(command + flags + [shown(p) for p in paths] + [shown(missing)],
                                 capture_output=True)
            out = run.stdout.decode("utf-8")
            if windows:
                if "\n" in out.replace("\r\n", ""):
                    print("FAIL: a line of the Windows output does not end with CR LF")
                    failures += 1
                out = out.replace("\r\n", "\n")
            expected = "".join(expected_block(p, shown(p), s, lower) for p, s in zip(paths, SIZES))
            expected += "Name: %s\n%s was not found.\n\n" % (shown(missing), shown(missing))
            if out != expected:
                print("FAIL: output differs (lower=%s)\n--- expected\n%s--- got\n%s" % (lower, expected, out))
                failures += 1
            if run.returncode != 1:
                print("FAIL: exit status %d with a missing file, expected 1" % run.returncode)
                failures += 1
        ok = subprocess.run(command + [shown(paths[1])], capture_output=True)
        if ok.returncode != 0:
            print("FAIL: exit status %d when every file hashed" % ok.returncode)
            failures += 1
        chinese = subprocess.run(command + [shown(paths[2])], capture_output=True,
                                 env=dict(os.environ, LC_ALL="zh_CN.UTF-8"))
        lines = chinese.stdout.decode("utf-8").replace("\r\n", "\n").split("\n")
        if lines[:2] != ["文件名: " + shown(paths[2]), "文件大小: 1024 字节"] or not lines[2].startswith("修改日期: "):
            print("FAIL: the Chinese labels are wrong: %r" % lines[:3])
            failures += 1
        if not windows:
            checks += 1
            # A name that is not UTF-8 is opened byte for byte and shown with
            # one U+FFFD per stray byte, in well-formed UTF-8.
            odd = os.fsencode(d) + b"/bad\xff\xfename"
            with open(odd, "wb") as f:
                f.write(b"abc")
            run = subprocess.run(command + [odd], capture_output=True)
            try:
                out = run.stdout.decode("utf-8")
            except UnicodeDecodeError:
                out = repr(run.stdout)
            expected = expected_block(odd, d + "/bad\ufffd\ufffdname", 3, False)
            if out != expected or run.returncode != 0:
                print("FAIL: a name that is not UTF-8\n--- expected\n%s--- got (exit %d)\n%s"
                      % (expected, run.returncode, out))
                failures += 1
        checks += 1
        # A FIFO without a writer (a pipe to Wine) and a character device are
        # refused, never read: the first would wait, the second never end.
        fifo = os.path.join(d, "fifo")
        os.mkfifo(fifo)
        for language, refusal in (("en_US.UTF-8", ": not a file"), ("zh_CN.UTF-8", "：不是文件")):
            run = subprocess.run(command + [shown(fifo), shown("/dev/null")], capture_output=True,
                                 env=dict(os.environ, LC_ALL=language), timeout=60)
            out = run.stdout.decode("utf-8").replace("\r\n", "\n")
            name = "Name: " if language.startswith("en") else "文件名: "
            expected = "".join("%s%s\n%s%s\n\n" % (name, shown(p), shown(p), refusal)
                               for p in (fifo, "/dev/null"))
            if out != expected or run.returncode != 1:
                print("FAIL: not a file (%s)\n--- expected\n%s--- got (exit %d)\n%s"
                      % (language, expected, run.returncode, out))
                failures += 1
        if os.path.exists("/proc/version"):
            checks += 1
            # /proc reports a length of 0 (to Wine as well): the size line
            # shows the bytes hashed.
            with open("/proc/version", "rb") as f:
                size = len(f.read())
            run = subprocess.run(command + [shown("/proc/version")], capture_output=True)
            out = run.stdout.decode("utf-8").replace("\r\n", "\n")
            expected = expected_block("/proc/version", shown("/proc/version"), size, False)
            if out != expected:
                print("FAIL: /proc/version\n--- expected\n%s--- got\n%s" % (expected, out))
                failures += 1
        if not windows and os.path.exists("/proc/self/mem"):
            checks += 1
            # Opens, then fails its first read (address 0 of tallo-cli's own
            # memory): the block is the name line and the error, as for a
            # file that cannot be opened.
            run = subprocess.run(command + ["/proc/self/mem"], capture_output=True)
            out = run.stdout.decode("utf-8")
            expected = ("Name: /proc/self/mem\n"
                        "Encountered a hardware I/O error while accessing /proc/self/mem.\n\n")
            if out != expected or run.returncode != 1:
                print("FAIL: a failed read\n--- expected\n%s--- got (exit %d)\n%s"
                      % (expected, run.returncode, out))
                failures += 1
        checks += 1
        # A list holding NUL bytes is read line by line on both platforms: the
        # line with the NUL is not understood, the next line still checked.
        nul_list = os.path.join(d, "holds-nul.sha256")
        digest = coreutils_digest("sha256sum", paths[0]).lower().encode()
        with open(nul_list, "wb") as f:
            f.write(digest + b"  file-0.bin\n\0junk\0\n" + digest + b"  file-1.bin\n")
        run = subprocess.run(command + ["-c", shown(nul_list)], capture_output=True, cwd=d)
        out = run.stdout.decode("utf-8").replace("\r\n", "\n")
        if (out, run.returncode) != ("file-0.bin: OK\nfile-1.bin: FAILED\n", 1):
            print("FAIL: a list holding NUL bytes (exit %d)\n%s%s" % (run.returncode, out, run.stderr))
            failures += 1
        usage = subprocess.run(command + ["--bogus"], capture_output=True)
        if usage.returncode != 2 or not usage.stderr.strip() or usage.stderr.count(b"\n") != 1:
            print("FAIL: a usage error must exit 2 with one line on standard error")
            failures += 1
    print("%d passed, %d failed" % (checks - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
