// The language of the interface. Bulgarian is the language the sources are written in; English
// comes from translations/penmark_en.ts, built to penmark_en.qm beside the program's data.
//
// Every text the user reads goes through Qt's translation: tr("...") inside a Q_OBJECT class,
// QCoreApplication::translate("penmark::<namespace>", "...") elsewhere, with the namespace the
// code is in as the context, so that lupdate finds it. A sentence with something put into it is
// one text with %1, %2 arguments, never pieces joined together: another language orders its
// words otherwise. Texts written into files, the sample document's own text and the symbol
// table's characters are data and stay as they are.
#pragma once

#include <QLocale>
#include <QString>

namespace penmark::app {

enum class InterfaceLanguage { Bulgarian, English };

inline const QString EnglishTranslationFile = QStringLiteral("penmark_en.qm");

// English for a locale whose language is English; Bulgarian for any other, C and POSIX included.
InterfaceLanguage interfaceLanguage(const QLocale& system);

} // namespace penmark::app
