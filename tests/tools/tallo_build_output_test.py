#!/usr/bin/env python3
"""Runs tools/tallo with a stand-in cmake, install-deps and run-gui: a failed
build shows its output and stops, a good build stays quiet and goes on.

Usage: tallo_build_output_test.py TOOLS_TALLO
"""
import os
import shutil
import subprocess
import sys
import tempfile

COMPILER_ERROR = "src/app/TalloMain.cpp:7:1: error: expected unqualified-id before numeric constant"
BUILD_NOISE = "[12/101] Building CXX object src/app/TalloMain.cpp.obj"
RUN_GUI_REACHED = "run-gui reached"

# name, how `cmake --build` ends, what the output must hold, what it must not.
CASES = [
    ("failed build", 1, [COMPILER_ERROR], [RUN_GUI_REACHED]),
    ("good build", 0, [RUN_GUI_REACHED], [BUILD_NOISE]),
]


def write_script(path, body):
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body)
    os.chmod(path, 0o755)


def run_case(tallo, build_status):
    with tempfile.TemporaryDirectory(prefix="tallo-build-") as root:
        tools = os.path.join(root, "tools")
        stand_ins = os.path.join(root, "bin")
        os.makedirs(tools)
        os.makedirs(stand_ins)
        shutil.copy(tallo, os.path.join(tools, "tallo"))
        write_script(os.path.join(tools, "install-deps"), "exit 0\n")
        write_script(os.path.join(tools, "run-gui"), "echo '%s'\n" % RUN_GUI_REACHED)
        # Like ninja, the build writes compiler errors to standard output.
        write_script(os.path.join(stand_ins, "cmake"),
                     'if [ "$1" = --build ]; then\n'
                     "    echo '%s'\n"
                     "    [ %d = 0 ] || echo '%s'\n"
                     "    exit %d\n"
                     "fi\n" % (BUILD_NOISE, build_status, COMPILER_ERROR, build_status))
        env = dict(os.environ, PATH=stand_ins + os.pathsep + os.environ["PATH"])
        run = subprocess.run([os.path.join(tools, "tallo"), "file.txt"], env=env,
                             capture_output=True, text=True, timeout=60)
        return run.returncode, run.stdout + run.stderr


def main():
    tallo = sys.argv[1]
    failures = 0
    for name, build_status, present, absent in CASES:
        status, output = run_case(tallo, build_status)
        problems = ["missing: " + p for p in present if p not in output]
        problems += ["unwanted: " + a for a in absent if a in output]
        if (status != 0) != (build_status != 0):
            problems.append("exit status %d" % status)
        for problem in problems:
            print("FAIL (%s): %s\n--- output\n%s" % (name, problem, output))
        failures += len(problems)
    print("tools/tallo build output: %s" % ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
