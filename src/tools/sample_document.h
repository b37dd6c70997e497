// The sample document of the "Пример" button: styled pieces of text inserted one
// after another at the caret, ending with the picture "demo.jpg".
#pragma once

#include <QString>

#include "platform/document_editor.h"

namespace penmark::layout { struct PageSettings; }

namespace penmark::tools {

// Inserts text at the caret with the given size (points), styles and alignment;
// font name and colour are those current at the caret.
void InsertStyledText(platform::DocumentEditor& text, const QString& piece, int size, bool bold, bool italic,
                      bool underline, platform::Alignment alignment);

// Where "demo.jpg" is: among the program's data files, else in the working directory;
// empty when in neither.
QString samplePicturePath();

// Replaces the document with the sample, caret at the start, unmodified and with
// nothing to undo; the page settings turn portrait. Asks nothing: the caller asks the save
// question first. Returns false when the picture could not be added; the rest of
// the sample is there and *problem says why, in Bulgarian, for the caller to show.
bool buildSampleDocument(platform::DocumentEditor& text, layout::PageSettings& settings, QString* problem = nullptr);

} // namespace penmark::tools
