#include "layout/dlg_bullets_numbering.h"

#include "editor/list_commands.h"
#include "platform/document_editor.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace penmark::layout {

DlgBulletsNumbering::DlgBulletsNumbering(platform::DocumentEditor& text, QWidget* parent)
    : QDialog(parent)
    , text(text)
{
    setObjectName(QStringLiteral("DlgBulletsNumbering"));
    setWindowTitle(tr("Водещи символи и номериране"));
    auto* layout = new QVBoxLayout(this);
    none = new QRadioButton(tr("&Без списък"), this);
    bullets = new QRadioButton(tr("&Водещи символи"), this);
    numbers = new QRadioButton(tr("&Номериране"), this);
    none->setObjectName(QStringLiteral("optNone"));
    bullets->setObjectName(QStringLiteral("optBullets"));
    numbers->setObjectName(QStringLiteral("optNumbers"));
    for (QRadioButton* option : {none, bullets, numbers})
        layout->addWidget(option);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("Отказ"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &DlgBulletsNumbering::cmdOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    switch (editor::selectedListKind(text.cursor())) {
    case editor::ListKind::Bulleted: bullets->setChecked(true); break;
    case editor::ListKind::Numbered: numbers->setChecked(true); break;
    case editor::ListKind::None: none->setChecked(true); break;
    }
}

void DlgBulletsNumbering::cmdOKClick()
{
    const editor::ListKind kind = bullets->isChecked()   ? editor::ListKind::Bulleted
                                  : numbers->isChecked() ? editor::ListKind::Numbered
                                                         : editor::ListKind::None;
    editor::applyListKind(text.cursor(), kind);
    accept();
}

} // namespace penmark::layout
