#include "app/frm_edit.h"

#include "app/drop_target.h"
#include "app/recent_files_menu.h"
#include "app/session.h"
#include "app/termination_guard.h"
#include "document/auto_recovery.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "document/file_messages.h"
#include "document/recovery_offer.h"
#include "editor/character_format.h"
#include "editor/edit_commands.h"
#include "editor/editor_controls.h"
#include "editor/selection_tracking.h"
#include "layout/dlg_page_setup.h"
#include "layout/dlg_paragraph.h"
#include "layout/page_settings.h"
#include "layout/ruler_strip.h"
#include "layout/window_layout.h"
#include "platform/printer.h"
#include "platform/rich_text_box.h"
#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/prompter.h"
#include "platform/units.h"
#include "platform/window_placement.h"
#include "print/frm_doc_preview.h"
#include "print/pagination_worker.h"
#include "search/find_next.h"
#include "spelling/spelling_controller.h"
#include "tools/dlg_change_case.h"
#include "tools/dlg_symbols.h"
#include "tools/sample_document.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QSessionManager>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>

namespace penmark::app {
namespace {

// Design positions of the ruler, twips.
constexpr int RulerContLeft = 30;
constexpr int RulerContHeight = 345;
constexpr int RulerStripTop = 60;
constexpr int RulerStripHeight = 240;
constexpr int TextGapBelowRuler = 30;
constexpr int FontNameBoxWidth = 2415;
constexpr int FontSizeBoxWidth = 795;
constexpr int FormatPlaceholderWidth = 3300;

const char* const FontSizes[] = {"8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};

// Some themes carry a few actions in their symbolic form only.
QIcon themeIcon(const char* name)
{
    const QString icon = QString::fromLatin1(name);
    return QIcon::fromTheme(icon, QIcon::fromTheme(icon + QStringLiteral("-symbolic")));
}

} // namespace

FrmEdit::FrmEdit(Session& session, QWidget* parent)
    : QMainWindow(parent)
    , session(session)
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Penmark"));
    createControls();
    pagination = new print::PaginationWorker(*textBox->document(), this);
    createActions();
    createMenus();
    createToolbars();
    docState = std::make_unique<document::DocumentState>(*textBox->document());
    fileCommands = std::make_unique<document::DocumentCommands>(*this, *docState, session.pageSettings(),
                                                                session.printer(), session.prompter());
    controls = std::make_unique<editor::EditorControls>(editorControlsOf());
    wireWritingAids();
    wireEditor();
    new platform::WindowPlacer(this);
    session.printer().setDocumentName([this] { return documentName(); });
    formLoad();
    // The width follows the paper at the first layout; the height is the user's.
    if (const QScreen* screen = this->screen())
        resize(width(), screen->availableGeometry().height() * 3 / 4);
}

// The children outlive the members while the window comes down: nothing that
// reaches the editor's controls may run once those are gone.
FrmEdit::~FrmEdit()
{
    session.printer().setDocumentName(nullptr);
    delete fontBoxes;
    textBox->keyDownHandler = nullptr;
    disconnect(textBox, nullptr, this, nullptr);
}

void FrmEdit::createControls()
{
    pageArea = new QWidget(this);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    setCentralWidget(pageArea);

    rulerBand = new QWidget(pageArea);
    rulerBand->setObjectName(QStringLiteral("RulerCont"));
    rulerBand->setAutoFillBackground(true);
    QPalette bandPalette = rulerBand->palette();
    bandPalette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    rulerBand->setPalette(bandPalette);
    pageRuler = new layout::RulerStrip(QColor(0xC0, 0xC0, 0xC0), rulerBand);
    pageRuler->setObjectName(QStringLiteral("HRuler"));
    textRuler = new layout::RulerStrip(Qt::white, pageRuler);
    textRuler->setObjectName(QStringLiteral("DRuler"));

    textBox = new platform::RichTextBox(pageArea);
    textBox->setObjectName(QStringLiteral("Text"));
    staging = std::make_unique<platform::DocumentEditor>();
    imageHolder = new QLabel(this);
    imageHolder->setObjectName(QStringLiteral("Image1"));
    imageHolder->hide();
}

// One action a command, made from its row of the table.
void FrmEdit::createActions()
{
    auto* alignments = new QActionGroup(this);   // one of the three is checked
    for (const CommandRow& row : CommandTable::commands()) {
        auto* command = new QAction(captionOf(row), this);
        command->setObjectName(QString::fromLatin1(row.objectName));
        if (row.shortcut != NoShortcut)
            command->setShortcut(QKeySequence(row.shortcut));
        if (*row.icon)
            command->setIcon(themeIcon(row.icon));
        if (*row.toolTip)
            command->setToolTip(toolTipOf(row));
        command->setCheckable(row.checking != Checking::None);
        if (row.checking == Checking::Alignment)
            alignments->addAction(command);
        connect(command, &QAction::triggered, this, [this, &row] { runCommand(row); });
        commandActions[std::size_t(row.command)] = command;
    }
    action(Command::AlignLeft)->setChecked(true);
    enableUndoFromTheDocument();
}

void FrmEdit::runCommand(const CommandRow& row)
{
    if (row.handler)
        row.handler(*this);
    if (row.focusBackToText)
        textBox->setFocus();
}

// Undo is offered while the document has something to undo. "Запис" stays offered
// whatever the document's state: saving a clean document writes its file again.
void FrmEdit::enableUndoFromTheDocument()
{
    QAction* undo = action(Command::Undo);
    undo->setEnabled(textBox->document()->isUndoAvailable());
    connect(textBox->document(), &QTextDocument::undoAvailable, undo, &QAction::setEnabled);
}

void FrmEdit::createMenus()
{
    for (const MenuRow& row : CommandTable::menus()) {
        if (row.onMenuBar)
            menuBar()->addMenu(createMenu(row.menu, menuBar()));
    }
}

QMenu* FrmEdit::createMenu(Menu which, QWidget* parent)
{
    const MenuRow& row = CommandTable::row(which);
    auto* menu = new QMenu(captionOf(row), parent);
    menu->setObjectName(QString::fromLatin1(row.objectName));
    for (const MenuEntry& entry : row.entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Command: menu->addAction(action(entry.command)); break;
        case MenuEntry::Kind::Separator: menu->addSeparator(); break;
        case MenuEntry::Kind::Submenu: menu->addMenu(createMenu(entry.submenu, menu)); break;
        case MenuEntry::Kind::RecentFiles:
            recentFilesHolder = menu;
            recentFilesAnchor = menu->addSeparator();
            break;
        }
    }
    return menu;
}

QToolBar* FrmEdit::createToolBar(ToolBar which)
{
    const ToolBarRow& row = CommandTable::row(which);
    QToolBar* bar = addToolBar(QString::fromLatin1(row.objectName));
    bar->setObjectName(QString::fromLatin1(row.objectName));
    return bar;
}

// A button is its command's action; the button widget carries the toolbar's key as its name.
void FrmEdit::addButtons(QToolBar* bar, ToolBar which)
{
    for (const Command command : CommandTable::row(which).buttons) {
        bar->addAction(action(command));
        bar->widgetForAction(action(command))->setObjectName(QString::fromLatin1(CommandTable::row(command).toolKey));
    }
}

void FrmEdit::createToolbars()
{
    fileToolBar = createToolBar(ToolBar::File);
    addButtons(fileToolBar, ToolBar::File);
    editToolBar = createToolBar(ToolBar::Edit);
    addButtons(editToolBar, ToolBar::Edit);

    fontToolBar = addToolBar(QStringLiteral("FontBoxes"));
    fontToolBar->setObjectName(QStringLiteral("FontBoxes"));
    fontNameBox = new QComboBox(fontToolBar);
    fontNameBox->setObjectName(QStringLiteral("cFontName"));
    fontNameBox->setEditable(true);
    fontNameBox->setInsertPolicy(QComboBox::NoInsert);
    fontNameBox->setMinimumWidth(twipsToPixelsX(FontNameBoxWidth));
    fontSizeBox = new QComboBox(fontToolBar);
    fontSizeBox->setObjectName(QStringLiteral("cFontSize"));
    fontSizeBox->setEditable(true);
    fontSizeBox->setInsertPolicy(QComboBox::NoInsert);
    fontSizeBox->setMinimumWidth(twipsToPixelsX(FontSizeBoxWidth));
    fontToolBar->addWidget(fontNameBox);
    fontToolBar->addWidget(fontSizeBox);

    addToolBarBreak();
    formatToolBar = createToolBar(ToolBar::Format);
    auto* placeholder = new QWidget(formatToolBar);
    placeholder->setObjectName(QStringLiteral("FormatPlaceholder"));
    placeholder->setFixedWidth(twipsToPixelsX(FormatPlaceholderWidth));
    formatToolBar->addWidget(placeholder);
    addButtons(formatToolBar, ToolBar::Format);
    const CommandRow& sample = CommandTable::row(Command::Sample);
    primerButton = new QPushButton(captionOf(sample), formatToolBar);
    primerButton->setObjectName(QString::fromLatin1(sample.objectName));
    connect(primerButton, &QPushButton::clicked, action(Command::Sample), &QAction::trigger);
    formatToolBar->addWidget(primerButton);
}

// The editor's functions get the boxes and the commands' actions they show the selection in.
editor::EditorControls FrmEdit::editorControlsOf() const
{
    editor::EditorControls shown;
    shown.text = &textBox->editor();
    shown.view = textBox;
    shown.fontName = fontNameBox;
    shown.fontSize = fontSizeBox;
    shown.bold = action(Command::Bold);
    shown.italic = action(Command::Italic);
    shown.underline = action(Command::Underline);
    shown.leftAlign = action(Command::AlignLeft);
    shown.centerAlign = action(Command::AlignCenter);
    shown.rightAlign = action(Command::AlignRight);
    return shown;
}

// A modeless dialog lives until it is closed; asking for it again brings it forward.
// It works on the text, with whatever else of the session it is given.
template <typename Dialog, typename... Pieces>
void FrmEdit::showModeless(QPointer<Dialog>& slot, Pieces&... pieces)
{
    if (!slot) {
        slot = new Dialog(textBox->editor(), pieces..., this);
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}
// The modeless dialogs the command table opens.
template void FrmEdit::showModeless(QPointer<layout::DlgParagraph>&, platform::Prompter&);
template void FrmEdit::showModeless(QPointer<tools::DlgChangeCase>&);
template void FrmEdit::showModeless(QPointer<tools::DlgSymbols>&);

// Spelling, recent files, dropped files and the recovery copies.
void FrmEdit::wireWritingAids()
{
    autoRecovery = new document::AutoRecovery(*textBox->document(), *docState, session.pageSettings(),
                                              session.printer(), session.prompter(), this);
    spellingControl = spelling::installSpelling(*textBox, textBox->paintOver, *action(Command::Spelling),
                                                session.dictionaries(), session.prompter(), this);
    recentFiles = new RecentFilesMenu(*recentFilesHolder, recentFilesAnchor, *fileCommands, session.prompter(), this);
    fileCommands->fileUsed = [this](const QString& path) { recentFiles->remember(path); };
    new DropTarget(*this, *textBox, *fileCommands, session.prompter());
}

void FrmEdit::wireEditor()
{
    fontBoxes = new editor::FontBoxWatcher(*controls, this);
    connect(textBox, &platform::RichTextBox::mouseUp, this, [this] { editor::updateFromSelection(*controls); });
    connect(textBox, &platform::RichTextBox::gotFocus, this, [this] { editor::updateOnFocus(*controls); });
    connect(textBox, &platform::RichTextBox::pasteReshaped, this,
            [this](int split) {
                session.prompter().inform(this, document::splitParagraphsMessage(split), platform::Icon::Information);
            });
    textBox->keyDownHandler = [this](QKeyEvent* event) { return handleTextKey(event); };

    new TerminationGuard([this] { leaveAfterSignal(); },
                         [this](QSessionManager& manager) {
                             // Asking for interaction is how a session client may show a question.
                             const bool mayEnd = leaveForLogout(manager.allowsInteraction());
                             manager.release();
                             return mayEnd;
                         },
                         this);
}

// The desktop asks before it logs out. Where it lets us ask the user, the usual
// question runs; where it does not, the work is kept in a copy.
bool FrmEdit::leaveForLogout(bool mayAskTheUser)
{
    if (!docState->isModified())
        return true;
    if (!mayAskTheUser) {
        keepRecoveryCopy();
        return true;
    }
    const bool mayEnd = fileCommands->leave();
    if (mayEnd)
        leaveAnsweredAt = textBox->document()->revision();
    return mayEnd;
}

platform::DocumentEditor& FrmEdit::documentText()
{
    return textBox->editor();
}

QString FrmEdit::documentName() const
{
    const QString name = QFileInfo(docState->fileName()).fileName();
    return name.isEmpty() ? document::DefaultFileName : name;
}

void FrmEdit::offerRecovery()
{
    document::offerLeftBehindWork(*fileCommands, *autoRecovery, session.prompter(), this);
}

// The copy goes where the next start offers it back; where that folder takes nothing,
// beside the file or at home, so that the work survives all the same.
void FrmEdit::keepRecoveryCopy()
{
    QString copy = autoRecovery->keepForNextStart();
    // An unnamed document's copy goes where unnamed work is kept, not into the working folder.
    if (copy.isEmpty())
        copy = saveRecoveryCopy(*textBox->document(), docState->isUnnamed() ? QString() : docState->fileName());
    if (copy.isEmpty())
        qWarning("Penmark: the unsaved document could not be kept");
    else
        qWarning("Penmark: the unsaved document was kept in %s", qPrintable(copy));
}

bool FrmEdit::handleTextKey(QKeyEvent* event)
{
    editor::KeyCommands keys;
    keys.leave = [this] { close(); };
    keys.findNext = [this] { search::handleF3(textBox->editor(), session.searchState(), session.prompter(), this); };
    return editor::handleTextKey(textBox->editor(), event, keys);
}

// SIGTERM leaves no one to answer a question: unsaved work is kept in a recovery copy.
void FrmEdit::leaveAfterSignal()
{
    if (docState->isModified())
        keepRecoveryCopy();
    docState->markSaved();
    QCoreApplication::quit();
}

void FrmEdit::showPageSetup()
{
    if (!pageSetupDialog) {
        const auto layOutAgain = [this] {
            drawMeAgain();
            if (preview && preview->isVisible())
                preview->refresh();
        };
        pageSetupDialog = new layout::DlgPageSetup(session.pageSettings(), session.printer(), session.prompter(), this,
                                                   layOutAgain);
    }
    pageSetupDialog->show();
    pageSetupDialog->raise();
    pageSetupDialog->activateWindow();
    drawMeAgain();
}

// The preview is made once and lives on; its close button only hides it.
void FrmEdit::showPreview()
{
    if (!preview)
        preview = new print::FrmDocPreview(*textBox->document(), *pagination, session.printer(),
                                           session.pageSettings(), session.prompter(), this);
    preview->show();
    preview->raise();
    preview->activateWindow();
}

void FrmEdit::runSample()
{
    if (!fileCommands->settleChanges())
        return;
    QString problem;
    const bool complete = tools::buildSampleDocument(textBox->editor(), session.pageSettings(), &problem);
    fileCommands->startUnnamed();
    drawMeAgain();   // the sample is laid out on portrait paper
    if (!complete && !problem.isEmpty())
        session.prompter().inform(this, problem, platform::Icon::Exclamation);
}

void FrmEdit::fillFontLists()
{
    fontNameBox->clear();
    fontNameBox->addItems(session.printer().fonts());
    fontNameBox->setCurrentIndex(-1);
    fontSizeBox->clear();
    for (const char* size : FontSizes)
        fontSizeBox->addItem(QString::fromLatin1(size));
    fontSizeBox->setCurrentIndex(-1);
}

void FrmEdit::formLoad()
{
    controls->fontBoxChanged = false;
    docState->reset();
    imageHolder->hide();
    session.pageSettings().resetMargins();
    session.pageSettings().resetPaper();
    rtf::setDefaultTabTwips(*textBox->document(), rtf::DefaultTabTwips);
    fillFontLists();
}

int FrmEdit::twipsToPixelsX(double twips) const
{
    return platform::units::twipsToPixelsX(this, twips);
}

int FrmEdit::twipsToPixelsY(double twips) const
{
    return platform::units::twipsToPixelsY(this, twips);
}

void FrmEdit::drawMeAgain()
{
    layout::PageSettings& settings = session.pageSettings();
    platform::Printer& printer = session.printer();
    if (settings.orientation != platform::Orientation::Landscape)
        settings.orientation = platform::Orientation::Portrait;
    settings.applyTo(printer);

    const layout::WindowLayout l = layout::computeWindowLayout(printer.width(), settings);
    if (!isMaximized() && !isMinimized() && !isFullScreen())
        setFixedWidth(twipsToPixelsX(l.windowWidth));

    // The ruler band heads the page area, right under the toolbars.
    rulerBand->setGeometry(twipsToPixelsX(RulerContLeft), 0, twipsToPixelsX(l.rulerContWidth),
                           twipsToPixelsY(RulerContHeight));
    pageRuler->setGeometry(twipsToPixelsX(l.pageRulerLeft), twipsToPixelsY(RulerStripTop),
                           twipsToPixelsX(l.pageRulerWidth), twipsToPixelsY(RulerStripHeight));
    textRuler->setGeometry(twipsToPixelsX(l.textRulerLeft), 0, twipsToPixelsX(l.textRulerWidth),
                           twipsToPixelsY(RulerStripHeight));
    textRuler->drawScale(8);
    pageRuler->drawScale(8);

    // The text fills the height below the ruler; the width follows the paper.
    const int textTop = rulerBand->geometry().bottom() + 1 + twipsToPixelsY(TextGapBelowRuler);
    textBox->setGeometry(twipsToPixelsX(l.textLeft), textTop, twipsToPixelsX(l.textWidth),
                         qMax(0, pageArea->height() - textTop));
}

void FrmEdit::toggleBorder()
{
    textBox->setBorderStyle(textBox->borderStyle() == 0 ? 1 : 0);
}

void FrmEdit::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    drawMeAgain();
    textBox->setFocus();
}

void FrmEdit::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        drawMeAgain();
        raise();
    }
}

void FrmEdit::closeEvent(QCloseEvent* event)
{
    // After the logout's question the answer stands while the document is unchanged.
    const bool answered = leaveAnsweredAt == textBox->document()->revision();
    if (!answered && !fileCommands->leave()) {
        event->ignore();
        return;
    }
    // Saved, or left unsaved on purpose: the copy has nothing more to keep.
    autoRecovery->discard();
    QMainWindow::closeEvent(event);
}

} // namespace penmark::app
