#include "layout/dlg_header_footer.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

namespace penmark::layout {

using platform::Band;
using platform::DocumentParts;
using platform::PageKind;

namespace {

QTextEdit* partBox(const QString& name, const QTextDocument* part, const QFont& font, QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setAcceptRichText(true);
    box->document()->setDefaultFont(font);
    if (part) {
        QTextCursor all(const_cast<QTextDocument*>(part));
        all.select(QTextCursor::Document);
        box->textCursor().insertFragment(all.selection());
    }
    box->document()->setModified(false);
    // Room for a few lines of a header at the page's width.
    box->setMinimumSize(box->fontMetrics().averageCharWidth() * 70, box->fontMetrics().lineSpacing() * 5);
    return box;
}

void replaceContent(QTextDocument& target, const QTextDocument& source)
{
    target.clear();
    QTextCursor all(const_cast<QTextDocument*>(&source));
    all.select(QTextCursor::Document);
    QTextCursor(&target).insertFragment(all.selection());
}

} // namespace

PageKind editedKind(const DocumentParts& parts, Band band)
{
    if (parts.headerFooter(band, PageKind::All))
        return PageKind::All;
    for (const PageKind kind : {PageKind::Right, PageKind::First, PageKind::Left})
        if (parts.headerFooter(band, kind))
            return kind;
    return PageKind::All;
}

bool applyHeaderFooter(QTextDocument& body, Band band, const QTextDocument& edited)
{
    DocumentParts& parts = DocumentParts::of(body);
    const PageKind kind = editedKind(parts, band);
    QTextDocument* current = parts.headerFooter(band, kind);
    if (edited.isEmpty()) {
        if (!current)
            return false;
        parts.removeHeaderFooter(band, kind);
    } else {
        if (current && current->toHtml() == edited.toHtml())
            return false;
        replaceContent(parts.makeHeaderFooter(band, kind), edited);
    }
    emit parts.changed();
    body.setModified(true);
    return true;
}

void showHeaderFooterDialog(QTextDocument& body, QWidget* parent)
{
    DlgHeaderFooter dialog(body, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    applyHeaderFooter(body, Band::Header, *dialog.headerBox()->document());
    applyHeaderFooter(body, Band::Footer, *dialog.footerBox()->document());
}

DlgHeaderFooter::DlgHeaderFooter(const QTextDocument& body, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgHeaderFooter"));
    setWindowTitle(QStringLiteral("Колонтитули"));
    const DocumentParts& parts = DocumentParts::of(body);
    header = partBox(QStringLiteral("txtHeader"), parts.headerFooter(Band::Header, editedKind(parts, Band::Header)),
                     body.defaultFont(), this);
    footer = partBox(QStringLiteral("txtFooter"), parts.headerFooter(Band::Footer, editedKind(parts, Band::Footer)),
                     body.defaultFont(), this);
    auto* headerLabel = new QLabel(QStringLiteral("&Горен колонтитул:"), this);
    headerLabel->setBuddy(header);
    auto* footerLabel = new QLabel(QStringLiteral("&Долен колонтитул:"), this);
    footerLabel->setBuddy(footer);
    auto* buttons = new QDialogButtonBox(this);
    ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    cancel = buttons->addButton(QStringLiteral("Отказ"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headerLabel);
    layout->addWidget(header);
    layout->addWidget(footerLabel);
    layout->addWidget(footer);
    layout->addWidget(buttons);
}

} // namespace penmark::layout
