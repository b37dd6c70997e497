// A pair of small arrow buttons beside a text box, stepping its value up or down.
// It only reports the clicks; the dialog decides what a step does.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

namespace penmark::layout {

class UpDownButtons : public QWidget {
    Q_OBJECT
public:
    explicit UpDownButtons(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up; }
    QToolButton* downButton() const { return down; }

signals:
    void upClick();
    void downClick();

private:
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
};

// One step of a measurement box: its number ("," or "." for the decimals) plus delta,
// written in the user's locale in the shortest form with at most 15 significant digits.
// Nothing when the box holds exactly the stop value or no number at all.
std::optional<QString> stepMeasurement(const QString& text, double delta, double stop);

// Makes the buttons step the box by `step`, up to the stop `highStop` and down to `lowStop`.
void stepBox(UpDownButtons* buttons, QLineEdit* box, double step, double lowStop, double highStop);

} // namespace penmark::layout
