// The print dialog "Печат на документ": the whole document, a page range or the
// selection; copies, one after another page by page or in whole sets. Modal.
#pragma once

#include "print/print_engine.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace penmark::platform { class DocumentEditor; }
namespace penmark::layout { class UpDownButtons; }

namespace penmark::print {

class FrmPrintDoc : public QDialog {
    Q_OBJECT
public:
    FrmPrintDoc(platform::DocumentEditor& text, QWidget* parent = nullptr);
    ~FrmPrintDoc() override;

    int fromPage() const { return firstPage; }
    int toPage() const { return lastPage; }
    int docPageCount() const { return pageCount; }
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
    int countPages();
    PrintResult printRange(const QTextDocument& document, int first, int last, int copies);

    platform::DocumentEditor& text;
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
void showPrintDialog(platform::DocumentEditor& text, QWidget* parent);

} // namespace penmark::print
