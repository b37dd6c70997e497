#include "editor/editor_controls.h"

namespace penmark::editor {

EditorControls makeEditorControls(platform::DocumentEditor* text, QTextEdit* view, QComboBox* fontName, QComboBox* fontSize,
                                  const std::function<QAction*(const QString&)>& action)
{
    EditorControls controls;
    controls.text = text;
    controls.view = view;
    controls.fontName = fontName;
    controls.fontSize = fontSize;
    controls.bold = action(QStringLiteral("Bold"));
    controls.italic = action(QStringLiteral("Italic"));
    controls.underline = action(QStringLiteral("Underline"));
    controls.leftAlign = action(QStringLiteral("LeftAlign"));
    controls.centerAlign = action(QStringLiteral("CenterAlign"));
    controls.rightAlign = action(QStringLiteral("RightAlign"));
    for (int index = 0; index < 3; ++index)
        controls.alignMenu[index] = action(QStringLiteral("mnuAlign%1").arg(index));
    return controls;
}

} // namespace penmark::editor
