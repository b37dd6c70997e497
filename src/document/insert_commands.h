// "Вмъква" → "Файл" and "Картина": a whole RTF or text file, or a picture, takes
// the place of the selection. A file is read into a staging document first, a
// picture travels through the clipboard; neither touches the document when the
// file cannot be read.
#pragma once

#include <QCoreApplication>
#include <QString>

class QLabel;
class QWidget;

namespace penmark::platform { class DocumentEditor; class Prompter; }

namespace penmark::document {

inline QString insertFileFilter()
{
    return QCoreApplication::translate("penmark::document", "Тип файлове (*.rtf)|*.rtf|Текст файлове(*.txt)|*.txt");
}
inline QString pictureFilter()
{
    return QCoreApplication::translate("penmark::document", "Всички файлове (*.*)|*.*|Файлове Gif (*.gif)|*.gif|Файлове Bmp (*.bmp)|*.bmp|Файлове Jpg (*.jpg)|*.jpg|"
    "Файлове Jpeg (*.jpeg)|*.jpeg|");
}
inline const QString PictureProposal = QStringLiteral("*.gif;*.jpg;*.jpeg;*.bmp");

// "Файлове 1.0 Чете файлове " with this program's version.
QString insertFileTitle();

// Returns whether something was inserted.
bool insertFile(platform::DocumentEditor& text, platform::DocumentEditor& staging, platform::Prompter& prompter,
                QWidget* parent);
// The picture is put on the clipboard and pasted; image1, when given, keeps it.
bool insertPicture(platform::DocumentEditor& text, QLabel* image1, platform::Prompter& prompter, QWidget* parent);

} // namespace penmark::document
