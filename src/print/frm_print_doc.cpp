#include "print/frm_print_doc.h"

#include "layout/up_down_buttons.h"
#include "platform/printer.h"
#include "platform/prompter.h"
#include "platform/document_editor.h"
#include "platform/units.h"
#include "platform/wait_cursor.h"
#include "print/pagination_worker.h"
#include "print/paginator.h"
#include "print/print_session.h"

#include <optional>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <climits>

namespace penmark::print {
namespace {

namespace units = platform::units;

constexpr int MaxCopies = 100;      // the spin control's end; typed numbers may go further
constexpr int MaxNumber = SHRT_MAX; // page and copy numbers are 16-bit

// The dialog is laid out in twips, as designed; the screen gets pixels. A caption
// wider than its designed box (the screen's font is not the designer's) keeps its width.
void place(QWidget* widget, int left, int top, int width, int height)
{
    const double dpi = units::logicalDpiX(widget);
    const auto px = [dpi](int twips) { return int(units::roundHalfEven(units::twipsToPixels(twips, dpi))); };
    const bool caption = qobject_cast<QLabel*>(widget) || qobject_cast<QRadioButton*>(widget);
    const int w = caption ? std::max(px(width), widget->sizeHint().width()) : px(width);
    widget->setGeometry(px(left), px(top), w, std::max(px(height), caption ? widget->sizeHint().height() : 0));
}

// The number a text starts with as a 16-bit whole number, halves to even.
int wholeNumber(const QString& text)
{
    const double value = units::leadingNumber(text);
    return int(std::clamp<std::int64_t>(units::roundHalfEven(value), -MaxNumber, MaxNumber));
}

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

FrmPrintDoc::FrmPrintDoc(platform::DocumentEditor& text, platform::Printer& printer,
                         const layout::PageSettings& settings, platform::Prompter& prompter, QWidget* parent,
                         PaginationWorker* pages)
    : QDialog(parent)
    , text(text)
    , printer(printer)
    , settings(settings)
    , prompter(prompter)
    , ownPages(pages ? nullptr : std::make_unique<PaginationWorker>(text.document()))
    , pages(pages ? *pages : *ownPages)
    , temp(std::make_unique<platform::DocumentEditor>())
{
    setObjectName(QStringLiteral("frmPrintDoc"));
    setWindowTitle(tr("Печат на документ"));
    setModal(true);
    build();
    formLoad();
}

FrmPrintDoc::~FrmPrintDoc() = default;

void FrmPrintDoc::build()
{
    auto* frame1 = named(new QGroupBox(tr("Печат"), this), "Frame1");
    total = named(new QRadioButton(tr("Всичко"), frame1), "total");
    mark = named(new QRadioButton(tr("Маркирана област"), frame1), "mark");
    str = named(new QRadioButton(tr("Страници"), frame1), "str");
    auto* label1 = named(new QLabel(tr("от:"), frame1), "Label1");
    strfrom = named(new QLineEdit(frame1), "strfrom");
    auto* label2 = named(new QLabel(tr("до:"), frame1), "Label2");
    strto = named(new QLineEdit(frame1), "strto");
    place(frame1, 270, 300, 3855, 1815);
    place(total, 300, 420, 1425, 285);
    place(mark, 300, 870, 2085, 255);
    place(str, 300, 1290, 1185, 255);
    place(label1, 1590, 1320, 255, 195);
    place(strfrom, 1920, 1260, 555, 285);
    place(label2, 2580, 1320, 270, 195);
    place(strto, 2940, 1260, 555, 285);

    auto* frame2 = named(new QGroupBox(tr("Страници"), this), "Frame2");
    auto* label3 = named(new QLabel(tr("Брой копия"), frame2), "Label3");
    numCopy = named(new QLineEdit(frame2), "NumCopy");
    upDown1 = named(new layout::UpDownButtons(frame2), "UpDown1");
    option1 = named(new QRadioButton(tr("Последователни"), frame2), "Option1");
    option2 = named(new QRadioButton(tr("На пакети"), frame2), "Option2");
    place(frame2, 4290, 300, 2505, 1815);
    place(label3, 330, 420, 1020, 195);
    place(numCopy, 1470, 360, 495, 315);
    place(upDown1, 2010, 370, 255, 315);
    place(option1, 330, 840, 1875, 225);
    place(option2, 330, 1230, 1815, 285);

    auto* print = named(new QPushButton(tr("Печат"), this), "cmdPrint");
    auto* exit = named(new QPushButton(tr("Отказ"), this), "cmdExit");
    place(print, 2100, 2430, 1185, 465);
    place(exit, 3660, 2430, 1185, 465);
    print->setDefault(true);
    // Only the size is designed; where it opens is the main window's business.
    setFixedSize(units::twipsToPixelsX(this, 7080), units::twipsToPixelsY(this, 3200));

    // The range is put right once a number is typed in full: correcting it on every
    // keystroke turns "12" typed after "от: 5" into "52".
    connect(strfrom, &QLineEdit::editingFinished, this, &FrmPrintDoc::strfromChange);
    connect(strto, &QLineEdit::editingFinished, this, &FrmPrintDoc::strtoChange);
    connect(str, &QRadioButton::clicked, this, &FrmPrintDoc::strClick);
    connect(upDown1, &layout::UpDownButtons::upClick, this, [this] { spin(+1); });
    connect(upDown1, &layout::UpDownButtons::downClick, this, [this] { spin(-1); });
    connect(print, &QPushButton::clicked, this, &FrmPrintDoc::cmdPrintClick);
    connect(exit, &QPushButton::clicked, this, &FrmPrintDoc::cmdExitClick);
}

void FrmPrintDoc::formLoad()
{
    numCopy->setText(QStringLiteral("1"));
    spinValue = 1;
    (text.cursor().hasSelection() ? mark : total)->setChecked(true);
    option1->setChecked(true);
    geometry = currentGeometry(printer, settings);
    pages.recount(geometry);
    connect(&pages, &PaginationWorker::counted, this, [this] {
        if (pages.isCurrent(geometry))
            takeCount();
    });
    strto->setPlaceholderText(QStringLiteral("…"));
    if (pages.isCurrent(geometry))
        takeCount();
    strClick();
}

// The last page is filled in when the count comes, unless the user has put one there.
void FrmPrintDoc::takeCount()
{
    pageCount = pages.pages().pageCount();
    strto->setPlaceholderText(QString());
    if (strto->text().isEmpty()) {
        strto->setText(QString::number(pageCount));
        strtoChange();
    }
}

void FrmPrintDoc::spin(int step)
{
    spinValue = std::clamp(spinValue + step, 1, MaxCopies);
    numCopy->setText(QString::number(spinValue));
}

void FrmPrintDoc::strfromChange()
{
    firstPage = wholeNumber(strfrom->text());
    if (firstPage < 1) {
        strfrom->setText(QStringLiteral("1"));
        firstPage = 1;
    }
}

void FrmPrintDoc::strtoChange()
{
    lastPage = wholeNumber(strto->text());
    if (lastPage < firstPage) {
        strto->setText(strfrom->text());
        lastPage = firstPage;
    }
}

void FrmPrintDoc::strClick()
{
    strfrom->setText(QStringLiteral("1"));
    strfromChange();
    if (pageCount == 0) {
        strto->clear();   // filled in when the count comes
        return;
    }
    strto->setText(QString::number(pageCount));
    strtoChange();
}

PrintResult FrmPrintDoc::printRange(const PagePrinter& printPages, int count, int first, int last, int copies)
{
    PrintResult run;
    if (option1->isChecked()) {
        // One job per page, each with every copy of that page.
        for (int page = first; page <= last && run.ok; ++page) {
            printer.setCopies(copies);
            addJob(run, printPages(page, page));
            if (count <= page)
                break;   // past the end nothing more would print
        }
    } else {
        printer.setCopies(1);
        for (int copy = 1; copy <= copies && run.ok; ++copy)
            addJob(run, printPages(first, last));
    }
    return run;
}

void FrmPrintDoc::cmdPrintClick()
{
    geometry = currentGeometry(printer, settings);
    if (!mark->isChecked()) {
        const platform::WaitCursor hourglass;
        pages.pageCount(geometry);
        takeCount();
    }
    // "Печат" straight from a box the user is still typing in prints the range put right.
    strfromChange();
    strtoChange();
    const int copies = wholeNumber(numCopy->text());
    // A number that rounds to no copy at all (0.4) prints nothing either.
    if (units::leadingNumber(numCopy->text()) <= 0 || copies < 1) {
        prompter.message(this, tr("Не са посочени копия за печат."), platform::Buttons::Ok,
                                     platform::Icon::Critical);
        return;
    }
    int first = firstPage;
    int last = lastPage;
    int count = pageCount;
    PagePrinter printPages = [this](int from, int to) {
        PrintResult result;
        pages.withPages(geometry, [&](Paginator& laidOut) { result = PrintPageRange(printer, laidOut, from, to); });
        return result;
    };
    bool empty = text.document().isEmpty();
    std::optional<Paginator> selection;   // lives until the selection's pages are printed
    if (mark->isChecked()) {
        // Through RTF, so that the pictures of the selection come along with their formatting.
        temp->setTextRtf(text.selRtf());
        Paginator& pages = selection.emplace(temp->document());
        pages.setGeometry(geometry);
        empty = pages.documentIsEmpty();
        first = 1;
        last = count = pages.pageCount();
        printPages = [this, &pages](int from, int to) { return PrintPageRange(printer, pages, from, to); };
    } else if (total->isChecked()) {
        first = 1;
        last = pageCount;
    }
    if (empty) {
        accept();
        return;
    }
    runPrintSession(this, printer, prompter, [&] { return printRange(printPages, count, first, last, copies); });
    accept();
}

void FrmPrintDoc::cmdExitClick()
{
    reject();
}

void showPrintDialog(platform::DocumentEditor& text, PaginationWorker& pages, platform::Printer& printer,
                     const layout::PageSettings& settings, platform::Prompter& prompter, QWidget* parent)
{
    FrmPrintDoc dialog(text, printer, settings, prompter, parent, &pages);
    dialog.exec();
}

} // namespace penmark::print
