#include "layout/dlg_font.h"

#include "layout/optional_size_box.h"
#include "platform/font_families.h"
#include "platform/prompter.h"
#include "platform/units.h"
#include "platform/wait_cursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <cmath>

namespace penmark::layout {
namespace {

constexpr double SampleFallbackSize = 12;   // points, for a selection of several sizes
constexpr double SampleMaxSize = 72;

QCheckBox* addCheck(QVBoxLayout* layout, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    layout->addWidget(box);
    return box;
}

// A mixed attribute shows half ticked; only then can the box go back to that state.
void showCheck(QCheckBox* box, std::optional<bool> on)
{
    box->setTristate(!on.has_value());
    box->setCheckState(!on ? Qt::PartiallyChecked : *on ? Qt::Checked : Qt::Unchecked);
}

std::optional<bool> checkOf(const QCheckBox* box)
{
    if (box->checkState() == Qt::PartiallyChecked)
        return std::nullopt;
    return box->checkState() == Qt::Checked;
}

// An attribute the user set: a value that differs from what the dialog showed.
template <typename T, typename Apply>
void applyIfSet(const std::optional<T>& before, const std::optional<T>& after, Apply apply)
{
    if (after && after != before)
        apply(*after);
}

} // namespace

FontChoice selectionChoice(const platform::DocumentEditor& text)
{
    platform::DocumentEditor reader(text.document());
    reader.setCursor(text.cursor());
    return {reader.selFontName(), reader.selFontSize(), reader.selBold(),      reader.selItalic(),
            reader.selUnderline(), reader.selStrikeThru(), reader.selColor()};
}

void applyChangedAttributes(platform::DocumentEditor& text, const FontChoice& before, const FontChoice& after)
{
    using platform::DocumentEditor;
    using Effect = std::pair<std::optional<bool> FontChoice::*, void (DocumentEditor::*)(bool)>;
    static constexpr Effect Effects[] = {
        {&FontChoice::bold, &DocumentEditor::setSelBold},
        {&FontChoice::italic, &DocumentEditor::setSelItalic},
        {&FontChoice::underline, &DocumentEditor::setSelUnderline},
        {&FontChoice::strikeOut, &DocumentEditor::setSelStrikeThru},
    };
    if (before == after)
        return;
    QTextCursor block = text.cursor();
    block.beginEditBlock();
    applyIfSet(before.name, after.name, [&](const QString& name) { text.setSelFontName(name); });
    applyIfSet(before.size, after.size, [&](double size) { text.setSelFontSize(size); });
    for (const auto& [attribute, set] : Effects)
        applyIfSet(before.*attribute, after.*attribute, [&](bool on) { (text.*set)(on); });
    applyIfSet(before.color, after.color, [&](platform::Rgb color) { text.setSelColor(color); });
    block.endEditBlock();
}

void showFontDialog(platform::DocumentEditor& text, platform::Prompter& prompter, QWidget* parent)
{
    const FontChoice before = selectionChoice(text);
    DlgFont dialog(before, prompter, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const platform::WaitCursor hourglass;
    applyChangedAttributes(text, before, dialog.choice());
}

DlgFont::DlgFont(const FontChoice& initial, platform::Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , initial(initial)
    , prompter(prompter)
{
    setObjectName(QStringLiteral("DlgFont"));
    setWindowTitle(tr("Шрифтове"));

    name = new QComboBox;
    name->setObjectName(QStringLiteral("cboFontName"));
    name->setEditable(true);
    name->setInsertPolicy(QComboBox::NoInsert);
    name->addItems(platform::fontFamilies());
    size = new OptionalSizeBox(platform::units::MinFontSize, platform::units::MaxFontSize);
    size->setObjectName(QStringLiteral("txtFontSize"));
    colorChooser = new QPushButton(tr("Избор..."));
    colorChooser->setObjectName(QStringLiteral("cmdColor"));

    auto* fields = new QFormLayout;
    fields->addRow(tr("Шрифт:"), name);
    fields->addRow(tr("Размер:"), size);
    fields->addRow(tr("Цвят:"), colorChooser);

    auto* effects = new QGroupBox(tr("Ефекти"));
    auto* effectsLayout = new QVBoxLayout(effects);
    bold = addCheck(effectsLayout, tr("Получер"));
    italic = addCheck(effectsLayout, tr("Курсив"));
    underline = addCheck(effectsLayout, tr("Подчертан"));
    strikeOut = addCheck(effectsLayout, tr("Зачеркнат"));

    auto* sampleBox = new QGroupBox(tr("Образец"));
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleText = new QLabel(tr("АаБбВв AaBbCc"));
    sampleText->setObjectName(QStringLiteral("lblSample"));
    sampleText->setAlignment(Qt::AlignCenter);
    sampleText->setMinimumHeight(60);
    sampleLayout->addWidget(sampleText);

    auto* buttons = new QDialogButtonBox;
    ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(tr("Отказ"), QDialogButtonBox::RejectRole);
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
        connect(box, &QCheckBox::stateChanged, this, &DlgFont::updateSample);
}

QDoubleSpinBox* DlgFont::sizeBox() const
{
    return size;
}

FontChoice DlgFont::choice() const
{
    FontChoice result;
    if (const QString typed = name->currentText().trimmed(); !typed.isEmpty())
        result.name = typed;
    // The box shows two decimals; a size it could only round stays as it was.
    result.size = size->size();
    if (result.size && initial.size && qFuzzyCompare(*result.size, std::round(*initial.size * 100) / 100))
        result.size = initial.size;
    result.bold = checkOf(bold);
    result.italic = checkOf(italic);
    result.underline = checkOf(underline);
    result.strikeOut = checkOf(strikeOut);
    result.color = color;
    return result;
}

void DlgFont::setChoice(const FontChoice& choice)
{
    name->setEditText(choice.name.value_or(QString()));
    size->setSize(choice.size);
    showCheck(bold, choice.bold);
    showCheck(italic, choice.italic);
    showCheck(underline, choice.underline);
    showCheck(strikeOut, choice.strikeOut);
    color = choice.color;
    showColor();
    updateSample();
}

void DlgFont::chooseColor()
{
    const QColor shown = color ? platform::colorFromRgb(*color) : QColor(Qt::black);
    if (const std::optional<QColor> chosen = prompter.color(this, shown)) {
        color = platform::rgbFromColor(*chosen);
        showColor();
        updateSample();
    }
}

// Several colours in the selection: no swatch until the user picks one.
void DlgFont::showColor()
{
    if (!color) {
        colorChooser->setIcon(QIcon());
        return;
    }
    QPixmap swatch(16, 16);
    swatch.fill(platform::colorFromRgb(*color));
    colorChooser->setIcon(QIcon(swatch));
}

// The sample shows the attributes as chosen, a mixed one in its plain form.
void DlgFont::updateSample()
{
    QFont font(name->currentText());
    font.setPointSizeF(qMin(size->size().value_or(SampleFallbackSize), SampleMaxSize));
    font.setBold(bold->checkState() == Qt::Checked);
    font.setItalic(italic->checkState() == Qt::Checked);
    font.setUnderline(underline->checkState() == Qt::Checked);
    font.setStrikeOut(strikeOut->checkState() == Qt::Checked);
    sampleText->setFont(font);
    QPalette palette = sampleText->palette();
    palette.setColor(QPalette::WindowText, color ? platform::colorFromRgb(*color) : this->palette().color(QPalette::WindowText));
    sampleText->setPalette(palette);
}

} // namespace penmark::layout
