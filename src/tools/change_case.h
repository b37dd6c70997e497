// The five case styles of the change-case command. Each result is as long as its
// input: a character whose case mapping would change the length keeps its form.
// Only the blank separates words, and only the full stop ends a sentence.
#pragma once

#include <QLocale>
#include <QString>

class QTextDocument;

namespace penmark::tools {

enum class CaseStyle { Sentence = 0, Lower = 1, Upper = 2, Title = 3, InverseTitle = 4 };

QString SentenceCase(const QString& text, const QLocale& locale = QLocale());
QString TitleCase(const QString& text, const QLocale& locale = QLocale());
QString InverseTitleCase(const QString& text, const QLocale& locale = QLocale());
QString LowerCase(const QString& text, const QLocale& locale = QLocale());
QString UpperCase(const QString& text, const QLocale& locale = QLocale());

QString changeCase(const QString& text, CaseStyle style, const QLocale& locale = QLocale());

// The style applied to the characters from start to end where they stand: formats
// and pictures kept, one undo step. Returns the number of characters changed.
int changeCaseInPlace(QTextDocument& document, int start, int end, CaseStyle style,
                      const QLocale& locale = QLocale());

} // namespace penmark::tools
