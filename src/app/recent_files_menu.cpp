#include "app/recent_files_menu.h"

#include "document/document_commands.h"
#include "document/recent_files.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace penmark::app {

using document::RecentFiles;

RecentFilesMenu::RecentFilesMenu(QMenu& menu, QAction* before, document::DocumentCommands& commands,
                                 platform::Prompter& prompter, QWidget* window)
    : QObject(window)
    , menu(menu)
    , before(before)
    , commands(commands)
    , prompter(prompter)
    , window(window)
{
    refresh();
}

void RecentFilesMenu::remember(const QString& path)
{
    RecentFiles::add(path);
    refresh();
}

void RecentFilesMenu::openRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        document::reportFileProblem(prompter, window, path, document::FileOutcome::Gone, QString(),
                                    platform::Icon::Exclamation);
        RecentFiles::remove(path);
        refresh();
        return;
    }
    if (commands.settleChanges())
        commands.openFile(path);
}

// Made again from the list each time it changes: an empty list leaves no trace in the menu.
// The old entries go later: one of them may be the item being chosen right now.
void RecentFilesMenu::refresh()
{
    if (separator)
        items.append(separator);
    for (QAction* old : std::as_const(items)) {
        menu.removeAction(old);
        old->deleteLater();
    }
    items.clear();
    separator = nullptr;
    const QStringList files = RecentFiles::files();
    for (int index = 0; index < files.size(); ++index) {
        const QString path = files.at(index);
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(index + 1).arg(path), &menu);
        item->setObjectName(QStringLiteral("mnuRecent%1").arg(index + 1));
        item->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index)));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
        menu.insertAction(before, item);
        items.append(item);
    }
    if (!items.isEmpty())
        separator = menu.insertSeparator(items.first());
}

} // namespace penmark::app
