#include "tools/dlg_symbols.h"

#include "platform/dialog_font.h"
#include "platform/font_families.h"
#include "platform/font_substitutes.h"
#include "platform/document_editor.h"
#include "platform/units.h"
#include "tools/code_page_conversion.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace penmark::tools {
namespace {

// Places in twips within the dialog's client area.
constexpr int ClientWidth = 6930;
constexpr int ClientHeight = 5610;
constexpr QRect BoxPlace(180, 720, 6600, 4350);
constexpr int CellSize = 330;
constexpr int EnlargedSize = 570;
constexpr int Overhang = (EnlargedSize - CellSize) / 2;   // 120 on every side
constexpr int UnassignedCode = 152;
constexpr int DeleteCode = 127;
constexpr double CellPoints = 14;
constexpr double EnlargedPoints = 18;

} // namespace

QString symbolText(int code)
{
    if (code < 32 || code == DeleteCode || code == UnassignedCode || code >= SymbolCount)
        return {};
    const QChar character = windows1251Character(code);
    return character == QChar::ReplacementCharacter ? QString() : QString(character);
}

std::array<QRect, SymbolCount> symbolCellPlaces()
{
    std::array<QRect, SymbolCount> places;
    places[0] = QRect(0, 0, CellSize, CellSize);
    for (int i = 1; i < SymbolCount; ++i) {
        const QRect& previous = places[std::size_t(i - 1)];
        const int previousRight = previous.left() + previous.width();
        if (previousRight < BoxPlace.width())
            places[std::size_t(i)] = QRect(previousRight, previous.top(), CellSize, CellSize);
        else
            places[std::size_t(i)] = QRect(0, previous.top() + previous.height(), CellSize, CellSize);
    }
    return places;
}

DlgSymbols::DlgSymbols(platform::DocumentEditor& text, QWidget* parent)
    : QDialog(parent)
    , text(text)
{
    setObjectName(QStringLiteral("DlgSymbols"));
    setWindowTitle(tr("Символи"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels(ClientWidth), pixels(ClientHeight));
    const QFont captions = platform::captionFont(font());

    auto* label = new QLabel(tr("Избор на шрифт"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(captions);
    place(label, 210, 240, 1455, 195);
    label->adjustSize();

    fontBox = new QComboBox(this);
    fontBox->setObjectName(QStringLiteral("ComFont"));
    fontBox->setFont(captions);
    fontBox->setEditable(false);
    fontBox->move(pixels(1770), pixels(180));
    fontBox->resize(pixels(3135), fontBox->sizeHint().height());

    gridFrame = new QFrame(this);
    gridFrame->setObjectName(QStringLiteral("Box_"));
    static_cast<QFrame*>(gridFrame)->setFrameShape(QFrame::NoFrame);
    place(gridFrame, BoxPlace.left(), BoxPlace.top(), BoxPlace.width(), BoxPlace.height());
    cellHolder = new QWidget(gridFrame);
    cellHolder->setObjectName(QStringLiteral("SymbolCont"));
    place(cellHolder, 0, 0, BoxPlace.width(), BoxPlace.height());

    enlarged = new QFrame(this);
    enlarged->setObjectName(QStringLiteral("FramSymbol"));
    place(enlarged, 0, 0, EnlargedSize, EnlargedSize);
    enlargedLabel = new QLabel(enlarged);
    enlargedLabel->setObjectName(QStringLiteral("lblSymbolHigh"));
    enlargedLabel->setAlignment(Qt::AlignCenter);
    enlargedLabel->setStyleSheet(QStringLiteral("color: white; background-color: blue;"));
    place(enlargedLabel, 0, 0, EnlargedSize, EnlargedSize);
    enlargedLabel->installEventFilter(this);
    enlarged->hide();

    okButton = new QPushButton(tr("Вмъква"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setFont(captions);
    okButton->setDefault(true);
    place(okButton, 4230, 5190, 1020, 345);
    cancelButton = new QPushButton(tr("Отказ"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    cancelButton->setFont(captions);
    place(cancelButton, 5370, 5190, 1020, 345);

    connect(okButton, &QPushButton::clicked, this, &DlgSymbols::cmdOKClick);
    connect(cancelButton, &QPushButton::clicked, this, &DlgSymbols::cmdCancelClick);
    formLoad();
}

int DlgSymbols::pixels(int twips) const
{
    return platform::units::twipsToPixelsX(this, twips);
}

// Each edge from its own twips, so that rounding never accumulates along a row.
void DlgSymbols::place(QWidget* widget, int left, int top, int width, int height) const
{
    const int x = pixels(left);
    const int y = pixels(top);
    widget->setGeometry(x, y, pixels(left + width) - x, pixels(top + height) - y);
}

void DlgSymbols::layoutSymbols()
{
    const std::array<QRect, SymbolCount> places = symbolCellPlaces();
    for (int i = 0; i < SymbolCount; ++i) {
        auto* cell = new QLabel(cellHolder);
        cell->setObjectName(QStringLiteral("lblSymbol_%1").arg(i));
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        cell->setBackgroundRole(QPalette::Window);
        cell->setForegroundRole(QPalette::WindowText);
        cell->setProperty("index", i);
        const QRect& p = places[std::size_t(i)];
        place(cell, p.left(), p.top(), p.width(), p.height());
        cell->installEventFilter(this);
        cells[std::size_t(i)] = cell;
    }
    const QRect& last = places.back();
    place(cellHolder, 0, 0, BoxPlace.width(), last.top() + last.height());
}

void DlgSymbols::formLoad()
{
    chosen = 0;
    layoutSymbols();
    fontBox->addItems(platform::fontFamilies());
    connect(fontBox, &QComboBox::currentIndexChanged, this, &DlgSymbols::comFontClick);
    fontBox->setCurrentIndex(0);
    comFontClick();
    if (const int start = startingFontIndex(); start > 0)
        fontBox->setCurrentIndex(start);
    moveEnlargedView();
    enlarged->hide();
}

// The font the selection is written in; when that is not installed, the family it is
// shown in ("Times New Roman" in "Liberation Serif"); with several fonts selected, the
// document's own. The first entry only when none of them is listed.
int DlgSymbols::startingFontIndex() const
{
    const QString written = text.selFontName().value_or(text.document().defaultFont().family());
    for (const QString& family : {written, platform::displayFamily(written)}) {
        if (const int index = fontBox->findText(family, Qt::MatchExactly); index >= 0)
            return index;
    }
    return 0;
}

void DlgSymbols::comFontClick()
{
    QFont cellFont(fontBox->currentText());
    cellFont.setPointSizeF(CellPoints);
    QFont enlargedFont = cellFont;
    enlargedFont.setPointSizeF(EnlargedPoints);
    enlargedLabel->setFont(enlargedFont);
    for (QLabel* cell : cells)
        cell->setFont(cellFont);
    fillSymbols();
}

void DlgSymbols::fillSymbols()
{
    for (int i = 0; i < SymbolCount; ++i)
        cells[std::size_t(i)]->setText(symbolText(i));
}

void DlgSymbols::moveEnlargedView()
{
    const QRect cell = symbolCellPlaces()[std::size_t(chosen)];
    place(enlarged, cell.left() + BoxPlace.left() - Overhang, cell.top() + BoxPlace.top() - Overhang, EnlargedSize,
          EnlargedSize);
    enlarged->raise();
}

void DlgSymbols::lblSymbolClick(int index)
{
    if (index < 0 || index >= SymbolCount)
        return;
    chosen = index;
    moveEnlargedView();
    enlargedLabel->setText(cells[std::size_t(index)]->text());
    enlarged->show();
}

void DlgSymbols::cmdOKClick()
{
    // Empty cells (no cell chosen yet, control codes, the unassigned code) insert nothing.
    const QString symbol = cells[std::size_t(chosen)]->text();
    if (!symbol.isEmpty())
        text.setSelText(symbol);
    enlarged->hide();
}

void DlgSymbols::cmdCancelClick()
{
    close();
}

bool DlgSymbols::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == enlargedLabel && event->type() == QEvent::MouseButtonDblClick) {
        cmdOKClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QVariant index = watched->property("index");
        if (index.isValid() && watched->parent() == cellHolder) {
            lblSymbolClick(index.toInt());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace penmark::tools
