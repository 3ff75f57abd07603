#include "TaggedPopUpButton.h"

#include <QMetaObject>
#include <QStandardItemModel>

namespace {
constexpr int tagRole = Qt::UserRole;
}

TaggedPopUpButton::TaggedPopUpButton(QWidget *parent) : QComboBox(parent)
{
    // The button's own model is the standard item model its entries are appended to.
    connect(this, &QComboBox::activated, this, &TaggedPopUpButton::onActivated);
}

void TaggedPopUpButton::addEntry(const QString &title, qint64 tag, bool enabled)
{
    auto *item = new QStandardItem(title);
    item->setData(tag, tagRole);
    item->setEnabled(enabled);
    // Items are appended to the model directly: QComboBox would otherwise select the first
    // entry of an empty button on its own.
    const bool wasEmpty = count() == 0;
    qobject_cast<QStandardItemModel *>(model())->appendRow(item);
    if (wasEmpty)
        setCurrentIndex(-1);
}

void TaggedPopUpButton::setEntries(const QList<Entry> &entries)
{
    const qint64 kept = selectedTag();
    const bool hadSelection = currentIndex() >= 0;
    const QSignalBlocker blocker(this);
    clear();
    for (const Entry &entry : entries)
        addEntry(entry.title, entry.tag, entry.enabled);
    setCurrentIndex(-1);
    if (hadSelection)
        selectTag(kept);
}

void TaggedPopUpButton::setEntryEnabled(int index, bool enabled)
{
    if (QStandardItem *item = qobject_cast<QStandardItemModel *>(model())->item(index))
        item->setEnabled(enabled);
}

bool TaggedPopUpButton::isEntryEnabled(int index) const
{
    const QStandardItem *item = qobject_cast<QStandardItemModel *>(model())->item(index);
    return item && item->isEnabled();
}

qint64 TaggedPopUpButton::tagAt(int index) const
{
    return itemData(index, tagRole).toLongLong();
}

qint64 TaggedPopUpButton::selectedTag() const
{
    return currentIndex() < 0 ? 0 : tagAt(currentIndex());
}

void TaggedPopUpButton::selectTag(qint64 tag)
{
    setCurrentIndex(findData(tag, tagRole));
}

void TaggedPopUpButton::bindToRecord(QObject *record, const QByteArray &property)
{
    m_record = record;
    m_property = property;
}

void TaggedPopUpButton::onActivated(int index)
{
    const qint64 tag = tagAt(index);
    // A key the record does not have is never added as a dynamic property.
    if (m_record && m_record->metaObject()->indexOfProperty(m_property.constData()) >= 0)
        m_record->setProperty(m_property.constData(), tag);
    emit tagActivated(tag);
}
