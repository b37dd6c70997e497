#include "platform/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace penmark::platform {
namespace {

int placeAlong(int length, int anchorStart, int anchorLength, int areaStart, int areaLength)
{
    const int centred = anchorStart + (anchorLength - length) / 2;
    // Too long for the area: the start stays visible, the end runs over.
    return std::max(areaStart, std::min(centred, areaStart + areaLength - length));
}

// The size the window manager's frame adds, as it is around the anchor (a window that is
// not yet mapped knows none of its own).
QSize frameAllowance(const QWidget* anchor)
{
    const QRect frame = anchor->frameGeometry();
    const QRect client = anchor->geometry();
    return {std::max(0, frame.width() - client.width()), std::max(0, frame.height() - client.height())};
}

// The top-left corner for a window whose frame is `frame`: centred over `anchor`, then
// moved into `available`; a window larger than the area keeps its top-left corner inside
// it, so that its title bar can still be reached.
QPoint placementOver(const QSize& frame, const QRect& anchor, const QRect& available)
{
    return {placeAlong(frame.width(), anchor.left(), anchor.width(), available.left(), available.width()),
            placeAlong(frame.height(), anchor.top(), anchor.height(), available.top(), available.height())};
}

} // namespace

void placeOver(QWidget* window, const QWidget* anchor)
{
    const QWidget* over = anchor->window();
    const QScreen* screen = over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize allowance = window->frameGeometry().size() == window->size() ? frameAllowance(over)
                                                                            : window->frameGeometry().size() - window->size();
    // A window that may be smaller than it opened shrinks to the area, as far as it can.
    const QSize room = (available.size() - allowance).expandedTo(window->minimumSize());
    if (window->minimumSize() != window->maximumSize())
        window->resize(window->size().boundedTo(room));
    window->move(placementOver(window->size() + allowance, over->frameGeometry(), available));
}

WindowPlacer::WindowPlacer(QWidget* owner)
    : QObject(owner)
    , owner(owner)
{
    qApp->installEventFilter(this);
}

bool WindowPlacer::owns(const QWidget* window) const
{
    for (const QWidget* up = window->parentWidget(); up; up = up->parentWidget()) {
        if (up == owner)
            return true;
    }
    return false;
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (window->isWindow() && (type == Qt::Dialog || type == Qt::Window || type == Qt::Tool) && owns(window))
            placeOver(window, window->parentWidget());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace penmark::platform
