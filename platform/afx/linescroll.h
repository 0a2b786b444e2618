// The scrolling of a view whose lines the desktop draws (the tree and the list views): the
// focused line is kept in sight, unless the wheel has moved the view away from it since it
// became the focused one.
#pragma once

template <class Mark>
struct CLineScroll {
    explicit CLineScroll(Mark none) : followed(none) {}

    // The view now shows `lines` lines in pages of pageNow; focusedLine (-1: none) is the line of
    // focused, which a newly focused item is followed to again.
    void Follow(Mark focused, int focusedLine, int lines, int pageNow)
    {
        page = pageNow;
        if (focused != followed) {
            followed = focused;
            free = false;
        }
        if (focusedLine >= 0 && !free) {
            if (focusedLine < first) first = focusedLine;
            else if (focusedLine >= first + pageNow) first = focusedLine - pageNow + 1;
        }
        if (first > lines - pageNow) first = lines > pageNow ? lines - pageNow : 0;
    }

    // The wheel turned by notches (away from the user positive), three lines a notch, over
    // `lines` lines in pages of pageNow.
    void Wheel(int notches, int lines, int pageNow)
    {
        first -= 3 * notches;
        if (first > lines - pageNow) first = lines - pageNow;
        if (first < 0) first = 0;
        free = true;
    }

    int first = 0;      // first line shown
    int page = 0;       // lines shown, as the desktop last told
    bool free = false;  // the wheel moved the view away from the followed line
    Mark followed;      // the focused item the view last followed
};
