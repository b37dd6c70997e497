#include "search/frm_replace.h"

#include "platform/prompter.h"
#include "platform/document_editor.h"
#include "platform/wait_cursor.h"
#include "search/replace_text.h"
#include "search/search_state.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace penmark::search {
namespace {

// The dialog as drawn, in twips.
constexpr int ClientWidth = 5415;
constexpr int ClientHeight = 1800;
constexpr int ButtonWidth = 1635;
constexpr int ButtonHeight = 315;
constexpr int TextWidth = 3255;
constexpr int TextHeight = 285;

QPushButton* makeButton(QWidget* dialog, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);   // no button answers Enter
    button->setMinimumSize(twipsToPixelsX(dialog, ButtonWidth), twipsToPixelsY(dialog, ButtonHeight));
    return button;
}

QLineEdit* makeTextBox(QWidget* dialog, const char* name)
{
    auto* box = new QLineEdit(dialog);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(std::numeric_limits<int>::max());   // a long selection is searched whole
    box->setMinimumSize(twipsToPixelsX(dialog, TextWidth), twipsToPixelsY(dialog, TextHeight));
    return box;
}

QLabel* makeLabel(QWidget* dialog, const char* name, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

FrmReplace::FrmReplace(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter,
                       QWidget* parent)
    : QDialog(parent)
    , text(text)
    , search(state, prompter)
{
    setObjectName(QStringLiteral("frmReplace"));
    setWindowTitle(tr("Заменя изрази"));
    setModal(true);
    buildControls();
    formLoad();
}

void FrmReplace::buildControls()
{
    setFont(dialogFont());
    text1 = makeTextBox(this, "Text1");
    text2 = makeTextBox(this, "Text2");
    cmdNext = makeButton(this, "cmdNext", tr("Следващ"));
    cmdReplace = makeButton(this, "cmdReplace", tr("Заменя"));
    cmdReplaceAll = makeButton(this, "cmdReplaceAll", tr("Заменя Всички"));
    cmdCancel = makeButton(this, "cmdCancel", tr("Отказ"));
    label2 = makeLabel(this, "Label2", tr("Заменящ израз"), text2);
    label1 = makeLabel(this, "Label1", tr("Търсен израз"), text1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(text1, 1, 0);
    grid->addWidget(label2, 2, 0, Qt::AlignBottom);
    grid->addWidget(text2, 3, 0);
    grid->addWidget(cmdNext, 0, 1);
    grid->addWidget(cmdReplace, 1, 1);
    grid->addWidget(cmdReplaceAll, 2, 1);
    grid->addWidget(cmdCancel, 3, 1);
    grid->setHorizontalSpacing(twipsToPixelsX(this, 165));
    setMinimumSize(twipsToPixelsX(this, ClientWidth), twipsToPixelsY(this, ClientHeight));

    setTabOrder(text1, text2);
    setTabOrder(text2, cmdNext);
    setTabOrder(cmdNext, cmdReplace);
    setTabOrder(cmdReplace, cmdReplaceAll);
    setTabOrder(cmdReplaceAll, cmdCancel);
    text1->setFocus();

    connect(cmdNext, &QPushButton::clicked, this, &FrmReplace::cmdNextClick);
    connect(cmdReplace, &QPushButton::clicked, this, &FrmReplace::cmdReplaceClick);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &FrmReplace::cmdReplaceAllClick);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmReplace::cmdCancelClick);
}

void FrmReplace::formLoad()
{
    const QString selection = search.load(text);
    text1->setText(selection);
    // The occurrence selected when the dialog opens is the one the user means to
    // replace first, as if "Следващ" had selected it.
    if (!selection.isEmpty())
        shownHit = text.selStart() + 1;
    raise();
}

void FrmReplace::findNextHit(const QString& pattern)
{
    shownHit = search.next(text, pattern, this);
}

void FrmReplace::cmdNextClick()
{
    findNextHit(text1->text());
}

// The occurrence this dialog selected, while it is still selected and unchanged, is
// the one the user sees and means; otherwise the next one from the start position.
int FrmReplace::hitToReplace(const QString& pattern) const
{
    const bool stillShown = shownHit > 0 && text.selStart() == shownHit - 1
        && text.selLength() == pattern.size() && text.selText() == pattern;
    return stillShown ? shownHit : forwardSearch(text.document(), pattern, search.startPos());
}

void FrmReplace::cmdReplaceClick()
{
    const QString pattern = text1->text();
    const QString replacement = text2->text();
    if (pattern.isEmpty() || replacement.isEmpty()) {
        search.tell(this, nothingToReplaceMessage());
        return;
    }
    const int hit = hitToReplace(pattern);
    if (hit == 0) {
        search.tell(this, notFoundMessage());
        return;
    }
    search.setStartPos(hit + 1);
    const int end = replaceKeepingFormat(text.document(), hit - 1, int(pattern.size()), replacement);
    text.setSelStart(end);
    // The next one may begin inside the replacement itself.
    findNextHit(pattern);
}

void FrmReplace::cmdReplaceAllClick()
{
    search.setStartPos(1);
    const QString pattern = text1->text();
    const QString replacement = text2->text();
    if (pattern.isEmpty() || replacement.isEmpty()) {
        search.tell(this, nothingToReplaceMessage());
    } else {
        const platform::WaitCursor hourglass;
        const ReplaceAllResult result = replaceAll(text.document(), pattern, replacement);
        if (result.count > 0)
            text.setSelStart(result.end);
    }
    accept();
}

void FrmReplace::cmdCancelClick()
{
    reject();
}

void replaceCommand(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent)
{
    FrmReplace dialog(text, state, prompter, parent);
    dialog.exec();
}

} // namespace penmark::search
