// Gallery mode "table": a report table with a header row, merged and coloured cells, clipped and
// aligned texts in a table widget; resizing the window lays the table out again.
#include <QApplication>

#include <QtVela_Table.h>
#include <QtVela_TableWidget.h>

// The table is declared before the widget that points to it, so it is destroyed after it.
int showReportTable(QApplication & app) {
	QtVela::Table table(nullptr, true);
	// Six rows are one header and five layers. The size is given as rows, then columns, whereas
	// cells are addressed by column, then row.
	table.set(6, 4, 600, 1.5, 0.5, Qt::white);
	table.setSpacing(3);
	table.setCellText(0, 0, "<b>Layer</b>", Qt::AlignHCenter | Qt::AlignVCenter);
	table.setCellText(1, 0, "<b>Material properties</b>", Qt::AlignHCenter | Qt::AlignVCenter);
	// Starts at column 1 of row 0 and covers three columns and one row.
	table.mergeCells(1, 0, 3, 1);
	const char * const rows[][4] = {
		{"1", "Lime plaster", "1600 kg/m³", "0.70 W/mK"},
		{"2", "Solid brick, historic", "1800 kg/m³", "0.60 W/mK"},
		{"3", "Mineral wool", "60 kg/m³", "0.035 W/mK"},
		{"4", "Vapour retarder with a very long product name that wraps", "", "sd = 2 m"},
		{"5", "Gypsum board", "850 kg/m³", "0.25 W/mK"},
	};
	// Layer r goes to table row r + 1, below the header. The texts are read as UTF-8 because of
	// the "³".
	for (unsigned r = 0; r < 5; ++r)
		for (unsigned c = 0; c < 4; ++c)
			table.setCellText(c, r + 1, QString::fromUtf8(rows[r][c]), c >= 2 ? Qt::AlignRight : Qt::AlignLeft);
	// Covers rows 4 and 5 of column 2; the text set next replaces the density entry of the first
	// of them.
	table.mergeCells(2, 4, 1, 2);
	table.cell(2, 4).setText("merged over two rows");
	table.cell(2, 4).setBackgroundColor(QColor(255, 230, 180));
	table.cell(2, 5).setBackgroundColor(QColor(255, 230, 180));
	for (unsigned c = 0; c < 4; ++c)
		table.cell(c, 0).setBackgroundColor(QColor(200, 220, 255));
	// Column 3, row 3 is the "0.035 W/mK" of the mineral wool.
	table.cell(3, 3).setBackgroundColor(QColor(220, 255, 220));
	table.cell(3, 3).setTextColor(Qt::red);
	table.setColumnSizeFormat(0, QtVela::CellSizeFormater::AutoMinimum);
	QtVela::TableWidget widget(&table);
	widget.setWindowTitle("Report table");
	widget.resize(640, 260);
	widget.show();
	return app.exec();
}
