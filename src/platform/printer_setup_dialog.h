// The printer's setup, reached from "Принтер" in the page setup: which installed printer
// prints, on which paper, and the paper's orientation. Margins are the page setup's own
// business, so none are offered here.
#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QRadioButton;

namespace penmark::platform {

class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    // orientation: 1 portrait, 2 landscape, as the dialog starts.
    PrinterSetupDialog(int orientation, QWidget* parent = nullptr);

    QComboBox* printers() const { return printerList; }
    QComboBox* papers() const { return paperList; }
    QRadioButton* portrait() const { return portraitOption; }
    QRadioButton* landscape() const { return landscapeOption; }
    int orientation() const;
    // Hands the chosen printer and paper to the program's printer.
    void apply() const;

private:
    void listPapers();
    QString chosenPrinter() const;

    QComboBox* printerList = nullptr;
    QComboBox* paperList = nullptr;
    QRadioButton* portraitOption = nullptr;
    QRadioButton* landscapeOption = nullptr;
};

// Shows the dialog; the chosen orientation, or nothing when it was cancelled (and then
// nothing changed). OK has handed printer and paper to the printer already.
std::optional<int> showPrinterSetup(QWidget* parent, int orientation);

} // namespace penmark::platform
