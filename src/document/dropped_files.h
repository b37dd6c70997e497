// Files dropped on the main window: a document opens as "Чете" opens it, after
// the save question; a picture dropped on the text goes in where it was dropped.
#pragma once

#include <QString>

class QMimeData;
class QTextCursor;
class QWidget;

namespace penmark::platform { class Prompter; }

namespace penmark::document {

class DocumentCommands;

enum class DroppedKind { Document, Picture, None };

// The first local file of a drop, if there is one.
QString droppedFile(const QMimeData* data);
// What that file is, by its name: ".rtf" and ".txt" are documents, the kinds of
// picture Qt reads are pictures; anything else is left to the text control.
DroppedKind droppedKind(const QMimeData* data);

// As "Чете" with the file chosen: the save question first, then the file.
bool openDroppedDocument(DocumentCommands& commands, const QString& path);
// The picture in place of the cursor's selection, as one edit; a file that is no
// picture is reported by name and reason, and the document is left as it was.
bool insertPictureAt(QTextCursor& at, const QString& path, platform::Prompter& prompter, QWidget* parent);

} // namespace penmark::document
