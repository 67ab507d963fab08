"""A git repository in a scratch folder, for the tests of the release tools."""
import os
import subprocess

# Fixed names and dates: the tests do not depend on the caller's git settings.
IDENTITY = {"GIT_AUTHOR_NAME": "Test", "GIT_AUTHOR_EMAIL": "test@invalid",
            "GIT_COMMITTER_NAME": "Test", "GIT_COMMITTER_EMAIL": "test@invalid",
            "GIT_AUTHOR_DATE": "2026-01-02T03:04:05Z",
            "GIT_COMMITTER_DATE": "2026-01-02T03:04:05Z",
            "GIT_CONFIG_NOSYSTEM": "1", "GIT_CONFIG_GLOBAL": os.devnull}


def git(folder, *arguments, data=None):
    """Runs git in folder and returns its standard output as bytes."""
    return subprocess.run(["git", "-C", folder] + list(arguments), input=data, check=True,
                          capture_output=True, env=dict(os.environ, **IDENTITY)).stdout


def write(folder, path, data, executable=False):
    target = os.path.join(folder, path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(data)
    os.chmod(target, 0o755 if executable else 0o644)


def make_repo(folder, files, executables=()):
    """A repository in folder with one commit of files ({path: bytes})."""
    os.makedirs(folder)
    git(folder, "init", "-q", "-b", "main")
    for path, data in files.items():
        write(folder, path, data, path in executables)
    git(folder, "add", "-A")
    git(folder, "commit", "-q", "-m", "files")


def files_under(folder):
    """{relative path: (bytes, executable)} of every file under folder, .git aside."""
    found = {}
    for directory, subfolders, names in os.walk(folder):
        subfolders[:] = [s for s in subfolders if s != ".git"]
        for name in names:
            path = os.path.join(directory, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = (f.read(), os.access(path, os.X_OK))
    return found
