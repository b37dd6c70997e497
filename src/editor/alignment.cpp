#include "editor/alignment.h"

#include "platform/rich_text_box.h"

#include <QAction>

namespace penmark::editor {
namespace {

struct AlignmentRow {
    int menuIndex;
    QAction* EditorControls::*button;
    int controlValue;
};

// Indexed by this program's code.
constexpr AlignmentRow Rows[] = {
    {0, &EditorControls::leftAlign, platform::AlignLeft},
    {2, &EditorControls::centerAlign, platform::AlignCenter},
    {1, &EditorControls::rightAlign, platform::AlignRight},
};

void setChecked(QAction* action, bool on)
{
    if (action)
        action->setChecked(on);
}

void pressButtonAlone(EditorControls& controls, int code)
{
    for (int row = 0; row < 3; ++row)
        setChecked(controls.*Rows[row].button, row == code);
}

} // namespace

void setAlignment(EditorControls& controls, int code)
{
    if (code < 0 || code > 2)
        return;
    for (int index = 0; index < 3; ++index)
        setChecked(controls.alignMenu[index], index == Rows[code].menuIndex);
    pressButtonAlone(controls, code);
    if (controls.text)
        controls.text->setSelAlignment(Rows[code].controlValue);
}

std::optional<int> alignmentCodeOfMenu(int menuIndex)
{
    for (int code = 0; code < 3; ++code) {
        if (Rows[code].menuIndex == menuIndex)
            return code;
    }
    return std::nullopt;
}

void showAlignmentButtons(EditorControls& controls, int controlAlignment)
{
    for (int code = 0; code < 3; ++code) {
        if (Rows[code].controlValue == controlAlignment) {
            pressButtonAlone(controls, code);
            return;
        }
    }
}

} // namespace penmark::editor
