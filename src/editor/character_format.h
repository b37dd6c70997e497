// Character formatting from the main window: the font name and size boxes, the
// Bold/Italic/Underline buttons and the font colour button.
#pragma once

#include "editor/editor_controls.h"

#include <QObject>

namespace penmark::platform { class Prompter; }

class QWidget;

namespace penmark::editor {

// Smallest and largest size a typed value may give, points.
constexpr double MinTypedFontSize = 5;
constexpr double MaxTypedFontSize = 200;

enum class Style { Bold, Italic, Underline };

// A name chosen from the name box's list: applied to the selection, focus to the text.
void applyChosenFontName(EditorControls& controls);
// Enter in the size box: a number in the user's locale, held to 5..200, then applied.
void applyTypedFontSize(EditorControls& controls);
// A size chosen from the list: applied as it stands unless it is not a number or 0.
void applyChosenFontSize(EditorControls& controls);
// Turns the style on or off for the whole selection; a mixed selection turns it on.
void toggleStyle(EditorControls& controls, Style style);
// The colour dialog; a confirmed colour goes to the selection. The focus returns to the text.
void chooseFontColor(EditorControls& controls, platform::Prompter& prompter, QWidget* parent);

// Connects the two font boxes to the rules above. A list choice (mouse, or the arrow
// keys on the closed box) applies; a name typed into the box is never applied, even
// when it matches an entry, and a typed size applies only with Enter.
class FontBoxWatcher : public QObject {
    Q_OBJECT
public:
    FontBoxWatcher(EditorControls& controls, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QComboBox* box, bool* typed, void (*rule)(EditorControls&));

    EditorControls& controls;
    bool nameTyped = false;
    bool sizeTyped = false;
    const QEvent* enterSeen = nullptr;
};

} // namespace penmark::editor
