#include "tools/dlg_change_case.h"

#include "platform/document_editor.h"
#include "tools/change_case.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace penmark::tools {
namespace {

// The captions show each style on itself.
const char* const Captions[] = {QT_TRANSLATE_NOOP("penmark::tools::DlgChangeCase", "В началото на изречението."),
                                QT_TRANSLATE_NOOP("penmark::tools::DlgChangeCase", "малки букви."),
                                QT_TRANSLATE_NOOP("penmark::tools::DlgChangeCase", "ГЛАВНИ БУКВИ"),
                                QT_TRANSLATE_NOOP("penmark::tools::DlgChangeCase", "В Началото На Думите"),
                                QT_TRANSLATE_NOOP("penmark::tools::DlgChangeCase", "сЛЕД пЪРВАТА бУКВА")};

} // namespace

DlgChangeCase::DlgChangeCase(platform::DocumentEditor& text, QWidget* parent)
    : QDialog(parent)
    , text(text)
{
    setObjectName(QStringLiteral("DlgChangeCase"));
    setWindowTitle(tr("Главни/малки букви"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < int(options.size()); ++i) {
        auto* button = new QRadioButton(tr(Captions[i]), this);
        button->setObjectName(QStringLiteral("OptCase_%1").arg(i));
        group->addButton(button, i);
        layout->addWidget(button);
        options[std::size_t(i)] = button;
    }
    options[2]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &DlgChangeCase::optCaseClick);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Отказ"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &DlgChangeCase::cmdOKClick);
    connect(cancelButton, &QPushButton::clicked, this, &DlgChangeCase::cmdCancelClick);
}

void DlgChangeCase::optCaseClick(int index)
{
    option = index;
}

void DlgChangeCase::cmdOKClick()
{
    // The dialog closes first; the selection of this moment is what changes.
    platform::DocumentEditor& target = text;
    const int style = option;
    close();
    const QTextCursor selection = target.cursor();
    if (!selection.hasSelection() || style < 0 || style > 4)
        return;
    const int anchor = selection.anchor();
    const int position = selection.position();
    changeCaseInPlace(target.document(), selection.selectionStart(), selection.selectionEnd(), CaseStyle(style));
    // Text rewritten at the selection's edge pushes its ends along; the letters are
    // as many as before, so the old ends hold the same text.
    QTextCursor same = target.cursor();
    same.setPosition(anchor);
    same.setPosition(position, QTextCursor::KeepAnchor);
    target.setCursor(same);
}

void DlgChangeCase::cmdCancelClick()
{
    close();
}

} // namespace penmark::tools
