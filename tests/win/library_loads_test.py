#!/usr/bin/env python3
"""Every library the product loads by name is looked for in System32 only:
each mention of a LoadLibrary function in the sources is a call of
LoadLibraryExW or LoadLibraryExA whose flags include
LOAD_LIBRARY_SEARCH_SYSTEM32. A plain LoadLibraryW searches the program's
folder first, where a planted copy can wait (Downloads, or a program
restarted elevated). Which file Windows then loads is Windows' search order
and is checked by reading; this checks that every load asks for it.

First the judge itself on a table of snippets, then the source tree.

Usage: library_loads_test.py SRC_DIR
"""
import pathlib
import re
import sys

MENTION = re.compile(r"\b(?:LoadLibrary\w*|LoadPackagedLibrary)\b")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
SAFE_FUNCTIONS = {"LoadLibraryExW", "LoadLibraryExA"}
SAFE_FLAG = "LOAD_LIBRARY_SEARCH_SYSTEM32"

# snippet, whether it loads only from System32.
CASES = [
    ('h = LoadLibraryExW(L"version.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);', True),
    ('h =\n    LoadLibraryExW(Wide(path), nullptr,\n        LOAD_LIBRARY_SEARCH_SYSTEM32);', True),
    ('h = LoadLibraryExA("version.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);', True),
    ('// LoadLibraryW(L"x.dll") would look beside the program\n', True),
    ('h = LoadLibraryW(L"x.dll");', False),
    ('h = LoadLibraryA("x.dll");', False),
    ('h = LoadLibrary(TEXT("x.dll"));', False),
    ('h = LoadLibraryExW(L"x.dll", nullptr, 0);', False),
    ('h = LoadLibraryExW(L"x.dll", nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR);', False),
    ('h = LoadLibraryExW(L"x.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);\n'
     'g = LoadLibraryW(L"y.dll");', False),
    ('auto load = &LoadLibraryW;', False),
    ('GetProcAddress(kernel, "LoadLibraryW");', False),
    ('h = LoadPackagedLibrary(L"x.dll", 0);', False),
]


def call_arguments(text, start):
    """The text between the parenthesis at start and its partner, or None."""
    depth = 0
    for index in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        if depth == 0:
            return text[start + 1:index]
    return None


def unsafe_loads(text):
    """The unsafe mentions in a source text, as (line, function) pairs."""
    text = COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group()), text)
    found = []
    for mention in MENTION.finditer(text):
        after = re.compile(r"\s*\(").match(text, mention.end())
        arguments = call_arguments(text, after.end() - 1) if after else None
        if (mention.group() not in SAFE_FUNCTIONS or arguments is None or
                SAFE_FLAG not in arguments):
            found.append((text.count("\n", 0, mention.start()) + 1, mention.group()))
    return found


def main():
    failures = 0
    for snippet, safe in CASES:
        if (not unsafe_loads(snippet)) != safe:
            print("FAIL: judged %s: %s" % ("unsafe" if safe else "safe", snippet))
            failures += 1
    sources = [p for p in sorted(pathlib.Path(sys.argv[1]).rglob("*"))
               if p.suffix in (".cpp", ".h", ".c", ".hpp")]
    if not sources:
        print("FAIL: no sources under %s" % sys.argv[1])
        failures += 1
    for path in sources:
        for line, function in unsafe_loads(path.read_text(encoding="utf-8")):
            print("FAIL: %s:%d: %s without %s" % (path, line, function, SAFE_FLAG))
            failures += 1
    print("library loads: %s" % ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
