// The red wavy line under misspelled words, painted over the text after the
// control has painted it. It is drawn, never stored: neither the document nor its
// layout holds it, so it is never saved or copied, never marks the document
// modified, and costs the layout nothing while the user types. Only the
// paragraphs being painted are checked; each keeps what was found in it until
// its text changes.
#pragma once

#include "spelling/spell_checker.h"

#include <QList>
#include <QPixmap>
#include <memory>

class QPainter;
class QRect;
class QTextBlock;
class QTextEdit;

namespace penmark::spelling {

class SpellMarks {
public:
    explicit SpellMarks(SpellChecker& checker);

    // The misspelled words of a paragraph, checked now if its text changed since.
    QList<WordSpan> misspelledIn(const QTextBlock& block);
    // Draws the marks of the paragraphs within the exposed part of the text's viewport.
    void paint(QPainter& painter, const QTextEdit& text, const QRect& exposed);
    // After a word was let through: every paragraph is checked again when it is painted.
    void recheckAll();

private:
    // The rules the paragraphs are checked under, as a token of these marks' own: a
    // paragraph checked under another token, of earlier rules or earlier marks, is
    // checked again.
    using Rules = std::shared_ptr<const int>;

    SpellChecker& checker;
    Rules rules;
    QPixmap wave;   // made with the marks, so that no picture outlives the application
};

} // namespace penmark::spelling
