// Start-up of the program on a project until the main window's first paint, beside the bare
// main window (made and shown without a project) in the same run, each going first every other
// round: startup_ratio is the program's median time over the bare window's (mean_ratio the same
// of the means, which one delayed round moves); toolkit_window_ms is an empty toolkit window, for
// scale. Arg 0 opens the ten-year project of 100,000 documents; arg 1 the same project with
// 20,000 counterparties and 10,000 products in its catalogs. Both are made once in the folder
// given (default /tmp/tarvik-bench) and copied before measuring. Offscreen unless the
// environment names a platform.
// windowAnswers times start-up to the moment the window answers input (an event posted at the
// first paint is handled: answered_ms, answer_after_paint_ms) and the longest turn of the event
// loop in the 1.5 s after the first paint (longest_freeze_ms), while the whole file is checked.
// firstWriteWhileChecking times the first write (the outermost BEGIN a confirmation makes) made
// as soon as the window shows, while the check runs; wholeFileCheck times SQLite's quick check
// (the open check before) and the program's whole-file check (indexes against tables too) alone.
// The million-document project is measured too when its file is named (it is settled on a
// copy kept in the folder): --million=<path> or TARVIK_BENCH_MILLION=<path>.
// balancePageInMainWindow loads the balance page in its tab of the running program's main window
// (what start-up does after the first paint and every balance change does again) beside the
// balance's computation alone: page_ratio; header_redraws counts the header's repaints per load.
//   startup_bench [folder] [--million=<path>] [--benchmark_... options]
#include "BenchArguments.h"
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
#include <IntegrityCheck.h>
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

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

namespace {

QString g_folder = QStringLiteral("/tmp/tarvik-bench");
QString g_million; // the million-document project's file, when asked for

// The projects of the answering benchmarks: the ten-year one, or the million-document one.
enum Project { TenYear = 0, Million = 2 };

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

// The million-document project, copied into the folder once and settled there.
QString pristineMillion()
{
    const QString path = g_folder + QStringLiteral("/startup-million.pdb");
    if (QFileInfo::exists(path))
        return path;
    const QString making = g_folder + QStringLiteral("/startup-million-making.pdb");
    Connector::removeProjectFile(making);
    Connector connector;
    const bool settled = QFile::copy(g_million, making) && connector.checkDB(making) && settle(connector);
    connector.close();
    if (!settled || !QFile::rename(making, path)) {
        Connector::removeProjectFile(making);
        return {};
    }
    return path;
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
        QObject::connect(&window, &MainWindow::onScreen, [&] { painted = timer.nsecsElapsed(); });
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
    QObject::connect(delegate.window(), &MainWindow::onScreen, [&] { painted = timer.nsecsElapsed(); });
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

// The user's home of one run: a copy of the pristine project, set as the default one, with
// every alert answered by script.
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

    // Nothing, and the run skipped, when the project could not be made.
    static std::unique_ptr<BenchHome> with(benchmark::State &state, const QString &pristine)
    {
        if (!pristine.isEmpty())
            return std::make_unique<BenchHome>(pristine);
        state.SkipWithError("the project could not be made");
        return nullptr;
    }

    // Anything but 0 means start-up asked the user something and the run timed that.
    double alertsShown() const { return static_cast<double>(m_alerts.shown().size()); }

private:
    QTemporaryDir m_home;
    ScriptedAlertPresenter m_alerts;
};

void startUpBesideBareWindow(benchmark::State &state)
{
    const QString pristine = pristineProject(state.range(0) != 0);
    const std::unique_ptr<BenchHome> home = BenchHome::with(state, pristine);
    if (!home)
        return;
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
    state.counters["alerts"] = home->alertsShown();
}

BENCHMARK(startUpBesideBareWindow)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);

QString projectFile(int project)
{
    return project == Million ? pristineMillion() : pristineProject(false);
}

struct Answering
{
    double paintedMs = 0;
    double answeredMs = 0;
    double longestFreezeMs = 0;
};

// One start of the program: the first paint, the handling of an event posted then, and the
// longest turn of the event loop until 1.5 s after the paint.
Answering programAnswering()
{
    QElapsedTimer timer;
    timer.start();
    qint64 painted = -1;
    qint64 answered = -1;
    AppDelegate delegate;
    QObject::connect(delegate.window(), &MainWindow::onScreen, [&] {
        painted = timer.nsecsElapsed();
        QMetaObject::invokeMethod(
            delegate.window(), [&] { answered = timer.nsecsElapsed(); }, Qt::QueuedConnection);
    });
    delegate.applicationDidFinishLaunching();
    if (!delegate.window()->isVisible())
        return {-1, -1, -1};
    waitFor(answered);
    qint64 longest = answered - painted;
    qint64 last = timer.nsecsElapsed();
    constexpr qint64 watchedNs = 1500000000;
    while (last - painted < watchedNs) {
        QApplication::processEvents(QEventLoop::AllEvents);
        const qint64 now = timer.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
    delegate.applicationWillTerminate();
    return {painted / 1e6, answered / 1e6, longest / 1e6};
}

void windowAnswers(benchmark::State &state)
{
    const QString pristine = projectFile(static_cast<int>(state.range(0)));
    const std::unique_ptr<BenchHome> home = BenchHome::with(state, pristine);
    if (!home)
        return;
    std::vector<double> painted;
    std::vector<double> answered;
    std::vector<double> afterPaint;
    double longestFreeze = 0;
    for (auto _ : state) {
        const Answering round = programAnswering();
        if (round.paintedMs < 0) {
            state.SkipWithError("the main window did not show");
            return;
        }
        state.SetIterationTime(round.answeredMs / 1e3);
        painted.push_back(round.paintedMs);
        answered.push_back(round.answeredMs);
        afterPaint.push_back(round.answeredMs - round.paintedMs);
        longestFreeze = std::max(longestFreeze, round.longestFreezeMs);
    }
    state.counters["painted_ms"] = median(painted);
    state.counters["answered_ms"] = median(answered);
    state.counters["answer_after_paint_ms"] = median(afterPaint);
    state.counters["answer_after_paint_max_ms"] = *std::max_element(afterPaint.begin(), afterPaint.end());
    state.counters["longest_freeze_ms"] = longestFreeze;
    state.counters["alerts"] = home->alertsShown();
}

BENCHMARK(windowAnswers)->Arg(TenYear)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program started, and a write begun as soon as the window shows: what a confirmation made
// at once waits before it can write.
void firstWriteWhileChecking(benchmark::State &state)
{
    const QString pristine = projectFile(static_cast<int>(state.range(0)));
    const std::unique_ptr<BenchHome> home = BenchHome::with(state, pristine);
    if (!home)
        return;
    std::vector<double> waits;
    for (auto _ : state) {
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
        Connector &connector = Connector::sharedInstance();
        QElapsedTimer timer;
        timer.start();
        const bool began = connector.execService(QStringLiteral("BEGIN"));
        const double waited = timer.nsecsElapsed() / 1e6;
        if (!began || !connector.execService(QStringLiteral("ROLLBACK"))) {
            state.SkipWithError("the write could not begin");
            return;
        }
        state.SetIterationTime(waited / 1e3);
        waits.push_back(waited);
        QApplication::processEvents(QEventLoop::AllEvents);
        delegate.applicationWillTerminate();
    }
    state.counters["first_write_wait_ms"] = median(waits);
    state.counters["alerts"] = home->alertsShown();
}

BENCHMARK(firstWriteWhileChecking)
    ->Arg(TenYear)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// SQLite's quick check of the whole file on a connection of its own (arg 1: 0), the open check
// the program made before, or the program's whole-file check (1), which compares the indexes
// with their tables too.
bool quickCheck(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr);
    const bool sound = sqlite3_step(check) == SQLITE_ROW &&
                       qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)), "ok") == 0;
    sqlite3_finalize(check);
    sqlite3_close(db);
    return sound;
}

void wholeFileCheck(benchmark::State &state)
{
    const QString file = projectFile(static_cast<int>(state.range(0)));
    if (file.isEmpty()) {
        state.SkipWithError("the project could not be made");
        return;
    }
    const StopSignal neverStop;
    for (auto _ : state) {
        const bool sound =
            state.range(1) == 0
                ? quickCheck(file)
                : IntegrityCheck::run(file, Connector::defaultBusyTimeout, neverStop).outcome ==
                      IntegrityCheck::Verdict::Outcome::Sound;
        if (!sound) {
            state.SkipWithError("the file is not sound");
            return;
        }
    }
    state.counters["file_mb"] = static_cast<double>(QFileInfo(file).size()) / (1 << 20);
}

BENCHMARK(wholeFileCheck)
    ->Args({TenYear, 0})
    ->Args({TenYear, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void balancePageInMainWindow(benchmark::State &state)
{
    const QString pristine = pristineProject(false);
    const std::unique_ptr<BenchHome> home = BenchHome::with(state, pristine);
    if (!home)
        return;
    AppDelegate delegate;
    qint64 painted = -1;
    QObject::connect(delegate.window(), &MainWindow::onScreen, [&] { painted = 1; });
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
        [&connector] {
            return static_cast<size_t>(BalanceComputation::compute(connector).value().rows().size());
        });
    state.counters["header_redraws"] = static_cast<double>(header->redrawCount() - redrawsBefore) / loads;
    state.counters["alerts"] = home->alertsShown();
    delegate.applicationWillTerminate();
}

BENCHMARK(balancePageInMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The million-document project is not generated in a run: its file is named when wanted
// (never in CI). Its cases are added beside the ten-year ones.
void addMillionCases()
{
    if (g_million.isEmpty())
        return;
    benchmark::RegisterBenchmark("windowAnswers/million", windowAnswers)
        ->Arg(Million)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("firstWriteWhileChecking/million", firstWriteWhileChecking)
        ->Arg(Million)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("wholeFileCheck/million", wholeFileCheck)
        ->Args({Million, 0})
        ->Args({Million, 1})
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const BenchArguments arguments = BenchArguments::take(
        argc, argv, {QStringLiteral("[folder] [--million=<path>]"), {}, {QStringLiteral("--million")}});
    g_folder = arguments.path(0, g_folder);
    g_million = arguments.value(QStringLiteral("--million"), qEnvironmentVariable("TARVIK_BENCH_MILLION"));
    addMillionCases();
    registerAllSections(SectionRegistry::instance());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
