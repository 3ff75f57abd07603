#include "DialogColorPanel.h"

#include <QColorDialog>

QColor DialogColorPanel::choose(const QColor &initial, QWidget *parent)
{
    return QColorDialog::getColor(initial, parent);
}
