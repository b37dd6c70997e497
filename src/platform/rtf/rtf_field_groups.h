// The field groups a writer has open while it writes results, so that a field whose
// result runs over several pieces of text, or over paragraphs, is written once,
// around all of it: {\field{\*\fldinst ...}{\fldrslt ...}}.
#pragma once

#include "platform/fields.h"

#include <QByteArray>
#include <QList>

namespace penmark::rtf {

class FieldGroups {
public:
    // Ends the groups of the open fields the text to come is not in. A reader takes
    // a paragraph's words as they stood before a group, so when a field began in an
    // earlier paragraph, the paragraph's own words follow once more.
    QByteArray closeOutside(const platform::FieldChain& chain, const QByteArray& paragraphWords);
    QByteArray closeAll(const QByteArray& paragraphWords) { return closeOutside({}, paragraphWords); }
    // Begins the groups of the chain's fields that are not open yet.
    QByteArray open(const platform::FieldChain& chain);
    void paragraphEnded() { ++marks; }

private:
    platform::FieldChain fields;
    QList<int> marksWhenOpened;
    int marks = 0;
};

} // namespace penmark::rtf
