// The font dialog of "Формат" → "Шрифтове": name, size, bold, italic, underline,
// strike-through and colour of the selection in one dialog. It opens preset from
// the selection's first character; OK applies only what the user changed, so the
// attributes the user left alone stay as they were, mixed or not.
#pragma once

#include "platform/rich_text_box.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace penmark::layout {

struct FontChoice {
    QString name;
    double size = 0;   // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    platform::Rgb color = 0;
    bool operator==(const FontChoice&) const = default;
};

// The attributes at the insertion point, or of the selection's first character.
FontChoice firstCharacterChoice(platform::RichTextBox& text);
// Writes to the selection each attribute that differs between the two, as one edit.
void applyChangedAttributes(platform::RichTextBox& text, const FontChoice& before, const FontChoice& after);
// "Шрифтове": the dialog, then the changes; Cancel changes nothing.
void showFontDialog(platform::RichTextBox& text, QWidget* parent);

class DlgFont : public QDialog {
    Q_OBJECT
public:
    explicit DlgFont(const FontChoice& initial, QWidget* parent = nullptr);

    FontChoice choice() const;
    void setChoice(const FontChoice& choice);

    QComboBox* nameBox() const { return name; }
    QDoubleSpinBox* sizeBox() const { return size; }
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
    platform::Rgb color = 0;
    QComboBox* name = nullptr;
    QDoubleSpinBox* size = nullptr;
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
