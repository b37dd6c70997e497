// Writes a QTextDocument, or a selection of one, as RTF that word processors and
// rich edit controls read: Windows-1251 text, \uN for everything else.
#pragma once

#include "platform/rtf/rtf_page_setup.h"

#include <QByteArray>
#include <optional>

class QTextCursor;
class QTextDocument;

namespace penmark::rtf {

// With a page setup, the file names its paper and margins.
QByteArray writeRtf(const QTextDocument& document, const std::optional<PageSetup>& page = std::nullopt);
// The selection only; an empty selection gives a valid empty RTF document.
QByteArray writeRtf(const QTextCursor& selection);

} // namespace penmark::rtf
