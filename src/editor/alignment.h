// Paragraph alignment from the Alignment submenu and the three alignment buttons,
// which are the same three actions: checking one is pressing its button.
#pragma once

#include "editor/editor_controls.h"
#include "platform/document_editor.h"

namespace penmark::editor {

// Applies the alignment to the paragraphs of the selection, and checks its menu item
// and button alone. Justified text has neither, and is not set here.
void setAlignment(EditorControls& controls, platform::Alignment alignment);
// Presses the button for the alignment alone; justified text leaves the buttons as they are.
void showAlignmentButtons(EditorControls& controls, platform::Alignment alignment);

} // namespace penmark::editor
