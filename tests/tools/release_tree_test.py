#!/usr/bin/env python3
"""The release tests build the tree as it stands, tools/release alone still
refuses a changed one. tools/snapshot-tree, in a scratch repository holding
the release tools: its commit holds the tracked files with their uncommitted
changes and no untracked file, is dated as HEAD, is the same when asked
twice, and leaves the tree, the index and every ref as they were; on such a
tree tools/release without --tree stops before building anything.

Usage: release_tree_test.py TOOLS_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

from scratch_repo import files_under, git, make_repo, write

TOOLS = ["release", "snapshot-tree", "export-commit"]
COMMITTED = {"a.txt": b"committed a\n", "b.txt": b"committed b\n"}


def untracked(repo):
    write(repo, "tallo-screenshot.png", b"\x89PNG\r\n\x1a\n")


def changed(repo):
    write(repo, "a.txt", b"changed a\n")


def staged(repo):
    write(repo, "b.txt", b"staged b\n")
    git(repo, "add", "b.txt")


# name, what is done to the tree, the snapshot's files besides the tools.
CASES = [
    ("clean tree", lambda repo: None, COMMITTED),
    ("untracked file", untracked, COMMITTED),
    ("uncommitted change", changed, dict(COMMITTED, **{"a.txt": b"changed a\n"})),
    ("staged change", staged, dict(COMMITTED, **{"b.txt": b"staged b\n"})),
    ("all three", lambda repo: [f(repo) for f in (untracked, changed, staged)],
     {"a.txt": b"changed a\n", "b.txt": b"staged b\n"}),
]


def state(repo):
    """What the snapshot must not change: the files, the index, the refs."""
    return (files_under(repo), git(repo, "ls-files", "--stage"),
            git(repo, "status", "--porcelain"), git(repo, "for-each-ref"),
            git(repo, "stash", "list"))


def snapshot_files(repo, commit):
    names = git(repo, "ls-tree", "-r", "--name-only", "-z", commit).split(b"\0")[:-1]
    return {n.decode(): git(repo, "cat-file", "blob", "%s:%s" % (commit, n.decode()))
            for n in names if not n.startswith(b"tools/")}


def problems_of(tools, scratch, change, expected):
    repo = os.path.join(scratch, "repo")
    make_repo(repo, COMMITTED)
    os.makedirs(os.path.join(repo, "tools"))
    for tool in TOOLS:
        shutil.copy(os.path.join(tools, tool), os.path.join(repo, "tools", tool))
    git(repo, "add", "-A")
    git(repo, "commit", "-q", "-m", "tools")
    change(repo)
    before = state(repo)
    problems = []
    snapshots = [subprocess.run([os.path.join(repo, "tools", "snapshot-tree")],
                                capture_output=True, text=True, check=True).stdout.strip()
                 for _ in range(2)]
    if state(repo) != before:
        problems.append("the snapshot changed the tree, the index or a ref")
    if snapshots[0] != snapshots[1]:
        problems.append("two snapshots of one tree differ: %s" % snapshots)
    times = {git(repo, "log", "-1", "--format=%ct", c).strip() for c in (snapshots[0], "HEAD")}
    if len(times) != 1:
        problems.append("the snapshot is not dated as HEAD: %s" % times)
    if snapshot_files(repo, snapshots[0]) != expected:
        problems.append("snapshot holds %s" % snapshot_files(repo, snapshots[0]))
    if not git(repo, "status", "--porcelain"):
        return problems
    out = os.path.join(scratch, "out")
    release = subprocess.run([os.path.join(repo, "tools", "release"), out],
                             capture_output=True, text=True)
    if release.returncode != 1 or "uncommitted changes" not in release.stderr:
        problems.append("tools/release on a changed tree: status %d, %s" %
                        (release.returncode, release.stderr))
    if os.path.exists(out):
        problems.append("tools/release on a changed tree made %s" % out)
    return problems


def main():
    tools = os.path.abspath(sys.argv[1])
    failures = 0
    for name, change, expected in CASES:
        with tempfile.TemporaryDirectory(prefix="release-tree-") as scratch:
            for problem in problems_of(tools, scratch, change, expected):
                print("FAIL (%s): %s" % (name, problem))
                failures += 1
    print("release tree: %s" % ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
