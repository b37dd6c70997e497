#include "editor/selection_tracking.h"

#include "editor/alignment.h"
#include "platform/document_editor.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTextEdit>

namespace penmark::editor {
namespace {

void setPressed(QAction* button, std::optional<bool> value)
{
    if (button)
        button->setChecked(value.value_or(false));
}

// Shows a text in a box without it counting as the user's choice.
void showInBox(QComboBox* box, const QString& text)
{
    const QSignalBlocker blocker(box);
    box->setEditText(text);
}

} // namespace

void updateFontBoxes(EditorControls& controls)
{
    if (!controls.text)
        return;
    const std::optional<double> size = controls.text->selFontSize();
    if (controls.fontSize && size && *size > 0)
        showInBox(controls.fontSize, QString::number(qint64(*size)));
    const std::optional<QString> name = controls.text->selFontName();
    if (controls.fontName && name && !name->isEmpty())
        showInBox(controls.fontName, *name);
}

void updateFromSelection(EditorControls& controls)
{
    if (!controls.text)
        return;
    updateFontBoxes(controls);
    setPressed(controls.bold, controls.text->selBold());
    setPressed(controls.italic, controls.text->selItalic());
    setPressed(controls.underline, controls.text->selUnderline());
    if (const std::optional<platform::Alignment> alignment = controls.text->selAlignment())
        showAlignmentButtons(controls, *alignment);
    if (controls.view)
        controls.view->viewport()->update();
}

void updateOnFocus(EditorControls& controls)
{
    if (!controls.fontBoxChanged)
        updateFontBoxes(controls);
    controls.fontBoxChanged = false;
}

} // namespace penmark::editor
