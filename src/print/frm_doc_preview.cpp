#include "print/frm_doc_preview.h"

#include "platform/prompter.h"
#include "platform/wait_cursor.h"

#include "platform/document_parts.h"
#include "platform/units.h"
#include "print/pagination_worker.h"
#include "print/paginator.h"
#include "print/print_session.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace penmark::print {
namespace {

// Room between the page picture and the edge of its frame, pixels.
constexpr int Gap = 4;
constexpr int RecountDelayMs = 300;

using platform::WaitCursor;   // the hourglass while pages are counted and drawn

// Where a picture of `picture` pixels sits in a frame of `room` pixels for scroll value v:
// centred when it fits, otherwise moved by the bar within [Gap - range, Gap].
int placeAlong(int picture, int room, int value)
{
    return picture + 2 * Gap <= room ? (room - picture) / 2 : Gap - value;
}

int scrollRange(int picture, int room)
{
    return std::max(0, picture + 2 * Gap - room);
}

} // namespace

FrmDocPreview::FrmDocPreview(QTextDocument& document, PaginationWorker& pages, platform::Printer& printer,
                             const layout::PageSettings& settings, platform::Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , document(document)
    , pages(pages)
    , printer(printer)
    , settings(settings)
    , prompter(prompter)
    , pictures(pages, printer, settings, platform::units::logicalDpiX(parent))
{
    setObjectName(QStringLiteral("frmDocPreview"));
    setWindowTitle(tr("Изглед за печат"));
    buildToolbar();

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PicZ"));
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    QPalette background = frame->palette();
    background.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    frame->setPalette(background);
    frame->setMinimumSize(200, 200);
    frame->installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        pics.at(i) = new QLabel(frame);
        pics.at(i)->setObjectName(QStringLiteral("Pic%1").arg(i + 1));
        pics.at(i)->hide();
    }
    vBar = new QScrollBar(Qt::Vertical, this);
    vBar->setObjectName(QStringLiteral("VScroll1"));
    hBar = new QScrollBar(Qt::Horizontal, this);
    hBar->setObjectName(QStringLiteral("HScroll1"));
    connect(vBar, &QScrollBar::valueChanged, this, &FrmDocPreview::placePicture);
    connect(hBar, &QScrollBar::valueChanged, this, &FrmDocPreview::placePicture);

    auto* area = new QGridLayout;
    area->setSpacing(2);
    area->addWidget(frame, 0, 0);
    area->addWidget(vBar, 0, 1);
    area->addWidget(hBar, 1, 0);
    static_cast<QVBoxLayout*>(layout())->addLayout(area, 1);

    recount = new QTimer(this);
    recount->setSingleShot(true);
    recount->setInterval(RecountDelayMs);
    connect(recount, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
    });
    connect(&document, &QTextDocument::contentsChanged, this, &FrmDocPreview::documentChanged);
    connect(&platform::DocumentParts::of(document), &platform::DocumentParts::changed, this,
            &FrmDocPreview::documentChanged);
    connect(&pages, &PaginationWorker::counted, this, [this] {
        if (!counting())
            showCount();
    });
    resize(720, 560);
}

QToolButton* FrmDocPreview::addButton(const QString& name, const QString& icon, const QString& tip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(tip);
    // Without an icon theme the button still says what it does.
    button->setText(tip);
    if (button->icon().isNull())
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

void FrmDocPreview::buildToolbar()
{
    printButton = addButton(QStringLiteral("cmdPrint"), QStringLiteral("document-print"), QStringLiteral("Print"));
    scaleList = new QComboBox(this);
    scaleList->setObjectName(QStringLiteral("cboScale"));
    for (int percent : PreviewRenderer::Scales)
        scaleList->addItem(QString::number(percent));
    scaleList->setCurrentIndex(3);
    zoomInButton = addButton(QStringLiteral("cmdZoomIn"), QStringLiteral("zoom-in"), QStringLiteral("Zoom in"));
    zoomOutButton = addButton(QStringLiteral("cmdZoomOut"), QStringLiteral("zoom-out"), QStringLiteral("Zoom out"));
    zoomOutButton->setEnabled(false);
    prevButton = addButton(QStringLiteral("cmdPrevPage"), QStringLiteral("go-previous"), QStringLiteral("Prev page"));
    nextButton = addButton(QStringLiteral("cmdNextPage"), QStringLiteral("go-next"), QStringLiteral("Next page"));
    pageList = new QComboBox(this);
    pageList->setObjectName(QStringLiteral("cboPageNo"));
    pageList->setMinimumContentsLength(4);
    totalBox = new QLineEdit(this);
    totalBox->setObjectName(QStringLiteral("txtTotalPages"));
    totalBox->setReadOnly(true);
    closeButton = addButton(QStringLiteral("cmdClose"), QStringLiteral("window-close"), QStringLiteral("Close"));

    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{printButton, scaleList, zoomInButton, zoomOutButton})
        row->addWidget(w);
    row->addSpacing(24);
    for (QWidget* w : std::initializer_list<QWidget*>{prevButton, nextButton, pageList, totalBox})
        row->addWidget(w);
    row->addStretch();
    row->addWidget(closeButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(row);

    connect(printButton, &QToolButton::clicked, this, &FrmDocPreview::cmdPrintClick);
    connect(scaleList, &QComboBox::activated, this, &FrmDocPreview::cboScaleClick);
    connect(zoomInButton, &QToolButton::clicked, this, &FrmDocPreview::cmdZoomInClick);
    connect(zoomOutButton, &QToolButton::clicked, this, &FrmDocPreview::cmdZoomOutClick);
    connect(prevButton, &QToolButton::clicked, this, &FrmDocPreview::cmdPrevPageClick);
    connect(nextButton, &QToolButton::clicked, this, &FrmDocPreview::cmdNextPageClick);
    connect(pageList, &QComboBox::activated, this, [this](int index) { showPage(index + 1); });
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);
}

void FrmDocPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

// Closing ends this look at the document: the next opening starts over at 25 percent
// on page 1, as the first did.
void FrmDocPreview::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    shown = 1;
    setZoom(4);
    hBar->setValue(0);
    vBar->setValue(0);
}

bool FrmDocPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == frame && event->type() == QEvent::Resize)
        updateScrollBars();
    return QWidget::eventFilter(watched, event);
}

void FrmDocPreview::documentChanged()
{
    // A burst of changes (typing, a replace-all) costs one copy of the document once
    // it pauses: the copy is made on this thread and takes longer than a keystroke.
    if (isVisible()) {
        showCounting();
        recount->start();
    }
}

bool FrmDocPreview::counting() const
{
    return !pages.isCurrent(pictures.pageGeometry());
}

void FrmDocPreview::refresh()
{
    pages.recount(pictures.renewGeometry());
    if (counting())
        showCounting();
    else
        showCount();
}

void FrmDocPreview::showCounting()
{
    // Said once for a burst of typing, not again on every key.
    const QString counting = tr("Всичко: %1 стр.").arg(QStringLiteral("…"));
    if (totalBox->text() != counting)
        totalBox->setText(counting);
}

void FrmDocPreview::showCount()
{
    pageTotal = pages.pages().pageCount();
    totalBox->setText(tr("Всичко: %1 стр.").arg(pageTotal));
    pageList->clear();
    for (int page = 1; page <= pageTotal; ++page)
        pageList->addItem(QString::number(page));
    showPage(std::min(shown, pageTotal));
}

void FrmDocPreview::showPage(int page)
{
    shown = std::clamp(page, 1, std::max(1, pageTotal));
    pageList->setCurrentIndex(shown - 1);
    updatePageButtons();
    // Drawn once the count is in, from the layout counted.
    if (counting() || !isVisible())
        return;
    WaitCursor wait;
    pictures.FormPreviewPage(shown);
    for (int i = 1; i <= 4; ++i) {
        if (!pictures.CopyPageImage(i)) {
            const QString problem = QCoreApplication::translate("penmark::print", "Грешка при установяване на размерите.");
            prompter.message(this, problem, platform::Buttons::Ok, platform::Icon::None);
            break;
        }
        pics.at(i - 1)->setPixmap(QPixmap::fromImage(pictures.picture(i)));
        pics.at(i - 1)->resize(pictures.picture(i).size());
    }
    showZoomPicture();
}

void FrmDocPreview::updatePageButtons()
{
    const bool several = pageTotal > 1;
    prevButton->setEnabled(several && shown > 1);
    nextButton->setEnabled(several && shown < pageTotal);
}

void FrmDocPreview::cmdPrevPageClick()
{
    if (pageTotal > 1 && shown > 1)
        showPage(shown - 1);
}

void FrmDocPreview::cmdNextPageClick()
{
    if (pageTotal > 1 && shown < pageTotal)
        showPage(shown + 1);
}

void FrmDocPreview::setZoom(int mode)
{
    zoom = std::clamp(mode, 1, 4);
    scaleList->setCurrentIndex(zoom - 1);
    zoomInButton->setEnabled(zoom > 1);
    zoomOutButton->setEnabled(zoom < 4);
    showZoomPicture();
}

void FrmDocPreview::cboScaleClick()
{
    const int index = scaleList->currentIndex();
    if (index >= 0 && index < 4)
        setZoom(index + 1);
}

void FrmDocPreview::cmdZoomInClick()
{
    if (zoom > 1) {
        setZoom(zoom - 1);
        vBar->setValue(0);
    }
}

void FrmDocPreview::cmdZoomOutClick()
{
    if (zoom < 4) {
        setZoom(zoom + 1);
        vBar->setValue(0);
    }
}

void FrmDocPreview::showZoomPicture()
{
    for (int i = 1; i <= 4; ++i)
        pics.at(i - 1)->setVisible(i == zoom);
    updateScrollBars();
}

void FrmDocPreview::updateScrollBars()
{
    const QSize size = pics.at(zoom - 1)->size();
    const QSize room = frame->contentsRect().size();
    hBar->setRange(0, scrollRange(size.width(), room.width()));
    hBar->setPageStep(std::max(1, room.width()));
    hBar->setSingleStep(20);
    vBar->setRange(0, scrollRange(size.height(), room.height()));
    vBar->setPageStep(std::max(1, room.height()));
    vBar->setSingleStep(20);
    placePicture();
}

void FrmDocPreview::placePicture()
{
    QLabel* pic = pics.at(zoom - 1);
    const QRect room = frame->contentsRect();
    pic->move(room.left() + placeAlong(pic->width(), room.width(), hBar->value()),
              room.top() + placeAlong(pic->height(), room.height(), vBar->value()));
}

void FrmDocPreview::cmdPrintClick()
{
    const int page = shown;
    runPrintSession(this, printer, prompter, [this, page] {
        PrintResult result;
        pages.withPages(currentGeometry(printer, settings),
                        [&](Paginator& laidOut) { result = PrintPageRange(printer, laidOut, page, page); });
        return result;
    });
}

} // namespace penmark::print
