#include "layout/dlg_header_footer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace penmark::layout {

using platform::Band;
using platform::DocumentParts;
using platform::PageKind;

namespace {

void replaceContent(QTextDocument& target, const QTextDocument& source)
{
    target.clear();
    QTextCursor all(const_cast<QTextDocument*>(&source));
    all.select(QTextCursor::Document);
    QTextCursor(&target).insertFragment(all.selection());
}

void fillBox(QTextEdit& box, const QTextDocument* part)
{
    box.clear();
    if (part)
        replaceContent(*box.document(), *part);
    box.document()->setModified(false);
}

QTextEdit* partBox(const QString& name, const QTextDocument* part, const QFont& font, QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setAcceptRichText(true);
    box->document()->setDefaultFont(font);
    fillBox(*box, part);
    // Room for a few lines of a header at the page's width.
    box->setMinimumSize(box->fontMetrics().averageCharWidth() * 70, box->fontMetrics().lineSpacing() * 5);
    return box;
}

std::unique_ptr<QTextDocument> copyOf(const QTextDocument& source)
{
    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(source.defaultFont());
    replaceContent(*copy, source);
    return copy;
}

// The sections the body shows, each once, in its order.
QList<int> sectionsInBody(const QTextDocument& body)
{
    QList<int> sections;
    for (const platform::SectionStartMark& start : platform::sectionStarts(body))
        if (!sections.contains(start.section) && start.section < DocumentParts::of(body).sectionCount())
            sections.append(start.section);
    return sections;
}

} // namespace

PageKind editedKind(const DocumentParts& parts, Band band, int section)
{
    if (parts.headerFooter(band, PageKind::All, section))
        return PageKind::All;
    for (const PageKind kind : {PageKind::Right, PageKind::First, PageKind::Left})
        if (parts.headerFooter(band, kind, section))
            return kind;
    return PageKind::All;
}

bool applyHeaderFooter(QTextDocument& body, Band band, const QTextDocument& edited, int section)
{
    DocumentParts& parts = DocumentParts::of(body);
    const PageKind kind = editedKind(parts, band, section);
    QTextDocument* current = parts.headerFooter(band, kind, section);
    if (edited.isEmpty()) {
        if (!current)
            return false;
        parts.removeHeaderFooter(band, kind, section);
    } else {
        if (current && current->toHtml() == edited.toHtml())
            return false;
        replaceContent(parts.makeHeaderFooter(band, kind, section), edited);
    }
    emit parts.changed();
    body.setModified(true);
    return true;
}

void showHeaderFooterDialog(QTextDocument& body, QWidget* parent)
{
    DlgHeaderFooter dialog(body, parent);
    if (dialog.exec() == QDialog::Accepted)
        dialog.apply(body);
}

DlgHeaderFooter::DlgHeaderFooter(const QTextDocument& body, QWidget* parent)
    : QDialog(parent), body(body), sectionOfItem(sectionsInBody(body))
{
    setObjectName(QStringLiteral("DlgHeaderFooter"));
    setWindowTitle(tr("Колонтитули"));
    const DocumentParts& parts = DocumentParts::of(body);
    header = partBox(QStringLiteral("txtHeader"), parts.headerFooter(Band::Header, editedKind(parts, Band::Header)),
                     body.defaultFont(), this);
    footer = partBox(QStringLiteral("txtFooter"), parts.headerFooter(Band::Footer, editedKind(parts, Band::Footer)),
                     body.defaultFont(), this);
    sections = new QComboBox(this);
    sections->setObjectName(QStringLiteral("cboSection"));
    for (int item = 0; item < sectionOfItem.size(); ++item)
        sections->addItem(tr("Раздел %1").arg(item + 1));
    auto* sectionLabel = new QLabel(tr("&Раздел:"), this);
    sectionLabel->setBuddy(sections);
    const bool severalSections = sectionOfItem.size() > 1;
    sectionLabel->setVisible(severalSections);
    sections->setVisible(severalSections);
    connect(sections, &QComboBox::currentIndexChanged, this, &DlgHeaderFooter::showSection);
    auto* headerLabel = new QLabel(tr("&Горен колонтитул:"), this);
    headerLabel->setBuddy(header);
    auto* footerLabel = new QLabel(tr("&Долен колонтитул:"), this);
    footerLabel->setBuddy(footer);
    auto* buttons = new QDialogButtonBox(this);
    ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    cancel = buttons->addButton(tr("Отказ"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    auto* sectionRow = new QHBoxLayout;
    sectionRow->addWidget(sectionLabel);
    sectionRow->addWidget(sections, 1);
    layout->addLayout(sectionRow);
    layout->addWidget(headerLabel);
    layout->addWidget(header);
    layout->addWidget(footerLabel);
    layout->addWidget(footer);
    layout->addWidget(buttons);
}

DlgHeaderFooter::~DlgHeaderFooter() = default;

void DlgHeaderFooter::showSection(int item)
{
    if (item < 0 || item == shownItem)
        return;
    leftEdits[shownItem] = {copyOf(*header->document()), copyOf(*footer->document())};
    shownItem = item;
    if (const auto it = leftEdits.find(item); it != leftEdits.end()) {
        fillBox(*header, it->second.first.get());
        fillBox(*footer, it->second.second.get());
        return;
    }
    const DocumentParts& parts = DocumentParts::of(body);
    const int section = sectionOfItem.value(item);
    fillBox(*header, parts.headerFooter(Band::Header, editedKind(parts, Band::Header, section), section));
    fillBox(*footer, parts.headerFooter(Band::Footer, editedKind(parts, Band::Footer, section), section));
}

void DlgHeaderFooter::apply(QTextDocument& target)
{
    leftEdits[shownItem] = {copyOf(*header->document()), copyOf(*footer->document())};
    for (const auto& [item, edits] : leftEdits) {
        const int section = sectionOfItem.value(item);
        applyHeaderFooter(target, Band::Header, *edits.first, section);
        applyHeaderFooter(target, Band::Footer, *edits.second, section);
    }
}

} // namespace penmark::layout
