// Paragraph alignment from the Alignment submenu and the three alignment buttons.
// This program's codes are 0 left, 1 center, 2 right; the control counts 0 left,
// 1 right, 2 center, and the menu lists "Ляво", "Дясно", "Център".
#pragma once

#include "editor/editor_controls.h"

#include <optional>

namespace penmark::editor {

enum AlignmentCode { AlignCodeLeft = 0, AlignCodeCenter = 1, AlignCodeRight = 2 };

// Applies the code to the paragraphs of the selection, checks its menu item and presses
// its button alone. Codes outside 0..2 do nothing.
void setAlignment(EditorControls& controls, int code);
// The code of the menu item at the index (0 "Ляво", 1 "Дясно", 2 "Център").
std::optional<int> alignmentCodeOfMenu(int menuIndex);
// Presses the button for a control alignment value (0 left, 1 right, 2 center) alone;
// other values leave the buttons as they are.
void showAlignmentButtons(EditorControls& controls, int controlAlignment);

} // namespace penmark::editor
