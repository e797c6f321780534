// Lays out and splits a 2,000-row, 5-column report table of short texts for a 1200-dpi PDF
// printer, with texts that never wrap (non-adaptive) and with texts measured for every width
// (adaptive). Each run uses a fresh table; prints the fastest and the slowest run of the layout
// and of the page split in milliseconds. The non-adaptive layout and split should take at most
// 1 s together.
//
// Usage: bench_report_table [runs]   (default 3)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <QtVela_Table.h>

namespace {

const unsigned ROWS = 2000;
const unsigned COLS = 5;

double msSince(std::chrono::steady_clock::time_point start) {
	return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void fill(QtVela::Table & table, double width) {
	table.set(ROWS, COLS, width, 1, 0.5, Qt::white);
	const char * const words[] = {"Brick", "Mineral wool", "Lime plaster", "0.87", "1800 kg/m3", "Vapour retarder"};
	for (unsigned r = 0; r < ROWS; ++r)
		for (unsigned c = 0; c < COLS; ++c)
			table.setCellText(c, r, QString("%1 %2").arg(words[(r + c) % 6]).arg(r), Qt::AlignLeft);
}

} // namespace

int main(int argc, char * argv[]) {
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QApplication app(argc, argv);
	const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
	QTemporaryDir dir;
	QPrinter printer(QPrinter::HighResolution);
	printer.setResolution(1200);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(dir.filePath("bench.pdf"));
	const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
	std::printf("printer %d dpi, page %.0f x %.0f pixels, table %u rows x %u columns\n", printer.resolution(),
				page.width(), page.height(), ROWS, COLS);
	for (bool adaptive : {false, true}) {
		double layoutMin = 1e30, layoutMax = 0, splitMin = 1e30, splitMax = 0;
		size_t parts = 0;
		for (int run = 0; run < runs; ++run) {
			QtVela::Table table(nullptr, adaptive);
			fill(table, page.width());
			auto start = std::chrono::steady_clock::now();
			table.adjust(&printer);
			const double layout = msSince(start);
			start = std::chrono::steady_clock::now();
			std::vector<QtVela::Table *> split = table.fittingTables(&printer, page.height(), page.height());
			const double splitting = msSince(start);
			parts = split.size();
			for (QtVela::Table * t : split)
				delete t;
			layoutMin = std::min(layoutMin, layout);
			layoutMax = std::max(layoutMax, layout);
			splitMin = std::min(splitMin, splitting);
			splitMax = std::max(splitMax, splitting);
		}
		std::printf("%-13s layout %8.1f .. %8.1f ms, split into %zu parts %8.1f .. %8.1f ms\n",
					adaptive ? "adaptive" : "non-adaptive", layoutMin, layoutMax, parts, splitMin, splitMax);
	}
	return 0;
}
