// The sample document of the "Пример" button: styled pieces of text inserted one
// after another at the caret, ending with the picture "demo.jpg".
#pragma once

#include <QString>

namespace penmark::platform { class RichTextBox; }

namespace penmark::tools {

// Inserts text at the caret with the given size (points), styles and alignment
// (0 left, 1 right, 2 center); font name and colour are those current at the caret.
void InsertStyledText(platform::RichTextBox& text, const QString& piece, int size, bool bold, bool italic,
                      bool underline, int alignment);

// Where "demo.jpg" is: among the program's data files, else in the working directory;
// empty when in neither.
QString samplePicturePath();

// Replaces the document with the sample, caret at the start, unmodified and with
// nothing to undo; the page becomes portrait. Asks nothing: the caller asks the save
// question first. Returns false when the picture could not be added; the rest of
// the sample is there and *problem says why, in Bulgarian, for the caller to show.
bool buildSampleDocument(platform::RichTextBox& text, QString* problem = nullptr);

} // namespace penmark::tools
