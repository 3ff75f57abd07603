// Start-up of the program on a project until the main window's first paint, beside the bare
// main window (made and shown without a project) in the same run, each going first every other
// round: startup_ratio is the program's median time over the bare window's (mean_ratio the same
// of the means, which one delayed round moves); toolkit_window_ms is an empty toolkit window, for
// scale. Arg 0 opens the ten-year project of 100,000 documents; arg 1 the same project with
// 20,000 counterparties and 10,000 products in its catalogs. Both are made once in the folder
// given (default /tmp/tarvik-bench) and copied before measuring. Offscreen unless the
// environment names a platform.
// balancePageInMainWindow loads the balance page in its tab of the running program's main window
// (what start-up does after the first paint and every balance change does again) beside the
// balance's computation alone: page_ratio; header_redraws counts the header's repaints per load.
//   startup_bench [folder] [--benchmark_... options]
#include "BenchProject.h"

#include <AfterFirstPaint.h>
#include <AppDelegate.h>
#include <BalanceComputation.h>
#include <BalanceView.h>
#include <BalanceViewController.h>
#include <BesideFloor.h>
#include <Connector.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <HeaderPanel.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <Params.h>
#include <Period.h>
#include <Product.h>
#include <ProductGroup.h>
#include <ProjectList.h>
#include <ScriptedAlertPresenter.h>
#include <SectionList.h>
#include <SectionRegistry.h>
#include <UserDefaults.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

namespace {

QString g_folder = QStringLiteral("/tmp/tarvik-bench");

constexpr int counterparties = 20000;
constexpr int products = 10000;
constexpr int groups = 100;

qint64 countOf(Connector &connector, const QString &table)
{
    qint64 count = 0;
    connector.selectRows(QStringLiteral("SELECT COUNT(*) FROM ") + table, {},
                         [&count](const SqlRow &row) { count = row.integer(0); });
    return count;
}

// Groups of the kind, then records spread over them up to `total`.
template <typename Group, typename Record>
bool fillCatalog(Connector &connector, const QString &table, int total, const QString &name)
{
    bool stored = true;
    QList<qint64> groupIds;
    for (int i = 1; i <= groups; ++i) {
        Group group;
        group.setName(QStringLiteral("%1 group %2").arg(name).arg(i));
        stored = connector.insert(group) == 1 && stored;
        groupIds.append(group.id());
    }
    for (qint64 i = countOf(connector, table); i < total; ++i) {
        Record record;
        record.setName(QStringLiteral("%1 %2").arg(name).arg((i * 7919) % total));
        record.setParentID(groupIds.value(static_cast<int>(i % groups)));
        stored = connector.insert(record) == 1 && stored;
    }
    return stored;
}

// A default currency, the months closed and the rates fresh, so start-up asks nothing.
bool settle(Connector &connector)
{
    std::unique_ptr<Params> params = connector.get<Params>(1);
    if (!params)
        return false;
    if (params->defaultCurrency() == 0)
        params->setDefaultCurrency(1);
    params->setLastPeriodSaved(Period::getPeriodToSave());
    params->setLastCurrencyUpdate(QDateTime::currentSecsSinceEpoch());
    return connector.update(*params) == 1;
}

// The project of the run, made once per kind and kept in the folder.
QString pristineProject(bool bigCatalogs)
{
    const QString path = g_folder + (bigCatalogs ? QStringLiteral("/startup-catalogs.pdb")
                                                 : QStringLiteral("/startup-ten-year.pdb"));
    if (QFileInfo::exists(path))
        return path;
    Connector connector;
    const QString copy =
        BenchProject::openTenYearCopy(connector, g_folder, QStringLiteral("startup-making.pdb"));
    if (copy.isEmpty())
        return {};
    bool stored = connector.execService(QStringLiteral("BEGIN")) && settle(connector);
    if (bigCatalogs) {
        stored = fillCatalog<ContragentGroup, Contragent>(connector, QStringLiteral("contragent"),
                                                          counterparties, QStringLiteral("Counterparty")) &&
                 fillCatalog<ProductGroup, Product>(connector, QStringLiteral("product"), products,
                                                    QStringLiteral("Product")) &&
                 stored;
    }
    stored = connector.execService(QStringLiteral("COMMIT")) && stored;
    connector.close();
    if (!stored || !QFile::rename(copy, path)) {
        Connector::removeProjectFile(copy);
        return {};
    }
    return path;
}

// Runs the event loop until `painted` is set.
void waitFor(const qint64 &painted)
{
    while (painted < 0)
        QApplication::processEvents(QEventLoop::AllEvents);
}

// An empty window of the toolkit, for scale.
double toolkitWindow()
{
    QElapsedTimer timer;
    timer.start();
    qint64 painted = -1;
    QMainWindow window;
    AfterFirstPaint watch(window, [&] { painted = timer.nsecsElapsed(); });
    window.resize(1100, 720);
    watch.arm();
    window.show();
    waitFor(painted);
    return painted / 1e6;
}

// The program's main window (header, outline, tab area, footer) shown without a project.
double bareWindow()
{
    ProjectList::forgetDefault();
    Connector::sharedInstance().close();
    QElapsedTimer timer;
    timer.start();
    qint64 painted = -1;
    {
        MainWindow window;
        QObject::connect(&window, &MainWindow::firstPainted, [&] { painted = timer.nsecsElapsed(); });
        window.makeKeyAndOrderFront();
        waitFor(painted);
        QApplication::processEvents(QEventLoop::AllEvents);
    }
    ProjectList::setDefaultName(QStringLiteral("Bench"));
    return painted / 1e6;
}

double sum(const std::vector<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// A start-up that the scheduler delays by several milliseconds says nothing about start-up.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double program()
{
    QElapsedTimer timer;
    timer.start();
    qint64 painted = -1;
    AppDelegate delegate;
    QObject::connect(delegate.window(), &MainWindow::firstPainted, [&] { painted = timer.nsecsElapsed(); });
    delegate.applicationDidFinishLaunching();
    // Another window (parameters, chooser) instead of the main one: nothing to time.
    if (!delegate.window()->isVisible())
        return -1;
    waitFor(painted);
    // What start-up left for after the paint runs before the next round.
    QApplication::processEvents(QEventLoop::AllEvents);
    delegate.applicationWillTerminate();
    return painted / 1e6;
}

// The user's home of one run: a copy of the pristine project, set as the default one.
class BenchHome
{
public:
    explicit BenchHome(const QString &pristine)
    {
        const QString project = m_home.filePath(QStringLiteral("startup.pdb"));
        QFile::copy(pristine, project);
        UserDefaults::useFile(m_home.filePath(QStringLiteral("defaults.ini")));
        ProjectList::addProject(QStringLiteral("Bench"), project);
        ProjectList::setDefaultName(QStringLiteral("Bench"));
    }
    ~BenchHome() { UserDefaults::useFile({}); }

private:
    QTemporaryDir m_home;
};

void startUpBesideBareWindow(benchmark::State &state)
{
    const QString pristine = pristineProject(state.range(0) != 0);
    if (pristine.isEmpty()) {
        state.SkipWithError("the project could not be made");
        return;
    }
    BenchHome home(pristine);
    ScriptedAlertPresenter alerts;
    std::vector<double> programMs;
    std::vector<double> bareMs;
    double toolkitMs = 0;
    for (auto _ : state) {
        // Each goes first every other round: what one leaves behind changes what the other costs.
        const bool bareFirst = programMs.size() % 2 == 1;
        if (bareFirst)
            bareMs.push_back(bareWindow());
        const double started = program();
        if (started < 0) {
            state.SkipWithError("the main window did not show");
            break;
        }
        programMs.push_back(started);
        if (!bareFirst)
            bareMs.push_back(bareWindow());
        toolkitMs += toolkitWindow();
    }
    if (programMs.empty())
        return;
    const auto rounds = static_cast<double>(programMs.size());
    state.counters["program_ms"] = sum(programMs) / rounds;
    state.counters["bare_ms"] = sum(bareMs) / rounds;
    state.counters["toolkit_window_ms"] = toolkitMs / rounds;
    state.counters["program_median_ms"] = median(programMs);
    state.counters["bare_median_ms"] = median(bareMs);
    state.counters["startup_ratio"] = median(programMs) / median(bareMs);
    state.counters["mean_ratio"] = sum(programMs) / sum(bareMs);
    // Anything but 0 means start-up asked the user something and the run timed that.
    state.counters["alerts"] = static_cast<double>(alerts.shown().size());
}

BENCHMARK(startUpBesideBareWindow)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);

void balancePageInMainWindow(benchmark::State &state)
{
    const QString pristine = pristineProject(false);
    if (pristine.isEmpty()) {
        state.SkipWithError("the project could not be made");
        return;
    }
    BenchHome home(pristine);
    ScriptedAlertPresenter alerts;
    AppDelegate delegate;
    qint64 painted = -1;
    QObject::connect(delegate.window(), &MainWindow::firstPainted, [&] { painted = 1; });
    delegate.applicationDidFinishLaunching();
    waitFor(painted);
    QApplication::processEvents(QEventLoop::AllEvents);
    MainViewController &main = *delegate.mainWindowController();
    main.showViewForDocType(DocType::Balance);
    QApplication::processEvents(QEventLoop::AllEvents);
    auto *page = qobject_cast<BalanceViewController *>(main.singleController(DocType::Balance));
    const auto *header = qobject_cast<const HeaderPanel *>(main.headerPanel());
    if (!page || !header) {
        state.SkipWithError("no balance page or header");
        return;
    }
    const int redrawsBefore = header->redrawCount();
    int loads = 0;
    Connector &connector = Connector::sharedInstance();
    BesideFloor::runUnmatched(
        state, "page_ratio",
        [&] {
            ++loads;
            page->prepareBalance();
            return static_cast<size_t>(page->rows().size());
        },
        [&connector] { return static_cast<size_t>(BalanceComputation::compute(connector).rows().size()); });
    state.counters["header_redraws"] = static_cast<double>(header->redrawCount() - redrawsBefore) / loads;
    state.counters["alerts"] = static_cast<double>(alerts.shown().size());
    delegate.applicationWillTerminate();
}

BENCHMARK(balancePageInMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        g_folder = QString::fromLocal8Bit(argv[1]);
    registerAllSections(SectionRegistry::instance());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
