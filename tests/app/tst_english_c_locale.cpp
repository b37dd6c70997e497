// A C locale says nothing of the user's language: the interface stays Bulgarian, with Qt's own
// buttons in Bulgarian too, even when LANGUAGE asks for English (the C library ignores it there).
// Its CTest entry runs it with LANG=C and LANGUAGE=en.
#include "app/application_setup.h"
#include "app/frm_edit.h"
#include "app/translation.h"

#include "interface_captions.h"
#include "isolated_settings.h"
#include "session_window.h"
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace penmark;

class TestEnglishCLocale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void theInterfaceStaysBulgarian()
    {
        QCOMPARE(app::interfaceLanguage(QLocale::system()), app::InterfaceLanguage::Bulgarian);
        SessionWindow opened;
        app::FrmEdit& window = opened.open();
        QStringList titles;
        for (QAction* menu : window.menuBar()->actions())
            titles.append(menu->text());
        QCOMPARE(titles, (QStringList{"&Документ", "&Редактор", "&Вмъква", "&Формат", "Фор&мули"}));
        QDialogButtonBox qtButtons(QDialogButtonBox::Cancel);
        QVERIFY2(testing::holdsCyrillic(qtButtons.button(QDialogButtonBox::Cancel)->text()),
                 qPrintable(qtButtons.button(QDialogButtonBox::Cancel)->text()));
    }
};

QTEST_MAIN(TestEnglishCLocale)
#include "tst_english_c_locale.moc"
