#pragma once

#include <QColor>

// The colours records give their values and titles. QColor is the only piece of QtGui the
// model layer uses (no widgets, no display needed).
namespace RecordColors {

// The system red: negative balances, unconfirmed document titles.
inline QColor alertRed()
{
    return QColor::fromRgbF(1.0f, 0.0f, 0.0f, 1.0f);
}

// The calibrated blue (0.121, 0.212, 0.607): balances of 0 and above, confirmed titles.
inline QColor calmBlue()
{
    return QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
}

// Red below 0, blue otherwise.
inline QColor balanceColor(double balance)
{
    return balance < 0 ? alertRed() : calmBlue();
}

} // namespace RecordColors
