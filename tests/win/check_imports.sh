#!/usr/bin/env bash
# Fails when a module imports a library that Windows would look for beside
# it, where a planted copy could wait: every import must be a known DLL,
# which Windows takes from System32 whatever lies beside the module, or
# comctl32 in a program whose manifest takes it from the side-by-side store.
# Usage: check_imports.sh OBJDUMP MODULE...
set -euo pipefail
objdump=$1; shift
# HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs of
# Windows 10 and 11 (x64), lower case.
known=" advapi32.dll clbcatq.dll combase.dll comdlg32.dll coml2.dll difxapi.dll gdi32.dll
 gdiplus.dll imagehlp.dll imm32.dll kernel32.dll msctf.dll msvcrt.dll normaliz.dll nsi.dll
 ole32.dll oleaut32.dll psapi.dll rpcrt4.dll sechost.dll setupapi.dll shcore.dll shell32.dll
 shlwapi.dll user32.dll wldap32.dll ws2_32.dll "
status=0
for module in "$@"; do
    imports=$("$objdump" -p "$module" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
    [ -n "$imports" ] || { echo "$module: no imports read"; status=1; continue; }
    for dll in $imports; do
        case $known in *" $dll"[[:space:]]*) continue ;; esac
        if [ "$dll" = comctl32.dll ] &&
            grep -q 'name="Microsoft.Windows.Common-Controls"' "$module"; then
            continue
        fi
        echo "$module imports $dll, which is not a known DLL"
        status=1
    done
done
exit $status
