// The print dialog "Печат на документ": the whole document, a page range or the
// selection; copies, one after another page by page or in whole sets. Modal. It
// opens at once: the pagination worker counts the pages meanwhile, the last page of
// the range reads "…" until the count is in, and "Печат" waits for it.
#pragma once

#include "print/page_geometry.h"
#include "print/print_engine.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace penmark::platform { class DocumentEditor; class Printer; class Prompter; }
namespace penmark::layout { struct PageSettings; class UpDownButtons; }

namespace penmark::print {

class PaginationWorker;

class FrmPrintDoc : public QDialog {
    Q_OBJECT
public:
    // Without a worker of the caller's, the dialog counts with one of its own.
    FrmPrintDoc(platform::DocumentEditor& text, platform::Printer& printer, const layout::PageSettings& settings,
                platform::Prompter& prompter, QWidget* parent = nullptr, PaginationWorker* pages = nullptr);
    ~FrmPrintDoc() override;

    int fromPage() const { return firstPage; }
    int toPage() const { return lastPage; }
    int docPageCount() const { return pageCount; }   // 0 until the count is in
    platform::DocumentEditor& selectionCopy() { return *temp; }

public slots:
    void cmdPrintClick();
    void cmdExitClick();

private:
    void build();
    void spin(int step);
    void formLoad();
    void strfromChange();
    void strtoChange();
    void strClick();
    void takeCount();
    using PagePrinter = std::function<PrintResult(int first, int last)>;
    PrintResult printRange(const PagePrinter& printPages, int count, int first, int last, int copies);

    platform::DocumentEditor& text;
    platform::Printer& printer;
    const layout::PageSettings& settings;
    platform::Prompter& prompter;
    std::unique_ptr<PaginationWorker> ownPages;
    PaginationWorker& pages;
    PageGeometry geometry;
    std::unique_ptr<platform::DocumentEditor> temp;   // the selection, for printing it alone
    QRadioButton* total = nullptr;
    QRadioButton* str = nullptr;
    QRadioButton* mark = nullptr;
    QLineEdit* strfrom = nullptr;
    QLineEdit* strto = nullptr;
    QLineEdit* numCopy = nullptr;
    layout::UpDownButtons* upDown1 = nullptr;
    int spinValue = 1;   // the spin control's own value, 1 to 100
    QRadioButton* option1 = nullptr;
    QRadioButton* option2 = nullptr;
    int pageCount = 0;
    int firstPage = 0;
    int lastPage = 0;
};

// Shows the dialog modally over parent; returns when it has closed.
void showPrintDialog(platform::DocumentEditor& text, PaginationWorker& pages, platform::Printer& printer,
                     const layout::PageSettings& settings, platform::Prompter& prompter, QWidget* parent);

} // namespace penmark::print
