#include "PostingTexts.h"

namespace PostingTexts {

QString number(double value)
{
    QString text = QString::asprintf("%.15g", value);
    if (!text.contains('.') && !text.contains('e') && !text.contains("inf") && !text.contains("nan"))
        text += ".0";
    return text;
}

} // namespace PostingTexts
