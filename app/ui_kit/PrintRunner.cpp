#include "PrintRunner.h"

#include "DialogPrintRunner.h"
#include "Seam.h"

PrintRunner &PrintRunner::current()
{
    return Seam::current<PrintRunner, DialogPrintRunner>();
}

void PrintRunner::install(PrintRunner *runner)
{
    Seam::installed<PrintRunner>() = runner;
}
