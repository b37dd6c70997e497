#include "layout/dlg_paragraph.h"

#include "layout/up_down_buttons.h"
#include "platform/prompter.h"
#include "platform/document_editor.h"
#include "platform/units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <cmath>

namespace penmark::layout {
namespace {

namespace units = platform::units;

constexpr double Step = 0.1;
constexpr double Limit = 99;
// Indents the control can keep; anything further out would only break the layout.
constexpr double MaxIndentTwips = 32767;

double indentTwips(double cm)
{
    return qBound(-MaxIndentTwips, cm * units::TwipsPerCm, MaxIndentTwips);
}

} // namespace

QString indentForDisplay(std::optional<int> twips)
{
    float cm = twips ? float(*twips) / units::TwipsPerCm : 0.0f;
    // Beyond the box's range in either direction shows the range's end on that side.
    cm = qBound(float(-Limit), cm, float(Limit));
    return units::formatOneDecimal(cm);
}

DlgParagraph::DlgParagraph(platform::DocumentEditor& text, platform::Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , text(text)
    , prompter(prompter)
{
    setObjectName(QStringLiteral("DlgParagraph"));
    setWindowTitle(tr("Параграф"));
    setAttribute(Qt::WA_DeleteOnClose);

    alignBox = new QComboBox(this);
    alignBox->setObjectName(QStringLiteral("comAlign"));
    auto* alignRow = new QHBoxLayout;
    alignRow->addWidget(new QLabel(tr("Подреждане"), this));
    alignRow->addWidget(alignBox, 1);

    auto* indents = new QGroupBox(tr("Отместване"), this);
    auto* grid = new QGridLayout(indents);
    leftBox = addMeasurement(grid, 0, tr("Ляво"), QStringLiteral("txtLeftIndent"), &leftSteps,
                             QStringLiteral("UDLeft"));
    rightBox = addMeasurement(grid, 1, tr("Дясно"), QStringLiteral("txtRightIndent"), &rightSteps,
                              QStringLiteral("UDRight"));
    hangingBox = addMeasurement(grid, 2, tr("Подчинени"), QStringLiteral("txtHangingIndent"),
                                &hangingSteps, QStringLiteral("UDHanging"));
    grid->addWidget(new QLabel(tr("редове"), indents), 2, 3);

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(tr("Отказ"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(alignRow);
    layout->addWidget(indents);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &DlgParagraph::cmdOKClick);
    connect(cancelButton, &QPushButton::clicked, this, &DlgParagraph::cmdCancelClick);
    formLoad();
}

QLineEdit* DlgParagraph::addMeasurement(QGridLayout* grid, int row, const QString& label, const QString& name,
                                        UpDownButtons** steps, const QString& stepsName)
{
    QWidget* owner = grid->parentWidget();
    auto* box = new QLineEdit(QStringLiteral("0"), owner);
    box->setObjectName(name);
    *steps = new UpDownButtons(owner);
    (*steps)->setObjectName(stepsName);
    stepBox(*steps, box, Step, -Limit, Limit);
    grid->addWidget(new QLabel(label, owner), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(*steps, row, 2);
    return box;
}

void DlgParagraph::formLoad()
{
    alignBox->clear();
    alignBox->addItems({tr("Ляво"), tr("Дясно"), tr("Център")});
    // The list stands in the control's order of alignments; justified text has no entry.
    const std::optional<platform::Alignment> alignment = text.selAlignment();
    const int index = alignment ? int(*alignment) : -1;
    alignBox->setCurrentIndex(index < alignBox->count() ? index : -1);
    leftBox->setText(indentForDisplay(text.selIndent()));
    rightBox->setText(indentForDisplay(text.selRightIndent()));
    hangingBox->setText(indentForDisplay(text.selHangingIndent()));
}

bool DlgParagraph::checkMeasurement(QLineEdit* box, double* value)
{
    if (units::parseMeasurement(box->text(), value))
        return true;
    prompter.message(this, QStringLiteral("This is not a valid measurement."), platform::Buttons::Ok,
                     platform::Icon::Exclamation);
    box->setFocus();
    return false;
}

void DlgParagraph::cmdOKClick()
{
    double left = 0;
    double right = 0;
    if (!checkMeasurement(leftBox, &left) || !checkMeasurement(rightBox, &right))
        return;
    apply(left, right);
}

// Everything OK changes is one undo step.
void DlgParagraph::apply(double left, double right)
{
    platform::DocumentEditor& target = text;
    const QString hangingText = hangingBox->text();
    const int alignment = alignBox->currentIndex();
    close();

    QTextCursor group(&target.document());
    group.beginEditBlock();
    target.setSelIndent(indentTwips(left));
    target.setSelRightIndent(indentTwips(right));
    double hanging = 0;
    if (units::parseMeasurement(hangingText, &hanging))
        target.setSelHangingIndent(indentTwips(hanging));
    if (alignment >= 0)
        target.setSelAlignment(platform::Alignment(alignment));
    group.endEditBlock();
}

void DlgParagraph::cmdCancelClick()
{
    close();
}

} // namespace penmark::layout
