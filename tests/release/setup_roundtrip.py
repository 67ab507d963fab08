#!/usr/bin/env python3
"""The setup program and its uninstaller under Wine, each scenario in a fresh
private prefix. Needs an X display (ctest runs under xvfb-run).

  setup_roundtrip.py SCENARIO --release DIR --work DIR --peek tallo-peek.exe
                     --holder hold-library.exe --unelevated run-unelevated.exe
                     --planted planted-library.dll
                     --message-box message-box-text.exe

Scenarios:
  install  setup.exe /S puts the files, the shortcut, the uninstall entry and
           the context-menu keys in place, leaving Program Files' permissions
           to Tallo's folder; the installed Tallo hashes a file; the
           uninstaller /S leaves no file, shortcut or key behind. The setup's
           language follows the interface language.
  upgrade  over an older version, whose Tallo is running beside a portable
           copy: the new setup closes the installed one only, replaces the
           files in place and leaves one entry.
  held     the library held as Explorer holds it: the upgrade replaces it and
           the uninstaller removes it at the next restart (wineboot -r),
           saying so with exit status 3010.
  folder   /D= other than the default folder: a folder that exists (below
           Program Files too), one whose parents others can change (under
           Wine every folder reads back as its user's), a path through a link
           (in Program Files too), a recorded folder holding others' files, a
           drive's root and a path too long for the program are refused, each with its
           text in both languages, exit status 2 and nothing changed;
           uninstalling takes away what was installed, with both verb keys
           the program's own button writes, and leaves a user's file and its
           folder without a restart.
  rights   without administrator rights (an unelevated token) neither the
           setup nor the uninstaller changes anything; both say so with a
           non-zero exit status.
  arm64    on a machine whose processor architecture is not AMD64 the setup
           writes the plain verb instead of registering the x64 library.
  planted  libraries planted beside the setup and the uninstaller under the
           names of system libraries are never loaded.
"""
import argparse
import contextlib
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time
import zipfile
from pathlib import Path, PureWindowsPath
from types import SimpleNamespace

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"
ROOT = Path(__file__).resolve().parents[2]
CLASS_ID = "{2B1ADB34-87ED-40E4-84E2-012D298F5370}"
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
HANDLER_KEY = r"Software\Classes\*\shellex\ContextMenuHandlers\KelvoShellExt"
VERB_KEYS = [r"Software\Classes\*\shell\Hash it with Tallo",
             "Software\\Classes\\*\\shell\\使用 Tallo 计算哈希"]
MENTIONS = re.compile(r"tallo|kelvo|" + re.escape(CLASS_ID[1:9]), re.IGNORECASE)
PROGRAM_FILES = ["Tallo.exe", "KelvoShellExt64.dll", "NOTICES.txt"]
PROGRAM_FOLDER = r"C:\Program Files\Tallo"
SESSION_MANAGER_KEY = r"System\CurrentControlSet\Control\Session Manager"
ERROR_ELEVATION_REQUIRED = 740
ERROR_SUCCESS_REBOOT_REQUIRED = 3010
# NSIS's status when its script ends the installation.
ABORTED_BY_SCRIPT = 2


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- Wine ---------------------------------------------------------------

class Prefix:
    def __init__(self, path):
        self.path = path
        self.env = dict(os.environ, WINEPREFIX=str(path), WINEDEBUG="-all",
                        LC_ALL="en_US.UTF-8",
                        # No .desktop files for the shortcut on the host.
                        WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=")

    def create(self):
        shutil.rmtree(self.path, ignore_errors=True)
        self.path.mkdir(parents=True)
        self.run(["wineboot", "-i"], timeout=300)
        self.wait()

    def run(self, args, timeout=120, env=None, stderr=subprocess.DEVNULL):
        """Runs a program and waits for it. Captured output must be let go by
        every process started meanwhile, so standard error is captured only
        when asked for."""
        return subprocess.run([WINE, *args], env=env or self.env, timeout=timeout,
                              stdout=subprocess.PIPE, stderr=stderr)

    def with_env(self, **changes):
        return dict(self.env, **changes)

    def start(self, args, env=None):
        return subprocess.Popen([WINE, *args], env=env or self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def wait(self):
        """Waits until every process of the prefix has ended; the server then
        writes the registry files."""
        subprocess.run([WINESERVER, "-w"], env=self.env, timeout=180)

    def kill(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, timeout=60)
        self.wait()

    def restart(self):
        """Windows' restart as far as files go: the renames and deletions
        left for the next start are carried out."""
        self.run(["wineboot", "-r"], timeout=300)
        self.wait()

    def drive_c(self, windows_path=""):
        rest = windows_path[3:] if windows_path[:3].upper() == "C:\\" else windows_path
        return self.path / "drive_c" / rest.replace("\\", "/")

    def registry(self):
        """Both hives as {hive: {key: {value name: data}}}."""
        return {"HKLM": read_reg(self.path / "system.reg"),
                "HKCU": read_reg(self.path / "user.reg")}

    def files(self):
        """Every path under drive_c but the temporary folders."""
        root = self.drive_c()
        return sorted(str(p.relative_to(root)) for p in root.rglob("*")
                      if "/Temp" not in "/" + str(p.relative_to(root)))


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            if n == "x":
                m = re.match(r"[0-9a-fA-F]{1,4}", text[i + 2:])
                out.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
                continue
            out.append({"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def read_reg(path):
    """Parses Wine's registry file: string values unescaped, others raw."""
    keys, current, pending = {}, None, ""
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        if line.endswith("\\") and not line.startswith("["):
            pending += line[:-1].strip()
            continue
        line, pending = pending + line.strip() if pending else line, ""
        if line.startswith("["):
            name = line[1:line.rindex("]")]
            current = keys.setdefault(unescape(name), {})
        elif current is not None and (line.startswith('"') or line.startswith("@=")):
            if line.startswith("@="):
                name, data = "", line[2:]
            else:
                m = re.match(r'"((?:[^"\\]|\\.)*)"=(.*)', line)
                name, data = unescape(m.group(1)), m.group(2)
            if data.startswith('"') and data.endswith('"'):
                data = unescape(data[1:-1])
            current[name] = data
    return keys


def mentions(registry):
    """Every key and value under either hive that names Tallo, its library or
    the library's class id."""
    found = set()
    for hive, keys in registry.items():
        for key, values in keys.items():
            if MENTIONS.search(key):
                found.add(f"{hive}\\{key}")
            for name, data in values.items():
                if MENTIONS.search(name) or MENTIONS.search(data):
                    found.add(f"{hive}\\{key}: {name}={data}")
    return found


def windows_path(path):
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def run_command_line(prefix, work, line, preceding=(), trace=False):
    """Runs a command line as typed at a Windows prompt, unquoted /D= and
    all, after the PRECEDING ones in the same session, and returns its full
    exit status (Wine's own carries 8 bits only) and, with TRACE, Wine's
    server trace."""
    batch = work / "command.bat"
    batch.write_text("".join(f"@{each}\r\n" for each in [*preceding, line])
                     + "@echo status=%ERRORLEVEL%\r\n")
    result = prefix.run(["cmd", "/c", windows_path(batch)],
                        env=prefix.with_env(WINEDEBUG="+server") if trace else None,
                        stderr=subprocess.PIPE if trace else subprocess.DEVNULL)
    output = result.stdout.decode(errors="replace")
    status = re.search(r"status=(-?\d+)", output)
    check(status, f"no exit status from {line!r}: {output!r}")
    return int(status.group(1)), result.stderr.decode(errors="replace") if trace else ""


def command_status(prefix, work, line, preceding=()):
    return run_command_line(prefix, work, line, preceding)[0]


# --- Wine's server trace ------------------------------------------------
#
# Wine keeps no access control list on a file: it turns the one set into the
# Unix mode bits, and reads back one made from them. What the setup asks the
# system to set shows in the server trace (WINEDEBUG=+server): the handle of
# each create_file reply, the descriptor of each set_security_object request.

TRACE_LINE = re.compile(r"^([0-9a-f]{4}): (\w+)\((.*)\)(?: = (\w+)(?: \{ (.*) \})?)?$")
TRACE_NAME = re.compile(r'name=L"((?:[^"\\]|\\.)*)"')
TRACE_ACE = re.compile(r"\{type=(\w+),flags=([0-9a-f]+),mask=([0-9a-f]+),sid=([^}]+)\}")
INHERITED_ACE = 0x10
GENERIC_WRITE = 0x40000000
FILE_WRITE_DATA = 0x2


def security_events(trace, folder):
    """The descriptors set on FOLDER and the files opened for writing in it,
    in their order: ("set", security_info, owner, explicit ACEs) and
    ("write", name). Handles are told apart by thread: each request comes
    from the thread of the call it serves."""
    folder_name = "\\??\\" + folder.lower()
    names, pending, events = {}, {}, []
    for line in trace.splitlines():
        m = TRACE_LINE.match(line.strip())
        if not m:
            continue
        thread, call, arguments, status, reply = m.groups()
        if call == "create_file" and status is None:
            name = TRACE_NAME.search(arguments)
            pending[thread] = unescape(name.group(1)).lower() if name else ""
            access = int(re.search(r"access=([0-9a-f]+)", arguments).group(1), 16)
            if pending[thread].startswith(folder_name + "\\") and access & (GENERIC_WRITE | FILE_WRITE_DATA):
                events.append(("write", pending[thread]))
        elif call == "create_file" and reply:
            handle = re.search(r"handle=([0-9a-f]+)", reply)
            if handle:
                names[(thread, handle.group(1))] = pending.get(thread, "")
        elif call == "set_security_object" and status is None:
            handle = re.search(r"handle=([0-9a-f]+)", arguments).group(1)
            if names.get((thread, handle), "").rstrip("\\") != folder_name:
                continue
            info = int(re.search(r"security_info=([0-9a-f]+)", arguments).group(1), 16)
            owner = re.search(r"owner=([^,]+)", arguments).group(1)
            # Wine adds the parent's inheritable entries even to a protected
            # list; they are its own doing, not the setup's.
            aces = [(kind, int(flags, 16), int(mask, 16), sid)
                    for kind, flags, mask, sid in TRACE_ACE.findall(arguments)
                    if not int(flags, 16) & INHERITED_ACE]
            events.append(("set", info, owner, aces))
    return events


# --- Checks -------------------------------------------------------------

def release_files(release):
    setup = next(release.glob("Tallo-*-x64-setup.exe"))
    portable = next(release.glob("Tallo-*-x64-portable.zip"))
    version = setup.name[len("Tallo-"):-len("-x64-setup.exe")]
    with zipfile.ZipFile(portable) as archive:
        contents = {name: archive.read(name) for name in PROGRAM_FILES}
    return setup, version, contents


def check_installed(prefix, folder, version, contents, verb_key=None):
    """Everything in place; the context menu as the library's handler key,
    or, given VERB_KEY, as that plain verb alone."""
    registry = prefix.registry()["HKLM"]
    for name, data in contents.items():
        installed = prefix.drive_c(folder) / name
        check(installed.is_file(), f"{installed} is missing")
        check(installed.read_bytes() == data, f"{installed} is not the released file")
    check((prefix.drive_c(folder) / "Uninstall.exe").is_file(), "no Uninstall.exe")
    leftovers = [p.name for p in prefix.drive_c(folder).iterdir() if p.suffix == ".new"]
    check(not leftovers, f"files waiting for a restart: {leftovers}")
    shortcut = prefix.drive_c(r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tallo.lnk")
    check(shortcut.is_file(), "no Start-menu shortcut")

    entries = [k for k, v in registry.items()
               if k.startswith(UNINSTALL_KEY + "\\") and v.get("DisplayName") == "Tallo"]
    check(entries == [UNINSTALL_KEY + "\\Tallo"], f"uninstall entries: {entries}")
    entry = registry[UNINSTALL_KEY + "\\Tallo"]
    size_kb = sum(p.stat().st_size for p in prefix.drive_c(folder).iterdir()) // 1024
    expected = {
        "DisplayName": "Tallo",
        "DisplayVersion": version,
        "Publisher": "Tallo",
        "DisplayIcon": folder + "\\Tallo.exe,0",
        "UninstallString": f'"{folder}\\Uninstall.exe"',
        "QuietUninstallString": f'"{folder}\\Uninstall.exe" /S',
        "NoModify": "dword:00000001",
        "NoRepair": "dword:00000001",
        "EstimatedSize": f"dword:{size_kb:08x}",
    }
    for name, data in expected.items():
        check(entry.get(name) == data, f"uninstall entry {name}: {entry.get(name)!r}, expected {data!r}")

    if verb_key:
        command = registry.get(verb_key + "\\command", {}).get("")
        check(command == f'"{folder}\\Tallo.exe" "%1"', f"{verb_key}: {command!r}")
        check(HANDLER_KEY not in registry, "the handler key was written")
        check(not any(CLASS_ID in key for key in registry), "the library was registered")
        return
    handler = registry.get(HANDLER_KEY, {})
    check(handler.get("") == CLASS_ID, f"handler key default value: {handler.get('')!r}")
    check(handler.get("KelvoPath") == folder + "\\Tallo.exe", f"KelvoPath: {handler.get('KelvoPath')!r}")
    server = registry.get(f"Software\\Classes\\CLSID\\{CLASS_ID}\\InprocServer32", {})
    check(server.get("") == folder + "\\KelvoShellExt64.dll", f"InprocServer32: {server.get('')!r}")
    check(server.get("ThreadingModel") == "Apartment", "ThreadingModel is not Apartment")


def check_folder_left_alone(trace, folder):
    events = security_events(trace, folder)
    check(any(e[0] == "write" for e in events), f"the trace shows no file written into {folder}")
    check(all(e[0] == "write" for e in events), f"permissions set on {folder}: {events}")


def pending_renames(prefix):
    """What waits for the next restart (MoveFileEx's delayed renames and deletions)."""
    keys = {k.lower(): v for k, v in prefix.registry()["HKLM"].items()}
    return keys.get(SESSION_MANAGER_KEY.lower(), {}).get("PendingFileRenameOperations")


def hash_with_installed_tallo(prefix, folder, peek, work):
    sample = work / "sample.bin"
    sample.write_bytes(hashlib.sha256(b"Tallo release test").digest() * 40000)
    tallo = prefix.start([folder + "\\Tallo.exe", windows_path(sample)])
    try:
        shown = prefix.run([str(peek), "--timeout", "120", "--close"], timeout=180)
        check(shown.returncode == 0, f"tallo-peek exit status {shown.returncode}")
        text = shown.stdout.decode("utf-8")
        digest = hashlib.sha256(sample.read_bytes()).hexdigest()
        check(f"SHA256: {digest}" in text.replace("\r", ""),
              f"the window does not show SHA256 {digest}:\n{text}")
        tallo.wait(timeout=60)
    finally:
        tallo.kill()
    prefix.wait()


def check_setup_language(prefix, setup):
    """Without /S the setup opens its window, captioned in the interface language."""
    for locale, caption in [("en_US.UTF-8", "Tallo Setup"), ("zh_CN.UTF-8", "Tallo 安装")]:
        process = prefix.start([str(setup)], env=dict(prefix.env, LC_ALL=locale))
        shown = ""
        for _ in range(300):
            found = subprocess.run(["xdotool", "search", "--name", "^Tallo (Setup|安装)"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            ids = found.stdout.split()
            if ids:
                shown = subprocess.run(["xdotool", "getwindowname", ids[0]],
                                       stdout=subprocess.PIPE).stdout.decode().strip()
                break
            time.sleep(0.1)
        process.kill()
        prefix.kill()
        check(shown == caption, f"with {locale} the setup window is {shown!r}, expected {caption!r}")


def start_uninstaller(prefix, env=None):
    """Runs the entry's QuietUninstallString as a script would. The
    uninstaller goes on in a copy of itself in the temporary folder."""
    command = prefix.registry()["HKLM"][UNINSTALL_KEY + "\\Tallo"]["QuietUninstallString"]
    exe, args = re.fullmatch(r'"([^"]+)"(.*)', command).groups()
    result = prefix.run([exe, *args.split()], env=env)
    check(result.returncode == 0, f"uninstaller exit status {result.returncode}")


def uninstall_in_place(prefix, work, folder, wrapper=""):
    """The uninstaller run in its folder (_?=), as a script runs it to wait
    for it and learn its exit status; it cannot delete itself then."""
    return command_status(prefix, work, f'{wrapper}"{folder}\\Uninstall.exe" /S _?={folder}')


def uninstall(prefix, env=None):
    start_uninstaller(prefix, env)
    prefix.wait()


def snapshot(prefix):
    return prefix.files(), mentions(prefix.registry())


def check_nothing_left(prefix, before):
    before_files, before_keys = before
    added = sorted(set(prefix.files()) - set(before_files))
    check(not added, f"left behind: {added}")
    keys = mentions(prefix.registry())
    check(keys == before_keys, f"registry left behind: {sorted(keys - before_keys)}")


def install(prefix, setup):
    check(prefix.run([str(setup), "/S"]).returncode == 0, f"{setup.name} /S failed")
    prefix.wait()


def build_older_setup(work, contents):
    """The same program under an older version, its files told apart by a
    trailing marker (Windows ignores bytes after a PE image)."""
    stage = work / "older-stage"
    shutil.rmtree(stage, ignore_errors=True)
    stage.mkdir(parents=True)
    for name, data in contents.items():
        (stage / name).write_bytes(data + b"older build")
    older = work / "Tallo-2.9.0.0-x64-setup.exe"
    subprocess.run(["makensis", "-V1", "-INPUTCHARSET", "UTF8", "-DVERSION=2.9.0.0",
                    f"-DSTAGE={stage}", f"-DOUTFILE={older}",
                    str(ROOT / "installer" / "Tallo.nsi")], check=True, timeout=120,
                   stdout=subprocess.DEVNULL)
    return older, {name: data + b"older build" for name, data in contents.items()}


def install_older(t):
    older, older_contents = build_older_setup(t.work, t.contents)
    install(t.prefix, older)
    entry = t.prefix.registry()["HKLM"][UNINSTALL_KEY + "\\Tallo"]
    check(entry.get("DisplayVersion") == "2.9.0.0", "the older version is not installed")
    return older_contents


@contextlib.contextmanager
def library_held(t):
    """The installed library loaded by another process, as Explorer loads it."""
    holder = subprocess.Popen([WINE, str(t.holder), PROGRAM_FOLDER + "\\KelvoShellExt64.dll"],
                              env=t.prefix.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        check(holder.stdout.readline().strip() == b"loaded", "hold-library could not load the library")
        yield
    finally:
        holder.kill()
        holder.wait()
        t.prefix.wait()


def installed(t, name):
    return (t.prefix.drive_c(PROGRAM_FOLDER) / name).read_bytes()


# --- Scenarios ----------------------------------------------------------

def scenario_install(t):
    check_setup_language(t.prefix, t.setup)
    before = snapshot(t.prefix)
    status, trace = run_command_line(t.prefix, t.work, f'"{windows_path(t.setup)}" /S', trace=True)
    check(status == 0, f"setup /S exit status {status}")
    t.prefix.wait()
    check_installed(t.prefix, PROGRAM_FOLDER, t.version, t.contents)
    check_folder_left_alone(trace, PROGRAM_FOLDER)
    hash_with_installed_tallo(t.prefix, PROGRAM_FOLDER, t.peek, t.work)
    uninstall(t.prefix)
    check_nothing_left(t.prefix, before)


def tallo_windows():
    found = subprocess.run(["xdotool", "search", "--name", "^Tallo - V"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return len(found.stdout.split())


def scenario_upgrade(t):
    install_older(t)
    sample = t.work / "sample.txt"
    sample.write_bytes(b"abc")
    portable = t.prefix.drive_c(r"C:\Portable")
    portable.mkdir()
    (portable / "Tallo.exe").write_bytes(t.contents["Tallo.exe"])
    running = t.prefix.start([PROGRAM_FOLDER + "\\Tallo.exe", windows_path(sample)])
    other = t.prefix.start([r"C:\Portable\Tallo.exe", windows_path(sample)])
    try:
        for _ in range(600):
            if tallo_windows() == 2:
                break
            time.sleep(0.2)
        check(tallo_windows() == 2, "the two Tallo windows did not show")
        # Not install(): the portable Tallo keeps the prefix alive.
        check(t.prefix.run([str(t.setup), "/S"]).returncode == 0, "setup /S failed")
        try:
            running.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("the setup did not close the running Tallo")
        check(other.poll() is None, "the setup closed the portable Tallo as well")
        check(tallo_windows() == 1, "the portable Tallo's window is gone")
    finally:
        running.kill()
        other.kill()
    t.prefix.kill()
    check_installed(t.prefix, PROGRAM_FOLDER, t.version, t.contents)


def scenario_held(t):
    library = "KelvoShellExt64.dll"
    before = snapshot(t.prefix)
    older_contents = install_older(t)
    with library_held(t):
        # 3010: done, a restart completes it (ERROR_SUCCESS_REBOOT_REQUIRED).
        status = command_status(t.prefix, t.work, f'"{windows_path(t.setup)}" /S')
        check(status == ERROR_SUCCESS_REBOOT_REQUIRED, f"setup /S exit status {status}, expected 3010")
        check(installed(t, "Tallo.exe") == t.contents["Tallo.exe"], "Tallo.exe was not replaced")
        check(installed(t, library) == older_contents[library], "the held library was overwritten")
        check(installed(t, library + ".new") == t.contents[library], "no new library waits")
    t.prefix.restart()
    check_installed(t.prefix, PROGRAM_FOLDER, t.version, t.contents)

    with library_held(t):
        status = uninstall_in_place(t.prefix, t.work, PROGRAM_FOLDER)
        check(status == ERROR_SUCCESS_REBOOT_REQUIRED, f"uninstaller exit status {status}, expected 3010")
        check(installed(t, library) == t.contents[library], "the held library is gone already")
        check(not (t.prefix.drive_c(PROGRAM_FOLDER) / "Tallo.exe").exists(), "Tallo.exe is still there")
    (t.prefix.drive_c(PROGRAM_FOLDER) / "Uninstall.exe").unlink()
    t.prefix.restart()
    check_nothing_left(t.prefix, before)


def add_verbs_as_the_program_does(prefix, folder, work):
    """Both verb keys, as the program's button writes them in either language."""
    command = f'"{folder}\\Tallo.exe" "%1"'.replace("\\", "\\\\").replace('"', '\\"')
    lines = ["Windows Registry Editor Version 5.00", ""]
    for key in VERB_KEYS:
        lines += [f"[HKEY_LOCAL_MACHINE\\{key}\\command]", f'@="{command}"', ""]
    reg = work / "verbs.reg"
    reg.write_bytes("\r\n".join(lines).encode("utf-16"))
    check(prefix.run(["regedit", "/s", windows_path(reg)]).returncode == 0, "regedit failed")
    prefix.wait()
    registry = prefix.registry()["HKLM"]
    for key in VERB_KEYS:
        check(registry.get(key + "\\command", {}).get("") == f'"{folder}\\Tallo.exe" "%1"',
              f"{key} was not written")


# The setup's refusals of a folder: (case, /D= as typed, English and Chinese
# text, each after 'Tallo cannot be installed in "FOLDER": ' or its Chinese).
FOLDER_REFUSALS = [
    ("new folder below Program Files as typed, outside it in truth",
     r"C:\Program Files\..\Tools\Tallo Test",
     "a folder above it is missing, or users other than administrators can change, rename or add to it.",
     "其上级文件夹不存在，或者管理员以外的用户可以更改、重命名或向其中添加内容。"),
    ("new folder whose parent is missing", r"C:\Missing\Tallo",
     "a folder above it is missing, or users other than administrators can change, rename or add to it.",
     "其上级文件夹不存在，或者管理员以外的用户可以更改、重命名或向其中添加内容。"),
    ("existing empty folder", r"C:\Tools\Empty",
     "the folder already exists.", "该文件夹已存在。"),
    ("existing folder holding other files", r"C:\Tools",
     "the folder already exists.", "该文件夹已存在。"),
    ("path through a symbolic link, in Program Files", r"C:\Program Files\Linked\Tallo",
     "the path leads through a link (a junction or a symbolic link).",
     "该路径经过一个链接（连接点或符号链接）。"),
    ("recorded folder holding a file not Tallo's", r"C:\Tools\Recorded",
     "the folder holds files that are not Tallo's.", "该文件夹中有不属于 Tallo 的文件。"),
    ("existing folder below Program Files holding others' files", r"C:\Program Files\Other\Tallo",
     "the folder already exists.", "该文件夹已存在。"),
    ("a drive's root", "C:\\",
     "it is a drive's root folder.", "这是驱动器的根文件夹。"),
    ("a path of 263 characters below Program Files", "C:\\Program Files\\" + "T" * 246,
     "the path is too long, Tallo's files in it would have paths of 260 characters or more.",
     "路径太长，其中 Tallo 文件的路径将达到 260 个字符或更多。"),
]


def prepare_refused_folders(t):
    """The places the refusals need: a folder with a user's file, an empty
    one, a symbolic link in Program Files to a folder of the host, a folder
    the uninstall entry names as Tallo's that holds a planted library, and one
    below Program Files made beforehand with a planted library and a file."""
    other = t.prefix.drive_c(r"C:\Program Files\Other\Tallo")
    other.mkdir(parents=True)
    (other / "version.dll").write_bytes(b"planted")
    (other / "readme.txt").write_bytes(b"someone else's")
    tools = t.prefix.drive_c(r"C:\Tools")
    (tools / "Empty").mkdir(parents=True)
    (tools / "shared.txt").write_bytes(b"not Tallo's")
    recorded = tools / "Recorded"
    recorded.mkdir()
    (recorded / "Tallo.exe").write_bytes(t.contents["Tallo.exe"])
    (recorded / "version.dll").write_bytes(b"planted")
    key = f"HKLM\\{UNINSTALL_KEY}\\Tallo"
    record = f'reg add "{key}" /v InstallLocation /t REG_SZ /d "C:\\Tools\\Recorded" /f'
    check(command_status(t.prefix, t.work, record) == 0, "reg add failed")
    target = t.work / "link-target"
    shutil.rmtree(target, ignore_errors=True)
    target.mkdir()
    t.prefix.drive_c(r"C:\Program Files\Linked").symlink_to(target)
    t.prefix.wait()
    return target


def refusal_text(t, typed, locale):
    """The text of the message box the setup shows for /D=TYPED, its pages
    taken with Next, in LOCALE."""
    batch = t.work / "interactive.bat"
    batch.write_text(f'@"{windows_path(t.setup)}" /D={typed}\r\n')
    env = t.prefix.with_env(LC_ALL=locale)
    setup = t.prefix.start(["cmd", "/c", windows_path(batch)], env=env)
    try:
        shown = t.prefix.run([str(t.message_box), "Tallo", "60000"], timeout=90, env=env)
    finally:
        setup.kill()
        t.prefix.kill()
    check(shown.returncode == 0, f"/D={typed}: no message box in {locale}")
    return shown.stdout.decode("utf-8")


def check_folders_refused(t):
    target = prepare_refused_folders(t)
    for case, typed, english, chinese in FOLDER_REFUSALS:
        before = snapshot(t.prefix)
        status = command_status(t.prefix, t.work, f'"{windows_path(t.setup)}" /S /D={typed}')
        check(status == ABORTED_BY_SCRIPT, f"{case}: setup /S /D={typed} exit status {status}")
        t.prefix.wait()
        check_nothing_left(t.prefix, before)
        check(not any(target.iterdir()), f"{case}: written through the link: {list(target.iterdir())}")
        # Shown without a final backslash, a drive's root too.
        folder = str(PureWindowsPath(typed)).replace("\\Program Files\\..", "").rstrip("\\")
        for locale, opening, text in [
                ("en_US.UTF-8", f'Tallo cannot be installed in "{folder}": ', english),
                ("zh_CN.UTF-8", f"无法将 Tallo 安装到“{folder}”：", chinese)]:
            shown = refusal_text(t, typed, locale)
            check(shown.startswith(opening + text), f"{case} in {locale}: {shown!r}")


def scenario_folder(t):
    check_folders_refused(t)
    for name in ["Program Files\\Linked", "Program Files\\Other", "Tools", "Missing"]:
        path = t.prefix.drive_c("C:\\" + name)
        path.unlink() if path.is_symlink() else shutil.rmtree(path, ignore_errors=True)
    command_status(t.prefix, t.work, f'reg delete "HKLM\\{UNINSTALL_KEY}\\Tallo" /f')
    t.prefix.wait()

    before = snapshot(t.prefix)
    install(t.prefix, t.setup)
    check_installed(t.prefix, PROGRAM_FOLDER, t.version, t.contents)
    add_verbs_as_the_program_does(t.prefix, PROGRAM_FOLDER, t.work)

    # A user's file stays, and with it the folder; nothing waits for a restart.
    notes = t.prefix.drive_c(PROGRAM_FOLDER) / "notes.txt"
    notes.write_bytes(b"mine")
    status = uninstall_in_place(t.prefix, t.work, PROGRAM_FOLDER)
    check(status == 0, f"uninstaller exit status {status}, expected 0")
    t.prefix.wait()
    check(pending_renames(t.prefix) is None, f"waiting for a restart: {pending_renames(t.prefix)}")
    left = sorted(p.name for p in t.prefix.drive_c(PROGRAM_FOLDER).iterdir())
    check(left == ["Uninstall.exe", "notes.txt"], f"left in the folder: {left}")
    check(notes.read_bytes() == b"mine", "the user's file changed")
    shutil.rmtree(t.prefix.drive_c(PROGRAM_FOLDER))
    check_nothing_left(t.prefix, before)


def scenario_rights(t):
    wrapper = f'"{windows_path(t.unelevated)}" '
    before = snapshot(t.prefix)
    status = command_status(t.prefix, t.work, f'{wrapper}"{windows_path(t.setup)}" /S')
    check(status == ERROR_ELEVATION_REQUIRED, f"unelevated setup /S exit status {status}")
    t.prefix.wait()
    check_nothing_left(t.prefix, before)

    install(t.prefix, t.setup)
    status = uninstall_in_place(t.prefix, t.work, PROGRAM_FOLDER, wrapper)
    check(status == ERROR_ELEVATION_REQUIRED, f"unelevated uninstaller exit status {status}")
    t.prefix.wait()
    check_installed(t.prefix, PROGRAM_FOLDER, t.version, t.contents)


def scenario_arm64(t):
    """The architecture as the program reads it, and so the setup too. Wine
    writes its own value back as a session starts, so the setup runs in the
    session that set it; the ARM64 case shows that it saw it."""
    key = "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment"
    before = snapshot(t.prefix)
    for architecture, verb_key in [("ARM64", VERB_KEYS[0]), (" amd64 ", None)]:
        fake = f'reg add "{key}" /v PROCESSOR_ARCHITECTURE /t REG_SZ /d "{architecture}" /f >nul'
        status = command_status(t.prefix, t.work, f'"{windows_path(t.setup)}" /S', preceding=[fake])
        check(status == 0, f"setup /S with {architecture!r} exit status {status}")
        t.prefix.wait()
        check_installed(t.prefix, PROGRAM_FOLDER, t.version, t.contents, verb_key)
        uninstall(t.prefix)
        check_nothing_left(t.prefix, before)


# Libraries that Windows does not load from its own folder (its known DLLs)
# are left out, and two more: Wine's own user32 loads version.dll and
# uxtheme.dll by name as a process starts, before the program runs (Windows'
# user32, a known DLL, does not), so Wine cannot show the setup's part there.
PLANTED_NAMES = ["apphelp", "comctl32", "cryptbase", "dwmapi", "msftedit", "ntmarta", "oleacc",
                 "profapi", "propsys", "riched20", "shfolder", "userenv"]


def plant(folder, library):
    for name in PLANTED_NAMES:
        shutil.copyfile(library, folder / f"{name}.dll")


def markers(folder):
    return sorted(p.name for p in folder.glob("*.loaded"))


def scenario_planted(t):
    """The libraries an NSIS setup loads by name that are no known DLLs,
    planted beside the setup (a Downloads folder) and beside the installed
    uninstaller, with Wine told to prefer them to its own."""
    overrides = t.prefix.env["WINEDLLOVERRIDES"] + ";" + ",".join(PLANTED_NAMES) + "=n,b"
    env = t.prefix.with_env(WINEDLLOVERRIDES=overrides)
    downloads = t.work / "downloads"
    shutil.rmtree(downloads, ignore_errors=True)
    downloads.mkdir()
    setup = downloads / t.setup.name
    shutil.copyfile(t.setup, setup)
    plant(downloads, t.planted)
    check(t.prefix.run([str(setup), "/S"], env=env).returncode == 0, "setup /S failed")
    t.prefix.wait()
    check(not markers(downloads), f"the setup loaded {markers(downloads)}")
    check_installed(t.prefix, PROGRAM_FOLDER, t.version, t.contents)

    folder = t.prefix.drive_c(PROGRAM_FOLDER)
    plant(folder, t.planted)
    uninstall(t.prefix, env)
    check(not markers(folder), f"the uninstaller loaded {markers(folder)}")


SCENARIOS = {"install": scenario_install, "upgrade": scenario_upgrade,
             "held": scenario_held, "folder": scenario_folder, "rights": scenario_rights,
             "arm64": scenario_arm64, "planted": scenario_planted}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=SCENARIOS)
    parser.add_argument("--release", type=Path, required=True)
    parser.add_argument("--work", type=Path, required=True)
    parser.add_argument("--peek", type=Path, required=True)
    parser.add_argument("--holder", type=Path, required=True)
    parser.add_argument("--unelevated", type=Path, required=True)
    parser.add_argument("--planted", type=Path, required=True)
    parser.add_argument("--message-box", type=Path, required=True)
    options = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("setup_roundtrip: needs a display; run ctest under xvfb-run", file=sys.stderr)
        return 2
    work = options.work / options.scenario
    work.mkdir(parents=True, exist_ok=True)
    prefix = Prefix(work / "prefix")
    setup, version, contents = release_files(options.release)
    test = SimpleNamespace(prefix=prefix, setup=setup, version=version, contents=contents,
                           peek=options.peek, holder=options.holder, unelevated=options.unelevated,
                           planted=options.planted, message_box=options.message_box, work=work)
    try:
        prefix.create()
        SCENARIOS[options.scenario](test)
    except Failure as failure:
        print(f"FAILED ({options.scenario}): {failure}", file=sys.stderr)
        return 1
    finally:
        subprocess.run([WINESERVER, "-k"], env=prefix.env, timeout=60)
    # A prefix takes some 700 MB; a failed scenario's stays for a look.
    shutil.rmtree(prefix.path)
    print(f"{options.scenario}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
