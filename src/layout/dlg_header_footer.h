// The "Колонтитули…" dialog of "Формат": the header and the footer printed on
// the document's pages, each in a rich text box, for the section the user picks
// when the document has more than one. OK puts them into the document; "Отказ"
// changes nothing.
#pragma once

#include "platform/document_parts.h"

#include <QDialog>

#include <map>
#include <memory>
#include <utility>

class QComboBox;
class QPushButton;
class QTextEdit;

namespace penmark::layout {

// The header or footer the dialog shows: the one for every page, else the first page's.
platform::PageKind editedKind(const platform::DocumentParts& parts, platform::Band band, int section = 0);
// Makes a section's own header or footer (of editedKind) hold the edited text; an empty
// text removes it, and the section shows the previous one's again. Returns whether
// anything changed; a change marks the document modified.
bool applyHeaderFooter(QTextDocument& body, platform::Band band, const QTextDocument& edited, int section = 0);
// "Колонтитули…": the dialog over the main window, then the changes.
void showHeaderFooterDialog(QTextDocument& body, QWidget* parent);

class DlgHeaderFooter : public QDialog {
    Q_OBJECT
public:
    explicit DlgHeaderFooter(const QTextDocument& body, QWidget* parent = nullptr);
    ~DlgHeaderFooter() override;

    // Puts what the boxes hold, for every section the user looked at, into the document.
    void apply(QTextDocument& body);

    // Hidden when the document has one section; its items are the sections in the body's order.
    QComboBox* sectionBox() const { return sections; }
    QTextEdit* headerBox() const { return header; }
    QTextEdit* footerBox() const { return footer; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }

private:
    void showSection(int item);

    const QTextDocument& body;
    QList<int> sectionOfItem;   // the section's index in the document's parts
    int shownItem = 0;
    // The edits of the sections the user left for another, by item.
    std::map<int, std::pair<std::unique_ptr<QTextDocument>, std::unique_ptr<QTextDocument>>> leftEdits;
    QComboBox* sections;
    QTextEdit* header;
    QTextEdit* footer;
    QPushButton* ok;
    QPushButton* cancel;
};

} // namespace penmark::layout
