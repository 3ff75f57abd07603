#pragma once

#include <DocType.h>
#include <SectionRegistry.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

class BaseView;
class CustomTabView;
class ModelViewController;
class SinglePages;

// Which page a section opens, and the open pages kept in step with the tabs. A kind opens what
// the SectionRegistry holds for it: its page that exists once, a page made per opening with the
// text given at its registration, or an editor of a new document. A kind without a registration
// writes the "not released" text to the status line.
class PageDispatcher : public QObject
{
    Q_OBJECT

public:
    // One entry per open tab: a page that exists once, or the controller of a page made per opening.
    using OpenedEntry = std::variant<BaseView *, std::unique_ptr<ModelViewController>>;
    using StatusLine = std::function<void(const QString &)>;
    static constexpr const char *notReleasedText = "Sorry this menu item not released yet!";

    // The pages that exist once are made as the registry's `Loading` says.
    PageDispatcher(StatusLine statusLine, QObject *parent = nullptr);
    ~PageDispatcher() override;

    void setOutlets(CustomTabView *tabView);
    const std::vector<OpenedEntry> &openedView() const { return m_openedView; }
    // The page that exists once for the kind and its controller, made and loaded now if they
    // were not; nullptr when none is registered.
    BaseView *singleView(DocType kind);
    QObject *singleController(DocType kind);

    void showViewForDocType(DocType kind);
    // A new page of the kind made per opening, handed `kindText` in place of its registered text.
    void addPageOfKind(DocType kind, const QString &kindText);
    void addBaseView(BaseView *view);
    void removedPageAtIndex(int position);
    void clearWindow();
    // A project was opened: the pages that exist once load it (now or when next needed).
    void prepareAllData();

    void addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                           const QDateTime &finish);
    // An editor of a new document of the kind.
    void addNewDocument(DocType kind);
    // The open editor of the stored document brought forward, else a new one on it.
    void addDocumentWithID(qint64 documentId, DocType::Family type);
    // An editor of the stored document in a new tab, without looking for an open one.
    void addStoredDocument(qint64 documentId, DocType::Family family);

private:
    void showSinglePage(DocType kind);
    void showStatusNotReleased();
    // The common road of a page made per opening; false when nothing was shown.
    bool openPage(std::unique_ptr<ModelViewController> controller);
    void addTab(std::unique_ptr<ModelViewController> controller);

    StatusLine m_statusLine;
    std::vector<OpenedEntry> m_openedView;
    QObject *m_singleControllers;
    std::unique_ptr<SinglePages> m_singlePages;
    QPointer<CustomTabView> m_tabView;
};
