#!/usr/bin/env python3
"""Runs tools/run-gui with a stand-in wine-run that records what Tallo.exe is
given: options count wherever they stand before "--", every argument after it
is a file, a bad option stops with the usage, and the screenshot goes where
it is asked or, by default, into build/, which the checkout ignores.

Usage: run_gui_options_test.py TOOLS_RUN_GUI
"""
import os
import shutil
import subprocess
import sys
import tempfile

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Stands in for Wine: tallo-peek prints a result text, Tallo.exe records its
# arguments, one a line.
WINE_RUN = """#!/bin/sh
case $1 in --prepare | --wait) exit 0 ;; *tallo-peek.exe) echo result; exit 0 ;; esac
shift
printf '%s\\n' "$@" >"$RECORD"
"""

# name, arguments, headless, Tallo.exe's arguments (None: not started),
# where the screenshot must be (relative to the folder the tool runs in, or
# "ROOT/..." for the checkout; None: no screenshot).
CASES = [
    ("screenshot option after the file", ["a.txt", "--screenshot", "shot.png"], True,
     ["a.txt"], "shot.png"),
    ("default screenshot", ["a.txt"], True, ["a.txt"], "ROOT/build/tallo-screenshot.png"),
    ("check option between files", ["a.txt", "--check", "b.txt"], False,
     ["/check", "a.txt", "b.txt"], None),
    ("names after -- are files", ["a.txt", "--", "--screenshot", "-x"], False,
     ["a.txt", "--screenshot", "-x"], None),
    ("unknown option", ["a.txt", "--screenshoot", "shot.png"], False, None, None),
    ("option without its value", ["a.txt", "--screenshot"], False, None, None),
]


def shown(folder, name):
    return name if name.startswith("/") else "Z:" + os.path.join(folder, name).replace("/", "\\")


def run_case(run_gui, arguments, headless):
    """Returns (exit status, stderr, Tallo.exe's arguments or None, the files
    left in the working folder and in the checkout's build/)."""
    with tempfile.TemporaryDirectory(prefix="run-gui-") as scratch:
        scratch = os.path.realpath(scratch)
        root, cwd = os.path.join(scratch, "root"), os.path.join(scratch, "cwd")
        tools = os.path.join(root, "tools")
        build = os.path.join(root, "build", "windows")
        for folder in (tools, cwd, os.path.join(build, "src", "app"),
                       os.path.join(build, "tests", "win")):
            os.makedirs(folder)
        shutil.copy(run_gui, os.path.join(tools, "run-gui"))
        with open(os.path.join(tools, "wine-run"), "w") as f:
            f.write(WINE_RUN)
        os.chmod(os.path.join(tools, "wine-run"), 0o755)
        for program in ("src/app/Tallo.exe", "tests/win/tallo-peek.exe"):
            open(os.path.join(build, program), "w").close()
        record = os.path.join(scratch, "record")
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        env["RECORD"] = record
        if not headless:
            env["DISPLAY"] = ":never-opened"
        run = subprocess.run([os.path.join(tools, "run-gui")] + arguments, cwd=cwd, env=env,
                             capture_output=True, text=True, timeout=120)
        given = None
        if os.path.exists(record):
            with open(record) as f:
                given = f.read().splitlines()
        left = {}
        for name in os.listdir(cwd):
            left[name] = open(os.path.join(cwd, name), "rb").read(8)
        built = os.path.join(root, "build")
        for name in os.listdir(built):
            if name != "windows":
                left["ROOT/build/" + name] = open(os.path.join(built, name), "rb").read(8)
        return run.returncode, run.stderr, given, left, cwd


def problems_of(run_gui, arguments, headless, expected_args, expected_shot):
    status, stderr, given, left, cwd = run_case(run_gui, arguments, headless)
    problems = []
    if expected_args is None:
        if status != 2 or "usage: tools/run-gui" not in stderr:
            problems.append("expected the usage and status 2, got %d: %s" % (status, stderr))
        if given is not None:
            problems.append("Tallo.exe started with %s" % given)
        return problems
    if status != 0:
        problems.append("exit status %d: %s" % (status, stderr))
    wanted = [shown(cwd, a) for a in expected_args]
    if given != wanted:
        problems.append("Tallo.exe given %s, expected %s" % (given, wanted))
    shots = {name: head for name, head in left.items() if name != "a.txt"}
    wanted_shots = {expected_shot: PNG_SIGNATURE} if expected_shot else {}
    if shots != wanted_shots:
        problems.append("files left %s, expected %s" % (sorted(shots), sorted(wanted_shots)))
    return problems


def main():
    run_gui = sys.argv[1]
    failures = 0
    for name, arguments, headless, expected_args, expected_shot in CASES:
        for problem in problems_of(run_gui, arguments, headless, expected_args, expected_shot):
            print("FAIL (%s): %s" % (name, problem))
            failures += 1
    print("tools/run-gui options: %s" % ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
