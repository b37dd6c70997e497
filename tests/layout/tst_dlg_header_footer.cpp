// The "Колонтитули…" dialog: it shows the document's header and footer, OK puts
// the edited ones into the document, "Отказ" changes nothing.
#include "layout/dlg_header_footer.h"
#include "platform/document_parts.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "test_files.h"

#include <QComboBox>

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

QByteArray threeSections()
{
    return test_files::readFile(QStringLiteral(PENMARK_TEST_DATA "/rtf/word-sections.rtf"));
}

QString ownText(const QTextDocument& body, Band band, PageKind kind, int section)
{
    const QTextDocument* part = DocumentParts::of(body).headerFooter(band, kind, section);
    return part ? part->toPlainText() : QStringLiteral("<none>");
}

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

    // The section is picked only where there is more than one, in the body's order.
    void sectionIsPickedWhenThereAreSeveral_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("one section") << WithHeader << QStringList{QStringLiteral("Раздел 1")};
        QTest::newRow("three sections") << threeSections()
                                        << QStringList{QStringLiteral("Раздел 1"), QStringLiteral("Раздел 2"),
                                                       QStringLiteral("Раздел 3")};
    }
    void sectionIsPickedWhenThereAreSeveral()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, sections);
        QTextDocument document;
        rtf::readRtfDocument(document, rtf);
        layout::DlgHeaderFooter dialog(document);
        QStringList items;
        for (int i = 0; i < dialog.sectionBox()->count(); ++i)
            items << dialog.sectionBox()->itemText(i);
        QCOMPARE(items, sections);
        QCOMPARE(dialog.sectionBox()->isVisibleTo(&dialog), sections.size() > 1);
    }

    // Each section shows its own header and footer; the edits of every section the
    // user looked at go into that section alone, and a section given a footer of its
    // own stops showing the one before it.
    void editsGoToTheirSection()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, threeSections());
        layout::DlgHeaderFooter dialog(document);
        QCOMPARE(dialog.headerBox()->toPlainText(), QStringLiteral("HeadOne Горе 2"));
        dialog.sectionBox()->setCurrentIndex(1);
        QCOMPARE(dialog.headerBox()->toPlainText(), QStringLiteral("HeadTwo втори"));
        QCOMPARE(dialog.footerBox()->toPlainText(), QString());
        dialog.headerBox()->setPlainText(QStringLiteral("NewTwo"));
        dialog.sectionBox()->setCurrentIndex(2);
        QCOMPARE(dialog.headerBox()->toPlainText(), QString());
        dialog.footerBox()->setPlainText(QStringLiteral("FootThree"));
        dialog.sectionBox()->setCurrentIndex(1);
        QCOMPARE(dialog.headerBox()->toPlainText(), QStringLiteral("NewTwo"));
        dialog.sectionBox()->setCurrentIndex(0);
        dialog.apply(document);
        QVERIFY(document.isModified());
        QCOMPARE(ownText(document, Band::Header, PageKind::Right, 0), QStringLiteral("HeadOne Горе 2"));
        QCOMPARE(ownText(document, Band::Header, PageKind::Right, 1), QStringLiteral("NewTwo"));
        QCOMPARE(ownText(document, Band::Footer, PageKind::All, 1), QStringLiteral("<none>"));
        QCOMPARE(ownText(document, Band::Footer, PageKind::All, 2), QStringLiteral("FootThree"));
        QTextDocument saved;
        rtf::readRtfDocument(saved, rtf::writeRtf(document));
        QCOMPARE(ownText(saved, Band::Header, PageKind::Right, 1), QStringLiteral("NewTwo"));
        QCOMPARE(ownText(saved, Band::Footer, PageKind::All, 2), QStringLiteral("FootThree"));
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
        // Looking at other sections changes none of them either.
        QTextDocument sectioned;
        rtf::readRtfDocument(sectioned, threeSections());
        layout::DlgHeaderFooter picking(sectioned);
        picking.sectionBox()->setCurrentIndex(1);
        picking.sectionBox()->setCurrentIndex(2);
        picking.apply(sectioned);
        QVERIFY(!sectioned.isModified());
    }
};

QTEST_MAIN(TestDlgHeaderFooter)
#include "tst_dlg_header_footer.moc"
