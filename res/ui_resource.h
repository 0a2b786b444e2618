// Resource identifiers of Parvex's user interface: commands, menus, accelerators, toolbar and
// image strips. RegisterUiResources installs the tables (menus, accelerators, toolbar, glyphs).
#pragma once

#include "platform/afx/afxres.h"
#include "res/resource.h"

// Menus (IDR_MAINFRAME with no comparison open, IDR_VDMTYPE while a comparison window is
// active) and the tree pane's context menu.
constexpr UINT IDR_TREE_CONTEXT = 169;

// Image strips: element kinds of tree items, compare-state pictures, the two root icons.
constexpr UINT IDB_TREE_IMAGES = 183;
constexpr UINT IDB_STATE_IMAGES = 188;
constexpr UINT IDI_MODEL_ROOT = 90;
constexpr UINT IDI_DIFFERENCE_ROOT = 128;

// Commands of Parvex.
constexpr UINT ID_COMPARE = 32771;
constexpr UINT ID_HIDE_IDENTICAL_TREE = 32776;
constexpr UINT ID_MERGE = 32778;
constexpr UINT ID_AUTOMATIC_MERGE = 32779;
constexpr UINT ID_MERGE_OPTIONS = 32780;
constexpr UINT ID_NEXT_DIFF = 32783;
constexpr UINT ID_PREVIOUS_DIFF = 32785;
constexpr UINT ID_FIRST_DIFF = 32786;
constexpr UINT ID_LAST_DIFF = 32789;
constexpr UINT ID_SETTINGS = 32799;
constexpr UINT ID_HIDE_IDENTICAL_LIST = 32801;
constexpr UINT ID_SPECIFICATION = 32802;
constexpr UINT ID_REFRESH = 32836;

// Installs the menus, accelerators, toolbar and image glyphs of Parvex (once, at start).
void RegisterUiResources();
