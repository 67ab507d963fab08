#!/usr/bin/env python3
"""Several files at once print exactly what one after another prints, blocks
and checksum lines alike, for a tree with empty and tiny files (every length
around the 64-byte block edges), files of 1 MiB and one byte either side, a
folder (it opens but cannot be read), a dangling link, a missing file, /proc
files whose length reads 0 and one whose read fails: with many files per
thread (several files in one kernel), with few (whole files per thread) and on
the portable engines; and -r walks folders sorted, depth first, without
following links into directories. A tree of thousands of small files in
many folders, more than the threads hold at once or the worker takes in one
run, comes out byte for byte as -j 1 prints it, in the walk's order, with the
digests coreutils and rhash give.

Usage: cli_parallel_test.py COMMAND...   (COMMAND runs tallo-cli)
"""
import os
import random
import subprocess
import sys
import tempfile

MIB = 1 << 20
# The system reports a length of 0 for these, whose content does not change.
PROC_FILES = ["/proc/version", "/proc/sys/kernel/ostype"]
# Opens, then fails its first read (address 0 of tallo-cli's own memory).
FAILING_READ = "/proc/self/mem"


def make_tree(root):
    rng = random.Random(11)
    sizes = [0, 0, MIB - 1, MIB, MIB + 1, 64 * 1024 - 1, 64 * 1024, 3 * MIB + 7]
    sizes += [1, 2, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129]
    sizes += [rng.randrange(64, 111 * 1024) for _ in range(150)]
    os.makedirs(os.path.join(root, "b", "deeper"))
    paths = []
    for i, size in enumerate(sizes):
        folder = ("", "b", os.path.join("b", "deeper"))[i % 3]
        path = os.path.join(root, folder, "f%03d.bin" % i)
        with open(path, "wb") as f:
            f.write(rng.randbytes(size))
        paths.append(path)
    os.symlink(os.path.join(root, "b"), os.path.join(root, "b", "link-to-folder"))
    os.symlink(os.path.join(root, "f000.bin"), os.path.join(root, "b", "link-to-file"))
    os.symlink(os.path.join(root, "nowhere"), os.path.join(root, "dangling"))
    return paths


def make_many_small(root):
    """Files of 64 bytes and a few larger ones, many to a folder, in folders of folders."""
    rng = random.Random(37)
    for f in range(30):
        folder = os.path.join(root, "d%02d" % f, "inner") if f % 4 == 0 else os.path.join(root, "d%02d" % f)
        os.makedirs(folder)
        for i in range(rng.randrange(60, 140)):
            size = 64 if i % 17 else rng.randrange(0, 3 * MIB)
            with open(os.path.join(folder, "f%04d" % i), "wb") as out:
                out.write(rng.randbytes(size))


def walk_order(folder):
    """Each folder's entries sorted by name, depth first; links to folders left out."""
    out = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isdir(path):
            if not os.path.islink(path):
                out += walk_order(path)
        else:
            out.append(path)
    return out


def main():
    command = sys.argv[1:]
    failures = checks = 0

    def expect(what, got, expected):
        nonlocal failures, checks
        checks += 1
        if got != expected:
            failures += 1
            print("FAIL: %s\n  expected %r\n  got      %r" % (what, expected[:300], got[:300]))

    with tempfile.TemporaryDirectory(prefix="tallo-parallel-") as d:
        paths = make_tree(d)
        odd = [os.path.join(d, "b"), os.path.join(d, "dangling"), os.path.join(d, "missing.bin")]
        odd += [p for p in PROC_FILES + [FAILING_READ] if os.path.exists(p)]
        args = paths[:5] + odd + paths[5:]
        few = paths[:3] + odd + paths[8:10]
        portable = dict(os.environ, TALLO_PORTABLE_DIGESTS="1")
        runs = [(jobs, args, None, "") for jobs in ("2", "4")]
        runs += [("2", few, None, "few files per thread"), ("3", args, portable, "portable")]
        for mode in ([], ["--lower"], ["--sum", "sha256,crc32"], ["--sum", "md5", "--tag"]):
            serials = {}
            for jobs, files, env, what in runs:
                if id(files) not in serials:
                    serials[id(files)] = subprocess.run(command + mode + ["-j", "1"] + files,
                                                        capture_output=True)
                serial = serials[id(files)]
                parallel = subprocess.run(command + mode + ["-j", jobs] + files,
                                          capture_output=True, env=env)
                expect("-j %s %s %s equals -j 1" % (jobs, mode, what),
                       (parallel.returncode, parallel.stdout), (serial.returncode, serial.stdout))
                expect("a run with failures exits 1 %s" % mode, serial.returncode, 1)
        walked = subprocess.run(command + ["-r", "--sum", "sha256", d], capture_output=True)
        expected = subprocess.run(["sha256sum"] + walk_order(d), capture_output=True)
        expect("-r lists the tree sorted, depth first", (walked.returncode, walked.stdout),
               (1 if expected.returncode else 0, expected.stdout))
    with tempfile.TemporaryDirectory(prefix="tallo-many-") as d:
        make_many_small(d)
        files = walk_order(d)
        serial = subprocess.run(command + ["-j", "1", "-r", d], capture_output=True)
        for jobs in ([], ["-j", "2"], ["-j", "7"]):
            parallel = subprocess.run(command + jobs + ["-r", d], capture_output=True)
            expect("%d small files: -r %s equals -j 1" % (len(files), jobs),
                   (parallel.returncode, parallel.stdout), (serial.returncode, serial.stdout))
        expect("%d small files: -j 1 names them in the walk's order" % len(files),
               [line[len("Name: "):] for line in serial.stdout.decode().splitlines()
                if line.startswith("Name: ")], files)
        for tool, alg in (("md5sum", "md5"), ("sha1sum", "sha1")):
            walked = subprocess.run(command + ["-r", "--sum", alg, d], capture_output=True)
            expected = subprocess.run([tool] + files, capture_output=True)
            expect("%d small files: -r --sum %s equals %s" % (len(files), alg, tool),
                   (walked.returncode, walked.stdout), (expected.returncode, expected.stdout))
        walked = subprocess.run(command + ["-r", "--sum", "crc32", d], capture_output=True)
        expected = subprocess.run(["rhash", "--crc32", "--simple"] + files, capture_output=True)
        expect("%d small files: -r --sum crc32 equals rhash" % len(files),
               (walked.returncode, walked.stdout.lower()), (expected.returncode, expected.stdout))
    print("%d passed, %d failed" % (checks - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
