// Laying out and paging a printed invoice with the fonts' own metrics, as a print run does.
#include <Letterhead.h>
#include <Measurement.h>
#include <Params.h>
#include <PrintInvoice.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>

#include <benchmark/benchmark.h>

namespace {

// A VAT sale of `rows` rows, every seventh with a name that wraps.
void fillSale(ProductDocument &document, int rows)
{
    document.setWithVAT(true);
    for (int i = 1; i <= rows; ++i) {
        auto *product = new Product;
        product->setName(
            i % 7 == 0 ? QStringLiteral("Long product name %1 with words enough to wrap over lines").arg(i)
                       : QStringLiteral("Item %1").arg(i));
        product->setPackAmount(4);
        auto *unit = new Measurement;
        unit->setShorthand(QStringLiteral("kg"));
        product->setMeasurement(unit);
        auto *row = new ProductDocumentRow;
        row->insertProduct(product);
        row->setVatRate(20);
        row->setPriceCost(i * 1.25);
        row->setAmount(i);
        document.appendRow(row);
    }
}

void layOutInvoice(benchmark::State &state)
{
    ProductDocument document;
    fillSale(document, int(state.range(0)));
    PrintInvoice invoice;
    invoice.setTitle(QStringLiteral("INVOICE"));
    invoice.setDocument(&document);
    auto params = std::make_unique<Params>();
    params->setPrintBankDetails(true);
    invoice.setLetterhead(Letterhead(std::move(params), QImage()));
    invoice.setColumns({{"#", "number"},
                        {"Name", "name"},
                        {"Unit", "measurement"},
                        {"Qty", "amount"},
                        {"Packs", "packs"},
                        {"Price", "price"},
                        {"VAT %", "vatPercent"},
                        {"VAT", "vat"},
                        {"Net", "totalNet"},
                        {"Total", "total"}});
    invoice.setDocument();
    qsizetype pages = 0;
    for (auto _ : state) {
        pages = invoice.pages().size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = double(pages);
}

} // namespace

BENCHMARK(layOutInvoice)->Arg(60)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
