// The captions a user reads on a window and everything in it (titles, labels, buttons, menus,
// tool tips, list entries), and the ones among them still holding a Cyrillic letter, each named
// by where it stands. The symbol table's cells are the characters themselves, not captions.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace penmark::testing {

inline bool holdsCyrillic(const QString& text)
{
    for (const QChar letter : text) {
        if (letter.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

inline QStringList cyrillicCaptions(const QString& where, const QString& text)
{
    if (!holdsCyrillic(text))
        return {};
    return {where + QStringLiteral(": ") + text};
}

inline bool isSymbolTableCell(const QWidget* widget)
{
    return widget->objectName().startsWith(QLatin1String("lblSymbol"));
}

inline QStringList captionsOfWidget(QWidget* widget)
{
    QStringList captions{widget->windowTitle(), widget->toolTip(), widget->statusTip(), widget->accessibleName()};
    if (auto* label = qobject_cast<QLabel*>(widget))
        captions << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        captions << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        captions << group->title();
    if (auto* menu = qobject_cast<QMenu*>(widget))
        captions << menu->title();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        captions << line->placeholderText();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            captions << combo->itemText(i);
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            captions << list->item(i)->text();
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
    }
    for (const QAction* action : widget->actions())
        captions << action->text() << action->toolTip() << action->statusTip();
    return captions;
}

inline QStringList cyrillicCaptions(QWidget* top)
{
    QStringList found;
    QList<QWidget*> widgets{top};
    widgets += top->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (isSymbolTableCell(widget))
            continue;
        const QString where = top->objectName() + QLatin1Char('/') + widget->objectName() + QLatin1Char('(')
            + QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(')');
        for (const QString& caption : captionsOfWidget(widget))
            found += cyrillicCaptions(where, caption);
    }
    return found;
}

inline QStringList cyrillicCaptions(const QList<QWidget*>& tops)
{
    QStringList found;
    for (QWidget* top : tops) {
        if (top->isVisible())
            found += cyrillicCaptions(top);
    }
    return found;
}

} // namespace penmark::testing
