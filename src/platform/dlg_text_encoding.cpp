#include "platform/dlg_text_encoding.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace penmark::platform {
namespace {

// Enough of a file to see whether its letters come out right.
constexpr qsizetype PreviewBytes = 4096;
constexpr int PreviewLines = 12;

} // namespace

DlgTextEncoding::DlgTextEncoding(const QString& fileName, TextEncoding proposed, const QByteArray& sample,
                                 QWidget* parent)
    : QDialog(parent)
    , sample(sample.left(PreviewBytes))
{
    setObjectName(QStringLiteral("DlgTextEncoding"));
    setWindowTitle(tr("Кодировка на текста"));
    auto* form = new QFormLayout;
    form->addRow(tr("Файл:"), new QLabel(QFileInfo(fileName).fileName(), this));
    encodings = new QComboBox(this);
    encodings->setObjectName(QStringLiteral("cboEncoding"));
    for (const TextEncoding encoding : textEncodings())
        encodings->addItem(textEncodingName(encoding), int(encoding));
    encodings->setCurrentIndex(encodings->findData(int(proposed)));
    form->addRow(tr("&Кодировка:"), encodings);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отказ"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (!this->sample.isEmpty()) {
        auto* hint = new QLabel(tr("Кодировката е разпозната по съдържанието на файла. Ако буквите долу "
                                               "не излизат правилно, изберете друга."),
                                this);
        hint->setWordWrap(true);
        layout->addWidget(hint);
        preview = new QPlainTextEdit(this);
        preview->setObjectName(QStringLiteral("txtPreview"));
        preview->setReadOnly(true);
        preview->setLineWrapMode(QPlainTextEdit::NoWrap);
        preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        preview->setMinimumHeight(preview->fontMetrics().lineSpacing() * PreviewLines);
        preview->setMinimumWidth(preview->fontMetrics().averageCharWidth() * 72);
        layout->addWidget(preview);
        connect(encodings, &QComboBox::currentIndexChanged, this, &DlgTextEncoding::showPreview);
        showPreview();
    }
    layout->addWidget(buttons);
    encodings->setFocus();
}

TextEncoding DlgTextEncoding::chosen() const
{
    return TextEncoding(encodings->currentData().toInt());
}

QString DlgTextEncoding::previewText() const
{
    return preview ? preview->toPlainText() : QString();
}

void DlgTextEncoding::showPreview()
{
    preview->setPlainText(decodeText(sample, chosen()).text);
}

} // namespace penmark::platform
