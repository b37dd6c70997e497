// Paragraph alignment from the Alignment submenu and the three alignment buttons.
// The menu lists "Ляво", "Дясно", "Център", top to bottom.
#pragma once

#include "editor/editor_controls.h"
#include "platform/document_editor.h"

#include <optional>

namespace penmark::editor {

// Applies the alignment to the paragraphs of the selection, checks its menu item and
// presses its button alone. Justified text has neither, and is not set here.
void setAlignment(EditorControls& controls, platform::Alignment alignment);
// The alignment of the menu item at the index (0 "Ляво", 1 "Дясно", 2 "Център").
std::optional<platform::Alignment> alignmentOfMenu(int menuIndex);
// Presses the button for the alignment alone; justified text leaves the buttons as they are.
void showAlignmentButtons(EditorControls& controls, platform::Alignment alignment);

} // namespace penmark::editor
