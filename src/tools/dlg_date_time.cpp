#include "tools/dlg_date_time.h"

#include "platform/document_editor.h"
#include "tools/date_time_formats.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace penmark::tools {

DlgDateTime::DlgDateTime(platform::DocumentEditor& text, QWidget* parent, const QDateTime& now)
    : QDialog(parent)
    , text(text)
{
    setObjectName(QStringLiteral("DlgDateTime"));
    setWindowTitle(tr("Дата и час"));

    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("LstDateTime"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Отказ"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &DlgDateTime::cmdOKClick);
    connect(cancelButton, &QPushButton::clicked, this, &DlgDateTime::cmdCancelClick);
    formLoad(now);
}

void DlgDateTime::formLoad(const QDateTime& now)
{
    list->addItems(dateTimeEntries(now, QLocale()));
    list->setCurrentRow(0);
}

void DlgDateTime::cmdOKClick()
{
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (chosen.isEmpty())
        return;
    const QString entry = chosen.constFirst()->text();
    accept();
    text.setSelText(entry);
}

void DlgDateTime::cmdCancelClick()
{
    reject();
}

} // namespace penmark::tools
