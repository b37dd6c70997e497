// The file commands of the "Документ" menu: new, open, save, save as, and the
// save question before unsaved work is replaced or the window is left. Every
// question and file dialog goes through the prompter; a file that cannot be read
// or written is reported by name and reason, and leaves the document, its name
// and caption as they were.
#pragma once

#include "document/document_state.h"
#include "document/document_window.h"
#include "platform/document_io.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

namespace penmark::platform { class Printer; }
namespace penmark::layout { struct PageSettings; }

namespace penmark::document {

struct RecoveryCopy;

enum class SaveMode { AskFirst = 1, SaveCurrent = 2, SaveAs = 3 };

enum class SaveOutcome {
    Saved,
    Discarded,   // the user answered the save question with "Не записвай"
    Cancelled,   // the user answered it with "Отказ": back to the work, nothing changed
    Abandoned,   // the user cancelled the file dialog or the overwrite question
    Failed,      // the file could not be written; the user was told
};

inline QString saveQuestion()
{
    return QCoreApplication::translate("penmark::document", "Ще запишете ли промените?");
}
inline QString documentFilter()
{
    return QCoreApplication::translate("penmark::document", "Всички файлове (*.*)|*.*|RichText файлове (*.rtf)|*.rtf|Text файлове (*.txt)|*.txt");
}
inline const QString OpenProposal = QStringLiteral("*.rtf;*.txt");
inline QString newDocumentCaption()
{
    return QCoreApplication::translate("penmark::document", "Редактор");
}

// Plain text when the upper-cased name holds ".TXT" anywhere, else RTF.
platform::FileType fileTypeForName(const QString& fileName);
QString overwriteQuestion(const QString& target);
// Asked when the file can be changed but its folder cannot.
QString inPlaceQuestion(const QString& target);
// Asked before saving over the file the document came from when part of that file
// could not be kept: names what would be lost; Yes saves under another name.
QString lossQuestion(const QList<platform::UnkeptPart>& lost, const QString& target);

// What became of a file; fileOutcomeSentence() words it as one sentence naming the file.
enum class FileOutcome { CannotRead, CannotWrite, ReadInPart, Gone };
QString fileOutcomeSentence(FileOutcome outcome, const QString& path);

// Tells the user what went wrong with a file: that sentence, then the reason on a line of its own.
void reportFileProblem(platform::Prompter& prompter, QWidget* parent, const QString& path, FileOutcome outcome,
                       const QString& reason, platform::Icon icon = platform::Icon::Critical);

class DocumentCommands {
public:
    // An opened file's page goes into the page settings; a save names them, on the printer's
    // paper. Every question goes through the prompter.
    DocumentCommands(DocumentWindow& window, DocumentState& state, layout::PageSettings& settings,
                     platform::Printer& printer, platform::Prompter& prompter);

    // "Нов": after the save question and a Yes, an empty unnamed document with nothing to undo.
    void newDocument();
    // "Чете": the file replaces the document only once it has been read whole.
    void openDocument();
    // The file replaces the document, as after a choice in the open dialog; with an
    // encoding, it is read as plain text in it.
    bool openFile(const QString& path, std::optional<platform::TextEncoding> encoding = std::nullopt);
    // A recovery copy replaces the document as unsaved work under the original's name
    // (unnamed when it had none), so that "Запис" writes it where it belongs, as it was written.
    bool restoreCopy(const RecoveryCopy& copy);
    // A document without a chosen name is saved through the save dialog, whatever the mode.
    SaveOutcome saveDocument(SaveMode mode);
    // Before the work is replaced or the window closes: the save question, when there
    // are unsaved changes. True when the work may go: saved, or the user chose not to
    // save it. "Отказ", and a save the user asked for that did not happen, keep it.
    bool settleChanges();
    // Form_Unload: whether the window may close.
    bool leave() { return settleChanges(); }
    // The document in hand becomes a new one: "Noname.rtf" until the user names it,
    // the caption "Редактор", clean, with nothing to undo.
    void startUnnamed();

    // Told the name of every file opened or saved (the recent files).
    std::function<void(const QString&)> fileUsed;

private:
    platform::DocumentEditor& text() { return window.documentText(); }
    // Loads the file as the given FileType and takes its page; false (the user told) when it cannot be read.
    bool readFile(const QString& path, platform::FileType type, std::optional<platform::TextEncoding> encoding = std::nullopt);
    // Where a save goes: the document's name, or the one chosen in the save dialog.
    std::optional<QString> saveTarget(SaveMode mode);

    DocumentWindow& window;
    DocumentState& state;
    layout::PageSettings& settings;
    platform::Printer& printer;
    platform::Prompter& prompter;
};

} // namespace penmark::document
