// The page setup dialog "Параметри на странницата": the four margins in centimetres
// (the user's locale), the paper's orientation and the printer's own setup. Modeless;
// OK stores the margins and asks the main window to lay itself out again.
#pragma once

#include "platform/printer.h"

namespace penmark::platform { class Prompter; }

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace penmark::layout {

class UpDownButtons;
struct PageSettings;

// A margin as OK stores it: cm × 567 as a float, rounded to one decimal, then to
// the nearest whole twip with halves to even (1.23 cm gives 697.4 and so 697).
std::int16_t pageSetupTwips(float cm);

class DlgPageSetup : public QDialog {
    Q_OBJECT
public:
    DlgPageSetup(PageSettings& settings, platform::Printer& printer, platform::Prompter& prompter, QWidget* parent,
                 std::function<void()> drawMeAgain);

    // The printer's setup dialog: given the orientation, the chosen one, or nothing
    // when cancelled. Tests put their own answer here.
    std::function<std::optional<platform::Orientation>(QWidget* parent, platform::Orientation orientation)>
        showPrinterSetup;

    QLineEdit* box(int index) const { return boxes.at(index); }   // top, bottom, left, right
    UpDownButtons* steps(int index) const { return stepButtons.at(index); }
    QRadioButton* portrait() const { return option1; }
    QRadioButton* landscape() const { return option2; }

public slots:
    void formLoad();
    void cmdPrinterClick();
    void cmdOKClick();
    void cmdCancelClick();

private:
    void build();
    int firstInvalidBox(std::array<float, 4>* cm, std::array<std::int16_t, 4>* twips) const;

    PageSettings& settings;
    platform::Printer& printer;
    platform::Prompter& prompter;
    std::function<void()> drawMeAgain;
    std::array<QLineEdit*, 4> boxes {};
    std::array<UpDownButtons*, 4> stepButtons {};
    QRadioButton* option1 = nullptr;
    QRadioButton* option2 = nullptr;
};

} // namespace penmark::layout
