// Run from an installed tree's bin folder: prints what the program finds there at start,
// one "key: value" a line, for check_install_tree.sh to compare with the tree.
#include "app/application_setup.h"
#include "layout/page_settings.h"
#include "platform/document_editor.h"
#include "tools/sample_document.h"

#include <QApplication>
#include <cstdio>

namespace {

void print(const char* key, const QString& value) { std::printf("%s: %s\n", key, value.toLocal8Bit().constData()); }

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    penmark::app::setUpApplication(application);
    print("desktop-file", QGuiApplication::desktopFileName());
    print("organization", QCoreApplication::organizationName());
    print("sample-picture", penmark::tools::samplePicturePath());
    penmark::platform::DocumentEditor box;
    penmark::layout::PageSettings settings;
    QString problem;
    const bool complete = penmark::tools::buildSampleDocument(box, settings, &problem);
    print("sample-complete", complete ? QStringLiteral("yes") : problem);
    return 0;
}
