#include "DateFieldFit.h"

#include "ColumnFit.h"
#include "DateField.h"

#include <Formatting.h>

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace DateFieldFit {

namespace {

// What the style keeps beside the text field of a field with a calendar pop-up: its frame and
// arrow, the same at any width.
int aroundTextField(const DateField &field)
{
    constexpr int anyWidth = 1000;
    QStyleOptionComboBox option;
    option.initFrom(&field);
    option.editable = true;
    option.rect = QRect(0, 0, anyWidth, field.sizeHint().height());
    return anyWidth - field.style()
                          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &field)
                          .width();
}

} // namespace

void widen(DateField &field)
{
    field.ensurePolished();
    const QFontMetricsF metrics(field.font());
    // The text field keeps 2 px on each side of its text; a blank keeps the text off the arrow.
    constexpr int textMargins = 4;
    // A year typed whole where the format shows two digits ("2026" for "26") shows whole too.
    const bool twoDigitYear = !field.displayFormat().contains(QLatin1String("yyyy"));
    const double typedYear = twoDigitYear ? metrics.horizontalAdvance(QStringLiteral("00")) : 0;
    const int text = ColumnFit::widestSampleWidth(field.font(), Formatting::shortDateTimeSamples()) +
                     textMargins +
                     static_cast<int>(std::ceil(metrics.horizontalAdvance(QLatin1Char(' ')) + typedYear));
    const int needed = aroundTextField(field) + text;
    if (needed > std::max(field.minimumWidth(), field.sizeHint().width()))
        field.setMinimumWidth(needed);
}

} // namespace DateFieldFit
