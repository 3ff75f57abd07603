#include "PrintJob.h"

#include "AlertPresenter.h"
#include "PrintRunner.h"

#include <WholeFile.h>

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextStream>

namespace {

void alertFileFailure(const QString &path, const QString &reason)
{
    AlertPresenter::current().runModal(
        AlertRequest::notice(QCoreApplication::translate("PrintJob", "Can't print to the file"),
                             path + QStringLiteral(": ") + reason));
}

bool drawIntoFile(const QPrinter &printer, const std::function<bool(QPagedPaintDevice &)> &draw)
{
    const QString path = printer.outputFileName();
    WholeFile file(path);
    if (!file.open()) {
        alertFileFailure(path, file.failureReason());
        return false;
    }
    QPdfWriter writer(&file);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    const bool drawn = draw(writer);
    if (drawn && file.replace())
        return true;
    // Unless it is put in place, the new file goes with `file` and the older one stays. A drawing
    // that failed on its own says only "false", as on a printer.
    if (drawn || !file.failureReason().isEmpty())
        alertFileFailure(path, file.failureReason());
    return false;
}

} // namespace

namespace PrintJob {

bool run(QPrinter &printer, const std::function<bool(QPagedPaintDevice &)> &draw)
{
    bool printed = PrintRunner::current().preparePrinter(printer);
    if (printed) {
        const bool intoFile =
            printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
        printed = intoFile ? drawIntoFile(printer, draw) : draw(printer);
    }
    QTextStream(stdout) << (printed ? "true" : "false") << Qt::endl;
    return printed;
}

} // namespace PrintJob
