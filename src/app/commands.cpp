#include "app/commands.h"

#include "app/frm_edit.h"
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
    constexpr Checking None = Checking::None;
    constexpr Checking Toggle = Checking::Toggle;
    constexpr Checking Aligned = Checking::Alignment;
    static constexpr CommandRow Rows[] = {
        {C::New, "mnuNew", QT_TRANSLATE_NOOP("penmark::app", "&Нов"), 0, Qt::CTRL | Qt::Key_N, "document-new", "New",
         QT_TRANSLATE_NOOP("penmark::app", "Нов документ"), None, false,
         [](W w) { w.fileCommands->newDocument(); }},
        {C::Open, "mnuOpen", QT_TRANSLATE_NOOP("penmark::app", "&Чете"), 0, Qt::CTRL | Qt::Key_O, "document-open",
         "Open", QT_TRANSLATE_NOOP("penmark::app", "Чете документ"), None, false,
         [](W w) { w.fileCommands->openDocument(); }},
        {C::Save, "mnuSave", QT_TRANSLATE_NOOP("penmark::app", "&Запис"), 0, Qt::CTRL | Qt::Key_S, "document-save",
         "Save", QT_TRANSLATE_NOOP("penmark::app", "Записва документ"), None, false,
         [](W w) { w.fileCommands->saveDocument(SaveMode::SaveCurrent); }},
        {C::SaveAs, "mnuSaveAs", QT_TRANSLATE_NOOP("penmark::app", "Запис &като"), 0, NoShortcut, "", "", "", None,
         false, [](W w) { w.fileCommands->saveDocument(SaveMode::SaveAs); }},
        // Breeze draws "document-page-setup" only in its pale symbolic form, which reads as disabled.
        {C::PageSetup, "mnuPageSetup", QT_TRANSLATE_NOOP("penmark::app", "&Параметри на страница"), 0, NoShortcut,
         "document-properties", "PageSetup", QT_TRANSLATE_NOOP("penmark::app", "Параметри на страницата"), None,
         false, [](W w) { w.showPageSetup(); }},
        {C::Preview, "mnuPreview", QT_TRANSLATE_NOOP("penmark::app", "Из&глед за печат"), 0, NoShortcut,
         "document-print-preview", "Preview", QT_TRANSLATE_NOOP("penmark::app", "Предпечатен изглед"), None, false,
         [](W w) { w.showPreview(); }},
        {C::Print, "mnuPrint", QT_TRANSLATE_NOOP("penmark::app", "Печата &документ"), 0, NoShortcut, "document-print",
         "Print", QT_TRANSLATE_NOOP("penmark::app", "Печата документ"), None, false,
         [](W w) { print::showPrintDialog(w.textBox->editor(), *w.pagination, &w); }},
        {C::ExportPdf, "mnuExportPdf", QT_TRANSLATE_NOOP("penmark::app", "&Експорт в PDF…"), 0, NoShortcut, "", "",
         "", None, false,
         [](W w) { print::exportPdfCommand(*w.textBox->document(), *w.pagination, w.docState->fileName(), &w); }},
        {C::Exit, "mnuexit", QT_TRANSLATE_NOOP("penmark::app", "&Изход"), 0, NoShortcut, "", "", "", None, false,
         [](W w) { w.close(); }},

        {C::Undo, "mnuUndo", QT_TRANSLATE_NOOP("penmark::app", "&Възстановява"), 0, NoShortcut, "edit-undo", "Undo",
         QT_TRANSLATE_NOOP("penmark::app", "Undo"), None, true, [](W w) { editor::undo(w.textBox->editor()); }},
        {C::Cut, "mnuCut", QT_TRANSLATE_NOOP("penmark::app", "&Изтрива"), 20, Qt::CTRL | Qt::Key_X, "edit-cut", "Cut",
         QT_TRANSLATE_NOOP("penmark::app", "Cut"), None, true, [](W w) { editor::cut(w.textBox->editor()); }},
        {C::Copy, "mnuCopy", QT_TRANSLATE_NOOP("penmark::app", "&Копира"), 24, Qt::CTRL | Qt::Key_C, "edit-copy",
         "Copy", QT_TRANSLATE_NOOP("penmark::app", "Copy"), None, true, [](W w) { editor::copy(w.textBox->editor()); }},
        {C::Paste, "mnuPaste", QT_TRANSLATE_NOOP("penmark::app", "В&мъква"), 18, Qt::CTRL | Qt::Key_V, "edit-paste",
         "Paste", QT_TRANSLATE_NOOP("penmark::app", "Paste"), None, true, [](W w) { editor::paste(w.textBox->editor()); }},
        {C::Clear, "mnuClear", QT_TRANSLATE_NOOP("penmark::app", "Из&чиства"), 0, QKeyCombination(Qt::Key_Delete), "",
         "", "", None, false, [](W w) { editor::clear(w.textBox->editor()); }},
        {C::SelectAll, "mnuSelectAll", QT_TRANSLATE_NOOP("penmark::app", "Маркира в&сичко"), 0, Qt::CTRL | Qt::Key_A,
         "", "", "", None, false, [](W w) { editor::selectAll(w.textBox->editor()); }},
        {C::Find, "mnuFind", QT_TRANSLATE_NOOP("penmark::app", "&Търси"), 0, NoShortcut, "", "", "", None, false,
         [](W w) { search::findCommand(w.textBox->editor(), &w); }},
        {C::Replace, "mnuReplace", QT_TRANSLATE_NOOP("penmark::app", "&Заменя"), 0, NoShortcut, "", "", "", None,
         false, [](W w) { search::replaceCommand(w.textBox->editor(), &w); }},
        {C::DosToWin, "mnuAU", QT_TRANSLATE_NOOP("penmark::app", "&DOS --> WIN"), 0, NoShortcut, "", "", "", None,
         false,
         [](W w) {
             const platform::WaitCursor hourglass;
             tools::dosToWinDocument(*w.textBox->document());
         }},
        {C::WinToDos, "mnuUA", QT_TRANSLATE_NOOP("penmark::app", "&WIN --> DOS"), 0, NoShortcut, "", "", "", None,
         false,
         [](W w) {
             const platform::WaitCursor hourglass;
             tools::winToDosDocument(*w.textBox->document());
         }},
        // The spelling controller follows the item's check mark.
        {C::Spelling, "mnuSpelling", QT_TRANSLATE_NOOP("penmark::app", "&Правопис"), 0, NoShortcut, "", "", "",
         Toggle, false, nullptr},

        {C::DateTime, "mnuDateTime", QT_TRANSLATE_NOOP("penmark::app", "&Дата и час"), 0, NoShortcut, "", "", "",
         None, false,
         [](W w) {
             tools::DlgDateTime dialog(w.textBox->editor(), &w);
             dialog.exec();
         }},
        {C::Symbol, "mnuSymbol", QT_TRANSLATE_NOOP("penmark::app", "&Символи"), 0, NoShortcut, "", "", "", None,
         false, [](W w) { w.showModeless(w.symbolsDialog); }},
        {C::Picture, "mnuPicture", QT_TRANSLATE_NOOP("penmark::app", "&Картина"), 0, NoShortcut, "", "", "", None,
         false, [](W w) { document::insertPicture(w.textBox->editor(), w.imageHolder, &w); }},
        {C::InsertFile, "mnuInsertFile", QT_TRANSLATE_NOOP("penmark::app", "&Файл"), 0, NoShortcut, "", "", "", None,
         false, [](W w) { document::insertFile(w.textBox->editor(), *w.staging, &w); }},

        {C::Fonts, "mnuFonts", QT_TRANSLATE_NOOP("penmark::app", "&Шрифтове"), 0, NoShortcut, "", "", "", None, false,
         [](W w) { layout::showFontDialog(w.textBox->editor(), &w); }},
        {C::Paragraph, "mnuParagraph", QT_TRANSLATE_NOOP("penmark::app", "&Параграф"), 0, NoShortcut, "", "", "",
         None, false, [](W w) { w.showModeless(w.paragraphDialog); }},
        {C::HeaderFooter, "mnuHeaderFooter", QT_TRANSLATE_NOOP("penmark::app", "&Колонтитули…"), 0, NoShortcut, "",
         "", "", None, false, [](W w) { layout::showHeaderFooterDialog(*w.textBox->document(), &w); }},
        {C::BulletsNumbering, "mnuBulletNumber", QT_TRANSLATE_NOOP("penmark::app", "Bullets and &Numbering"), 0,
         NoShortcut, "", "", "", None, false, [](W w) { layout::DlgBulletsNumbering(w.textBox->editor(), &w).exec(); }},
        {C::AlignLeft, "mnuAlign0", QT_TRANSLATE_NOOP("penmark::app", "&Ляво"), 0, NoShortcut, "format-justify-left",
         "LeftAlign", QT_TRANSLATE_NOOP("penmark::app", "Left Align"), Aligned, false,
         [](W w) { editor::setAlignment(*w.controls, platform::Alignment::Left); }},
        {C::AlignRight, "mnuAlign1", QT_TRANSLATE_NOOP("penmark::app", "&Дясно"), 0, NoShortcut,
         "format-justify-right", "RightAlign", QT_TRANSLATE_NOOP("penmark::app", "Right Align"), Aligned, false,
         [](W w) { editor::setAlignment(*w.controls, platform::Alignment::Right); }},
        {C::AlignCenter, "mnuAlign2", QT_TRANSLATE_NOOP("penmark::app", "&Център"), 0, NoShortcut,
         "format-justify-center", "CenterAlign", QT_TRANSLATE_NOOP("penmark::app", "Center Align"), Aligned, false,
         [](W w) { editor::setAlignment(*w.controls, platform::Alignment::Center); }},
        {C::Border, "mnuBorder", QT_TRANSLATE_NOOP("penmark::app", "&Бордер"), 0, NoShortcut, "", "", "", None, false,
         [](W w) { w.toggleBorder(); }},
        {C::ChangeCase, "mnuChangeCase", QT_TRANSLATE_NOOP("penmark::app", "&Главни букви"), 0, NoShortcut, "", "",
         "", None, false, [](W w) { w.showModeless(w.changeCaseDialog); }},

        {C::Formulas, "frmFormula", QT_TRANSLATE_NOOP("penmark::app", "&Формули"), 0, NoShortcut, "", "", "", None,
         false, nullptr},
        {C::StartCalculations, "mnuStart", QT_TRANSLATE_NOOP("penmark::app", "&Стартира изчисленията"), 0,
         NoShortcut, "", "", "", None, false, nullptr},

        {C::FontColor, "FontColor", "", 0, NoShortcut, "format-text-color", "FontColor",
         QT_TRANSLATE_NOOP("penmark::app", "Цвят на буквите"), None, true,
         [](W w) { editor::chooseFontColor(*w.controls, &w); }},
        // The keys every word processor gives the three styles.
        {C::Bold, "Bold", "", 0, Qt::CTRL | Qt::Key_B, "format-text-bold", "Bold",
         QT_TRANSLATE_NOOP("penmark::app", "Bold"), Toggle, false,
         [](W w) { editor::toggleStyle(*w.controls, Style::Bold); }},
        {C::Italic, "Italic", "", 0, Qt::CTRL | Qt::Key_I, "format-text-italic", "Italic",
         QT_TRANSLATE_NOOP("penmark::app", "Italic"), Toggle, false,
         [](W w) { editor::toggleStyle(*w.controls, Style::Italic); }},
        {C::Underline, "Underline", "", 0, Qt::CTRL | Qt::Key_U, "format-text-underline", "Underline",
         QT_TRANSLATE_NOOP("penmark::app", "Underline"), Toggle, false,
         [](W w) { editor::toggleStyle(*w.controls, Style::Underline); }},
        // The "Пример" push button of the format toolbar.
        {C::Sample, "cmdPrimer", QT_TRANSLATE_NOOP("penmark::app", "Пример"), 0, NoShortcut, "", "", "", None, false,
         [](W w) { w.runSample(); }},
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
