#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class TabViewHeaderTab;

// The tab strip: one header tab per open page at equal widths, and a thin baseline that
// leaves a gap under the active tab. Its parent is always a CustomTabView.
class TabViewHeader : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal stripHeight = 30;
    static constexpr qreal tabY = 1;
    static constexpr qreal baselineWidth = 0.2;

    explicit TabViewHeader(QWidget *parent = nullptr);

    std::optional<double> activTab() const { return m_activTab; }
    void setActivTab(std::optional<double> position) { m_activTab = position; }
    // The tabs in order (tab i has position i).
    QList<TabViewHeaderTab *> tabs() const;

    // Takes the top 30 points of the parent, across its whole width.
    void viewDidMoveToSuperview();
    qreal calculateHeaderTabWidth() const;
    void changeSubviews(qreal width);
    // Adds a tab at the end and makes it active. No title gives "Tab #<position>"; no tool
    // tip gives the title; no colour keeps black.
    void addPageWithTitle(const std::optional<QString> &title, const std::optional<QString> &toolTip,
                          const std::optional<QColor> &color);
    // A tab's report of a mouse-up on it.
    void changeActivTab(TabViewHeaderTab *tab);
    void changeActivePage(int position);
    void openExistingTab(int position);
    void redrawChildren(int position);
    // A tab's report that it has left the strip.
    void closedSubviewWithAtPosition(int position);
    void removeAll();

    // The baseline in the strip's bottom-up coordinates: two segments leaving out the active
    // tab; none without tabs.
    QList<QLineF> baselineSegments() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutTabs();

    std::optional<double> m_activTab;
};
