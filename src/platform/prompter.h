// The questions, messages and file/colour choices the program puts to the user.
// Everything goes through the session's Prompter: the real dialogs in the program,
// a test's own answers in tests, while the rest of the program runs for real.
#pragma once

#include "platform/text_encoding.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace penmark::platform {

// SaveDiscardCancel is the question put before unsaved work would be lost: "Запис"
// (Save), "Не записвай" (Discard) and "Отказ" (Cancel, also Esc and the close box).
// ElsewhereAsItIsCancel is asked before a save would lose part of the original file:
// "Запис под друго име" (Yes), "Запис както е" (No) and "Отказ" (Cancel).
// RestoreDeclineLater is asked at start about work a crash left: "Възстанови" (Yes),
// "Откажи" (Discard: the copy is deleted) and "По-късно" (Cancel: asked again next time);
// its box is titled "Възстановяване на документи".
// Utf8Cancel is asked when the chosen encoding cannot hold the text: "Запис в UTF-8" (Yes)
// and "Отказ" (Cancel).
enum class Buttons {
    Ok,
    OkCancel,
    OkCancelDefaultCancel,
    YesNo,
    SaveDiscardCancel,
    ElsewhereAsItIsCancel,
    RestoreDeclineLater,
    Utf8Cancel,
};
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

// The answers a question with these buttons can get.
bool offers(Buttons buttons, Answer answer);

// A file dialog as the commands describe it: a title, a filter written as
// "Description|*.ext|Description|*.ext", the 1-based filter index and a proposed name.
struct FileRequest {
    QString title;
    QString filter;
    int filterIndex = 1;
    QString fileName;
};

// The encoding of a text file the user opens or saves.
struct EncodingRequest {
    QString fileName;
    TextEncoding proposed = TextEncoding::Utf8;   // the guess when opening, the document's own when saving
    QByteArray sample;                            // the file's bytes for a preview; empty when saving
};

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer message(QWidget* parent, const QString& text, Buttons buttons, Icon icon) = 0;
    // An empty optional means the user cancelled.
    virtual std::optional<QString> openFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QColor> color(QWidget* parent, const QColor& initial) = 0;
    // An empty optional means the user went back.
    virtual std::optional<TextEncoding> textEncoding(QWidget* parent, const EncodingRequest& request) = 0;

    // A message with an OK button only.
    void inform(QWidget* parent, const QString& text, Icon icon = Icon::None)
    {
        message(parent, text, Buttons::Ok, icon);
    }
};

// The real dialogs: message boxes titled "Penmark", Qt's file and colour dialogs, and
// the program's own encoding dialog, each over the parent it is given.
class DialogPrompter : public Prompter {
public:
    Answer message(QWidget* parent, const QString& text, Buttons buttons, Icon icon) override;
    std::optional<QString> openFileName(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> saveFileName(QWidget* parent, const FileRequest& request) override;
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override;
    std::optional<TextEncoding> textEncoding(QWidget* parent, const EncodingRequest& request) override;
};

// "Text files (*.txt)|*.txt|..." to Qt's "Text files (*.txt);;..." form.
QStringList qtFilters(const QString& pipeFilter);

} // namespace penmark::platform
