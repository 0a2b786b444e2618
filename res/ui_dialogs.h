// Dialog templates of Parvex and the ids of their controls.
#pragma once

#include "platform/win/wintypes.h"

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_MERGE = 150;
constexpr UINT IDD_TOOL_SETTINGS = 176;
constexpr UINT IDD_PROGRESS = 194;
constexpr UINT IDD_OPENING_FILE = 197;

// Merge dialog.
constexpr int IDC_MERGE_CHANGED = 1002;
constexpr int IDC_MERGE_REFERENCE_ONLY = 1003;
constexpr int IDC_MERGE_KEEP_BASE = 1004;
constexpr int IDC_MERGE_REPLACE = 1005;
constexpr int IDC_MERGE_DEEP = 1007;
constexpr int IDC_MERGE_SHALLOW = 1008;
// Tool settings dialog.
constexpr int IDC_HIDE_IDENTICAL_TREE = 1012;
constexpr int IDC_HIDE_IDENTICAL_LIST = 1013;
constexpr int IDC_HIDE_PROPERTIES = 1014;
constexpr int IDC_SHOW_MERGE_OPTIONS = 1015;
constexpr int IDC_COMPARE_PROPERTIES = 1016;
constexpr int IDC_COMPARE_UNITS = 1019;
// Progress dialog and the opening-file notice.
constexpr int IDC_PROGRESS_TEXT = 1017;
constexpr int IDC_PROGRESS_BAR = 1018;
constexpr int IDC_OPENING_TEXT = 1020;

// Hands the dialog templates to the framework; the application calls it once at start.
void UiRegisterDialogs();
