// Where the program's windows open: over the window they belong to, and always
// wholly inside the screen's available area (no part under a panel or off the edge).
#pragma once

#include <QObject>

class QWidget;

namespace penmark::platform {

// Moves `window` over `anchor`'s window, inside the available area of that screen.
void placeOver(QWidget* window, const QWidget* anchor);

// Places every window that `owner` (the main window) owns, directly or through one of
// its dialogs, each time it is shown: dialogs, the preview, message boxes, file dialogs.
class WindowPlacer : public QObject {
public:
    explicit WindowPlacer(QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool owns(const QWidget* window) const;
    QWidget* owner;
};

} // namespace penmark::platform
