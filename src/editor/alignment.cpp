#include "editor/alignment.h"

#include <QAction>

namespace penmark::editor {
namespace {

using platform::Alignment;

struct AlignmentRow {
    Alignment alignment;
    QAction* EditorControls::*button;
};

constexpr AlignmentRow Rows[] = {
    {Alignment::Left, &EditorControls::leftAlign},
    {Alignment::Right, &EditorControls::rightAlign},
    {Alignment::Center, &EditorControls::centerAlign},
};

const AlignmentRow* rowOf(Alignment alignment)
{
    for (const AlignmentRow& row : Rows) {
        if (row.alignment == alignment)
            return &row;
    }
    return nullptr;
}

void setChecked(QAction* action, bool on)
{
    if (action)
        action->setChecked(on);
}

void pressButtonAlone(EditorControls& controls, const AlignmentRow& pressed)
{
    for (const AlignmentRow& row : Rows)
        setChecked(controls.*row.button, &row == &pressed);
}

} // namespace

void setAlignment(EditorControls& controls, Alignment alignment)
{
    const AlignmentRow* chosen = rowOf(alignment);
    if (!chosen)
        return;
    pressButtonAlone(controls, *chosen);
    if (controls.text)
        controls.text->setSelAlignment(alignment);
}

void showAlignmentButtons(EditorControls& controls, Alignment alignment)
{
    if (const AlignmentRow* row = rowOf(alignment))
        pressButtonAlone(controls, *row);
}

} // namespace penmark::editor
