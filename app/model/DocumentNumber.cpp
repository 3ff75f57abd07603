#include "DocumentNumber.h"

#include <limits>

DocumentNumber::DocumentNumber() = default;

qint64 DocumentNumber::getNextNumber()
{
    // A counter at the largest number stays there rather than wrapping to a negative number.
    if (m_docNumber < std::numeric_limits<qint64>::max())
        ++m_docNumber;
    return m_docNumber;
}
