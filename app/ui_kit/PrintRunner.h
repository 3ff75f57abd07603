#pragma once

class QPrinter;

// The one door to the print panel of a print run; tests install a scripted one that prints
// to PDF without asking.
class PrintRunner
{
public:
    virtual ~PrintRunner() = default;

    // Shows the print panel for the printer (which may change it); true when the user
    // chose to print.
    virtual bool preparePrinter(QPrinter &printer) = 0;
    // How long, in milliseconds, a print run must be expected to take for it to show its
    // progress (PrintProgress).
    virtual int progressDelay() const = 0;

    static PrintRunner &current();
    static void install(PrintRunner *runner); // nullptr puts the Qt print dialog back
};
