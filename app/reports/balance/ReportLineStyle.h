#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

// The screen styles the balance and the payment calendar share for their emphasised lines.
namespace ReportLineStyle {

// The dark blue of headings and closing lines.
QColor blue();
// Bold oblique Helvetica (its metric twin where missing) at the size given.
QFont emphasis(int pointSize);
// A closing line's name stands right-aligned; an invalid value leaves every other cell alone.
QVariant nameAlignment(const QString &identifier, bool closing);

} // namespace ReportLineStyle
