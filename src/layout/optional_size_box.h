// A font size box that can stand empty: a selection in several sizes has no size
// to show, and a box left empty keeps the sizes as they are.
#pragma once

#include <QDoubleSpinBox>
#include <optional>

namespace penmark::layout {

class OptionalSizeBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    OptionalSizeBox(double minimum, double maximum, QWidget* parent = nullptr);

    std::optional<double> size() const;   // none while the box is empty
    void setSize(std::optional<double> points);

protected:
    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;

private:
    double smallest;
};

} // namespace penmark::layout
