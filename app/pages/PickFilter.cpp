#include "PickFilter.h"

#include "CatalogPicker.h"
#include "ColumnFit.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Counts up to four digits keep the caption's width; every digit counts as the widest.
constexpr qsizetype widestCount = 9999;
} // namespace

PickFilter::PickFilter(const QString &title, QWidget *parent)
    : QWidget(parent), m_open(new QPushButton(title, this)),
      m_caption(new QLabel(CatalogPicker::countCaption(0), this)),
      m_clear(new QPushButton(QStringLiteral("\u00d7"), this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_clear->setToolTip(tr("Clear"));
    m_clear->setFixedWidth(24);
    m_caption->ensurePolished();
    const QStringList captions = {CatalogPicker::countCaption(0), CatalogPicker::countCaption(widestCount)};
    m_caption->setFixedWidth(ColumnFit::widestSampleWidth(QFontMetricsF(m_caption->font()), captions) +
                             2 * m_caption->margin());
    row->addWidget(m_open);
    row->addWidget(m_caption);
    row->addWidget(m_clear);
}
