// Spelling as the user types, for one text control: the marks painted over the
// paragraphs in view, the suggestions and the two commands at the top of the
// context menu, and the switch that turns it all on and off for every run.
#pragma once

#include "spelling/personal_dictionary.h"
#include "spelling/spell_checker.h"
#include "spelling/spell_marks.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QTextEdit;

namespace penmark::platform { class Prompter; }

namespace penmark::spelling {

inline QString ignoreAllCaption()
{
    return QCoreApplication::translate("penmark::spelling", "Пропусни всички");
}
inline QString addToDictionaryCaption()
{
    return QCoreApplication::translate("penmark::spelling", "Добави в речника");
}
inline QString noSuggestionsCaption()
{
    return QCoreApplication::translate("penmark::spelling", "Няма предложения");
}

// A word in the document: where it starts and how long it is.
struct WordAt {
    int position = 0;
    int length = 0;
    QString word;
};

// What the text control draws over its viewport after each paint, with the exposed part.
using PaintOver = std::function<void(QPainter&, const QRect&)>;

class SpellingController : public QObject {
    Q_OBJECT
public:
    // The marks are painted through the text's paintOver, which lives as long as the text.
    // Checking starts as the settings say; messages go through the prompter, over parent.
    SpellingController(QTextEdit& text, PaintOver& paintOver, std::unique_ptr<SpellChecker> checker,
                       PersonalDictionary personal, platform::Prompter& prompter, QWidget* parent);
    ~SpellingController() override;

    bool isEnabled() const { return enabled; }
    // Remembered for the next runs.
    void setEnabled(bool on);
    static bool enabledInSettings();

    // The misspelled words of the paragraph, as they are marked.
    QStringList misspelledIn(const QTextBlock& block);
    // The misspelled word under a point of the viewport, if there is one.
    std::optional<WordAt> misspelledAt(QPoint viewportPosition);
    // Puts the suggestions and "Пропусни всички", "Добави в речника" before the
    // menu's own items when the point is on a misspelled word.
    void addToContextMenu(QMenu& menu, QPoint viewportPosition);

    void ignoreAll(const QString& word);
    void addToDictionary(const QString& word);
    void replaceWord(const WordAt& at, const QString& replacement);

protected:
    // The context menu of the text's viewport, with the spelling items on top.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintMarks(QPainter& painter, const QRect& exposed);
    void reportMissingDictionaries();
    void marksChanged();

    QPointer<QTextEdit> text;
    PaintOver& paintOver;   // the text's: touched only while text lives
    std::unique_ptr<SpellChecker> checker;
    PersonalDictionary personal;
    SpellMarks marks;
    platform::Prompter& prompter;
    QPointer<QWidget> messageParent;
    QPointer<QWidget> viewport;   // the text's, whose context menu this fills
    bool enabled = false;
};

// Spelling for the main window's text, with the system's dictionaries and the
// user's personal word list; the checkable menu item switches it on and off.
SpellingController* installSpelling(QTextEdit& text, PaintOver& paintOver, QAction& toggle, Dictionaries& dictionaries,
                                    platform::Prompter& prompter, QWidget* window);

} // namespace penmark::spelling
