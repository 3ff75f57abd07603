#pragma once

// The application shows its main window before any page opens, so Qt's one-time start of
// widgets (font database, style) is paid before a page's first load. A benchmark that opens a
// page first in its process pays that start here, before any timing, and nothing of the page.
class ToolkitWarmUp
{
public:
    static void showOneTree();
};
