#!/usr/bin/env python3
"""What a release carries besides the programs: the portable zip holds exactly
the programs, README.txt and NOTICES.txt; the notices give Tallo's licence,
each linked library's Debian package at the version installed, and the LGPL
2.1; the SPDX bill of materials names the release's files with the digests of
SHA256SUMS and every package of BUILDINFO at the version dpkg-query reports.

Usage: release_contents.py RELEASE_DIR SOURCE_DIR
"""
import json
import pathlib
import subprocess
import sys
import zipfile

problems = []


def check(condition, text):
    if not condition:
        problems.append(text)


def dpkg_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package],
                          check=True, capture_output=True, text=True).stdout


def check_zip(portable):
    with zipfile.ZipFile(portable) as archive:
        names = sorted(archive.namelist())
        notices = archive.read("NOTICES.txt") if "NOTICES.txt" in names else b""
    check(names == ["KelvoShellExt64.dll", "NOTICES.txt", "README.txt", "Tallo.exe"],
          f"the zip holds {names}")
    return notices


def check_notices(notices, source):
    check(b"\n" not in notices.replace(b"\r\n", b""), "NOTICES.txt has a line end without CR")
    text = notices.decode("utf-8").replace("\r\n", "\n")
    licence = (source / "LICENSE").read_text(encoding="utf-8")
    lgpl = pathlib.Path("/usr/share/common-licenses/LGPL-2.1").read_text(encoding="utf-8")
    check(licence in text, "NOTICES.txt lacks Tallo's LICENSE")
    check(lgpl in text, "NOTICES.txt lacks the text of the LGPL 2.1")
    for package, libraries in [("libgcrypt-mingw-w64-dev", "Libgcrypt"),
                               ("libgpg-error-mingw-w64-dev", "libgpg-error")]:
        line = f"  {package} {dpkg_version(package)} "
        check(line in text, f"NOTICES.txt does not name {line.strip()}")
        check(f"Copyright of {package}" in text, f"NOTICES.txt lacks {package}'s copyright file")
        check(libraries in text, f"NOTICES.txt does not name {libraries}")
    check("relink" in text, "NOTICES.txt does not say how relinking is allowed")


def check_sbom(release, setup, portable):
    sboms = list(release.glob("Tallo-*.spdx.json"))
    check(len(sboms) == 1, f"bills of materials: {sboms}")
    if not sboms:
        return
    document = json.loads(sboms[0].read_text(encoding="utf-8"))
    check(document.get("spdxVersion") == "SPDX-2.3", f"spdxVersion {document.get('spdxVersion')!r}")
    for field in ["dataLicense", "SPDXID", "name", "documentNamespace", "creationInfo"]:
        check(field in document, f"no {field}")
    packages = {p["name"]: p for p in document.get("packages", [])}
    version = setup.name[len("Tallo-"):-len("-x64-setup.exe")]
    check(packages.get("Tallo", {}).get("versionInfo") == version, "Tallo's version")
    sums = dict(reversed(line.split()) for line in (release / "SHA256SUMS").read_text().splitlines())
    for artefact in [setup, portable]:
        listed = packages.get(artefact.name, {}).get("checksums", [])
        check(listed == [{"algorithm": "SHA256", "checksumValue": sums[artefact.name]}],
              f"{artefact.name}: {listed}")
    built_from = [line.split() for line in (release / "BUILDINFO").read_text().splitlines()
                  if line.startswith("  ")]
    check(len(built_from) >= 10, f"BUILDINFO names {len(built_from)} packages")
    for name, package_version, _ in built_from:
        check(packages.get(name, {}).get("versionInfo") == dpkg_version(name),
              f"{name}: {packages.get(name, {}).get('versionInfo')!r}")
    links = {(r["spdxElementId"], r["relationshipType"], r["relatedSpdxElement"])
             for r in document.get("relationships", [])}
    gcrypt = packages.get("libgcrypt-mingw-w64-dev", {})
    check(gcrypt.get("licenseDeclared") == "LGPL-2.1-or-later", "libgcrypt's licence")
    check(("SPDXRef-Package-Tallo", "STATIC_LINK", gcrypt.get("SPDXID")) in links,
          "libgcrypt is not named as linked into Tallo")


def main():
    release, source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    setup = next(release.glob("Tallo-*-x64-setup.exe"))
    portable = next(release.glob("Tallo-*-x64-portable.zip"))
    check_notices(check_zip(portable), source)
    check_sbom(release, setup, portable)
    for problem in problems:
        print("FAIL: " + problem)
    print("release contents: %s" % ("FAILED" if problems else "passed"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
