// Reads RTF into a QTextDocument: the whole document, or in place of a selection.
// Damaged input loads what can be read and reports the damage; nothing in the
// input is ever fetched or run.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "platform/file_failure.h"
#include "platform/rtf/rtf_page_setup.h"

class QTextCursor;
class QTextDocument;

namespace penmark::rtf {

struct ReadResult {
    bool damaged = false;   // something could not be read; what could be read was loaded
    platform::LoadNotes notes;   // the damage, for the user
    std::optional<PageSetup> page;   // the paper and margins the file names, if any
};

// Starts with "{\rtf" after an optional byte order mark and blanks.
bool looksLikeRtf(QByteArrayView data);
// Replaces the cursor's selection with the RTF content, as one undoable edit block.
ReadResult insertRtf(QTextCursor& at, QByteArrayView rtf);
// Replaces the whole document; leaves no undo step and the document not modified.
ReadResult readRtfDocument(QTextDocument& document, QByteArrayView rtf);

} // namespace penmark::rtf
