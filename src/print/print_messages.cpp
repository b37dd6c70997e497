#include "print/print_messages.h"

#include "document/file_messages.h"

#include <QCoreApplication>

namespace penmark::print {

QString printProblemMessage(const platform::PrintProblem& problem)
{
    using platform::PrintFailure;
    switch (problem.failure) {
    case PrintFailure::None:
        break;
    case PrintFailure::NoPrinter:
        return QCoreApplication::translate("penmark::print", "Няма инсталиран принтер.");
    case PrintFailure::PrinterCannotStart:
        return QCoreApplication::translate("penmark::print", "Принтерът „%1“ не може да започне печат.").arg(problem.target);
    case PrintFailure::FileNotWritten:
        return document::fileNotWrittenMessage(problem.target);
    case PrintFailure::PageNotStarted:
        return QCoreApplication::translate("penmark::print", "Следващата страница не може да бъде започната.");
    case PrintFailure::JobNotFinished:
        return QCoreApplication::translate("penmark::print", "Печатът не можа да бъде завършен.");
    }
    return {};
}

} // namespace penmark::print
