// The "Колонтитули…" dialog of "Формат": the header and the footer printed on
// the document's pages, each in a rich text box. OK puts them into the document;
// "Отказ" changes nothing.
#pragma once

#include "platform/document_parts.h"

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace penmark::layout {

// The header or footer the dialog shows: the one for every page, else the first page's.
platform::PageKind editedKind(const platform::DocumentParts& parts, platform::Band band);
// Makes the document's header or footer (of editedKind) hold the edited text; an empty
// text removes it. Returns whether anything changed; a change marks the document modified.
bool applyHeaderFooter(QTextDocument& body, platform::Band band, const QTextDocument& edited);
// "Колонтитули…": the dialog over the main window, then the changes.
void showHeaderFooterDialog(QTextDocument& body, QWidget* parent);

class DlgHeaderFooter : public QDialog {
    Q_OBJECT
public:
    explicit DlgHeaderFooter(const QTextDocument& body, QWidget* parent = nullptr);

    QTextEdit* headerBox() const { return header; }
    QTextEdit* footerBox() const { return footer; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }

private:
    QTextEdit* header;
    QTextEdit* footer;
    QPushButton* ok;
    QPushButton* cancel;
};

} // namespace penmark::layout
