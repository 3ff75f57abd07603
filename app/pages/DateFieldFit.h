#pragma once

class DateField;

// Widens a date-and-time field with a calendar pop-up that shows the locale's short date and
// time, so that its widest text shows whole beside the pop-up's arrow, a year typed with four digits
// too; a field already wide enough keeps its width.
namespace DateFieldFit {

void widen(DateField &field);

} // namespace DateFieldFit
