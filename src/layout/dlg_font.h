// The font dialog of "Формат" → "Шрифтове": name, size, bold, italic, underline,
// strike-through and colour of the selection in one dialog. An attribute that the
// selection mixes shows as mixed (no name, no size, a half-ticked box, no colour);
// OK applies what the user set, also on a mixed attribute, and leaves the rest as it was.
#pragma once

#include "platform/document_editor.h"

#include <QDialog>
#include <optional>

namespace penmark::platform { class Prompter; }

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace penmark::layout {

class OptionalSizeBox;

// Each attribute, or none where the selection mixes values (or the user left it mixed).
struct FontChoice {
    std::optional<QString> name;
    std::optional<double> size;   // points
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeOut;
    std::optional<platform::Rgb> color;
    bool operator==(const FontChoice&) const = default;
};

// The attributes of the selection, or at the insertion point, read through a cursor
// of their own: the editor's selection and its view's scrolling stay as they are.
FontChoice selectionChoice(const platform::DocumentEditor& text);
// Writes to the selection each attribute that the user set to something new, as one edit.
void applyChangedAttributes(platform::DocumentEditor& text, const FontChoice& before, const FontChoice& after);
// "Шрифтове": the dialog, then the changes; Cancel changes nothing.
void showFontDialog(platform::DocumentEditor& text, platform::Prompter& prompter, QWidget* parent);

class DlgFont : public QDialog {
    Q_OBJECT
public:
    // The colour is chosen through the prompter.
    DlgFont(const FontChoice& initial, platform::Prompter& prompter, QWidget* parent = nullptr);

    FontChoice choice() const;
    void setChoice(const FontChoice& choice);

    QComboBox* nameBox() const { return name; }
    QDoubleSpinBox* sizeBox() const;
    QCheckBox* boldBox() const { return bold; }
    QCheckBox* italicBox() const { return italic; }
    QCheckBox* underlineBox() const { return underline; }
    QCheckBox* strikeOutBox() const { return strikeOut; }
    QPushButton* colorButton() const { return colorChooser; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }
    QLabel* sample() const { return sampleText; }

private:
    void chooseColor();
    void showColor();
    void updateSample();

    FontChoice initial;
    platform::Prompter& prompter;
    std::optional<platform::Rgb> color;
    QComboBox* name = nullptr;
    OptionalSizeBox* size = nullptr;
    QCheckBox* bold = nullptr;
    QCheckBox* italic = nullptr;
    QCheckBox* underline = nullptr;
    QCheckBox* strikeOut = nullptr;
    QPushButton* colorChooser = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QLabel* sampleText = nullptr;
};

} // namespace penmark::layout
