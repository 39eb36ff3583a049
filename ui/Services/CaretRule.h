#pragma once

#include <algorithm>

namespace Karvello::Ui {

// Where the caret goes when characters are removed from a text as it is typed: it keeps its distance
// from the end of the text, so that it stays where the user typed; a caret at the start stays there.
// Never outside the new text.
inline int caretAfterChange(int caret, int oldLength, int newLength)
{
    if (caret == 0)
        return 0;
    return std::clamp(caret + newLength - oldLength, 0, newLength);
}

} // namespace Karvello::Ui
