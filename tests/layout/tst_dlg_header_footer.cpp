// The "Колонтитули…" dialog: it shows the document's header and footer, OK puts
// the edited ones into the document, "Отказ" changes nothing.
#include "layout/dlg_header_footer.h"
#include "platform/document_parts.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using namespace penmark;
using platform::Band;
using platform::DocumentParts;
using platform::PageKind;

namespace {

const QByteArray WithHeader = "{\\rtf1\\ansi {\\header\\pard Old header\\par}\\pard Body\\par}";

} // namespace

class TestDlgHeaderFooter : public QObject {
    Q_OBJECT

private slots:
    void showsTheDocumentsParts()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, WithHeader);
        layout::DlgHeaderFooter dialog(document);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Колонтитули"));
        QCOMPARE(dialog.headerBox()->toPlainText(), QStringLiteral("Old header"));
        QCOMPARE(dialog.footerBox()->toPlainText(), QString());
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Отказ"));
    }

    // OK with a new footer and an emptied header: the footer is written, the header gone.
    void okPutsTheEditsIntoTheDocument_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Отказ") << false;
    }
    void okPutsTheEditsIntoTheDocument()
    {
        QFETCH(bool, accept);
        QTextDocument document;
        rtf::readRtfDocument(document, WithHeader);
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<layout::DlgHeaderFooter*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->headerBox()->clear();
            dialog->footerBox()->setPlainText(QStringLiteral("New footer"));
            (accept ? dialog->okButton() : dialog->cancelButton())->click();
        });
        layout::showHeaderFooterDialog(document, nullptr);
        const DocumentParts& parts = DocumentParts::of(document);
        QCOMPARE(document.isModified(), accept);
        QCOMPARE(parts.headerFooter(Band::Header, PageKind::All) == nullptr, accept);
        const QTextDocument* footer = parts.headerFooter(Band::Footer, PageKind::All);
        QCOMPARE(footer ? footer->toPlainText() : QString(), accept ? QStringLiteral("New footer") : QString());
        const QByteArray saved = rtf::writeRtf(document);
        QCOMPARE(saved.contains("{\\footer"), accept);
        QCOMPARE(saved.contains("Old header"), !accept);
    }

    // OK without a change leaves the document clean.
    void unchangedPartsLeaveTheDocumentClean()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, WithHeader);
        layout::DlgHeaderFooter dialog(document);
        QVERIFY(!layout::applyHeaderFooter(document, Band::Header, *dialog.headerBox()->document()));
        QVERIFY(!layout::applyHeaderFooter(document, Band::Footer, *dialog.footerBox()->document()));
        QVERIFY(!document.isModified());
    }
};

QTEST_MAIN(TestDlgHeaderFooter)
#include "tst_dlg_header_footer.moc"
