// Compare states of tree items and the pane and window codes of the comparison windows.
// Each is a word of named bit groups; the logic tests them through the helpers below.
#pragma once

#include "platform/win/wintypes.h"

// A paired item carries its own state (Identical or Different) ORed with the marks BaseOnly,
// ReferenceOnly and Different of everything below it. A one-sided item is exactly BaseOnly or
// ReferenceOnly. Items of the Base and Reference trees are Unmatched until compared.
enum VdmCompareState : int {
    Identical = 0x01,
    BaseOnly = 0x02,
    ReferenceOnly = 0x04,
    Different = 0x08,
    Unmatched = 0x10,
};

// The bits a pair passes up to its parent: everything but its own Identical.
constexpr int VdmMarkMask = BaseOnly | ReferenceOnly | Different;

// The whole subtree is identical.
constexpr bool IsIdenticalState(int state) { return state == Identical; }
// Anything other than exactly Identical counts as a difference for navigation and hiding.
constexpr bool IsDifferenceState(int state) { return state != Identical; }
constexpr bool IsBaseOnlyState(int state) { return state == BaseOnly; }
constexpr bool IsReferenceOnlyState(int state) { return state == ReferenceOnly; }
constexpr bool IsOneSidedState(int state) { return state == BaseOnly || state == ReferenceOnly; }
// The pair's own data are equal (its own state is Identical, whatever lies below).
constexpr bool HasOwnIdentical(int state) { return (state & Identical) != 0; }
// The own state of a pair: Identical when its own data are equal, else Different.
constexpr int OwnState(int state) { return HasOwnIdentical(state) ? Identical : Different; }
// What a state adds to its parent's flags.
constexpr int MarksOf(int state) { return state & VdmMarkMask; }
// The state picture of a difference item and of a difference-list row: the state itself when it
// is exactly Identical, BaseOnly or ReferenceOnly, else the picture of Different.
constexpr int StateImageOf(int state)
{
    return (state == Identical || state == BaseOnly || state == ReferenceOnly) ? state : Different;
}

// Window codes: the high half-byte of a pane code. Base and Reference are also the sides of the
// item-map key.
enum VdmWindowKind : int {
    WindowBase = 0x10,
    WindowReference = 0x20,
    WindowDifference = 0x40,
};
constexpr int VdmWindowMask = 0xF0;

// Pane codes: a window code ORed with one pane.
enum VdmPaneKind : int {
    PaneTree = 0x01,
    PaneList = 0x02,
    PaneBaseText = 0x04,
    PaneReferenceText = 0x08,
};
constexpr int VdmPaneMask = 0x0F;

enum VdmViewKind : int {
    ViewBaseTree = int(WindowBase) | PaneTree,
    ViewBaseList = int(WindowBase) | PaneList,
    ViewBaseText = int(WindowBase) | PaneBaseText,
    ViewReferenceTree = int(WindowReference) | PaneTree,
    ViewReferenceList = int(WindowReference) | PaneList,
    ViewReferenceText = int(WindowReference) | PaneReferenceText,
    ViewDifferenceTree = int(WindowDifference) | PaneTree,
    ViewDifferenceList = int(WindowDifference) | PaneList,
    ViewDifferenceBaseText = int(WindowDifference) | PaneBaseText,
    ViewDifferenceReferenceText = int(WindowDifference) | PaneReferenceText,
};

constexpr int WindowOf(int viewKind) { return viewKind & VdmWindowMask; }
constexpr int PaneOf(int viewKind) { return viewKind & VdmPaneMask; }
constexpr bool IsTreePane(int viewKind) { return PaneOf(viewKind) == PaneTree; }
constexpr bool IsListPane(int viewKind) { return PaneOf(viewKind) == PaneList; }
constexpr bool IsTextPane(int viewKind) { return (PaneOf(viewKind) & (PaneBaseText | PaneReferenceText)) != 0; }

// Sides of the item map: the Base and Reference trees.
enum VdmSide : int {
    SideBase = WindowBase,
    SideReference = WindowReference,
};
