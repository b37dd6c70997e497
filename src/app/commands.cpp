#include "app/commands.h"

#include "app/frm_edit.h"
#include "app/session.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "document/insert_commands.h"
#include "editor/alignment.h"
#include "editor/character_format.h"
#include "editor/edit_commands.h"
#include "editor/editor_controls.h"
#include "layout/dlg_bullets_numbering.h"
#include "layout/dlg_font.h"
#include "layout/dlg_header_footer.h"
#include "platform/rich_text_box.h"
#include "platform/wait_cursor.h"
#include "print/frm_print_doc.h"
#include "print/pdf_export_command.h"
#include "search/find_next.h"
#include "search/frm_replace.h"
#include "tools/code_page_conversion.h"
#include "tools/dlg_date_time.h"

#include <QCoreApplication>
#include <array>

namespace penmark::app {
namespace {

constexpr const char* Context = "penmark::app";

using C = Command;
using E = MenuEntry::Kind;

constexpr MenuEntry item(Command command) { return {E::Command, command}; }
constexpr MenuEntry submenu(Menu menu) { return {E::Submenu, Command::New, menu}; }
constexpr MenuEntry Separator{E::Separator};
// A separator line; the recent documents, when there are any, go above it.
constexpr MenuEntry RecentFiles{E::RecentFiles};

constexpr MenuEntry FileEntries[] = {
    item(C::New), item(C::Open), Separator, item(C::Save), item(C::SaveAs), Separator, item(C::PageSetup),
    item(C::Preview), item(C::Print), item(C::ExportPdf), RecentFiles, item(C::Exit),
};
constexpr MenuEntry EditEntries[] = {
    item(C::Undo), Separator, item(C::Cut), item(C::Copy), item(C::Paste), Separator, item(C::Clear),
    item(C::SelectAll), Separator, item(C::Find), item(C::Replace), Separator, item(C::DosToWin),
    item(C::WinToDos), Separator, item(C::Spelling),
};
constexpr MenuEntry InsertEntries[] = {item(C::DateTime), item(C::Symbol), item(C::Picture), item(C::InsertFile)};
constexpr MenuEntry FormatEntries[] = {
    item(C::Fonts), item(C::Paragraph), item(C::HeaderFooter), item(C::BulletsNumbering), submenu(Menu::Alignment),
    item(C::Border), Separator, item(C::ChangeCase),
};
// Top to bottom "Ляво", "Дясно", "Център".
constexpr MenuEntry AlignmentEntries[] = {item(C::AlignLeft), item(C::AlignRight), item(C::AlignCenter)};
constexpr MenuEntry FormulaEntries[] = {item(C::Formulas), item(C::StartCalculations)};

// Captions carry their Alt keys (&): each letter is unique within its menu, and on the
// menu bar; the words the user reads are those of the commands.
constexpr MenuRow Menus[] = {
    {Menu::File, "mnuFile", QT_TRANSLATE_NOOP("penmark::app", "&Документ"), true, FileEntries},
    {Menu::Edit, "mnuEdit", QT_TRANSLATE_NOOP("penmark::app", "&Редактор"), true, EditEntries},
    {Menu::Insert, "mnuInsert", QT_TRANSLATE_NOOP("penmark::app", "&Вмъква"), true, InsertEntries},
    {Menu::Format, "mnuFormat", QT_TRANSLATE_NOOP("penmark::app", "&Формат"), true, FormatEntries},
    {Menu::Alignment, "mnuAlignment", QT_TRANSLATE_NOOP("penmark::app", "По&дреждане"), false, AlignmentEntries},
    {Menu::Formulas, "mnuCalcFormula", QT_TRANSLATE_NOOP("penmark::app", "Фор&мули"), true, FormulaEntries},
};

constexpr Command FileButtons[] = {C::New, C::Open, C::Save, C::PageSetup, C::Preview, C::Print};
constexpr Command EditButtons[] = {C::Cut, C::Copy, C::Paste, C::FontColor, C::Undo};
constexpr Command FormatButtons[] = {C::Bold, C::Italic, C::Underline, C::AlignLeft, C::AlignCenter, C::AlignRight};

constexpr ToolBarRow ToolBars[] = {
    {ToolBar::File, "FileTools", FileButtons},
    {ToolBar::Edit, "EditTools", EditButtons},
    {ToolBar::Format, "FormatTools", FormatButtons},
};

// Each table is indexed by its enum.
template <typename Row, typename Key, std::size_t Size>
constexpr bool inOrder(const Row (&rows)[Size], Key Row::*key)
{
    for (std::size_t index = 0; index < Size; ++index) {
        if (rows[index].*key != Key(index))
            return false;
    }
    return true;
}
static_assert(std::size(Menus) == std::size_t(Menu::Formulas) + 1 && inOrder(Menus, &MenuRow::menu));
static_assert(std::size(ToolBars) == std::size_t(ToolBar::Format) + 1 && inOrder(ToolBars, &ToolBarRow::bar));

QString translated(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

} // namespace

// A handler calls the plain function of its subsystem with the pieces of the window it needs.
std::span<const CommandRow> CommandTable::commands()
{
    using W = FrmEdit&;
    using document::SaveMode;
    using editor::Style;
    using platform::Alignment;
    constexpr Checking Toggle = Checking::Toggle;
    constexpr Checking Aligned = Checking::Alignment;
    static constexpr CommandRow Rows[] = {
        {.command = C::New, .objectName = "mnuNew", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Нов"),
         .shortcut = Qt::CTRL | Qt::Key_N, .icon = "document-new", .toolKey = "New",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Нов документ"),
         .handler = [](W w) { w.fileCommands->newDocument(); }},
        {.command = C::Open, .objectName = "mnuOpen", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Чете"),
         .shortcut = Qt::CTRL | Qt::Key_O, .icon = "document-open", .toolKey = "Open",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Чете документ"),
         .handler = [](W w) { w.fileCommands->openDocument(); }},
        {.command = C::Save, .objectName = "mnuSave", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Запис"),
         .shortcut = Qt::CTRL | Qt::Key_S, .icon = "document-save", .toolKey = "Save",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Записва документ"),
         .handler = [](W w) { w.fileCommands->saveDocument(SaveMode::SaveCurrent); }},
        {.command = C::SaveAs, .objectName = "mnuSaveAs", .caption = QT_TRANSLATE_NOOP("penmark::app", "Запис &като"),
         .handler = [](W w) { w.fileCommands->saveDocument(SaveMode::SaveAs); }},
        // Breeze draws "document-page-setup" only in its pale symbolic form, which reads as disabled.
        {.command = C::PageSetup, .objectName = "mnuPageSetup",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "&Параметри на страница"), .icon = "document-properties",
         .toolKey = "PageSetup", .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Параметри на страницата"),
         .handler = [](W w) { w.showPageSetup(); }},
        {.command = C::Preview, .objectName = "mnuPreview",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "Из&глед за печат"),
         .icon = "document-print-preview", .toolKey = "Preview",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Предпечатен изглед"), .handler = [](W w) { w.showPreview(); }},
        {.command = C::Print, .objectName = "mnuPrint",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "Печата &документ"),
         .icon = "document-print", .toolKey = "Print", .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Печата документ"),
         .handler =
             [](W w) {
                 print::showPrintDialog(w.textBox->editor(), *w.pagination, w.session.printer(),
                                        w.session.pageSettings(), w.session.prompter(), &w);
             }},
        {.command = C::ExportPdf, .objectName = "mnuExportPdf",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "&Експорт в PDF…"),
         .handler =
             [](W w) {
                 print::exportPdfCommand(*w.textBox->document(), *w.pagination, w.session.pageSettings(),
                                         w.docState->fileName(), w.session.prompter(), &w);
             }},
        {.command = C::Exit, .objectName = "mnuexit", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Изход"),
         .handler = [](W w) { w.close(); }},

        {.command = C::Undo, .objectName = "mnuUndo", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Възстановява"),
         .icon = "edit-undo", .toolKey = "Undo", .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Undo"),
         .focusBackToText = true, .handler = [](W w) { editor::undo(w.textBox->editor()); }},
        {.command = C::Cut, .objectName = "mnuCut", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Изтрива"),
         .trailingBlanks = 20, .shortcut = Qt::CTRL | Qt::Key_X, .icon = "edit-cut", .toolKey = "Cut",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Cut"), .focusBackToText = true,
         .handler = [](W w) { editor::cut(w.textBox->editor()); }},
        {.command = C::Copy, .objectName = "mnuCopy", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Копира"),
         .trailingBlanks = 24, .shortcut = Qt::CTRL | Qt::Key_C, .icon = "edit-copy", .toolKey = "Copy",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Copy"), .focusBackToText = true,
         .handler = [](W w) { editor::copy(w.textBox->editor()); }},
        {.command = C::Paste, .objectName = "mnuPaste", .caption = QT_TRANSLATE_NOOP("penmark::app", "В&мъква"),
         .trailingBlanks = 18, .shortcut = Qt::CTRL | Qt::Key_V, .icon = "edit-paste", .toolKey = "Paste",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Paste"), .focusBackToText = true,
         .handler = [](W w) { editor::paste(w.textBox->editor()); }},
        {.command = C::Clear, .objectName = "mnuClear", .caption = QT_TRANSLATE_NOOP("penmark::app", "Из&чиства"),
         .shortcut = QKeyCombination(Qt::Key_Delete), .handler = [](W w) { editor::clear(w.textBox->editor()); }},
        {.command = C::SelectAll, .objectName = "mnuSelectAll",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "Маркира в&сичко"), .shortcut = Qt::CTRL | Qt::Key_A,
         .handler = [](W w) { editor::selectAll(w.textBox->editor()); }},
        {.command = C::Find, .objectName = "mnuFind", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Търси"),
         .handler =
             [](W w) { search::findCommand(w.textBox->editor(), w.session.searchState(), w.session.prompter(), &w); }},
        {.command = C::Replace, .objectName = "mnuReplace", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Заменя"),
         .handler =
             [](W w) {
                 search::replaceCommand(w.textBox->editor(), w.session.searchState(), w.session.prompter(), &w);
             }},
        {.command = C::DosToWin, .objectName = "mnuAU", .caption = QT_TRANSLATE_NOOP("penmark::app", "&DOS --> WIN"),
         .handler =
             [](W w) {
                 const platform::WaitCursor hourglass;
                 tools::dosToWinDocument(*w.textBox->document());
             }},
        {.command = C::WinToDos, .objectName = "mnuUA", .caption = QT_TRANSLATE_NOOP("penmark::app", "&WIN --> DOS"),
         .handler =
             [](W w) {
                 const platform::WaitCursor hourglass;
                 tools::winToDosDocument(*w.textBox->document());
             }},
        // The spelling controller follows the item's check mark.
        {.command = C::Spelling, .objectName = "mnuSpelling", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Правопис"),
         .checking = Toggle},

        {.command = C::DateTime, .objectName = "mnuDateTime",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "&Дата и час"),
         .handler =
             [](W w) {
                 tools::DlgDateTime dialog(w.textBox->editor(), &w);
                 dialog.exec();
             }},
        {.command = C::Symbol, .objectName = "mnuSymbol", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Символи"),
         .handler = [](W w) { w.showModeless(w.symbolsDialog); }},
        {.command = C::Picture, .objectName = "mnuPicture", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Картина"),
         .handler = [](W w) { document::insertPicture(w.textBox->editor(), w.imageHolder, w.session.prompter(), &w); }},
        {.command = C::InsertFile, .objectName = "mnuInsertFile", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Файл"),
         .handler = [](W w) { document::insertFile(w.textBox->editor(), *w.staging, w.session.prompter(), &w); }},

        {.command = C::Fonts, .objectName = "mnuFonts", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Шрифтове"),
         .handler = [](W w) { layout::showFontDialog(w.textBox->editor(), w.session.prompter(), &w); }},
        {.command = C::Paragraph, .objectName = "mnuParagraph",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "&Параграф"),
         .handler = [](W w) { w.showModeless(w.paragraphDialog, w.session.prompter()); }},
        {.command = C::HeaderFooter, .objectName = "mnuHeaderFooter",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "&Колонтитули…"),
         .handler = [](W w) { layout::showHeaderFooterDialog(*w.textBox->document(), &w); }},
        {.command = C::BulletsNumbering, .objectName = "mnuBulletNumber",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "Bullets and &Numbering"),
         .handler = [](W w) { layout::DlgBulletsNumbering(w.textBox->editor(), &w).exec(); }},
        {.command = C::AlignLeft, .objectName = "mnuAlign0", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Ляво"),
         .icon = "format-justify-left", .toolKey = "LeftAlign",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Left Align"),
         .checking = Aligned, .handler = [](W w) { editor::setAlignment(*w.controls, Alignment::Left); }},
        {.command = C::AlignRight, .objectName = "mnuAlign1", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Дясно"),
         .icon = "format-justify-right", .toolKey = "RightAlign",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Right Align"), .checking = Aligned,
         .handler = [](W w) { editor::setAlignment(*w.controls, Alignment::Right); }},
        {.command = C::AlignCenter, .objectName = "mnuAlign2", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Център"),
         .icon = "format-justify-center", .toolKey = "CenterAlign",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Center Align"), .checking = Aligned,
         .handler = [](W w) { editor::setAlignment(*w.controls, Alignment::Center); }},
        {.command = C::Border, .objectName = "mnuBorder", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Бордер"),
         .handler = [](W w) { w.toggleBorder(); }},
        {.command = C::ChangeCase, .objectName = "mnuChangeCase",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "&Главни букви"),
         .handler = [](W w) { w.showModeless(w.changeCaseDialog); }},

        // Items that do nothing.
        {.command = C::Formulas, .objectName = "frmFormula", .caption = QT_TRANSLATE_NOOP("penmark::app", "&Формули")},
        {.command = C::StartCalculations, .objectName = "mnuStart",
         .caption = QT_TRANSLATE_NOOP("penmark::app", "&Стартира изчисленията")},

        // The toolbars' own commands.
        {.command = C::FontColor, .objectName = "FontColor", .icon = "format-text-color", .toolKey = "FontColor",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Цвят на буквите"), .focusBackToText = true,
         .handler = [](W w) { editor::chooseFontColor(*w.controls, w.session.prompter(), &w); }},
        // The keys every word processor gives the three styles.
        {.command = C::Bold, .objectName = "Bold", .shortcut = Qt::CTRL | Qt::Key_B, .icon = "format-text-bold",
         .toolKey = "Bold", .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Bold"), .checking = Toggle,
         .handler = [](W w) { editor::toggleStyle(*w.controls, Style::Bold); }},
        {.command = C::Italic, .objectName = "Italic", .shortcut = Qt::CTRL | Qt::Key_I, .icon = "format-text-italic",
         .toolKey = "Italic", .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Italic"), .checking = Toggle,
         .handler = [](W w) { editor::toggleStyle(*w.controls, Style::Italic); }},
        {.command = C::Underline, .objectName = "Underline", .shortcut = Qt::CTRL | Qt::Key_U,
         .icon = "format-text-underline", .toolKey = "Underline",
         .toolTip = QT_TRANSLATE_NOOP("penmark::app", "Underline"),
         .checking = Toggle, .handler = [](W w) { editor::toggleStyle(*w.controls, Style::Underline); }},
        // The "Пример" push button of the format toolbar.
        {.command = C::Sample, .objectName = "cmdPrimer", .caption = QT_TRANSLATE_NOOP("penmark::app", "Пример"),
         .handler = [](W w) { w.runSample(); }},
    };
    static_assert(std::size(Rows) == CommandCount && inOrder(Rows, &CommandRow::command));
    return Rows;
}

const CommandRow& CommandTable::row(Command command)
{
    return commands()[std::size_t(command)];
}

std::span<const MenuRow> CommandTable::menus()
{
    return Menus;
}

const MenuRow& CommandTable::row(Menu menu)
{
    return Menus[std::size_t(menu)];
}

const ToolBarRow& CommandTable::row(ToolBar bar)
{
    return ToolBars[std::size_t(bar)];
}

QString captionOf(const CommandRow& row)
{
    if (!*row.caption)
        return QString::fromLatin1(row.toolKey);
    return translated(row.caption) + QString(row.trailingBlanks, QLatin1Char(' '));
}

QString toolTipOf(const CommandRow& row)
{
    return translated(row.toolTip);
}

QString captionOf(const MenuRow& row)
{
    return translated(row.caption);
}

} // namespace penmark::app
