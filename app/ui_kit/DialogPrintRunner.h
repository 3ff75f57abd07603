#pragma once

#include "PrintRunner.h"

// The print panel as QPrintDialog, with the orientation choice offered.
class DialogPrintRunner : public PrintRunner
{
public:
    bool preparePrinter(QPrinter &printer) override;
};
