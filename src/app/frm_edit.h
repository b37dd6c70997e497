// The main window: the menus, the three toolbars with the font boxes, the ruler
// and the document. It lays itself out from the paper width and the margins on
// every activation and resize, and hands each command to the code that does it.
#pragma once

#include "app/commands.h"
#include "document/document_window.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QComboBox;
class QSessionManager;
class QLabel;
class QPushButton;
class QToolBar;

namespace penmark::platform {
class DocumentEditor;
class RichTextBox;
}
namespace penmark::layout { class RulerStrip; class DlgParagraph; class DlgPageSetup; }
namespace penmark::print {
class FrmDocPreview;
class PaginationWorker;
} // namespace penmark::print
namespace penmark::tools { class DlgChangeCase; class DlgSymbols; }
namespace penmark::document { class DocumentState; class DocumentCommands; class AutoRecovery; }
namespace penmark::editor { struct EditorControls; class FontBoxWatcher; }
namespace penmark::spelling { class SpellingController; }

namespace penmark::app {

class RecentFilesMenu;
class Session;

class FrmEdit : public QMainWindow, public document::DocumentWindow {
    Q_OBJECT
public:
    explicit FrmEdit(Session& session, QWidget* parent = nullptr);
    ~FrmEdit() override;

    platform::RichTextBox* text() const { return textBox; }
    document::DocumentState& documentState() { return *docState; }
    document::DocumentCommands& documentCommands() { return *fileCommands; }
    editor::EditorControls& editorControls() { return *controls; }
    spelling::SpellingController& spelling() { return *spellingControl; }
    RecentFilesMenu& recentFilesMenu() { return *recentFiles; }
    document::AutoRecovery& recovery() { return *autoRecovery; }
    // At start: offers back the work that a crash left in recovery copies.
    void offerRecovery();

    // What the file commands need of the window.
    platform::DocumentEditor& documentText() override;
    QWidget* widget() override { return this; }
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    // The document's own name, without its folder: what print jobs are called.
    QString documentName() const;
    void restartState() override { formLoad(); }
    platform::DocumentEditor* txtCopy() const { return staging.get(); }
    QLabel* image1() const { return imageHolder; }
    QComboBox* cFontName() const { return fontNameBox; }
    QComboBox* cFontSize() const { return fontSizeBox; }
    QWidget* rulerCont() const { return rulerBand; }
    layout::RulerStrip* hRuler() const { return pageRuler; }
    layout::RulerStrip* dRuler() const { return textRuler; }
    QToolBar* fileTools() const { return fileToolBar; }
    QToolBar* editTools() const { return editToolBar; }
    QToolBar* formatTools() const { return formatToolBar; }
    QPushButton* cmdPrimer() const { return primerButton; }
    // The one action of a command: its menu item, its toolbar button and its shortcut.
    QAction* action(Command command) const { return commandActions[std::size_t(command)]; }

    // The start-up state: font lists, margins, document flags.
    void formLoad();
    // Lays the window out again from the paper and the margins, and redraws the ruler.
    void drawMeAgain();
    // The desktop's logout: whether the session may end. Without leave to ask the user,
    // a modified document is kept in a recovery copy.
    bool leaveForLogout(bool mayAskTheUser);

    // Twips to pixels at this window's screen resolution; the one place this happens.
    int twipsToPixelsX(double twips) const;
    int twipsToPixelsY(double twips) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The command table's handlers work on the window's pieces.
    friend class CommandTable;

    void createControls();
    void createActions();
    void runCommand(const CommandRow& row);
    void enableUndoFromTheDocument();
    void createMenus();
    QMenu* createMenu(Menu which, QWidget* parent);
    void createToolbars();
    QToolBar* createToolBar(ToolBar which);
    void addButtons(QToolBar* bar, ToolBar which);
    editor::EditorControls editorControlsOf() const;
    void fillFontLists();
    void toggleBorder();
    template <typename Dialog, typename... Pieces>
    void showModeless(QPointer<Dialog>& slot, Pieces&... pieces);
    void runSample();
    void showPageSetup();
    void showPreview();
    void wireEditor();
    void wireWritingAids();
    bool handleTextKey(QKeyEvent* event);
    void leaveAfterSignal();
    void keepRecoveryCopy();

    Session& session;
    platform::RichTextBox* textBox = nullptr;
    std::unique_ptr<platform::DocumentEditor> staging;   // inserted files are read here first
    QLabel* imageHolder = nullptr;
    QComboBox* fontNameBox = nullptr;
    QComboBox* fontSizeBox = nullptr;
    QWidget* pageArea = nullptr;
    QWidget* rulerBand = nullptr;
    layout::RulerStrip* pageRuler = nullptr;
    layout::RulerStrip* textRuler = nullptr;
    QToolBar* fileToolBar = nullptr;
    QToolBar* editToolBar = nullptr;
    QToolBar* fontToolBar = nullptr;
    QToolBar* formatToolBar = nullptr;
    QPushButton* primerButton = nullptr;
    std::array<QAction*, CommandCount> commandActions{};
    std::unique_ptr<document::DocumentState> docState;
    std::unique_ptr<document::DocumentCommands> fileCommands;
    std::unique_ptr<editor::EditorControls> controls;
    editor::FontBoxWatcher* fontBoxes = nullptr;
    spelling::SpellingController* spellingControl = nullptr;
    QMenu* recentFilesHolder = nullptr;
    QAction* recentFilesAnchor = nullptr;   // the recent files go before it
    RecentFilesMenu* recentFiles = nullptr;
    document::AutoRecovery* autoRecovery = nullptr;
    QPointer<layout::DlgParagraph> paragraphDialog;
    QPointer<tools::DlgChangeCase> changeCaseDialog;
    QPointer<tools::DlgSymbols> symbolsDialog;
    QPointer<layout::DlgPageSetup> pageSetupDialog;
    QPointer<print::FrmDocPreview> preview;
    print::PaginationWorker* pagination = nullptr;   // the document's pages for the preview, print and PDF
    int leaveAnsweredAt = -1;   // the document's revision when the logout's question was answered
};

} // namespace penmark::app
