// Brings the font boxes and the style and alignment buttons in step with the
// selection, at two moments only: a mouse button released over the text, and the
// text gaining the focus. Typing and moving the caret with the keyboard leave them,
// so that no keystroke pays for a look at the selection.
#pragma once

#include "editor/editor_controls.h"

namespace penmark::editor {

// Text_MouseUp: font boxes, style buttons, alignment buttons, repaint.
void updateFromSelection(EditorControls& controls);
// Text_GotFocus: the font boxes alone, unless a font box has just applied its value;
// clears that flag in every case.
void updateOnFocus(EditorControls& controls);
// The two font boxes from the selection; mixed values leave a box as it was.
void updateFontBoxes(EditorControls& controls);

} // namespace penmark::editor
