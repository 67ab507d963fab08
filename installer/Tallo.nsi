; Tallo's setup program: a per-machine install into Program Files\Tallo with a
; Start-menu shortcut, the Explorer context menu (on by default) and an
; uninstaller that takes away everything setup and the program's own
; "Add to Context Menu" button wrote. tools/release builds it:
;   makensis -INPUTCHARSET UTF8 -DVERSION=3.0.0.0 -DSTAGE=<folder with Tallo.exe
;            and KelvoShellExt64.dll> -DOUTFILE=<setup.exe> Tallo.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include WinMessages.nsh
!include FileFunc.nsh

!define PRODUCT "Tallo"
!define PUBLISHER "Tallo"
!define PROGRAM "Tallo.exe"
!define SHELL_EXT_LIBRARY "KelvoShellExt64.dll"
!define NOTICES "NOTICES.txt"
!define SHELL_EXT_CLASS_ID "{2B1ADB34-87ED-40E4-84E2-012D298F5370}"
; The machine's own classes: HKCR would merge the administrator's own classes
; over them, and a value written there lands in the administrator's key
; whenever one of that name exists.
!define MACHINE_CLASSES "Software\Classes"
!define HANDLER_KEY "*\shellex\ContextMenuHandlers\KelvoShellExt"
!define ENGLISH_VERB_KEY "*\shell\Hash it with Tallo"
!define CHINESE_VERB_KEY "*\shell\使用 Tallo 计算哈希"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallo"
!define UNINSTALLER "Uninstall.exe"
!define CHINESE_SIMPLIFIED 2052
!define ENGLISH 1033
!define ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
!define TOKEN_QUERY 8
!define TOKEN_ELEVATION 20
!define PROCESS_QUERY_LIMITED_INFORMATION 0x1000
!define ERROR_ELEVATION_REQUIRED 740
!define ERROR_SUCCESS_REBOOT_REQUIRED 3010
; The essentials of what Program Files gives its folders: owned by
; Administrators, nothing inherited, SYSTEM and Administrators full control,
; Users read and execute.
!define PROGRAM_FILES_SDDL "O:BAD:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
; What a file of an upgrade gets: owned by Administrators, no entries of its
; own, so that it takes the folder's.
!define INHERITING_FILE_SDDL "O:BAD:"
!define SE_FILE_OBJECT 1
!define OWNER_AND_DACL 5
; Owner, DACL, and the DACL protected from inheritance.
!define OWNER_AND_PROTECTED_DACL 0x80000005
; Owner, DACL, and the DACL open to inheritance.
!define OWNER_AND_INHERITED_DACL 0x20000005
!define FILE_ATTRIBUTE_REPARSE_POINT 0x400
!define INVALID_FILE_ATTRIBUTES -1
; Rights on a folder that change what it holds: add a file or a folder,
; delete a child, delete or rename it, change its permissions or owner, all
; or write (winnt.h).
!define CHANGE_RIGHTS 0x500D0046
; Rights on a folder further up that let its name, or a child's, change hands:
; delete, delete a child, change its permissions or owner, all.
!define RENAME_RIGHTS 0x100D0040
!define INHERIT_ONLY_ACE 8
!define ACCESS_ALLOWED_ACE_TYPE 0
!define ACCESS_ALLOWED_CALLBACK_ACE_TYPE 9
!define ADMINISTRATORS_SID "S-1-5-32-544"
!define SYSTEM_SID "S-1-5-18"
!define TRUSTED_INSTALLER_SID "S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464"
; Stands for the owner, already found to be an administrative account.
!define OWNER_RIGHTS_SID "S-1-3-4"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; A drive's root typed in /D= is refused with its own message, not replaced by
; the default folder in silence.
AllowRootDirInstall true
; An upgrade goes where the previous version is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=${ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${ENGLISH} "LegalCopyright" "Copyright (C) 2020 ${PUBLISHER}"

!define MUI_ICON "..\src\res\Tallo.ico"
!define MUI_UNICON "..\src\res\Tallo.ico"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString SECTION_PROGRAM ${LANG_ENGLISH} "Tallo (required)"
LangString SECTION_PROGRAM ${LANG_SIMPCHINESE} "Tallo（必需）"
LangString SECTION_CONTEXT_MENU ${LANG_ENGLISH} "Explorer context menu"
LangString SECTION_CONTEXT_MENU ${LANG_SIMPCHINESE} "资源管理器右键菜单"
LangString REPLACED_AT_RESTART ${LANG_ENGLISH} \
    "A file of Tallo is in use (Windows Explorer holds the context-menu library). The new version replaces it when you restart Windows."
LangString REPLACED_AT_RESTART ${LANG_SIMPCHINESE} \
    "Tallo 的文件正在使用中（Windows 资源管理器加载了右键菜单库）。重新启动 Windows 后将换成新版本。"
LangString REMOVED_AT_RESTART ${LANG_ENGLISH} \
    "A file of Tallo is still in use (Windows Explorer holds the context-menu library, or Tallo is still running). It is removed when you restart Windows."
LangString REMOVED_AT_RESTART ${LANG_SIMPCHINESE} \
    "Tallo 的文件仍在使用中（Windows 资源管理器加载了右键菜单库，或 Tallo 仍在运行），重新启动 Windows 后将删除它。"
LangString NEEDS_ADMINISTRATOR ${LANG_ENGLISH} \
    "Installing or removing Tallo needs administrator rights. Run it again as an administrator."
LangString NEEDS_ADMINISTRATOR ${LANG_SIMPCHINESE} \
    "安装或卸载 Tallo 需要管理员权限，请以管理员身份重新运行。"
LangString FOLDER_HOLDS_OTHER_FILES ${LANG_ENGLISH} \
    "Tallo cannot be installed in $\"$INSTDIR$\": the folder holds files that are not Tallo's. Except in $\"$PROGRAMFILES64\${PRODUCT}$\", setup installs only into a folder that holds nothing but Tallo."
LangString FOLDER_HOLDS_OTHER_FILES ${LANG_SIMPCHINESE} \
    "无法将 Tallo 安装到“$INSTDIR”：该文件夹中有不属于 Tallo 的文件。除“$PROGRAMFILES64\${PRODUCT}”外，安装程序只安装到仅包含 Tallo 的文件夹中。"
LangString FOLDER_EXISTS ${LANG_ENGLISH} \
    "Tallo cannot be installed in $\"$INSTDIR$\": the folder already exists. Except in $\"$PROGRAMFILES64\${PRODUCT}$\", setup installs only into a new folder that it creates itself. Choose a folder that does not exist yet."
LangString FOLDER_EXISTS ${LANG_SIMPCHINESE} \
    "无法将 Tallo 安装到“$INSTDIR”：该文件夹已存在。除“$PROGRAMFILES64\${PRODUCT}”外，安装程序只安装到由它自己新建的文件夹中。请选择一个尚不存在的文件夹。"
LangString PARENT_NOT_PROTECTED ${LANG_ENGLISH} \
    "Tallo cannot be installed in $\"$INSTDIR$\": a folder above it is missing, or users other than administrators can change, rename or add to it. Choose a place that only administrators can change."
LangString PARENT_NOT_PROTECTED ${LANG_SIMPCHINESE} \
    "无法将 Tallo 安装到“$INSTDIR”：其上级文件夹不存在，或者管理员以外的用户可以更改、重命名或向其中添加内容。请选择只有管理员才能更改的位置。"
LangString PATH_HOLDS_LINK ${LANG_ENGLISH} \
    "Tallo cannot be installed in $\"$INSTDIR$\": the path leads through a link (a junction or a symbolic link). Choose a folder whose path holds no link."
LangString PATH_HOLDS_LINK ${LANG_SIMPCHINESE} \
    "无法将 Tallo 安装到“$INSTDIR”：该路径经过一个链接（连接点或符号链接）。请选择路径中不含链接的文件夹。"
LangString FOLDER_IS_DRIVE_ROOT ${LANG_ENGLISH} \
    "Tallo cannot be installed in $\"$INSTDIR$\": it is a drive's root folder. Choose a folder below it."
LangString FOLDER_IS_DRIVE_ROOT ${LANG_SIMPCHINESE} \
    "无法将 Tallo 安装到“$INSTDIR”：这是驱动器的根文件夹。请选择其下的文件夹。"
LangString PATH_TOO_LONG ${LANG_ENGLISH} \
    "Tallo cannot be installed in $\"$INSTDIR$\": the path is too long, Tallo's files in it would have paths of 260 characters or more. Choose a shorter path."
LangString PATH_TOO_LONG ${LANG_SIMPCHINESE} \
    "无法将 Tallo 安装到“$INSTDIR”：路径太长，其中 Tallo 文件的路径将达到 260 个字符或更多。请选择更短的路径。"
LangString FOLDER_NOT_PROTECTED ${LANG_ENGLISH} \
    "Tallo cannot be installed in $\"$INSTDIR$\": setup could not set the folder's permissions so that only administrators can change it."
LangString FOLDER_NOT_PROTECTED ${LANG_SIMPCHINESE} \
    "无法将 Tallo 安装到“$INSTDIR”：安装程序无法把该文件夹的权限设为只有管理员才能更改。"

; The interface language decides, as in the program: exactly Simplified
; Chinese (2052) gives Chinese, every other language English. NSIS on its own
; would also give Chinese to the other Chinese languages.
!macro ChooseLanguage
    System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
    IntOp $0 $0 & 0xFFFF
    ${If} $0 = ${CHINESE_SIMPLIFIED}
        StrCpy $LANGUAGE ${CHINESE_SIMPLIFIED}
    ${Else}
        StrCpy $LANGUAGE ${ENGLISH}
    ${EndIf}
!macroend

; Writing to Program Files and to the machine's registry needs an elevated
; administrator's token. Without one (a standard account with UAC off, an
; unelevated start) every write would fail half-way, so nothing is begun.
!macro StopWithoutAdministratorRights
    StrCpy $2 0
    System::Call 'advapi32::OpenProcessToken(p -1, i ${TOKEN_QUERY}, *p .r0) i .r1'
    ${If} $1 <> 0
        System::Call 'advapi32::GetTokenInformation(p r0, i ${TOKEN_ELEVATION}, *i 0 r2, i 4, *i .r1)'
        System::Call 'kernel32::CloseHandle(p r0)'
    ${EndIf}
    ${If} $2 = 0
        MessageBox MB_OK|MB_ICONSTOP "$(NEEDS_ADMINISTRATOR)" /SD IDOK
        SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
        Quit
    ${EndIf}
!macroend

; A running Tallo of this folder holds its program file: ask each of its main
; windows ("Tallo - V" caption on a dialog) to close and give it a few seconds.
; A window in the middle of a run closes when the run has ended. Other copies
; of Tallo (a portable one with a user's results) are left alone.
!macro DefineCloseRunningTallo PREFIX
Function ${PREFIX}CloseRunningTallo
    StrCpy $R0 0
    ${Do}
        FindWindow $R0 "#32770" "" 0 $R0
        ${If} $R0 = 0
            ${Break}
        ${EndIf}
        Call ${PREFIX}IsInstalledTalloWindow
        ${If} $R1 = 1
            SendMessage $R0 ${WM_CLOSE} 0 0 /TIMEOUT=2000
            StrCpy $R2 0
            ${Do}
                System::Call 'user32::IsWindow(p R0) i .R3'
                ${If} $R3 = 0
                    ; Closed: the search starts again from the first window.
                    StrCpy $R0 0
                    ${Break}
                ${EndIf}
                Sleep 100
                IntOp $R2 $R2 + 1
            ${LoopUntil} $R2 >= 50
        ${EndIf}
    ${Loop}
FunctionEnd

; $R1: 1 when dialog $R0 is a main window ("Tallo - V" caption) of a process
; running this folder's program, else 0.
Function ${PREFIX}IsInstalledTalloWindow
    StrCpy $R1 0
    System::Call 'user32::GetWindowTextW(p R0, w .R4, i ${NSIS_MAX_STRLEN}) i'
    StrCpy $R4 $R4 9
    ${If} $R4 != "Tallo - V"
        Return
    ${EndIf}
    System::Call 'user32::GetWindowThreadProcessId(p R0, *i .R4) i'
    System::Call 'kernel32::OpenProcess(i ${PROCESS_QUERY_LIMITED_INFORMATION}, i 0, i R4) p .R5'
    ${If} $R5 P<> 0
        System::Call 'kernel32::QueryFullProcessImageNameW(p R5, i 0, w .R4, *i ${NSIS_MAX_STRLEN}) i .R6'
        System::Call 'kernel32::CloseHandle(p R5)'
        ${If} $R6 <> 0
        ${AndIf} $R4 == "$INSTDIR\${PROGRAM}"
            StrCpy $R1 1
        ${EndIf}
    ${EndIf}
FunctionEnd
!macroend
!insertmacro DefineCloseRunningTallo ""
!insertmacro DefineCloseRunningTallo "un."

; Stops the installation with a message: nothing has been written yet.
!macro RefuseFolder TEXT
    MessageBox MB_OK|MB_ICONSTOP "${TEXT}" /SD IDOK
    Abort
!macroend

; $R2: 1 when the SID at $R3 is Administrators, SYSTEM or TrustedInstaller (or
; OWNER RIGHTS, asked only once the owner is one of them), else 0.
Function IsAdministrativeSid
    StrCpy $R2 0
    System::Call 'advapi32::ConvertSidToStringSidW(p R3, *p .R5) i .R6'
    ${If} $R6 = 0
        Return
    ${EndIf}
    System::Call 'kernel32::lstrcpynW(w .R6, p R5, i ${NSIS_MAX_STRLEN})'
    System::Call 'kernel32::LocalFree(p R5)'
    ${If} $R6 == "${ADMINISTRATORS_SID}"
    ${OrIf} $R6 == "${SYSTEM_SID}"
    ${OrIf} $R6 == "${TRUSTED_INSTALLER_SID}"
    ${OrIf} $R6 == "${OWNER_RIGHTS_SID}"
        StrCpy $R2 1
    ${EndIf}
FunctionEnd

; $R2: 1 when an account other than Administrators, SYSTEM and TrustedInstaller
; holds one of the rights $R1 on the folder $R0, or owns it and so may grant
; them itself; also when its permissions cannot be read. Deny entries are
; not weighed: they narrow only what another entry allows. Uses $R0-$R9.
Function OthersHoldRights
    System::Call 'advapi32::GetNamedSecurityInfoW(w R0, i ${SE_FILE_OBJECT}, i ${OWNER_AND_DACL}, *p .R3, p 0, *p .R4, p 0, *p .R9) i .R2'
    ${If} $R2 <> 0
        StrCpy $R2 1
        Return
    ${EndIf}
    Call IsAdministrativeSid
    ${If} $R2 = 0
    ${OrIf} $R4 P= 0
        StrCpy $R2 1
        System::Call 'kernel32::LocalFree(p R9)'
        Return
    ${EndIf}
    System::Call '*$R4(&i2, &i2, &i2 .R7)'
    StrCpy $R8 0
    StrCpy $R2 0
    ${Do}
        ${If} $R8 >= $R7
        ${OrIf} $R2 = 1
            ${Break}
        ${EndIf}
        System::Call 'advapi32::GetAce(p R4, i R8, *p .R3) i .R2'
        ${If} $R2 = 0
            StrCpy $R2 1
            ${Break}
        ${EndIf}
        StrCpy $R2 0
        System::Call '*$R3(&i1 .R5, &i1 .R6, &i2, i .R0)'
        IntOp $R0 $R0 & $R1
        IntOp $R6 $R6 & ${INHERIT_ONLY_ACE}
        ${If} $R0 <> 0
        ${AndIf} $R6 = 0
            ${If} $R5 = ${ACCESS_ALLOWED_ACE_TYPE}
            ${OrIf} $R5 = ${ACCESS_ALLOWED_CALLBACK_ACE_TYPE}
                IntPtrOp $R3 $R3 + 8
                Call IsAdministrativeSid
                IntOp $R2 1 - $R2
            ${ElseIf} $R5 <> 1
            ${AndIf} $R5 <> 6
            ${AndIf} $R5 <> 10
            ${AndIf} $R5 <> 12
                ; An allow entry of another kind: its account is not read.
                StrCpy $R2 1
            ${EndIf}
        ${EndIf}
        IntOp $R8 $R8 + 1
    ${Loop}
    System::Call 'kernel32::LocalFree(p R9)'
FunctionEnd

; Refuses a path that leads through a junction or symbolic link: the folder
; would be wherever its maker points it. $0: the full path.
Function RefuseLinkedPath
    StrCpy $1 $0
    ${Do}
        System::Call 'kernel32::GetFileAttributesW(w r1) i .r2'
        ${If} $2 <> ${INVALID_FILE_ATTRIBUTES}
            IntOp $2 $2 & ${FILE_ATTRIBUTE_REPARSE_POINT}
            ${If} $2 <> 0
                !insertmacro RefuseFolder "$(PATH_HOLDS_LINK)"
            ${EndIf}
        ${EndIf}
        ${GetParent} $1 $1
        StrLen $2 $1
    ${LoopWhile} $2 > 2
FunctionEnd

; Refuses a folder whose parents other users can change: whoever can rename a
; parent can put a folder of their own, with their own library, in its place.
; The nearest parent must also be closed to additions. $0: the full path.
Function RefuseOpenParents
    ${GetParent} $0 $1
    StrCpy $R1 ${CHANGE_RIGHTS}
    ${Do}
        StrCpy $R0 $1
        StrLen $2 $1
        ${If} $2 = 2
            ; A drive's root, "C:" alone being a current folder.
            StrCpy $R0 "$1\"
        ${EndIf}
        Call OthersHoldRights
        ${If} $R2 = 1
            !insertmacro RefuseFolder "$(PARENT_NOT_PROTECTED)"
        ${EndIf}
        StrCpy $R1 ${RENAME_RIGHTS}
        ${GetParent} $1 $1
        StrLen $2 $1
    ${LoopWhile} $2 >= 2
FunctionEnd

; Sets the security descriptor in SDDL $R0 on $R1 with security information
; $R2; $R3 is 0 when that succeeded.
Function SetSecurity
    StrCpy $R3 1
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w R0, i 1, *p .R4, p 0) i .R5'
    ${If} $R5 <> 0
        System::Call 'advapi32::GetSecurityDescriptorOwner(p R4, *p .R5, *i .R6) i'
        System::Call 'advapi32::GetSecurityDescriptorDacl(p R4, *i .R6, *p .R7, *i .R6) i'
        System::Call 'advapi32::SetNamedSecurityInfoW(w R1, i ${SE_FILE_OBJECT}, i R2, p R5, p 0, p R7, p 0) i .R3'
        System::Call 'kernel32::LocalFree(p R4)'
    ${EndIf}
FunctionEnd

; An upgrade outside Program Files: the folder may hold Tallo's files and
; nothing else.
Function RefuseOthersFiles
    FindFirst $1 $2 "$INSTDIR\*"
    ${DoWhile} $2 != ""
        ${If} $2 != "."
        ${AndIf} $2 != ".."
        ${AndIf} $2 != "${PROGRAM}"
        ${AndIf} $2 != "${PROGRAM}.new"
        ${AndIf} $2 != "${SHELL_EXT_LIBRARY}"
        ${AndIf} $2 != "${SHELL_EXT_LIBRARY}.new"
        ${AndIf} $2 != "${UNINSTALLER}"
            FindClose $1
            !insertmacro RefuseFolder "$(FOLDER_HOLDS_OTHER_FILES)"
        ${EndIf}
        FindNext $1 $2
    ${Loop}
    FindClose $1
FunctionEnd

; Each of Tallo's files goes back to Administrators with the folder's
; permissions (a file planted with permissions of its own would keep them
; when overwritten), and the folder gets Program Files' permissions again.
Function ReclaimInstallFolder
    StrCpy $R0 "${PROGRAM_FILES_SDDL}"
    StrCpy $R1 $INSTDIR
    StrCpy $R2 ${OWNER_AND_PROTECTED_DACL}
    Call SetSecurity
    ${If} $R3 <> 0
        !insertmacro RefuseFolder "$(FOLDER_NOT_PROTECTED)"
    ${EndIf}
    FindFirst $1 $2 "$INSTDIR\*"
    ${DoWhile} $2 != ""
        ${If} $2 != "."
        ${AndIf} $2 != ".."
            StrCpy $R0 "${INHERITING_FILE_SDDL}"
            StrCpy $R1 "$INSTDIR\$2"
            StrCpy $R2 ${OWNER_AND_INHERITED_DACL}
            Call SetSecurity
            ${If} $R3 <> 0
                FindClose $1
                !insertmacro RefuseFolder "$(FOLDER_NOT_PROTECTED)"
            ${EndIf}
        ${EndIf}
        FindNext $1 $2
    ${Loop}
    FindClose $1
FunctionEnd

; Refuses "C:\", which $INSTDIR shows as "C:", as it shows every folder
; without a final backslash.
Function RefuseDriveRoot
    StrCpy $1 $INSTDIR "" 1
    ${If} $1 == ":"
    ${OrIf} $1 == ":\"
        !insertmacro RefuseFolder "$(FOLDER_IS_DRIVE_ROOT)"
    ${EndIf}
FunctionEnd

; Anywhere but the default folder, one someone else made first could stay theirs:
; a handle opened before the setup changes its permissions keeps its rights,
; and on a second drive it inherits "Authenticated Users: Modify". Anyone
; who could change it could replace the library every user's Explorer loads.
; So only a folder the setup creates itself, with Program Files' permissions
; from its creation, under parents only administrators can change, is
; accepted; or, on an upgrade, the folder the last install recorded. No path
; through a link is accepted anywhere. $INSTDIR becomes the full path.
Function PrepareInstallFolder
    Call RefuseDriveRoot
    ; The system's own resolution: NSIS's GetFullPathName wants the folder to exist.
    System::Call 'kernel32::GetFullPathNameW(w "$INSTDIR", i ${NSIS_MAX_STRLEN}, w .r0, p 0) i .r1'
    ${If} $1 = 0
    ${OrIf} $1 >= ${NSIS_MAX_STRLEN}
        !insertmacro RefuseFolder "$(FOLDER_NOT_PROTECTED)"
    ${EndIf}
    StrCpy $INSTDIR $0
    Call RefuseDriveRoot
    ; The program, like Windows' list of installed programs, takes no path of
    ; 260 characters or more; this is the longest of its files' paths.
    StrLen $1 "$INSTDIR\${SHELL_EXT_LIBRARY}.new"
    ${If} $1 >= 260
        !insertmacro RefuseFolder "$(PATH_TOO_LONG)"
    ${EndIf}
    Call RefuseLinkedPath
    ; Only the default folder is taken as it is: another one below Program
    ; Files may have been made, and filled, by someone else first.
    ${If} $INSTDIR == "$PROGRAMFILES64\${PRODUCT}"
        CreateDirectory "$INSTDIR"
        Return
    ${EndIf}

    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} ${FileExists} "$INSTDIR\*"
        ${If} $1 != $INSTDIR
            !insertmacro RefuseFolder "$(FOLDER_EXISTS)"
        ${EndIf}
        Call RefuseOthersFiles
    ${EndIf}
    Call RefuseOpenParents
    ${If} ${FileExists} "$INSTDIR\*"
        Call ReclaimInstallFolder
        Return
    ${EndIf}

    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${PROGRAM_FILES_SDDL}", i 1, *p .r1, p 0) i .r0'
    StrCpy $2 0
    ${If} $0 <> 0
        ; SECURITY_ATTRIBUTES: length, padding, descriptor, inherit handle, padding.
        System::Call '*(i 24, i 0, p r1, i 0, i 0) p .r3'
        System::Call 'kernel32::CreateDirectoryW(w "$INSTDIR", p r3) i .r2'
        System::Free $3
        System::Call 'kernel32::LocalFree(p r1)'
    ${EndIf}
    ${If} $2 = 0
        !insertmacro RefuseFolder "$(FOLDER_NOT_PROTECTED)"
    ${EndIf}
FunctionEnd

; A file still held (the library by Explorer, a Tallo that did not close) cannot
; be overwritten: the new file waits beside it and takes its place at the next
; restart, and the user is told.
!macro InstallFileInPlace NAME
    SetOverwrite try
    ClearErrors
    File "${STAGE}\${NAME}"
    ${If} ${Errors}
        SetOverwrite on
        File "/oname=${NAME}.new" "${STAGE}\${NAME}"
        Rename /REBOOTOK "$INSTDIR\${NAME}.new" "$INSTDIR\${NAME}"
    ${EndIf}
    SetOverwrite on
!macroend

; Adds a file's size in bytes to VAR; a file waiting for the restart counts
; instead of the one it replaces.
!macro AddInstalledSize VAR NAME
    StrCpy $R9 "$INSTDIR\${NAME}"
    ${If} ${FileExists} "$R9.new"
        StrCpy $R9 "$R9.new"
    ${EndIf}
    FileOpen $R8 "$R9" r
    FileSeek $R8 0 END $R7
    FileClose $R8
    IntOp ${VAR} ${VAR} + $R7
!macroend

; The entries of the program's own "Add to Context Menu" and the verb keys it
; writes when the library is missing.
!macro RemoveContextMenuKeys
    DeleteRegKey HKLM "${MACHINE_CLASSES}\${ENGLISH_VERB_KEY}"
    DeleteRegKey HKLM "${MACHINE_CLASSES}\${CHINESE_VERB_KEY}"
    DeleteRegKey HKLM "${MACHINE_CLASSES}\${HANDLER_KEY}"
!macroend

; LogicLib test: ${If} ${IsBlank} $x holds for the characters the program
; trims, blank, tab, carriage return and line feed.
!macro _IsBlank _a _b _t _f
    StrCmp `${_b}` " " `${_t}`
    StrCmp `${_b}` "$\t" `${_t}`
    StrCmp `${_b}` "$\r" `${_t}`
    StrCmp `${_b}` "$\n" `${_t}` `${_f}`
!macroend
!define IsBlank `"" IsBlank`

; $0: 1 when the machine is an AMD64 one, decided as the program decides: the
; system environment's PROCESSOR_ARCHITECTURE, blanks around it ignored, is
; AMD64 in any case. Elsewhere (ARM64) Explorer cannot load the x64 library.
Function IsAmd64Machine
    ReadRegStr $1 HKLM "${ENVIRONMENT_KEY}" "PROCESSOR_ARCHITECTURE"
    ${Do}
        StrCpy $2 $1 1
        ${IfNot} ${IsBlank} $2
            ${Break}
        ${EndIf}
        StrCpy $1 $1 "" 1
    ${Loop}
    ${Do}
        StrCpy $2 $1 1 -1
        ${IfNot} ${IsBlank} $2
            ${Break}
        ${EndIf}
        StrCpy $1 $1 -1
    ${Loop}
    StrCpy $0 0
    ${If} $1 == "AMD64"
        StrCpy $0 1
    ${EndIf}
FunctionEnd

Function .onInit
    SetRegView 64
    SetShellVarContext all
    !insertmacro ChooseLanguage
    !insertmacro StopWithoutAdministratorRights
FunctionEnd

Section "$(SECTION_PROGRAM)" SectionProgram
    SectionIn RO
    Call PrepareInstallFolder
    SetOutPath "$INSTDIR"
    Call CloseRunningTallo
    !insertmacro InstallFileInPlace "${PROGRAM}"
    !insertmacro InstallFileInPlace "${SHELL_EXT_LIBRARY}"
    File "${STAGE}\${NOTICES}"
    ${If} ${RebootFlag}
        DetailPrint "$(REPLACED_AT_RESTART)"
        MessageBox MB_OK|MB_ICONINFORMATION "$(REPLACED_AT_RESTART)" /SD IDOK
    ${EndIf}
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    StrCpy $0 0
    !insertmacro AddInstalledSize $0 "${PROGRAM}"
    !insertmacro AddInstalledSize $0 "${SHELL_EXT_LIBRARY}"
    !insertmacro AddInstalledSize $0 "${UNINSTALLER}"
    !insertmacro AddInstalledSize $0 "${NOTICES}"
    IntOp $0 $0 / 1024
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; As the program's button does: remove what is there, then on an AMD64 machine
; register the library and write the handler key; without the library, or on
; another machine, the verb of the language.
Section "$(SECTION_CONTEXT_MENU)" SectionContextMenu
    !insertmacro RemoveContextMenuKeys
    Call IsAmd64Machine
    ${If} $0 = 1
        ClearErrors
        RegDLL "$INSTDIR\${SHELL_EXT_LIBRARY}"
        ${If} ${Errors}
            StrCpy $0 0
        ${EndIf}
    ${EndIf}
    ${If} $0 = 1
        WriteRegStr HKLM "${MACHINE_CLASSES}\${HANDLER_KEY}" "" "${SHELL_EXT_CLASS_ID}"
        WriteRegStr HKLM "${MACHINE_CLASSES}\${HANDLER_KEY}" "KelvoPath" "$INSTDIR\${PROGRAM}"
    ${ElseIf} $LANGUAGE = ${CHINESE_SIMPLIFIED}
        WriteRegStr HKLM "${MACHINE_CLASSES}\${CHINESE_VERB_KEY}\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
    ${Else}
        WriteRegStr HKLM "${MACHINE_CLASSES}\${ENGLISH_VERB_KEY}\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
    ${EndIf}
SectionEnd

; Scripts learn of the pending restart as from other setup programs:
; ERROR_SUCCESS_REBOOT_REQUIRED. The finish page offers the restart.
Function .onInstSuccess
    ${If} ${RebootFlag}
        SetErrorLevel ${ERROR_SUCCESS_REBOOT_REQUIRED}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
    !insertmacro ChooseLanguage
    !insertmacro StopWithoutAdministratorRights
FunctionEnd

; Only what setup installed goes: the folder itself only when nothing else is
; in it, so a user's file or a shared folder stays as it is. A restart is
; needed only when a file's deletion had to wait for it; the folder then
; follows at the restart, if by then it is empty.
Section "Uninstall"
    Call un.CloseRunningTallo
    ; The library's own unregistration first; the class key goes explicitly as
    ; well, in case the library cannot be loaded.
    UnRegDLL "$INSTDIR\${SHELL_EXT_LIBRARY}"
    DeleteRegKey HKLM "${MACHINE_CLASSES}\CLSID\${SHELL_EXT_CLASS_ID}"
    !insertmacro RemoveContextMenuKeys

    Delete /REBOOTOK "$INSTDIR\${PROGRAM}"
    Delete /REBOOTOK "$INSTDIR\${PROGRAM}.new"
    Delete /REBOOTOK "$INSTDIR\${SHELL_EXT_LIBRARY}"
    Delete /REBOOTOK "$INSTDIR\${SHELL_EXT_LIBRARY}.new"
    Delete "$INSTDIR\${NOTICES}"
    Delete "$INSTDIR\${UNINSTALLER}"
    ${If} ${RebootFlag}
        RMDir /REBOOTOK "$INSTDIR"
    ${Else}
        RMDir "$INSTDIR"
    ${EndIf}
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Function un.onUninstSuccess
    ${If} ${RebootFlag}
        MessageBox MB_OK|MB_ICONINFORMATION "$(REMOVED_AT_RESTART)" /SD IDOK
        SetErrorLevel ${ERROR_SUCCESS_REBOOT_REQUIRED}
    ${EndIf}
FunctionEnd
