#include "editor/alignment.h"

#include <QAction>

namespace penmark::editor {
namespace {

using platform::Alignment;

struct AlignmentRow {
    Alignment alignment;
    int menuIndex;
    QAction* EditorControls::*button;
};

constexpr AlignmentRow Rows[] = {
    {Alignment::Left, 0, &EditorControls::leftAlign},
    {Alignment::Right, 1, &EditorControls::rightAlign},
    {Alignment::Center, 2, &EditorControls::centerAlign},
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
    for (int index = 0; index < int(controls.alignMenu.size()); ++index)
        setChecked(controls.alignMenu[index], index == chosen->menuIndex);
    pressButtonAlone(controls, *chosen);
    if (controls.text)
        controls.text->setSelAlignment(alignment);
}

std::optional<Alignment> alignmentOfMenu(int menuIndex)
{
    for (const AlignmentRow& row : Rows) {
        if (row.menuIndex == menuIndex)
            return row.alignment;
    }
    return std::nullopt;
}

void showAlignmentButtons(EditorControls& controls, Alignment alignment)
{
    if (const AlignmentRow* row = rowOf(alignment))
        pressButtonAlone(controls, *row);
}

} // namespace penmark::editor
