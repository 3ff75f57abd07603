#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class BaseView;

// The page area of the tab control: the open pages are its child widgets in tab order; only
// the active one is shown. It never deletes a page: pages belong to whoever made them.
class TabViewBody : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal gapBelowStrip = 32;

    explicit TabViewBody(QWidget *parent = nullptr);

    std::optional<int> activTab() const { return m_activTab; }
    void setActivTab(std::optional<int> position) { m_activTab = position; }
    QList<BaseView *> pages() const;

    // Takes the parent's area below the strip and the 2-point gap.
    void viewDidMoveToSuperview();
    void addPage(BaseView *page);
    void changeActivPage(int position);
    void closeTabAtPosition(int position);
    void showActivePage();
    // The index of the open editor page of the probe's kind showing document docId, or -1.
    int hasViewOfType(const BaseView &probe, qint64 docId) const;
    void printActiveView();
    void exportToExcel();
    bool activeViewCouldExportToExel() const;
    void removeAll();

signals:
    // The page now in front after any change of the pages or of the active one; nullptr when
    // none is.
    void activePageShown(BaseView *page);

private:
    // The keys go back where they were on a page when it comes in front again (a closed
    // document's tab gives them back to the row that opened it); the first field otherwise.
    void rememberFocusOf(BaseView *page);
    void focusAsLeft(BaseView *page);

    std::optional<int> m_activTab;
    QHash<BaseView *, QPointer<QWidget>> m_focusWhenHidden;
};
