#pragma once

#include "PrintRunner.h"

// The print panel as QPrintDialog, with the orientation choice offered.
class DialogPrintRunner : public PrintRunner
{
public:
    bool preparePrinter(QPrinter &printer) override;
    // A run expected to take half a second or more shows its progress; a shorter one passes as
    // a moment.
    int progressDelay() const override { return 500; }
};
