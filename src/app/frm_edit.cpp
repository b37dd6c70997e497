#include "app/frm_edit.h"

#include "app/drop_target.h"
#include "app/recent_files_menu.h"
#include "app/termination_guard.h"
#include "document/auto_recovery.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "document/file_messages.h"
#include "document/insert_commands.h"
#include "document/recovery_offer.h"
#include "editor/alignment.h"
#include "editor/character_format.h"
#include "editor/edit_commands.h"
#include "editor/editor_controls.h"
#include "editor/selection_tracking.h"
#include "layout/dlg_bullets_numbering.h"
#include "layout/dlg_font.h"
#include "layout/dlg_header_footer.h"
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
#include "platform/wait_cursor.h"
#include "platform/window_placement.h"
#include "print/frm_doc_preview.h"
#include "print/pagination_worker.h"
#include "print/frm_print_doc.h"
#include "print/pdf_export_command.h"
#include "search/find_next.h"
#include "search/frm_replace.h"
#include "spelling/spelling_controller.h"
#include "tools/code_page_conversion.h"
#include "tools/dlg_change_case.h"
#include "tools/dlg_date_time.h"
#include "tools/dlg_symbols.h"
#include "tools/sample_document.h"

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

// Toolbar keys that start a menu item.
const QHash<QString, QString>& menuTwins()
{
    static const QHash<QString, QString> twins = {
        {QStringLiteral("NEW"), QStringLiteral("mnuNew")},
        {QStringLiteral("OPEN"), QStringLiteral("mnuOpen")},
        {QStringLiteral("SAVE"), QStringLiteral("mnuSave")},
        {QStringLiteral("PAGESETUP"), QStringLiteral("mnuPageSetup")},
        {QStringLiteral("PREVIEW"), QStringLiteral("mnuPreview")},
        {QStringLiteral("PRINT"), QStringLiteral("mnuPrint")},
        {QStringLiteral("CUT"), QStringLiteral("mnuCut")},
        {QStringLiteral("COPY"), QStringLiteral("mnuCopy")},
        {QStringLiteral("PASTE"), QStringLiteral("mnuPaste")},
        {QStringLiteral("UNDO"), QStringLiteral("mnuUndo")},
    };
    return twins;
}

QString padded(const char* caption, int blanks)
{
    return QString::fromUtf8(caption) + QString(blanks, QLatin1Char(' '));
}

} // namespace

FrmEdit::FrmEdit(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Penmark"));
    createControls();
    pagination = new print::PaginationWorker(*textBox->document(), this);
    createMenus();
    createToolbars();
    docState = std::make_unique<document::DocumentState>(*textBox->document());
    fileCommands = std::make_unique<document::DocumentCommands>(*this, *docState);
    controls = std::make_unique<editor::EditorControls>(editor::makeEditorControls(
        &textBox->editor(), textBox, fontNameBox, fontSizeBox, [this](const QString& name) { return action(name); }));
    wireCommands();
    wireEditor();
    new platform::WindowPlacer(this);
    platform::Printer::instance().setDocumentName([this] { return documentName(); });
    formLoad();
    // The width follows the paper at the first layout; the height is the user's.
    if (const QScreen* screen = this->screen())
        resize(width(), screen->availableGeometry().height() * 3 / 4);
}

// The children outlive the members while the window comes down: nothing that
// reaches the editor's controls may run once those are gone.
FrmEdit::~FrmEdit()
{
    platform::Printer::instance().setDocumentName(nullptr);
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

QAction* FrmEdit::addMenuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    actions.insert(name, item);
    return item;
}

// Captions carry their Alt keys (&): each letter is unique within its menu, and on the
// menu bar; the words the user reads are those of the commands.
void FrmEdit::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Документ"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addMenuItem(file, QStringLiteral("mnuNew"), QStringLiteral("&Нов"), QKeySequence(Qt::CTRL | Qt::Key_N));
    addMenuItem(file, QStringLiteral("mnuOpen"), QStringLiteral("&Чете"), QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addSeparator();
    addMenuItem(file, QStringLiteral("mnuSave"), QStringLiteral("&Запис"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addMenuItem(file, QStringLiteral("mnuSaveAs"), QStringLiteral("Запис &като"));
    file->addSeparator();
    addMenuItem(file, QStringLiteral("mnuPageSetup"), QStringLiteral("&Параметри на страница"));
    addMenuItem(file, QStringLiteral("mnuPreview"), QStringLiteral("Из&глед за печат"));
    addMenuItem(file, QStringLiteral("mnuPrint"), QStringLiteral("Печата &документ"));
    addMenuItem(file, QStringLiteral("mnuExportPdf"), QStringLiteral("&Експорт в PDF…"));
    recentFilesAnchor = file->addSeparator();
    connect(addMenuItem(file, QStringLiteral("mnuexit"), QStringLiteral("&Изход")), &QAction::triggered, this,
            &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Редактор"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    addMenuItem(edit, QStringLiteral("mnuUndo"), QStringLiteral("&Възстановява"));
    edit->addSeparator();
    addMenuItem(edit, QStringLiteral("mnuCut"), padded("&Изтрива", 20), QKeySequence(Qt::CTRL | Qt::Key_X));
    addMenuItem(edit, QStringLiteral("mnuCopy"), padded("&Копира", 24), QKeySequence(Qt::CTRL | Qt::Key_C));
    addMenuItem(edit, QStringLiteral("mnuPaste"), padded("В&мъква", 18), QKeySequence(Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    addMenuItem(edit, QStringLiteral("mnuClear"), QStringLiteral("Из&чиства"), QKeySequence(Qt::Key_Delete));
    addMenuItem(edit, QStringLiteral("mnuSelectAll"), QStringLiteral("Маркира в&сичко"), QKeySequence(Qt::CTRL | Qt::Key_A));
    edit->addSeparator();
    addMenuItem(edit, QStringLiteral("mnuFind"), QStringLiteral("&Търси"));
    addMenuItem(edit, QStringLiteral("mnuReplace"), QStringLiteral("&Заменя"));
    edit->addSeparator();
    addMenuItem(edit, QStringLiteral("mnuAU"), QStringLiteral("&DOS --> WIN"));
    addMenuItem(edit, QStringLiteral("mnuUA"), QStringLiteral("&WIN --> DOS"));
    edit->addSeparator();
    addMenuItem(edit, QStringLiteral("mnuSpelling"), QStringLiteral("&Правопис"))->setCheckable(true);

    QMenu* insert = menuBar()->addMenu(QStringLiteral("&Вмъква"));
    insert->setObjectName(QStringLiteral("mnuInsert"));
    addMenuItem(insert, QStringLiteral("mnuDateTime"), QStringLiteral("&Дата и час"));
    addMenuItem(insert, QStringLiteral("mnuSymbol"), QStringLiteral("&Символи"));
    addMenuItem(insert, QStringLiteral("mnuPicture"), QStringLiteral("&Картина"));
    addMenuItem(insert, QStringLiteral("mnuInsertFile"), QStringLiteral("&Файл"));

    QMenu* format = menuBar()->addMenu(QStringLiteral("&Формат"));
    format->setObjectName(QStringLiteral("mnuFormat"));
    addMenuItem(format, QStringLiteral("mnuFonts"), QStringLiteral("&Шрифтове"));
    addMenuItem(format, QStringLiteral("mnuParagraph"), QStringLiteral("&Параграф"));
    addMenuItem(format, QStringLiteral("mnuHeaderFooter"), QStringLiteral("&Колонтитули…"));
    addMenuItem(format, QStringLiteral("mnuBulletNumber"), QStringLiteral("Bullets and &Numbering"));
    QMenu* alignment = format->addMenu(QStringLiteral("По&дреждане"));
    alignment->setObjectName(QStringLiteral("mnuAlignment"));
    const char* const alignCaptions[] = {"&Ляво", "&Дясно", "&Център"};
    for (int index = 0; index < 3; ++index) {
        QAction* item = addMenuItem(alignment, QStringLiteral("mnuAlign%1").arg(index), QString::fromUtf8(alignCaptions[index]));
        item->setCheckable(true);
    }
    connect(addMenuItem(format, QStringLiteral("mnuBorder"), QStringLiteral("&Бордер")), &QAction::triggered, this,
            &FrmEdit::toggleBorder);
    format->addSeparator();
    addMenuItem(format, QStringLiteral("mnuChangeCase"), QStringLiteral("&Главни букви"));

    QMenu* formulas = menuBar()->addMenu(QStringLiteral("Фор&мули"));
    formulas->setObjectName(QStringLiteral("mnuCalcFormula"));
    addMenuItem(formulas, QStringLiteral("frmFormula"), QStringLiteral("&Формули"));
    addMenuItem(formulas, QStringLiteral("mnuStart"), QStringLiteral("&Стартира изчисленията"));
}

QAction* FrmEdit::addToolButton(QToolBar* bar, const QString& key, const QString& tooltip, const QString& icon,
                                bool checkable)
{
    // Some themes carry a few actions in their symbolic form only.
    const QIcon picture = QIcon::fromTheme(icon, QIcon::fromTheme(icon + QStringLiteral("-symbolic")));
    QAction* button = bar->addAction(picture, key);
    button->setObjectName(key);
    button->setToolTip(tooltip);
    button->setCheckable(checkable);
    actions.insert(key, button);
    connect(button, &QAction::triggered, this, [this, key] { toolbarButtonClick(key); });
    return button;
}

void FrmEdit::createToolbars()
{
    fileToolBar = addToolBar(QStringLiteral("FileTools"));
    fileToolBar->setObjectName(QStringLiteral("FileTools"));
    addToolButton(fileToolBar, QStringLiteral("New"), QStringLiteral("Нов документ"), QStringLiteral("document-new"));
    addToolButton(fileToolBar, QStringLiteral("Open"), QStringLiteral("Чете документ"), QStringLiteral("document-open"));
    addToolButton(fileToolBar, QStringLiteral("Save"), QStringLiteral("Записва документ"), QStringLiteral("document-save"));
    // Breeze draws "document-page-setup" only in its pale symbolic form, which reads as disabled.
    addToolButton(fileToolBar, QStringLiteral("PageSetup"), QStringLiteral("Параметри на страницата"),
                  QStringLiteral("document-properties"));
    addToolButton(fileToolBar, QStringLiteral("Preview"), QStringLiteral("Предпечатен изглед"),
                  QStringLiteral("document-print-preview"));
    addToolButton(fileToolBar, QStringLiteral("Print"), QStringLiteral("Печата документ"), QStringLiteral("document-print"));

    editToolBar = addToolBar(QStringLiteral("EditTools"));
    editToolBar->setObjectName(QStringLiteral("EditTools"));
    addToolButton(editToolBar, QStringLiteral("Cut"), QStringLiteral("Cut"), QStringLiteral("edit-cut"));
    addToolButton(editToolBar, QStringLiteral("Copy"), QStringLiteral("Copy"), QStringLiteral("edit-copy"));
    addToolButton(editToolBar, QStringLiteral("Paste"), QStringLiteral("Paste"), QStringLiteral("edit-paste"));
    addToolButton(editToolBar, QStringLiteral("FontColor"), QStringLiteral("Цвят на буквите"),
                  QStringLiteral("format-text-color"));
    addToolButton(editToolBar, QStringLiteral("Undo"), QStringLiteral("Undo"), QStringLiteral("edit-undo"));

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
    formatToolBar = addToolBar(QStringLiteral("FormatTools"));
    formatToolBar->setObjectName(QStringLiteral("FormatTools"));
    auto* placeholder = new QWidget(formatToolBar);
    placeholder->setObjectName(QStringLiteral("FormatPlaceholder"));
    placeholder->setFixedWidth(twipsToPixelsX(FormatPlaceholderWidth));
    formatToolBar->addWidget(placeholder);
    // The keys every word processor gives the three styles; they start what the buttons start.
    addToolButton(formatToolBar, QStringLiteral("Bold"), QStringLiteral("Bold"), QStringLiteral("format-text-bold"), true)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    addToolButton(formatToolBar, QStringLiteral("Italic"), QStringLiteral("Italic"), QStringLiteral("format-text-italic"), true)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    addToolButton(formatToolBar, QStringLiteral("Underline"), QStringLiteral("Underline"),
                  QStringLiteral("format-text-underline"), true)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    addToolButton(formatToolBar, QStringLiteral("LeftAlign"), QStringLiteral("Left Align"),
                  QStringLiteral("format-justify-left"), true)->setChecked(true);
    addToolButton(formatToolBar, QStringLiteral("CenterAlign"), QStringLiteral("Center Align"),
                  QStringLiteral("format-justify-center"), true);
    addToolButton(formatToolBar, QStringLiteral("RightAlign"), QStringLiteral("Right Align"),
                  QStringLiteral("format-justify-right"), true);
    primerButton = new QPushButton(QStringLiteral("Пример"), formatToolBar);
    primerButton->setObjectName(QStringLiteral("cmdPrimer"));
    formatToolBar->addWidget(primerButton);
}

void FrmEdit::onMenu(const QString& name, std::function<void()> command)
{
    if (QAction* item = actions.value(name))
        connect(item, &QAction::triggered, this, [command = std::move(command)] { command(); });
}

// A modeless dialog lives until it is closed; asking for it again brings it forward.
template <typename Dialog>
void FrmEdit::showModeless(QPointer<Dialog>& slot)
{
    if (!slot) {
        slot = new Dialog(textBox->editor(), this);
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

void FrmEdit::wireCommands()
{
    onMenu(QStringLiteral("mnuPageSetup"), [this] { showPageSetup(); });
    onMenu(QStringLiteral("mnuPreview"), [this] { showPreview(); });
    onMenu(QStringLiteral("mnuPrint"), [this] { print::showPrintDialog(textBox->editor(), *pagination, this); });
    onMenu(QStringLiteral("mnuFind"), [this] { search::findCommand(textBox->editor(), this); });
    onMenu(QStringLiteral("mnuReplace"), [this] { search::replaceCommand(textBox->editor(), this); });
    onMenu(QStringLiteral("mnuAU"), [this] {
        const platform::WaitCursor hourglass;
        tools::dosToWinDocument(*textBox->document());
    });
    onMenu(QStringLiteral("mnuUA"), [this] {
        const platform::WaitCursor hourglass;
        tools::winToDosDocument(*textBox->document());
    });
    onMenu(QStringLiteral("mnuDateTime"), [this] {
        tools::DlgDateTime dialog(textBox->editor(), this);
        dialog.exec();
    });
    onMenu(QStringLiteral("mnuSymbol"), [this] { showModeless(symbolsDialog); });
    onMenu(QStringLiteral("mnuParagraph"), [this] { showModeless(paragraphDialog); });
    onMenu(QStringLiteral("mnuBulletNumber"), [this] { layout::DlgBulletsNumbering(textBox->editor(), this).exec(); });
    onMenu(QStringLiteral("mnuHeaderFooter"), [this] { layout::showHeaderFooterDialog(*textBox->document(), this); });
    onMenu(QStringLiteral("mnuChangeCase"), [this] { showModeless(changeCaseDialog); });
    connect(primerButton, &QPushButton::clicked, this, &FrmEdit::runSample);
    wireWritingAids();
}

// Spelling, the PDF export, recent files, dropped files and the recovery copies.
void FrmEdit::wireWritingAids()
{
    autoRecovery = new document::AutoRecovery(*textBox->document(), *docState, this);
    spellingControl = spelling::installSpelling(*textBox, textBox->paintOver, *actions.value(QStringLiteral("mnuSpelling")), this);
    onMenu(QStringLiteral("mnuExportPdf"),
           [this] { print::exportPdfCommand(*textBox->document(), *pagination, docState->fileName(), this); });
    recentFiles = new RecentFilesMenu(*findChild<QMenu*>(QStringLiteral("mnuFile")), recentFilesAnchor, *fileCommands, this);
    fileCommands->fileUsed = [this](const QString& path) { recentFiles->remember(path); };
    new DropTarget(*this, *textBox, *fileCommands);
}

void FrmEdit::wireEditor()
{
    using namespace document;
    onMenu(QStringLiteral("mnuNew"), [this] { fileCommands->newDocument(); });
    onMenu(QStringLiteral("mnuOpen"), [this] { fileCommands->openDocument(); });
    onMenu(QStringLiteral("mnuSave"), [this] { fileCommands->saveDocument(SaveMode::SaveCurrent); });
    onMenu(QStringLiteral("mnuSaveAs"), [this] { fileCommands->saveDocument(SaveMode::SaveAs); });
    onMenu(QStringLiteral("mnuInsertFile"), [this] { insertFile(textBox->editor(), *staging, this); });
    onMenu(QStringLiteral("mnuPicture"), [this] { insertPicture(textBox->editor(), imageHolder, this); });

    onMenu(QStringLiteral("mnuUndo"), [this] { editor::undo(textBox->editor()); });
    onMenu(QStringLiteral("mnuCut"), [this] { editor::cut(textBox->editor()); });
    onMenu(QStringLiteral("mnuCopy"), [this] { editor::copy(textBox->editor()); });
    onMenu(QStringLiteral("mnuPaste"), [this] { editor::paste(textBox->editor()); });
    onMenu(QStringLiteral("mnuClear"), [this] { editor::clear(textBox->editor()); });
    onMenu(QStringLiteral("mnuSelectAll"), [this] { editor::selectAll(textBox->editor()); });
    onMenu(QStringLiteral("mnuFonts"), [this] { layout::showFontDialog(textBox->editor(), this); });
    for (int index = 0; index < 3; ++index) {
        onMenu(QStringLiteral("mnuAlign%1").arg(index), [this, index] {
            if (const std::optional<platform::Alignment> alignment = editor::alignmentOfMenu(index))
                editor::setAlignment(*controls, *alignment);
        });
    }

    fontBoxes = new editor::FontBoxWatcher(*controls, this);
    connect(textBox, &platform::RichTextBox::mouseUp, this, [this] { editor::updateFromSelection(*controls); });
    connect(textBox, &platform::RichTextBox::gotFocus, this, [this] { editor::updateOnFocus(*controls); });
    connect(textBox, &platform::RichTextBox::pasteReshaped, this,
            [this](int split) { platform::inform(this, document::splitParagraphsMessage(split), platform::Icon::Information); });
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
    document::offerLeftBehindWork(*fileCommands, *autoRecovery, this);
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
    keys.findNext = [this] { search::handleF3(textBox->editor(), this); };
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
        pageSetupDialog = new layout::DlgPageSetup(this, [this] {
            drawMeAgain();
            if (preview && preview->isVisible())
                preview->refresh();
        });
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
        preview = new print::FrmDocPreview(*textBox->document(), *pagination, this);
    preview->show();
    preview->raise();
    preview->activateWindow();
}

void FrmEdit::runSample()
{
    if (!fileCommands->settleChanges())
        return;
    QString problem;
    const bool complete = tools::buildSampleDocument(textBox->editor(), &problem);
    fileCommands->startUnnamed();
    drawMeAgain();   // the sample is laid out on portrait paper
    if (!complete && !problem.isEmpty())
        platform::inform(this, problem, platform::Icon::Exclamation);
}

void FrmEdit::toolbarButtonClick(const QString& key)
{
    runCommand(key.toUpper());
}

void FrmEdit::runCommand(const QString& upperKey)
{
    const QString twin = menuTwins().value(upperKey);
    if (!twin.isEmpty()) {
        if (QAction* item = actions.value(twin))
            item->trigger();
    } else if (upperKey == QLatin1String("BOLD")) {
        editor::toggleStyle(*controls, editor::Style::Bold);
    } else if (upperKey == QLatin1String("ITALIC")) {
        editor::toggleStyle(*controls, editor::Style::Italic);
    } else if (upperKey == QLatin1String("UNDERLINE")) {
        editor::toggleStyle(*controls, editor::Style::Underline);
    } else if (upperKey == QLatin1String("FONTCOLOR")) {
        editor::chooseFontColor(*controls, this);
    } else if (upperKey == QLatin1String("LEFTALIGN")) {
        editor::setAlignment(*controls, platform::Alignment::Left);
    } else if (upperKey == QLatin1String("CENTERALIGN")) {
        editor::setAlignment(*controls, platform::Alignment::Center);
    } else if (upperKey == QLatin1String("RIGHTALIGN")) {
        editor::setAlignment(*controls, platform::Alignment::Right);
    }
    // Edit buttons give the focus back to the text, whatever their command did.
    if (upperKey == QLatin1String("CUT") || upperKey == QLatin1String("COPY") || upperKey == QLatin1String("PASTE")
        || upperKey == QLatin1String("UNDO") || upperKey == QLatin1String("FONTCOLOR"))
        textBox->setFocus();
}

void FrmEdit::fillFontLists()
{
    fontNameBox->clear();
    fontNameBox->addItems(platform::Printer::instance().fonts());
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
    layout::pageSettings().resetMargins();
    layout::pageSettings().resetPaper();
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
    layout::PageSettings& settings = layout::pageSettings();
    platform::Printer& printer = platform::Printer::instance();
    if (settings.orientation != 2)
        settings.orientation = 1;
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
