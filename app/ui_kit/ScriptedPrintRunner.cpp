#include "ScriptedPrintRunner.h"

#include <QPrinter>

bool ScriptedPrintRunner::preparePrinter(QPrinter &printer)
{
    ++m_runs;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_pdfPath);
    printer.setPageOrientation(m_orientation);
    m_lastLayout = printer.pageLayout();
    return m_answers.isEmpty() ? true : m_answers.dequeue();
}
