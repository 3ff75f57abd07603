#pragma once

class QWidget;

// The default print action of a page: the print panel, then the page as the screen shows it,
// scaled to fit one A4 page. Writes the outcome ("true"/"false") to the standard output.
namespace WidgetPrinter {

bool print(QWidget &widget);

} // namespace WidgetPrinter
