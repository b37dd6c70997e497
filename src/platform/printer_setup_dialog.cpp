#include "platform/printer_setup_dialog.h"

#include "platform/printer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace penmark::platform {

PrinterSetupDialog::PrinterSetupDialog(Printer& printer, Orientation orientation, QWidget* parent)
    : QDialog(parent)
    , printer(printer)
{
    setObjectName(QStringLiteral("DlgPrinterSetup"));
    setWindowTitle(tr("Принтер"));

    printerList = new QComboBox(this);
    printerList->setObjectName(QStringLiteral("cboPrinter"));
    const QStringList installed = printer.installedPrinters();
    for (const QString& name : installed)
        printerList->addItem(name, name);
    if (installed.isEmpty()) {
        // Without a queue every print goes to a PDF file the user names.
        printerList->addItem(tr("PDF файл (няма инсталиран принтер)"), QString());
        printerList->setEnabled(false);
    }
    const int current = printerList->findData(printer.printerName());
    printerList->setCurrentIndex(current >= 0 ? current : 0);

    paperList = new QComboBox(this);
    paperList->setObjectName(QStringLiteral("cboPaper"));
    listPapers();
    connect(printerList, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::listPapers);

    auto* form = new QFormLayout;
    form->addRow(tr("&Принтер:"), printerList);
    form->addRow(tr("&Хартия:"), paperList);

    auto* turn = new QGroupBox(tr("Ориентация"), this);
    portraitOption = new QRadioButton(tr("П&ортрет"), turn);
    portraitOption->setObjectName(QStringLiteral("optPortrait"));
    landscapeOption = new QRadioButton(tr("П&ейзаж"), turn);
    landscapeOption->setObjectName(QStringLiteral("optLandscape"));
    (orientation == Orientation::Landscape ? landscapeOption : portraitOption)->setChecked(true);
    auto* options = new QVBoxLayout(turn);
    options->addWidget(portraitOption);
    options->addWidget(landscapeOption);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("cmdOK"));
    buttons->addButton(tr("Отказ"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(turn);
    layout->addWidget(buttons);
}

QString PrinterSetupDialog::chosenPrinter() const
{
    return printerList->currentData().toString();
}

// Each printer has its own papers; the one in use stays chosen where the printer has it.
void PrinterSetupDialog::listPapers()
{
    const QPageSize inUse = printer.paperSize();
    paperList->clear();
    for (const QPageSize& size : Printer::paperSizes(chosenPrinter()))
        paperList->addItem(size.name(), QVariant::fromValue(size));
    int current = -1;
    for (int i = 0; i < paperList->count() && current < 0; ++i) {
        if (paperList->itemData(i).value<QPageSize>().isEquivalentTo(inUse))
            current = i;
    }
    paperList->setCurrentIndex(std::max(0, current));
}

Orientation PrinterSetupDialog::orientation() const
{
    return landscapeOption->isChecked() ? Orientation::Landscape : Orientation::Portrait;
}

void PrinterSetupDialog::apply() const
{
    const QString name = chosenPrinter();
    if (!name.isEmpty() && name != printer.printerName())
        printer.selectPrinter(name);
    if (paperList->currentIndex() >= 0)
        printer.setPaperSize(paperList->currentData().value<QPageSize>());
}

std::optional<Orientation> showPrinterSetup(QWidget* parent, Printer& printer, Orientation orientation)
{
    PrinterSetupDialog dialog(printer, orientation, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    dialog.apply();
    return dialog.orientation();
}

} // namespace penmark::platform
