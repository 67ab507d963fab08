#!/usr/bin/env python3
"""tools/export-commit writes a commit's files byte for byte, whatever the
local repository says: a smudge filter in .git/info/attributes, core.autocrlf,
an end-of-line attribute or a replaced object change what git archive gives
(checked here, so each case is one that matters) but not what is exported.

Usage: export_commit_test.py TOOLS_EXPORT_COMMIT
"""
import io
import os
import subprocess
import sys
import tarfile
import tempfile

from scratch_repo import files_under, git, make_repo, write

FILES = {
    "README.txt": b"line one\nline two\n",
    "tools/run.sh": b"#!/bin/sh\necho run\n",
    "data/mixed.bin": b"a\r\nb\nc\x00d\n",
    "name with spaces é.txt": b"plain\n",
}
EXECUTABLES = {"tools/run.sh"}
EXPECTED = {path: (data, path in EXECUTABLES) for path, data in FILES.items()}


def smudge_filter(clone):
    write(clone, ".git/info/attributes", b"* filter=foreign\n")
    git(clone, "config", "filter.foreign.smudge", "sed 's/^/FOREIGN /'")


def autocrlf(clone):
    git(clone, "config", "core.autocrlf", "true")


def eol_attribute(clone):
    write(clone, ".git/info/attributes", b"* text eol=crlf\n")


def replaced_blob(clone):
    original = git(clone, "rev-parse", "HEAD:README.txt").strip().decode()
    foreign = git(clone, "hash-object", "-w", "--stdin", data=b"foreign code\n").strip().decode()
    git(clone, "replace", original, foreign)


CASES = [("smudge filter in .git/info/attributes", smudge_filter),
         ("core.autocrlf=true", autocrlf),
         ("eol=crlf in .git/info/attributes", eol_attribute),
         ("replaced blob", replaced_blob)]


def archived(clone):
    """What git archive gives for HEAD, as files_under would list it."""
    data = git(clone, "archive", "--format=tar", "HEAD")
    found = {}
    with tarfile.open(fileobj=io.BytesIO(data)) as tar:
        for member in tar.getmembers():
            if member.isfile():
                found[member.name] = (tar.extractfile(member).read(), bool(member.mode & 0o100))
    return found


def problems_of(export_commit, scratch, local_setting):
    origin, clone = os.path.join(scratch, "origin"), os.path.join(scratch, "clone")
    make_repo(origin, FILES, EXECUTABLES)
    git(scratch, "clone", "-q", origin, clone)
    local_setting(clone)
    problems = []
    if archived(clone) == EXPECTED:
        problems.append("the setting does not change git archive's output")
    out = os.path.join(scratch, "out")
    run = subprocess.run([export_commit, "HEAD", out], cwd=clone, capture_output=True, text=True)
    if run.returncode != 0:
        return problems + ["exit status %d: %s" % (run.returncode, run.stderr)]
    exported = files_under(out)
    for path in sorted(set(exported) | set(EXPECTED)):
        if exported.get(path) != EXPECTED.get(path):
            problems.append("%s: exported %r, committed %r" %
                            (path, exported.get(path), EXPECTED.get(path)))
    return problems


def main():
    export_commit = os.path.abspath(sys.argv[1])
    failures = 0
    for name, local_setting in CASES:
        with tempfile.TemporaryDirectory(prefix="export-commit-") as scratch:
            for problem in problems_of(export_commit, scratch, local_setting):
                print("FAIL (%s): %s" % (name, problem))
                failures += 1
    print("tools/export-commit: %s" % ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
