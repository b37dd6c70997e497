// The rich text control: the view of the document the user edits. Its members are
// those of its editor (see document_editor.h), whose selection is the widget's own.
#pragma once

#include "platform/document_editor.h"

#include <QTextEdit>
#include <functional>
#include <memory>
#include <optional>

namespace penmark::platform {

class CommentMarks;

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // The editor over this widget's document; its cursor is the widget's.
    DocumentEditor& editor() { return *documentEditor; }
    const DocumentEditor& editor() const { return *documentEditor; }

    QString text() const { return editor().text(); }
    void setText(const QString& plain) { editor().setText(plain); }
    QByteArray textRtf() const { return editor().textRtf(); }
    void setTextRtf(const QByteArray& rtf) { editor().setTextRtf(rtf); }
    int length() const { return editor().length(); }

    int selStart() const { return editor().selStart(); }
    void setSelStart(int position) { editor().setSelStart(position); }
    int selLength() const { return editor().selLength(); }
    void setSelLength(int length) { editor().setSelLength(length); }
    QString selText() const { return editor().selText(); }
    void setSelText(const QString& plain) { editor().setSelText(plain); }
    QByteArray selRtf() const { return editor().selRtf(); }
    void setSelRtf(const QByteArray& rtfOrPlain) { editor().setSelRtf(rtfOrPlain); }
    void insertParagraphs(const QByteArray& rtfOrPlain) { editor().insertParagraphs(rtfOrPlain); }

    std::optional<QString> selFontName() const { return editor().selFontName(); }
    void setSelFontName(const QString& family) { editor().setSelFontName(family); }
    std::optional<double> selFontSize() const { return editor().selFontSize(); }
    bool setSelFontSize(double points) { return editor().setSelFontSize(points); }
    bool setSelFontSize(const QString& numericText) { return editor().setSelFontSize(numericText); }
    std::optional<bool> selBold() const { return editor().selBold(); }
    void setSelBold(bool on) { editor().setSelBold(on); }
    std::optional<bool> selItalic() const { return editor().selItalic(); }
    void setSelItalic(bool on) { editor().setSelItalic(on); }
    std::optional<bool> selUnderline() const { return editor().selUnderline(); }
    void setSelUnderline(bool on) { editor().setSelUnderline(on); }
    std::optional<bool> selStrikeThru() const { return editor().selStrikeThru(); }
    void setSelStrikeThru(bool on) { editor().setSelStrikeThru(on); }
    std::optional<Rgb> selColor() const { return editor().selColor(); }
    void setSelColor(Rgb rgb) { editor().setSelColor(rgb); }
    std::optional<Alignment> selAlignment() const { return editor().selAlignment(); }
    void setSelAlignment(Alignment alignment) { editor().setSelAlignment(alignment); }
    std::optional<int> selIndent() const { return editor().selIndent(); }
    void setSelIndent(double twips) { editor().setSelIndent(twips); }
    std::optional<int> selHangingIndent() const { return editor().selHangingIndent(); }
    void setSelHangingIndent(double twips) { editor().setSelHangingIndent(twips); }
    std::optional<int> selRightIndent() const { return editor().selRightIndent(); }
    void setSelRightIndent(double twips) { editor().setSelRightIndent(twips); }

    int borderStyle() const;          // 0 none, 1 single line
    void setBorderStyle(int style);

    bool loadFile(const QString& path, FileType type = FileType::Detect, FileResult* outcome = nullptr,
                  std::optional<TextEncoding> encoding = std::nullopt)
    {
        return editor().loadFile(path, type, outcome, encoding);
    }
    const std::optional<rtf::PageSetup>& pageOfLoadedFile() const { return editor().pageOfLoadedFile(); }
    bool saveFile(const QString& path, FileType type, FileResult* outcome = nullptr,
                  const std::optional<rtf::PageSetup>& page = std::nullopt) const
    {
        return editor().saveFile(path, type, outcome, page);
    }

    // A key pressed in the control; a handler that returns true swallows it.
    std::function<bool(QKeyEvent*)> keyDownHandler;
    // Drawn over the text after every paint of the viewport (the spelling marks),
    // with the exposed part of the viewport: never part of the document.
    std::function<void(QPainter&, const QRect&)> paintOver;

signals:
    void change();                    // every edit, also by assignment
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void gotFocus();
    // A paste was changed to fit the window: this many paragraphs too long to edit were cut.
    void pasteReshaped(int splitParagraphs);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    class ViewEditor;
    friend class ViewEditor;

    bool startsParagraphAfterEmptyOne();

    std::unique_ptr<DocumentEditor> documentEditor;
    CommentMarks* commentMarks;
};

} // namespace penmark::platform
