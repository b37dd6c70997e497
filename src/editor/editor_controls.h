// The main window's controls that show and set the selection's formatting: the
// document's editor and its view, the two font boxes, and the actions of the style and
// alignment commands (an alignment's menu item and button are one action). The editor's
// functions take this record instead of the window.
#pragma once

class QAction;
class QComboBox;
class QTextEdit;

namespace penmark::platform { class DocumentEditor; }

namespace penmark::editor {

struct EditorControls {
    platform::DocumentEditor* text = nullptr;
    // The widget that shows the document: it takes the focus back and is repainted.
    QTextEdit* view = nullptr;
    QComboBox* fontName = nullptr;
    QComboBox* fontSize = nullptr;
    QAction* bold = nullptr;
    QAction* italic = nullptr;
    QAction* underline = nullptr;
    QAction* leftAlign = nullptr;
    QAction* centerAlign = nullptr;
    QAction* rightAlign = nullptr;
    // True while a value just applied from a font box must survive the focus's return to the text.
    bool fontBoxChanged = false;
};

} // namespace penmark::editor
