#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class BaseView;
class CustomTabViewDelegateProtocol;
class TabViewBody;
class TabViewHeader;

// The tab control of the main window: the tab strip along the top and the page area below
// it, kept in step (header tab i, page i, the page's index i and the delegate's entry i stand
// for the same open page). Code outside closes a page through sendCloseToHeaderTab.
class CustomTabView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool canExportActiveViewToExel READ canExportActiveViewToExel)

public:
    explicit CustomTabView(QWidget *parent = nullptr);

    TabViewHeader *header() const { return m_header; }
    TabViewBody *body() const { return m_body; }
    CustomTabViewDelegateProtocol *delegate() const { return m_delegate; }
    // Not owned: the delegate (the main view controller) outlives the control's use of it.
    void setDelegate(CustomTabViewDelegateProtocol *delegate) { m_delegate = delegate; }

    // True while any open page can export, whether or not it is the active one.
    bool canExportActiveViewToExel() const;

    void setViews();
    // No title gives "Tab #<position>"; no tool tip gives the title.
    void addPageWithView(BaseView *page, const std::optional<QString> &title,
                         const std::optional<QString> &toolTip = std::nullopt);
    void changeActiveTab(int position);
    void closeTabAtPosition(int position);
    void removeAll();
    void updateIndexies();
    void openExistingTab(int position);
    void sendCloseToHeaderTab(int position);
    // Closes the active page as its tab's close button does, asking about unsaved edits first.
    void closeActiveTab();
    // Asks the page at position, shown first when it holds unsaved edits, whether it may close.
    bool confirmClose(int position);
    // Asks every page in turn; false at the first that stays open.
    bool confirmCloseAll();
    // Re-titles an open tab (its tool tip becomes the title too); the caller redraws.
    void updateTitleAtHeaderTabAtIndex(int position, const QString &newTitle, const QColor &newColor);
    int hasViewOfType(const BaseView &probe, qint64 docId) const;
    void printActiveView();
    void exportToExcel();

signals:
    // A page was added or closed, or all were taken away.
    void pagesChanged();
    // The page in front changed, however it was brought there (nullptr: no page is open).
    void activePageChanged(BaseView *page);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TabViewHeader *m_header;
    TabViewBody *m_body;
    CustomTabViewDelegateProtocol *m_delegate = nullptr;
};
