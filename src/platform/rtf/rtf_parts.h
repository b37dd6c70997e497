// Pieces of RTF reading and writing for what a document holds beside its body.
#pragma once

#include "platform/file_failure.h"

#include <QString>
#include <optional>

namespace penmark::platform {
struct DocumentInfo;
}

namespace penmark::rtf {

// The texts of the document information in the order of their RTF words:
// title, subject, author, manager, company, operator, category, keywords, comment, doccomm.
constexpr int InfoTextCount = 10;
QString* infoField(platform::DocumentInfo& info, int which);
const QString* infoField(const platform::DocumentInfo& info, int which);
const char* infoWord(int which);

// What the user loses with a destination the reader skips; nothing for a
// destination that holds nothing of the user's.
std::optional<platform::UnkeptPart> unkeptPart(QByteArrayView word);
// Text as RTF: ASCII as it is, the rest as \uN?, the RTF specials escaped, U+2029 as \par.
QByteArray escapedRtfText(QStringView text);

} // namespace penmark::rtf
