#include "DialogPrintRunner.h"

#include <QPrintDialog>
#include <QPrinter>

bool DialogPrintRunner::preparePrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer);
    // The page-set-up options of the dialog carry the orientation choice.
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    return dialog.exec() == QDialog::Accepted;
}
