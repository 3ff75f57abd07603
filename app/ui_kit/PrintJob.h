#pragma once

#include <functional>

class QPagedPaintDevice;
class QPrinter;

// One print run, for every printout: the print panel (through PrintRunner), then the drawing,
// then "true" or "false" on standard output. A print into a PDF file is drawn as the table export
// writes (WholeFile: a file beside the chosen one, renamed over it only when every byte reached
// it), so a print that fails or is killed halfway leaves an older file of that name whole; a file
// that could not be written says why in an alert ("Can't print to the file").
namespace PrintJob {

// `draw` paints onto the device (the prepared printer, or a PDF writer with its page layout and
// resolution) and answers whether every page was drawn.
bool run(QPrinter &printer, const std::function<bool(QPagedPaintDevice &)> &draw);

} // namespace PrintJob
