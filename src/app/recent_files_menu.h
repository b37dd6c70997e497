// The recent documents at the foot of the "Документ" menu: "&1 path" to "&8 path"
// with Alt+1 to Alt+8, newest first. Choosing one asks the save question as "Чете"
// does; a file that has gone away is reported and leaves the list.
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace penmark::document { class DocumentCommands; }
namespace penmark::platform { class Prompter; }

namespace penmark::app {

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    // The entries go before `before` in menu.
    RecentFilesMenu(QMenu& menu, QAction* before, document::DocumentCommands& commands, platform::Prompter& prompter,
                    QWidget* window);

    // A document was opened or saved under this name.
    void remember(const QString& path);
    void openRecent(const QString& path);
    // The entries, as the menu shows them now.
    QList<QAction*> entries() const { return items; }

private:
    void refresh();

    QMenu& menu;
    QAction* before;
    document::DocumentCommands& commands;
    platform::Prompter& prompter;
    QWidget* window;
    QList<QAction*> items;
    QAction* separator = nullptr;
};

} // namespace penmark::app
