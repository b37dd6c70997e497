#include "spelling/spelling_controller.h"

#include "platform/prompter.h"
#include <QTextEdit>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTimer>

namespace penmark::spelling {
namespace {

const QString EnabledKey = QStringLiteral("spelling/enabled");

} // namespace

SpellingController::SpellingController(QTextEdit& text, PaintOver& paintOver, std::unique_ptr<SpellChecker> checker,
                                       PersonalDictionary personal, platform::Prompter& prompter, QWidget* parent)
    : QObject(parent)
    , text(&text)
    , paintOver(paintOver)
    , checker(std::move(checker))
    , personal(std::move(personal))
    , marks(*this->checker)
    , prompter(prompter)
    , messageParent(parent)
    , viewport(text.viewport())
{
    for (const QString& word : this->personal.words())
        this->checker->allow(word);
    text.viewport()->installEventFilter(this);
    setEnabled(enabledInSettings());
}

SpellingController::~SpellingController()
{
    if (text)
        paintOver = nullptr;
}

bool SpellingController::enabledInSettings()
{
    return QSettings().value(EnabledKey, true).toBool();
}

void SpellingController::setEnabled(bool on)
{
    if (on != enabledInSettings())
        QSettings().setValue(EnabledKey, on);
    enabled = on;
    if (!text)
        return;
    if (on)
        paintOver = [this](QPainter& painter, const QRect& exposed) { paintMarks(painter, exposed); };
    else
        paintOver = nullptr;
    text->viewport()->update();
}

void SpellingController::paintMarks(QPainter& painter, const QRect& exposed)
{
    marks.paint(painter, *text, exposed);
    // No message box in the middle of a paint: it is shown once the paint is over.
    if (checker->hasNewlyMissing())
        QTimer::singleShot(0, this, &SpellingController::reportMissingDictionaries);
}

void SpellingController::reportMissingDictionaries()
{
    for (const Language language : checker->takeNewlyMissing()) {
        prompter.inform(messageParent,
                         tr("Няма речник за %1 език: правописът на %1 не се проверява.")
                             .arg(languageName(language)),
                         platform::Icon::Exclamation);
    }
}

QStringList SpellingController::misspelledIn(const QTextBlock& block)
{
    QStringList words;
    if (!enabled)
        return words;
    const QString paragraph = block.text();
    for (const WordSpan& span : marks.misspelledIn(block))
        words.append(paragraph.mid(span.start, span.length));
    return words;
}

std::optional<WordAt> SpellingController::misspelledAt(QPoint viewportPosition)
{
    if (!enabled || !text)
        return std::nullopt;
    const QTextCursor at = text->cursorForPosition(viewportPosition);
    const QTextBlock block = at.block();
    const int inBlock = at.position() - block.position();
    for (const WordSpan& span : marks.misspelledIn(block)) {
        if (inBlock >= span.start && inBlock <= span.start + span.length)
            return WordAt{block.position() + span.start, span.length, block.text().mid(span.start, span.length)};
    }
    return std::nullopt;
}

void SpellingController::addToContextMenu(QMenu& menu, QPoint viewportPosition)
{
    const std::optional<WordAt> misspelled = misspelledAt(viewportPosition);
    if (!misspelled)
        return;
    QAction* before = menu.actions().value(0);
    const WordAt at = *misspelled;
    const QStringList suggestions = checker->suggestions(at.word);
    for (const QString& suggestion : suggestions) {
        QAction* item = new QAction(suggestion, &menu);
        connect(item, &QAction::triggered, this, [this, at, suggestion] { replaceWord(at, suggestion); });
        menu.insertAction(before, item);
    }
    if (suggestions.isEmpty()) {
        QAction* none = new QAction(noSuggestionsCaption(), &menu);
        none->setEnabled(false);
        menu.insertAction(before, none);
    }
    menu.insertSeparator(before);
    QAction* ignore = new QAction(ignoreAllCaption(), &menu);
    connect(ignore, &QAction::triggered, this, [this, word = at.word] { ignoreAll(word); });
    menu.insertAction(before, ignore);
    QAction* add = new QAction(addToDictionaryCaption(), &menu);
    connect(add, &QAction::triggered, this, [this, word = at.word] { addToDictionary(word); });
    menu.insertAction(before, add);
    if (before)
        menu.insertSeparator(before);
}

bool SpellingController::eventFilter(QObject* watched, QEvent* event)
{
    // The text is not touched for other events: they come while it is being destroyed too.
    if (event->type() != QEvent::ContextMenu || watched != viewport || !text)
        return QObject::eventFilter(watched, event);
    const auto* request = static_cast<QContextMenuEvent*>(event);
    // The standard menu takes document coordinates.
    const QPoint scrolled(text->horizontalScrollBar()->value(), text->verticalScrollBar()->value());
    std::unique_ptr<QMenu> menu(text->createStandardContextMenu(request->pos() + scrolled));
    addToContextMenu(*menu, request->pos());
    menu->exec(request->globalPos());
    return true;
}

void SpellingController::marksChanged()
{
    marks.recheckAll();
    if (text)
        text->viewport()->update();
}

void SpellingController::ignoreAll(const QString& word)
{
    checker->allow(word);
    marksChanged();
}

void SpellingController::addToDictionary(const QString& word)
{
    QString problem;
    if (!personal.add(word, &problem))
        prompter.inform(messageParent, problem, platform::Icon::Exclamation);
    ignoreAll(word);
}

void SpellingController::replaceWord(const WordAt& at, const QString& replacement)
{
    if (!text)
        return;
    QTextCursor cursor(text->document());
    cursor.setPosition(at.position);
    cursor.setPosition(at.position + at.length, QTextCursor::KeepAnchor);
    // A word changed under the menu is left alone.
    if (cursor.selectedText() != at.word)
        return;
    cursor.insertText(replacement);
}

SpellingController* installSpelling(QTextEdit& text, PaintOver& paintOver, QAction& toggle, Dictionaries& dictionaries,
                                    platform::Prompter& prompter, QWidget* window)
{
    if (SpellingController::enabledInSettings())
        dictionaries.readAhead();
    auto* controller = new SpellingController(text, paintOver, std::make_unique<SpellChecker>(dictionaries),
                                              PersonalDictionary(), prompter, window);
    toggle.setChecked(controller->isEnabled());
    QObject::connect(&toggle, &QAction::toggled, controller, &SpellingController::setEnabled);
    return controller;
}

} // namespace penmark::spelling
