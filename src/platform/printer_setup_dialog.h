// The printer's setup, reached from "Принтер" in the page setup: which installed printer
// prints, on which paper, and the paper's orientation. Margins are the page setup's own
// business, so none are offered here.
#pragma once

#include "platform/printer.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QRadioButton;

namespace penmark::platform {

class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog starts from the printer's queue and paper and from the given orientation.
    PrinterSetupDialog(Printer& printer, Orientation orientation, QWidget* parent = nullptr);

    QComboBox* printers() const { return printerList; }
    QComboBox* papers() const { return paperList; }
    QRadioButton* portrait() const { return portraitOption; }
    QRadioButton* landscape() const { return landscapeOption; }
    Orientation orientation() const;
    // Hands the chosen printer and paper to the program's printer.
    void apply() const;

private:
    void listPapers();
    QString chosenPrinter() const;

    Printer& printer;

    QComboBox* printerList = nullptr;
    QComboBox* paperList = nullptr;
    QRadioButton* portraitOption = nullptr;
    QRadioButton* landscapeOption = nullptr;
};

// Shows the dialog; the chosen orientation, or nothing when it was cancelled (and then
// nothing changed). OK has handed printer and paper to the printer already.
std::optional<Orientation> showPrinterSetup(QWidget* parent, Printer& printer, Orientation orientation);

} // namespace penmark::platform
