// The print preview window "Изглед за печат": one page of the document at 100, 75,
// 50 or 25 percent, page and zoom steps, scroll bars and printing the page shown.
// Modeless; the main window keeps one and shows it again, from 25 percent on page 1.
// It follows the document: whenever it is shown, and once typing pauses while it is
// shown, the pages are counted afresh on the pagination worker's thread; meanwhile
// the count reads "…" and typing goes on, and the list and the page shown follow
// when the count is in.
#pragma once

#include "print/preview_renderer.h"

#include <QWidget>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;
class QToolButton;

class QTextDocument;

namespace penmark::platform { class Printer; class Prompter; }
namespace penmark::layout { struct PageSettings; }

namespace penmark::print {

class PaginationWorker;

class FrmDocPreview : public QWidget {
    Q_OBJECT
public:
    FrmDocPreview(QTextDocument& document, PaginationWorker& pages, platform::Printer& printer,
                  const layout::PageSettings& settings, platform::Prompter& prompter, QWidget* parent = nullptr);

    int totalPages() const { return pageTotal; }
    // The pages listed are not yet those of the document as it is now.
    bool counting() const;
    int currentPage() const { return shown; }
    int zoomMode() const { return zoom; }             // 1 = 100 % … 4 = 25 %
    PreviewRenderer& renderer() { return pictures; }
    QLabel* picture(int zoomMode) const { return pics.at(zoomMode - 1); }
    QFrame* picZ() const { return frame; }
    QScrollBar* hScroll() const { return hBar; }
    QScrollBar* vScroll() const { return vBar; }

public slots:
    void refresh();                 // count, list and draw the current page again, once the count is in
    void showPage(int page);        // as choosing it in the page list
    void cmdPrevPageClick();
    void cmdNextPageClick();
    void cmdZoomInClick();
    void cmdZoomOutClick();
    void cboScaleClick();
    void cmdPrintClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addButton(const QString& name, const QString& icon, const QString& tip);
    void buildToolbar();
    void documentChanged();
    void showCounting();
    void showCount();
    void setZoom(int mode);
    void showZoomPicture();
    void updatePageButtons();
    void updateScrollBars();
    void placePicture();

    QTextDocument& document;
    PaginationWorker& pages;
    platform::Printer& printer;
    const layout::PageSettings& settings;
    platform::Prompter& prompter;
    PreviewRenderer pictures;
    QComboBox* pageList = nullptr;
    QLineEdit* totalBox = nullptr;
    QComboBox* scaleList = nullptr;
    QToolButton* prevButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* zoomInButton = nullptr;
    QToolButton* zoomOutButton = nullptr;
    QToolButton* printButton = nullptr;
    QToolButton* closeButton = nullptr;
    QFrame* frame = nullptr;
    std::array<QLabel*, 4> pics {};
    QScrollBar* hBar = nullptr;
    QScrollBar* vBar = nullptr;
    int pageTotal = 0;
    int shown = 1;
    int zoom = 4;
    QTimer* recount = nullptr;
};

} // namespace penmark::print
