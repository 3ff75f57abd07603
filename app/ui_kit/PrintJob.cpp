#include "PrintJob.h"

#include "PrintRunner.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextStream>

namespace {

bool drawIntoFile(const QPrinter &printer, const std::function<bool(QPagedPaintDevice &)> &draw)
{
    QSaveFile file(printer.outputFileName());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    return draw(writer) && file.commit();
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
