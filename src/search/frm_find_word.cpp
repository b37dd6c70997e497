#include "search/frm_find_word.h"

#include "platform/document_editor.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace penmark::search {
namespace {

// The dialog as drawn, in twips: its client area, a button, the text box's width.
constexpr int ClientWidth = 3600;
constexpr int ClientHeight = 1740;
constexpr int ButtonWidth = 1395;
constexpr int ButtonHeight = 435;
constexpr int TextWidth = 3255;
constexpr int TextHeight = 285;

} // namespace

FrmFindWord::FrmFindWord(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter,
                         QWidget* parent)
    : QDialog(parent)
    , text(text)
    , search(state, prompter)
{
    setObjectName(QStringLiteral("frmFindWord"));
    setWindowTitle(tr("Търси изрази"));
    setModal(true);
    buildControls();
    formLoad();
}

void FrmFindWord::buildControls()
{
    setFont(dialogFont());
    cmdNext = new QPushButton(tr("Следващ"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    text1 = new QLineEdit(this);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setMaxLength(std::numeric_limits<int>::max());   // a long selection is searched whole
    cmdCancel = new QPushButton(tr("Отказ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    label1 = new QLabel(tr("Търсен израз"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(text1);

    // Neither button answers Enter.
    for (QPushButton* button : {cmdNext, cmdCancel}) {
        button->setAutoDefault(false);
        button->setMinimumSize(twipsToPixelsX(this, ButtonWidth), twipsToPixelsY(this, ButtonHeight));
    }
    text1->setMinimumSize(twipsToPixelsX(this, TextWidth), twipsToPixelsY(this, TextHeight));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label1, 0, 0, 1, 2);
    grid->addWidget(text1, 1, 0, 1, 2);
    grid->setRowMinimumHeight(2, twipsToPixelsY(this, 300));
    grid->addWidget(cmdNext, 3, 0);
    grid->addWidget(cmdCancel, 3, 1);
    setMinimumSize(twipsToPixelsX(this, ClientWidth), twipsToPixelsY(this, ClientHeight));

    setTabOrder(cmdNext, text1);
    setTabOrder(text1, cmdCancel);
    // What the user types at once is the text to look for.
    text1->setFocus();

    connect(cmdNext, &QPushButton::clicked, this, &FrmFindWord::cmdNextClick);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmFindWord::cmdCancelClick);
}

void FrmFindWord::formLoad()
{
    text1->setText(search.load(text));
    text1->selectAll();   // typing replaces the selected text taken over from the document
    raise();
}

void FrmFindWord::cmdNextClick()
{
    const QString pattern = text1->text();
    const int found = search.next(text, pattern, this);
    if (found == 0)
        return;
    hit = found;
    hitPattern = pattern;
    accept();
}

void FrmFindWord::cmdCancelClick()
{
    reject();
}

} // namespace penmark::search
