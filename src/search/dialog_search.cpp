#include "search/dialog_search.h"

#include "platform/dialog_font.h"
#include "platform/font_substitutes.h"
#include "platform/prompter.h"
#include "platform/document_editor.h"
#include "platform/units.h"
#include "search/search_state.h"

#include <QCoreApplication>
#include <QFont>
#include <cmath>

namespace penmark::search {

QString nothingToFindMessage()
{
    return QCoreApplication::translate("penmark::search", "Няма данни за търсене");
}

QString nothingToReplaceMessage()
{
    return QCoreApplication::translate("penmark::search", "Няма данни за замяна");
}

QString notFoundMessage()
{
    return QCoreApplication::translate("penmark::search", "Търсеният израз не е намерен");
}

void selectHit(platform::DocumentEditor& text, int position, int length)
{
    text.setSelStart(position - 1);
    text.setSelLength(length);   // a view scrolls to it
}

QString DialogSearch::load(platform::DocumentEditor& text)
{
    const QString selection = text.selText();
    state.FindText = selection;
    start = selection.isEmpty() ? 1 : forwardSearch(text.document(), selection, 1) + 1;
    return selection;
}

void DialogSearch::tell(QWidget* parent, const QString& message) const
{
    prompter.inform(parent, message);
}

int DialogSearch::next(platform::DocumentEditor& text, const QString& pattern, QWidget* parent)
{
    if (pattern.isEmpty()) {
        tell(parent, nothingToFindMessage());
        return 0;
    }
    const int hit = forwardSearch(text.document(), pattern, start);
    if (hit == 0) {
        tell(parent, notFoundMessage());
        return 0;
    }
    start = hit + 1;
    selectHit(text, hit, int(pattern.size()));
    return hit;
}

QFont dialogFont()
{
    QFont font(platform::displayFamily(QStringLiteral("Microsoft Sans Serif")));
    return platform::captionFont(font);
}

} // namespace penmark::search
