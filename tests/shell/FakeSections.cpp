#include "FakeSections.h"

#include <DocumentModel.h>
#include <SectionRegistry.h>

#include <QWidget>

int FakePageController::clearedCount = 0;

FakePage::FakePage(const QString &name, DocType::Family family, qint64 documentId)
    : m_family(family), m_documentId(documentId)
{
    setName(name);
    setTip(name);
}

FakePageController::FakePageController(const QString &name, std::unique_ptr<DocumentModel> document)
    : m_name(name), m_document(std::move(document))
{}

FakePageController::~FakePageController() = default;

void FakePageController::instantiateMainView()
{
    const DocType::Family family = m_document ? m_document->docType().family() : DocType::Family::None;
    setMainView(new FakePage(m_name, family, m_document ? m_document->id() : 0));
}

namespace {
bool wanted(const QList<DocType> &only, DocType kind)
{
    return only.isEmpty() || only.contains(kind);
}

const QList<DocType> singleKinds = {DocType::Property, DocType::Balance,      DocType::PaymentCalendar,
                                    DocType::Dynamics, DocType::Contragent,   DocType::ProductsCatalog,
                                    DocType::Account,  DocType::Stock,        DocType::Employee,
                                    DocType::Expend,   DocType::Function,     DocType::AccountType,
                                    DocType::Currency, DocType::Measurements, DocType::DeleteBasis};
// Each page made per opening with the text its layer registers it with.
const QList<QPair<DocType, QString>> pageKinds = {{DocType::MoneyJournal, QStringLiteral("Money")},
                                                  {DocType::ProductJournal, QStringLiteral("Product")},
                                                  {DocType::MainJournal, QStringLiteral("All")},
                                                  {DocType::MainStocksReport, {}},
                                                  {DocType::AccountReport, QStringLiteral("account")},
                                                  {DocType::ContragentReport, {}},
                                                  {DocType::ContragentsReport, {}},
                                                  {DocType::PeriodSellReport, {}},
                                                  {DocType::ExpendsReport, {}},
                                                  {DocType::ManagerReport, QStringLiteral("employee")}};

QList<DocType> editorKinds()
{
    QList<DocType> kinds;
    for (qint64 raw : {2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23})
        kinds.append(DocType::typeFromInt(raw));
    return kinds;
}
} // namespace

void registerFakeSections(FakeSectionLog &log, const QList<DocType> &only)
{
    SectionRegistry &registry = SectionRegistry::instance();
    for (const DocType kind : singleKinds) {
        if (!wanted(only, kind))
            continue;
        registry.registerSinglePage(kind, [&log, kind](QObject *controllerParent) {
            auto *view = new FakePage(kind.name());
            auto *controller = new FakeSingleController(controllerParent);
            SectionRegistry::SinglePage page{view, controller, {}};
            if (kind != DocType::Dynamics)
                page.prepare = [&log, kind] { log.prepared.append(QString::number(kind.rawValue())); };
            return page;
        });
    }
    for (const auto &[kind, text] : pageKinds) {
        if (!wanted(only, kind))
            continue;
        registry.registerPage(
            kind,
            [&log, kind](const QString &kindText) {
                log.pagesMade.append(QString::number(kind.rawValue()) + QLatin1Char(':') + kindText);
                return std::make_unique<FakePageController>(kind.name() + QLatin1Char(' ') + kindText);
            },
            text);
    }
    for (const DocType kind : editorKinds()) {
        if (!wanted(only, kind))
            continue;
        registry.registerEditor(kind, [&log, kind](std::unique_ptr<DocumentModel> document) {
            log.editorsMade.append(QString::number(kind.rawValue()) + QLatin1Char(':') +
                                   QString::fromLatin1(document->metaObject()->className()) +
                                   QLatin1Char(':') + QString::number(document->docTypeID()));
            const QString name = kind.name();
            return std::make_unique<FakePageController>(name, std::move(document));
        });
    }
}

void unregisterFakeSections()
{
    for (qint64 raw = 0; raw < DocType::count; ++raw)
        SectionRegistry::instance().unregister(DocType::typeFromInt(raw));
}
