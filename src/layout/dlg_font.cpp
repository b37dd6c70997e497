#include "layout/dlg_font.h"

#include "platform/prompter.h"
#include "platform/wait_cursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <cmath>

namespace penmark::layout {
namespace {

// The sizes the control accepts, points.
constexpr double MinSize = 1;
constexpr double MaxSize = 1638;
constexpr int SizeDecimals = 2;

FontChoice readSelection(const platform::RichTextBox& text)
{
    FontChoice choice;
    choice.name = text.selFontName().value_or(QString());
    choice.size = text.selFontSize().value_or(0);
    choice.bold = text.selBold().value_or(false);
    choice.italic = text.selItalic().value_or(false);
    choice.underline = text.selUnderline().value_or(false);
    choice.strikeOut = text.selStrikeThru().value_or(false);
    choice.color = text.selColor().value_or(0);
    return choice;
}

QCheckBox* addCheck(QVBoxLayout* layout, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption);
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

} // namespace

FontChoice firstCharacterChoice(platform::RichTextBox& text)
{
    const QTextCursor selection = text.textCursor();
    if (!selection.hasSelection())
        return readSelection(text);
    // Read through a one-character selection, put back before anyone can see it.
    const int vertical = text.verticalScrollBar()->value();
    const int horizontal = text.horizontalScrollBar()->value();
    const QSignalBlocker blocker(&text);
    QTextCursor first(text.document());
    first.setPosition(selection.selectionStart());
    first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    text.setTextCursor(first);
    const FontChoice choice = readSelection(text);
    text.setTextCursor(selection);
    text.verticalScrollBar()->setValue(vertical);
    text.horizontalScrollBar()->setValue(horizontal);
    return choice;
}

void applyChangedAttributes(platform::RichTextBox& text, const FontChoice& before, const FontChoice& after)
{
    if (before == after)
        return;
    QTextCursor block = text.textCursor();
    block.beginEditBlock();
    if (after.name != before.name && !after.name.isEmpty())
        text.setSelFontName(after.name);
    if (after.bold != before.bold)
        text.setSelBold(after.bold);
    if (after.size != before.size)
        text.setSelFontSize(after.size);
    if (after.italic != before.italic)
        text.setSelItalic(after.italic);
    if (after.underline != before.underline)
        text.setSelUnderline(after.underline);
    if (after.strikeOut != before.strikeOut)
        text.setSelStrikeThru(after.strikeOut);
    if (after.color != before.color)
        text.setSelColor(after.color);
    block.endEditBlock();
}

void showFontDialog(platform::RichTextBox& text, QWidget* parent)
{
    const FontChoice before = firstCharacterChoice(text);
    DlgFont dialog(before, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const platform::WaitCursor hourglass;
    applyChangedAttributes(text, before, dialog.choice());
}

DlgFont::DlgFont(const FontChoice& initial, QWidget* parent)
    : QDialog(parent)
    , initial(initial)
{
    setObjectName(QStringLiteral("DlgFont"));
    setWindowTitle(QStringLiteral("Шрифтове"));

    name = new QComboBox;
    name->setObjectName(QStringLiteral("cboFontName"));
    name->setEditable(true);
    name->setInsertPolicy(QComboBox::NoInsert);
    name->addItems(QFontDatabase::families());
    size = new QDoubleSpinBox;
    size->setObjectName(QStringLiteral("txtFontSize"));
    size->setRange(MinSize, MaxSize);
    size->setDecimals(SizeDecimals);
    colorChooser = new QPushButton(QStringLiteral("Избор..."));
    colorChooser->setObjectName(QStringLiteral("cmdColor"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Шрифт:"), name);
    fields->addRow(QStringLiteral("Размер:"), size);
    fields->addRow(QStringLiteral("Цвят:"), colorChooser);

    auto* effects = new QGroupBox(QStringLiteral("Ефекти"));
    auto* effectsLayout = new QVBoxLayout(effects);
    bold = addCheck(effectsLayout, QStringLiteral("Получер"), false);
    italic = addCheck(effectsLayout, QStringLiteral("Курсив"), false);
    underline = addCheck(effectsLayout, QStringLiteral("Подчертан"), false);
    strikeOut = addCheck(effectsLayout, QStringLiteral("Зачеркнат"), false);

    auto* sampleBox = new QGroupBox(QStringLiteral("Образец"));
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleText = new QLabel(QStringLiteral("АаБбВв AaBbCc"));
    sampleText->setObjectName(QStringLiteral("lblSample"));
    sampleText->setAlignment(Qt::AlignCenter);
    sampleText->setMinimumHeight(60);
    sampleLayout->addWidget(sampleText);

    auto* buttons = new QDialogButtonBox;
    ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QStringLiteral("Отказ"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(effects);
    layout->addWidget(sampleBox);
    layout->addWidget(buttons);

    setChoice(initial);
    connect(colorChooser, &QPushButton::clicked, this, &DlgFont::chooseColor);
    connect(name, &QComboBox::currentTextChanged, this, &DlgFont::updateSample);
    connect(size, &QDoubleSpinBox::valueChanged, this, &DlgFont::updateSample);
    for (QCheckBox* box : {bold, italic, underline, strikeOut})
        connect(box, &QCheckBox::toggled, this, &DlgFont::updateSample);
}

FontChoice DlgFont::choice() const
{
    FontChoice result;
    result.name = name->currentText().trimmed();
    if (result.name.isEmpty())
        result.name = initial.name;
    // The box shows two decimals; a size it could only round stays as it was.
    const double shownInitial = std::round(initial.size * 100) / 100;
    result.size = qFuzzyCompare(size->value(), shownInitial) ? initial.size : size->value();
    result.bold = bold->isChecked();
    result.italic = italic->isChecked();
    result.underline = underline->isChecked();
    result.strikeOut = strikeOut->isChecked();
    result.color = color;
    return result;
}

void DlgFont::setChoice(const FontChoice& choice)
{
    name->setEditText(choice.name);
    size->setValue(choice.size > 0 ? choice.size : 12);
    bold->setChecked(choice.bold);
    italic->setChecked(choice.italic);
    underline->setChecked(choice.underline);
    strikeOut->setChecked(choice.strikeOut);
    color = choice.color;
    showColor();
    updateSample();
}

void DlgFont::chooseColor()
{
    if (const std::optional<QColor> chosen = platform::prompter().color(this, platform::colorFromRgb(color))) {
        color = platform::rgbFromColor(*chosen);
        showColor();
        updateSample();
    }
}

void DlgFont::showColor()
{
    QPixmap swatch(16, 16);
    swatch.fill(platform::colorFromRgb(color));
    colorChooser->setIcon(QIcon(swatch));
}

void DlgFont::updateSample()
{
    QFont font(name->currentText());
    font.setPointSizeF(qBound(MinSize, size->value(), 72.0));
    font.setBold(bold->isChecked());
    font.setItalic(italic->isChecked());
    font.setUnderline(underline->isChecked());
    font.setStrikeOut(strikeOut->isChecked());
    sampleText->setFont(font);
    QPalette palette = sampleText->palette();
    palette.setColor(QPalette::WindowText, platform::colorFromRgb(color));
    sampleText->setPalette(palette);
}

} // namespace penmark::layout
