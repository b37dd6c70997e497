#include "layout/optional_size_box.h"

namespace penmark::layout {
namespace {

constexpr int SizeDecimals = 2;

} // namespace

// The value 0 stands for the empty box; the arrows step from it to the smallest size.
OptionalSizeBox::OptionalSizeBox(double minimum, double maximum, QWidget* parent)
    : QDoubleSpinBox(parent)
    , smallest(minimum)
{
    setDecimals(SizeDecimals);
    setRange(0, maximum);
}

std::optional<double> OptionalSizeBox::size() const
{
    if (value() < smallest)
        return std::nullopt;
    return value();
}

void OptionalSizeBox::setSize(std::optional<double> points)
{
    setValue(points.value_or(0));
}

QString OptionalSizeBox::textFromValue(double value) const
{
    return value >= smallest ? QDoubleSpinBox::textFromValue(value) : QString();
}

double OptionalSizeBox::valueFromText(const QString& text) const
{
    return text.trimmed().isEmpty() ? 0 : QDoubleSpinBox::valueFromText(text);
}

QValidator::State OptionalSizeBox::validate(QString& text, int& position) const
{
    if (text.trimmed().isEmpty())
        return QValidator::Acceptable;
    return QDoubleSpinBox::validate(text, position);
}

} // namespace penmark::layout
