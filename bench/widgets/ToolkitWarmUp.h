#pragma once

class Connector;
class QString;

// The application shows its main window before any page opens, so Qt's one-time start of
// widgets (font database, style) is paid before a page's first load. A benchmark that opens a
// page first in its process pays that start here, before any timing, and nothing of the page.
class ToolkitWarmUp
{
public:
    static void showOneTree();
    // The main of a page's benchmark: the application offscreen (unless told otherwise), the
    // toolkit warmed up, then the benchmarks on a ten-year copy (BenchProject::runOnTenYearCopy).
    static int runOnTenYearCopy(int argc, char **argv, const QString &copyName, Connector *&shared);
};
