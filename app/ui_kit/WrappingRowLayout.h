#pragma once

#include <QLayout>
#include <QList>

// A row of controls at their natural widths that goes on in a further line where the width
// runs out, so that none is squeezed below what its text needs. Items joined to the next one
// (a caption and its field) move to a new line together; the items of a line with a stretch
// share what the line leaves over; a spacing never starts a line.
//
//     auto *row = new WrappingRowLayout(bar);
//     row->addWidget(caption, 0, WrappingRowLayout::KeepWithNext::Yes);
//     row->addWidget(field, 1);
class WrappingRowLayout : public QLayout
{
    Q_OBJECT

public:
    enum class KeepWithNext { No, Yes };

    explicit WrappingRowLayout(QWidget *parent = nullptr);
    ~WrappingRowLayout() override;

    void addWidget(QWidget *widget, int stretch = 0, KeepWithNext keep = KeepWithNext::No);
    void insertWidget(int index, QWidget *widget, int stretch = 0, KeepWithNext keep = KeepWithNext::No);
    void addSpacing(int width);

    void addItem(QLayoutItem *item) override;
    int count() const override { return static_cast<int>(m_entries.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Entry
    {
        QLayoutItem *item = nullptr;
        int stretch = 0;
        bool keepWithNext = false;
    };
    // The shown items in runs that stay on one line.
    QList<QList<Entry>> runs() const;
    int runWidth(const QList<Entry> &run) const;
    // Lays the items out in `rect` (only measures unless `apply`); the height used.
    int arrange(const QRect &rect, bool apply) const;
    void placeLine(const QList<Entry> &line, const QRect &area, int height) const;
    int horizontalGap() const;

    QList<Entry> m_entries;
};
