// A ruler strip: a coloured band that shows the scale it was last given.
// Positions come in twips and are turned into pixels at the screen's resolution.
#pragma once

#include "layout/window_layout.h"

#include <QWidget>

namespace penmark::layout {

class RulerStrip : public QWidget {
    Q_OBJECT
public:
    RulerStrip(const QColor& background, QWidget* parent = nullptr);

    // Clears the strip and draws a scale with `divisions` ticks per centimetre.
    void drawScale(int divisions);
    const std::vector<RulerMark>& marks() const { return scale; }
    double scaleWidthTwips() const;
    double scaleHeightTwips() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<RulerMark> scale;
};

} // namespace penmark::layout
