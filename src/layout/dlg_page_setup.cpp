#include "layout/dlg_page_setup.h"

#include "layout/page_settings.h"
#include "layout/up_down_buttons.h"
#include "platform/printer.h"
#include "platform/printer_setup_dialog.h"
#include "platform/prompter.h"
#include "platform/units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace penmark::layout {
namespace {

namespace units = platform::units;
using platform::Orientation;

constexpr double Step = 0.1;
constexpr double LowStop = 0;
constexpr double HighStop = 99;

struct BoxInfo {
    const char* name;
    const char* steps;
    const char* label;
};
constexpr std::array<BoxInfo, 4> Boxes = {{
    {"txtTop", "UDTop", QT_TRANSLATE_NOOP("penmark::layout::DlgPageSetup", "Горе:")},
    {"txtBottom", "UDBottom", QT_TRANSLATE_NOOP("penmark::layout::DlgPageSetup", "Долу:")},
    {"txtLeft", "UDLeft", QT_TRANSLATE_NOOP("penmark::layout::DlgPageSetup", "Ляво:")},
    {"txtRight", "UDRight", QT_TRANSLATE_NOOP("penmark::layout::DlgPageSetup", "Дясно:")},
}};
enum { Top, Bottom, Left, Right };

// A margin the page can hold: a number, not negative, and small enough for 16-bit twips.
bool storableMargin(const QString& text, float* cm)
{
    double value = 0;
    if (!units::parseMeasurement(text, &value) || value < 0)
        return false;
    *cm = float(value);
    return *cm * float(units::TwipsPerCm) < 32767.5f;
}

} // namespace

std::int16_t pageSetupTwips(float cm)
{
    const float twips = cm * float(units::TwipsPerCm);
    const double oneDecimal = QString::number(double(twips), 'f', 1).toDouble();
    return std::int16_t(units::roundHalfEven(oneDecimal));
}

DlgPageSetup::DlgPageSetup(PageSettings& settings, platform::Printer& printer, platform::Prompter& prompter,
                           QWidget* parent, std::function<void()> drawMeAgain)
    : QDialog(parent)
    , showPrinterSetup([&printer](QWidget* owner, Orientation orientation) {
        return platform::showPrinterSetup(owner, printer, orientation);
    })
    , settings(settings)
    , printer(printer)
    , prompter(prompter)
    , drawMeAgain(std::move(drawMeAgain))
{
    setObjectName(QStringLiteral("DlgPageSetup"));
    setWindowTitle(tr("Параметри на странницата"));
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    formLoad();
}

void DlgPageSetup::build()
{
    auto* margins = new QGroupBox(tr("Граници [см]"), this);
    auto* grid = new QGridLayout(margins);
    for (int i = 0; i < 4; ++i) {
        boxes.at(i) = new QLineEdit(QStringLiteral("0"), margins);
        boxes.at(i)->setObjectName(QLatin1String(Boxes.at(i).name));
        stepButtons.at(i) = new UpDownButtons(margins);
        stepButtons.at(i)->setObjectName(QLatin1String(Boxes.at(i).steps));
        grid->addWidget(new QLabel(tr(Boxes.at(i).label), margins), i, 0);
        grid->addWidget(boxes.at(i), i, 1);
        grid->addWidget(stepButtons.at(i), i, 2);
        stepBox(stepButtons.at(i), boxes.at(i), Step, LowStop, HighStop);
    }

    auto* orientation = new QGroupBox(tr("Ориентация"), this);
    option1 = new QRadioButton(tr("Портрет"), orientation);
    option1->setObjectName(QStringLiteral("Option1"));
    option2 = new QRadioButton(tr("Пейзаж"), orientation);
    option2->setObjectName(QStringLiteral("Option2"));
    auto* options = new QVBoxLayout(orientation);
    options->addWidget(option1);
    options->addWidget(option2);
    // The choice is stored at once; Cancel keeps it too.
    connect(option1, &QRadioButton::clicked, this, [this] { settings.orientation = Orientation::Portrait; });
    connect(option2, &QRadioButton::clicked, this, [this] { settings.orientation = Orientation::Landscape; });

    auto* printerButton = new QPushButton(tr("Принтер"), this);
    printerButton->setObjectName(QStringLiteral("cmdPrinter"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Отказ"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(printerButton);

    auto* row = new QHBoxLayout(this);
    row->addWidget(margins);
    row->addWidget(orientation);
    row->addLayout(buttons);

    connect(printerButton, &QPushButton::clicked, this, &DlgPageSetup::cmdPrinterClick);
    connect(ok, &QPushButton::clicked, this, &DlgPageSetup::cmdOKClick);
    connect(cancel, &QPushButton::clicked, this, &DlgPageSetup::cmdCancelClick);
}

void DlgPageSetup::formLoad()
{
    const std::array<std::int16_t, 4> twips = {settings.marginTopTwips, settings.marginBottomTwips,
                                               settings.marginLeftTwips, settings.marginRightTwips};
    for (int i = 0; i < 4; ++i)
        boxes.at(i)->setText(units::formatOneDecimal(double(twips.at(i)) / units::TwipsPerCm));
    const bool portrait = printer.orientation() == Orientation::Portrait;
    option1->setChecked(portrait);
    option2->setChecked(!portrait);
    settings.orientation = printer.orientation();
}

void DlgPageSetup::cmdPrinterClick()
{
    if (!showPrinterSetup)
        return;
    if (const std::optional<Orientation> chosen = showPrinterSetup(this, settings.orientation))
        printer.setOrientation(*chosen);
}

int DlgPageSetup::firstInvalidBox(std::array<float, 4>* cm, std::array<std::int16_t, 4>* twips) const
{
    std::array<bool, 4> valid {};
    for (int i = 0; i < 4; ++i) {
        valid.at(i) = storableMargin(boxes.at(i)->text(), &cm->at(i));
        twips->at(i) = valid.at(i) ? pageSetupTwips(cm->at(i)) : 0;
    }
    // The paper in the orientation chosen here; two opposite margins must leave room for text.
    int width = printer.width(), height = printer.height();
    if ((width > height) != option2->isChecked())
        std::swap(width, height);
    const auto fits = [&](int a, int b, int side) {
        return !valid.at(a) || !valid.at(b) || int(twips->at(a)) + twips->at(b) < side;
    };
    const std::array<bool, 4> roomy = {fits(Top, Bottom, height), fits(Top, Bottom, height),
                                       fits(Left, Right, width), fits(Left, Right, width)};
    for (int i = 0; i < 4; ++i) {
        if (!valid.at(i) || !roomy.at(i))
            return i;
    }
    return -1;
}

void DlgPageSetup::cmdOKClick()
{
    std::array<float, 4> cm {};
    std::array<std::int16_t, 4> twips {};
    if (const int bad = firstInvalidBox(&cm, &twips); bad >= 0) {
        prompter.message(this, tr("Невалидна мярка."), platform::Buttons::Ok,
                                     platform::Icon::Exclamation);
        boxes.at(bad)->setFocus();
        boxes.at(bad)->selectAll();
        return;
    }
    settings.setMargins(cm, twips);
    settings.orientation = option1->isChecked() ? Orientation::Portrait : Orientation::Landscape;
    close();
    if (drawMeAgain)
        drawMeAgain();
}

void DlgPageSetup::cmdCancelClick()
{
    close();
}

} // namespace penmark::layout
