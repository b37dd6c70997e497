#include "editor/character_format.h"

#include "platform/prompter.h"
#include "platform/document_editor.h"
#include "platform/units.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace penmark::editor {
namespace {

void focusText(EditorControls& controls)
{
    if (controls.view)
        controls.view->setFocus();
}

void backToText(EditorControls& controls)
{
    controls.fontBoxChanged = true;
    focusText(controls);
}

struct StyleRow {
    std::optional<bool> (platform::DocumentEditor::*get)() const;
    void (platform::DocumentEditor::*set)(bool);
    QAction* EditorControls::*button;
};

const StyleRow& styleRow(Style style)
{
    static const StyleRow rows[] = {
        {&platform::DocumentEditor::selBold, &platform::DocumentEditor::setSelBold, &EditorControls::bold},
        {&platform::DocumentEditor::selItalic, &platform::DocumentEditor::setSelItalic, &EditorControls::italic},
        {&platform::DocumentEditor::selUnderline, &platform::DocumentEditor::setSelUnderline, &EditorControls::underline},
    };
    return rows[int(style)];
}

// Keys with which the closed box steps through its list.
bool isListKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void applyChosenFontName(EditorControls& controls)
{
    const QString name = controls.fontName->currentText();
    if (name.isEmpty() || controls.fontName->findText(name, Qt::MatchExactly) < 0)
        return;
    controls.text->setSelFontName(name);
    backToText(controls);
}

void applyTypedFontSize(EditorControls& controls)
{
    QComboBox* box = controls.fontSize;
    double value = 0;
    if (!platform::units::parseLocaleNumber(box->currentText(), &value))
        return;
    if (value < MinTypedFontSize) {
        box->setEditText(QLocale().toString(MinTypedFontSize));
        value = MinTypedFontSize;
    }
    if (value > MaxTypedFontSize) {
        box->setEditText(QLocale().toString(MaxTypedFontSize));
        value = MaxTypedFontSize;
    }
    controls.text->setSelFontSize(value);
    backToText(controls);
}

void applyChosenFontSize(EditorControls& controls)
{
    double value = 0;
    if (!platform::units::parseLocaleNumber(controls.fontSize->currentText(), &value) || value == 0)
        return;
    // A size the control refuses is skipped; the rule goes on.
    controls.text->setSelFontSize(value);
    backToText(controls);
}

void toggleStyle(EditorControls& controls, Style style)
{
    const StyleRow& row = styleRow(style);
    const bool on = !((controls.text->*row.get)().value_or(false));
    (controls.text->*row.set)(on);
    // The button toggled itself; after a mixed selection it shows what was applied.
    if (QAction* button = controls.*row.button)
        button->setChecked(on);
}

void chooseFontColor(EditorControls& controls, platform::Prompter& prompter, QWidget* parent)
{
    const QColor initial = platform::colorFromRgb(controls.text->selColor().value_or(0));
    if (const std::optional<QColor> chosen = prompter.color(parent, initial))
        controls.text->setSelColor(platform::rgbFromColor(*chosen));
    focusText(controls);
}

FontBoxWatcher::FontBoxWatcher(EditorControls& controls, QObject* parent)
    : QObject(parent)
    , controls(controls)
{
    watch(controls.fontName, &nameTyped, &applyChosenFontName);
    watch(controls.fontSize, &sizeTyped, &applyChosenFontSize);
    // A typed 3 must stay 3, not be completed to the list's 36.
    if (controls.fontSize)
        controls.fontSize->setCompleter(nullptr);
}

// Qt's editable box also reports a typed text that matches an entry as "activated";
// what the user typed since the list was last used tells the two apart.
void FontBoxWatcher::watch(QComboBox* box, bool* typed, void (*rule)(EditorControls&))
{
    if (!box)
        return;
    if (QLineEdit* edit = box->lineEdit()) {
        connect(edit, &QLineEdit::textEdited, this, [typed] { *typed = true; });
        edit->installEventFilter(this);
    }
    box->installEventFilter(this);
    box->view()->installEventFilter(this);
    connect(box, &QComboBox::activated, this, [this, typed, rule] {
        if (!*typed)
            rule(controls);
    });
}

bool FontBoxWatcher::eventFilter(QObject* watched, QEvent* event)
{
    for (QComboBox* box : {controls.fontName, controls.fontSize}) {
        if (!box || (watched != box && watched != box->lineEdit() && watched != box->view()))
            continue;
        bool& typed = box == controls.fontName ? nameTyped : sizeTyped;
        if (event->type() == QEvent::Show && watched == box->view()) {
            typed = false;
        } else if (event->type() == QEvent::KeyPress && watched != box->view()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (isListKey(key))
                typed = false;
            // The line edit passes Enter on to its box: one key, one rule.
            if (isEnter(key) && box == controls.fontSize && event != enterSeen) {
                enterSeen = event;
                applyTypedFontSize(controls);
            }
        } else if (event->type() == QEvent::KeyRelease) {
            enterSeen = nullptr;
        }
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace penmark::editor
