#include "layout/up_down_buttons.h"

#include <QLineEdit>

#include "platform/units.h"

#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace penmark::layout {
namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return button;
}

} // namespace

UpDownButtons::UpDownButtons(QWidget* parent)
    : QWidget(parent)
{
    up = arrowButton(this, Qt::UpArrow, QStringLiteral("up"));
    down = arrowButton(this, Qt::DownArrow, QStringLiteral("down"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
    connect(up, &QToolButton::clicked, this, &UpDownButtons::upClick);
    connect(down, &QToolButton::clicked, this, &UpDownButtons::downClick);
}

std::optional<QString> stepMeasurement(const QString& text, double delta, double stop)
{
    double value = 0;
    if (!platform::units::parseMeasurement(text, &value) || value == stop)
        return std::nullopt;
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value + delta, 'g', 15);
}

void stepBox(UpDownButtons* buttons, QLineEdit* box, double step, double lowStop, double highStop)
{
    QObject::connect(buttons, &UpDownButtons::upClick, box, [box, step, highStop] {
        if (const std::optional<QString> next = stepMeasurement(box->text(), step, highStop))
            box->setText(*next);
    });
    QObject::connect(buttons, &UpDownButtons::downClick, box, [box, step, lowStop] {
        if (const std::optional<QString> next = stepMeasurement(box->text(), -step, lowStop))
            box->setText(*next);
    });
}

} // namespace penmark::layout
