#pragma once

#include <QComboBox>
#include <QList>
#include <QPointer>

// A pop-up button whose entries carry tags (record ids): one entry per record even when
// names repeat, entries enabled one by one, no selection reads as tag 0, a refill keeps the
// selected tag, and only the user's choice (activated) writes into the bound record.
class TaggedPopUpButton : public QComboBox
{
    Q_OBJECT

public:
    struct Entry
    {
        QString title;
        qint64 tag = 0;
        bool enabled = true;
    };

    explicit TaggedPopUpButton(QWidget *parent = nullptr);

    void addEntry(const QString &title, qint64 tag, bool enabled = true);
    // Replaces every entry; the selected tag stays selected when it is still offered.
    void setEntries(const QList<Entry> &entries);
    void setEntryEnabled(int index, bool enabled);
    bool isEntryEnabled(int index) const;
    qint64 tagAt(int index) const;

    // The selected entry's tag, or 0 with no selection.
    qint64 selectedTag() const;
    // Selects the first entry with the tag; no such entry leaves no selection. Never writes
    // into the record.
    void selectTag(qint64 tag);

    // The user's choice sets this property of the record to the chosen tag.
    void bindToRecord(QObject *record, const QByteArray &property);

signals:
    void tagActivated(qint64 tag);

private:
    void onActivated(int index);

    QPointer<QObject> m_record;
    QByteArray m_property;
};
