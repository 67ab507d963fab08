#!/usr/bin/env python3
"""tools/buildinfo names the commit, its time, and the versions of the
compiler, binutils, NSIS and zip, with the Debian packages that hold them as
dpkg-query reports them.

Usage: buildinfo_test.py TOOLS_BUILDINFO
"""
import os
import subprocess
import sys
import tempfile

from scratch_repo import git, make_repo

# A labelled line, and the package whose upstream version it must name.
TOOL_LINES = [("compiler: x86_64-w64-mingw32-g++-posix", "g++-mingw-w64-x86-64-posix"),
              ("binutils: GNU ld", "binutils-mingw-w64-x86-64"),
              ("nsis: makensis v", "nsis"),
              ("zip: This is Zip", "zip")]
PACKAGES = ["g++-mingw-w64-x86-64-posix", "binutils-mingw-w64-x86-64", "mingw-w64-x86-64-dev",
            "libgcrypt-mingw-w64-dev", "libgpg-error-mingw-w64-dev", "nsis", "zip"]


def dpkg(field, package):
    return subprocess.run(["dpkg-query", "-W", "-f", "${%s}" % field, package],
                          check=True, capture_output=True, text=True).stdout


def upstream(version):
    """3.08 of 3.08-3+deb12u1, 12.2 of 12.2.0-14+deb12u1+25.2+b1."""
    version = version.split(":")[-1].split("-")[0]
    return ".".join(version.split(".")[:2])


def main():
    buildinfo = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="buildinfo-") as scratch:
        repo = os.path.join(scratch, "repo")
        make_repo(repo, {"a.txt": b"a\n"})
        commit = git(repo, "rev-parse", "HEAD").decode().strip()
        run = subprocess.run([buildinfo, "HEAD"], cwd=repo, capture_output=True, text=True)
    lines = run.stdout.splitlines()
    problems = [] if run.returncode == 0 else ["exit status %d: %s" % (run.returncode, run.stderr)]
    wanted = ["commit: " + commit, "SOURCE_DATE_EPOCH: 1767323045"]
    wanted += ["  %s %s %s" % (p, dpkg("Version", p), dpkg("Architecture", p)) for p in PACKAGES]
    problems += ["missing: " + w for w in wanted if w not in lines]
    for label, package in TOOL_LINES:
        line = next((l for l in lines if l.startswith(label)), "")
        # The mingw compiler names its major version only ("12-posix").
        version = upstream(dpkg("Version", package))
        if not line or (version not in line and version.split(".")[0] + "-" not in line):
            problems.append("no %s line naming %s: %r" % (label, version, line))
    for problem in problems:
        print("FAIL: " + problem)
    print("tools/buildinfo: %s" % ("FAILED" if problems else "passed"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
