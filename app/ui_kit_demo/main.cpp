// The interface kit's gallery: a main window with the header panel, the tab control holding a
// few pages, a footer, a popover with a tagged pop-up button, and a printed report layout.

#include "CustomTabView.h"
#include "DemoPage.h"
#include "DemoReportLayout.h"
#include "FPanel.h"
#include "Formatting.h"
#include "HeaderPanel.h"
#include "Params.h"
#include "Popover.h"
#include "ScriptedPrintRunner.h"
#include "TaggedPopUpButton.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

const QColor listGreen = QColor::fromRgbF(0.196f, 0.396f, 0.282f);
const QColor reportOrange = QColor::fromRgbF(0.835f, 0.243f, 0.016f);
const QColor journalBrown = QColor::fromRgbF(0.533f, 0.365f, 0.176f);
const QColor confirmedBlue = QColor::fromRgbF(0.121f, 0.212f, 0.607f);

QList<QStringList> stockRows(int count)
{
    const QStringList names{QStringLiteral("Green tea"),
                            QStringLiteral("Porcelain cup with a hand-painted rim, set of six"),
                            QStringLiteral("Kettle"), QStringLiteral("Sugar"),
                            QStringLiteral("Teapot of cast iron, large, with strainer and lid")};
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        const double quantity = 3 + (i * 7) % 40;
        const double sum = quantity * (12.5 + (i % 9) * 101.25);
        rows.append({names[i % names.size()], QStringLiteral("pcs"), Formatting::plainNumberText(quantity),
                     Formatting::amountText(sum)});
    }
    return rows;
}

QString drawLogo()
{
    QImage logo(320, 80, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(confirmedBlue);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, 80, 80), 16, 16);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 40, QFont::Bold));
    painter.drawText(QRectF(0, 0, 80, 80), Qt::AlignCenter, QStringLiteral("T"));
    painter.setPen(confirmedBlue);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 20, QFont::Bold));
    painter.drawText(QRectF(95, 0, 225, 80), Qt::AlignVCenter, QStringLiteral("Tarvik Trading"));
    painter.end();
    const QString path = QDir::temp().filePath(QStringLiteral("tarvik-kit-demo-logo.png"));
    logo.save(path);
    return path;
}

bool printReport(const QString &pdfPath)
{
    ScriptedPrintRunner toPdf(pdfPath);
    DemoReportLayout layout(stockRows(90));
    auto params = std::make_unique<Params>();
    params->setPathToLogo(drawLogo());
    layout.setParams(std::move(params));
    layout.setData();
    layout.setTitle(QStringLiteral("Stock on warehouses"));
    return layout.print();
}

Popover *makePopover(QWidget *owner)
{
    auto *popover = new Popover(owner);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(new QLabel(QStringLiteral("Warehouse")));
    auto *warehouses = new TaggedPopUpButton;
    warehouses->setEntries(
        {{QStringLiteral("Main"), 3}, {QStringLiteral("Main"), 8}, {QStringLiteral("Closed"), 9, false}});
    warehouses->selectTag(8);
    layout->addWidget(warehouses);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, popover, &Popover::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, popover, &Popover::reject);
    layout->addWidget(buttons);
    popover->setContent(content);
    return popover;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the screen to <png>."), QStringLiteral("png"));
    const QCommandLineOption showPopover(QStringLiteral("popover"), QStringLiteral("Open the popover."));
    const QCommandLineOption print(QStringLiteral("print"), QStringLiteral("Print the report into <pdf>."),
                                   QStringLiteral("pdf"));
    parser.addOptions({screenshot, showPopover, print});
    parser.process(app);

    if (parser.isSet(print))
        return printReport(parser.value(print)) ? 0 : 1;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarvik One: interface kit"));
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new HeaderPanel;
    header->setFixedHeight(36);
    auto *headerRow = new QHBoxLayout(header);
    auto *pick = new QPushButton(QStringLiteral("Warehouse…"));
    headerRow->addWidget(pick);
    headerRow->addStretch();
    auto *tabs = new CustomTabView;
    auto *footer = new FPanel;
    footer->setFixedHeight(24);
    auto *status = new QLabel(QStringLiteral("  Balance: ") + Formatting::amountText(1234567.891), footer);
    status->setGeometry(4, 4, 400, 18);
    column->addWidget(header);
    column->addWidget(tabs, 1);
    column->addWidget(footer);

    const QStringList stockColumns{QStringLiteral("Name"), QStringLiteral("Unit"), QStringLiteral("Qty"),
                                   QStringLiteral("Sum")};
    std::vector<std::unique_ptr<DemoPage>> pages;
    pages.push_back(
        std::make_unique<DemoPage>(QStringLiteral("Products"), listGreen, stockColumns, stockRows(12)));
    pages.push_back(
        std::make_unique<DemoPage>(QStringLiteral("Balance"), reportOrange, stockColumns, stockRows(5)));
    pages.push_back(std::make_unique<DemoPage>(QStringLiteral("Document journal"), journalBrown, stockColumns,
                                               stockRows(20)));
    pages.push_back(
        std::make_unique<DemoPage>(QStringLiteral("Sell Products #17"), Qt::red, stockColumns, stockRows(3)));
    pages.push_back(
        std::make_unique<DemoPage>(QStringLiteral("Buy Products #4, Northwind Trading Company Limited"),
                                   confirmedBlue, stockColumns, stockRows(4)));
    for (const auto &page : pages)
        tabs->addPageWithView(page.get(), page->name(), page->tip());
    tabs->openExistingTab(2);

    Popover *popover = makePopover(&window);
    QObject::connect(pick, &QPushButton::clicked, popover, [popover, pick] { popover->showUnder(pick); });

    window.resize(1100, 640);
    window.show();
    if (parser.isSet(showPopover))
        QTimer::singleShot(200, popover, [popover, pick] { popover->showUnder(pick); });
    if (parser.isSet(screenshot)) {
        const QString path = parser.value(screenshot);
        QTimer::singleShot(800, &app, [path, &app] {
            QApplication::primaryScreen()->grabWindow(0).save(path);
            app.quit();
        });
    }
    const int result = app.exec();
    tabs->removeAll();
    return result;
}
