// Resource, control and command ids of the program, shared by the resource
// script and the code.
#pragma once

#define IDR_MAINFRAME 129
#define IDD_SUMORA_DIALOG 102
#define IDR_HYPEREDIT_MENU 135

#define IDC_RESULT_VIEW 1000
#define IDC_OPEN 1003
#define IDC_EXIT 1004
#define IDC_ABOUT 1005
#define IDC_PROGRESS 1014
#define IDC_CLEAR 1017
#define IDC_COPY 1018
#define IDC_UPPERCASE 1019
#define IDC_TIME_VALUE 1020
#define IDC_TIME_TITLE 1021
#define IDC_SPEED 1022
#define IDC_UPPER_LABEL 1023
#define IDC_CONTEXT_STATUS 1024
#define IDC_VERIFY 1025
#define IDC_CONTEXT_MENU 1028

#define ID_HASHMENU_COPY 32772
#define ID_HASHMENU_SEARCH_WEB 32774
#define ID_HASHMENU_SEARCH_VIRUSTOTAL 32775
