#pragma once

#include <BalanceSource.h>
#include <BaseView.h>
#include <DocType.h>
#include <ModelViewController.h>

#include <QList>
#include <QString>

#include <memory>

class DocumentModel;

// Stand-ins for the pages of later layers, registered through SectionRegistry for one test.
class FakePage : public BaseView
{
    Q_OBJECT

public:
    explicit FakePage(const QString &name, DocType::Family family = DocType::Family::None,
                      qint64 documentId = 0);
    DocType::Family documentFamily() const override { return m_family; }
    qint64 documentId() const override { return m_documentId; }

private:
    DocType::Family m_family;
    qint64 m_documentId;
};

// The controller of a page that exists once; as the balance page's, it gives -0.01 (or `figure`).
class FakeSingleController : public QObject, public BalanceSource
{
    Q_OBJECT

public:
    using QObject::QObject;
    std::optional<Decimal> balance() const override { return figure; }

    std::optional<Decimal> figure = Decimal::fromParts(-1, -2);
};

class FakePageController : public ModelViewController
{
    Q_OBJECT

public:
    FakePageController(const QString &name, std::unique_ptr<DocumentModel> document = {});
    ~FakePageController() override;

    void instantiateMainView() override;
    void clearSelf() override { ++clearedCount; }

    QString m_name;
    std::unique_ptr<DocumentModel> m_document;
    static int clearedCount;
};

// What the fake registrations saw, in order.
struct FakeSectionLog
{
    QStringList prepared;    // kinds whose single page was prepared
    QStringList pagesMade;   // "<kind>:<kind text>" of each page made per opening
    QStringList editorsMade; // "<kind>:<record class>" of each editor made
};

// Registers a fake for every kind that has a page, or only the given kinds.
void registerFakeSections(FakeSectionLog &log, const QList<DocType> &only = {});
void unregisterFakeSections();
