// The main window's commands, one row each in one table: the caption and name of
// its menu item, its shortcut, its toolbar button, and what it does. The window
// makes one QAction a command and puts that same action into the menu and the
// toolbar, so that each door starts the same handler and shows the same state.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <span>

namespace penmark::app {

class FrmEdit;

enum class Command {
    New, Open, Save, SaveAs, PageSetup, Preview, Print, ExportPdf, Exit,
    Undo, Cut, Copy, Paste, Clear, SelectAll, Find, Replace, DosToWin, WinToDos, Spelling,
    DateTime, Symbol, Picture, InsertFile,
    Fonts, Paragraph, HeaderFooter, BulletsNumbering, AlignLeft, AlignRight, AlignCenter, Border, ChangeCase,
    Formulas, StartCalculations,
    FontColor, Bold, Italic, Underline, Sample,
};
inline constexpr int CommandCount = int(Command::Sample) + 1;

enum class Checking {
    None,
    Toggle,      // on and off, each on its own
    Alignment,   // one of the three alignments, the others off
};

// What a command does; it runs on the window whose action was triggered.
using CommandHandler = void (*)(FrmEdit&);

inline constexpr QKeyCombination NoShortcut{};

struct CommandRow {
    Command command;
    const char* objectName;         // the action's name: the menu item's, or the button's for a toolbar-only command
    const char* caption = "";       // with its Alt key (&); empty for a toolbar-only command, which shows its key
    int trailingBlanks = 0;         // the edit menu's items are padded after their words
    QKeyCombination shortcut = NoShortcut;
    const char* icon = "";          // a freedesktop icon name, for a toolbar button
    const char* toolKey = "";       // the toolbar button's name; empty for a command the toolbars lack
    const char* toolTip = "";       // the toolbar button's tooltip
    Checking checking = Checking::None;
    bool focusBackToText = false;   // the edit buttons give the keyboard back to the text, whatever happened
    CommandHandler handler = nullptr;   // none: the item does nothing (or its subsystem listens to the action)
};

enum class Menu { File, Edit, Insert, Format, Alignment, Formulas };

// An entry of a menu: a command, a separator line, a submenu, or the place of the recent files.
struct MenuEntry {
    enum class Kind { Command, Separator, Submenu, RecentFiles };
    Kind kind;
    Command command = Command::New;
    Menu submenu = Menu::File;
};

struct MenuRow {
    Menu menu;
    const char* objectName;
    const char* caption;
    bool onMenuBar;
    std::span<const MenuEntry> entries;
};

enum class ToolBar { File, Edit, Format };

struct ToolBarRow {
    ToolBar bar;
    const char* objectName;
    std::span<const Command> buttons;
};

// Holds the tables; a friend of the window, whose pieces the handlers use.
class CommandTable {
public:
    static std::span<const CommandRow> commands();
    static const CommandRow& row(Command command);
    static std::span<const MenuRow> menus();
    static const MenuRow& row(Menu menu);
    static const ToolBarRow& row(ToolBar bar);
};

// The texts as the user reads them, in the interface's language.
QString captionOf(const CommandRow& row);
QString toolTipOf(const CommandRow& row);
QString captionOf(const MenuRow& row);

} // namespace penmark::app
