// The paragraph dialog: the selection's left, right and hanging indents in
// centimetres, and its alignment. OK writes all four to the selection of that
// moment. Modeless; it deletes itself when it closes.
#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace penmark::platform { class DocumentEditor; class Prompter; }

namespace penmark::layout {

class UpDownButtons;

// An indent in twips as the dialog shows it: centimetres, "0.0", within ±99; 0 when mixed.
QString indentForDisplay(std::optional<int> twips);

class DlgParagraph : public QDialog {
    Q_OBJECT
public:
    // A measurement that is not a number is told through the prompter.
    DlgParagraph(platform::DocumentEditor& text, platform::Prompter& prompter, QWidget* parent = nullptr);

    QComboBox* comAlign() const { return alignBox; }
    QLineEdit* txtLeftIndent() const { return leftBox; }
    QLineEdit* txtRightIndent() const { return rightBox; }
    QLineEdit* txtHangingIndent() const { return hangingBox; }
    UpDownButtons* udLeft() const { return leftSteps; }
    UpDownButtons* udRight() const { return rightSteps; }
    UpDownButtons* udHanging() const { return hangingSteps; }

public slots:
    void formLoad();
    void cmdOKClick();
    void cmdCancelClick();

private:
    QLineEdit* addMeasurement(QGridLayout* grid, int row, const QString& label, const QString& name,
                              UpDownButtons** steps, const QString& stepsName);
    bool checkMeasurement(QLineEdit* box, double* value);
    void apply(double left, double right);

    platform::DocumentEditor& text;
    platform::Prompter& prompter;
    QComboBox* alignBox = nullptr;
    QLineEdit* leftBox = nullptr;
    QLineEdit* rightBox = nullptr;
    QLineEdit* hangingBox = nullptr;
    UpDownButtons* leftSteps = nullptr;
    UpDownButtons* rightSteps = nullptr;
    UpDownButtons* hangingSteps = nullptr;
};

} // namespace penmark::layout
