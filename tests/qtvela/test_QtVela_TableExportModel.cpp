/*
 * Turns a QtVela table into a plain snapshot struct, the snapshot into JSON text, and runs both
 * steps backwards to see that nothing is lost. fillTable() builds the shared sample, and compact()
 * reduces a snapshot to one byte string so that two can be compared in a single check. The
 * remaining tests feed hand-made JSON and damaged snapshots to the two import steps. The JSON
 * reader leaves its target alone when it refuses a text, while the table import can return false
 * after it has already written cells.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <QtVela_Table.h>

using QtVela::CellSizeFormater;
using QtVela::Table;
using QtVela::TableExportModel;

namespace {

/*! 3 x 3 with a header row, colours, margins, borders, a two-column and a two-row merge. */
void fillTable(Table & t) {
	// Three columns by three rows, width 420, outer frame 1.5, inner frame 0.5. The assertions
	// below rely on these numbers.
	t.set(3, 3, 420, 1.5, 0.5, Qt::white);
	t.setSpacing(3);
	t.setDefaultStyleSheet("b { color: navy; }");
	t.setCellText(0, 0, "<b>Layer</b>", Qt::AlignHCenter | Qt::AlignVCenter);
	// Table calls take the column first, the snapshot is indexed by row first: this text at (2, 1)
	// is later found in m.cells[1][2].
	t.setCellText(2, 1, "λ = 0.04 W/mK", Qt::AlignRight);
	t.cell(1, 1).setBackgroundColor(QColor(10, 20, 30, 40));
	t.cell(1, 1).setVerticalText(true);
	t.cell(2, 2).setLeftMargin(1);
	t.cell(2, 2).setRightMargin(2);
	t.cell(2, 2).setTopMargin(3);
	t.cell(2, 2).setBottomMargin(4);
	t.cell(2, 2).setVerticalOffset(0.25);
	t.cell(2, 2).setBorderWidth(QtVela::TableCell::RightBorder, 3);
	t.setColumnSizeFormat(2, CellSizeFormater::Fixed, 120);
	// The order is column, row, column span, row span. This merge covers cells[0][1] of the
	// snapshot, the next one covers cells[2][0]. ASSERT_TRUE leaves the function on failure, which
	// is why the helper has to return void.
	ASSERT_TRUE(t.mergeCells(0, 0, 2, 1));
	ASSERT_TRUE(t.mergeCells(0, 1, 1, 2));
}

// Comparing the JSON bytes covers every field that is written, without needing an equality
// operator for the model.
QByteArray compact(const TableExportModel & m) {
	return Table::exportModelToJsonBytes(m, true);
}

} // namespace

TEST(QtVelaTableExportModel, SnapshotCopiesTableAndSpans) {
	Table t(nullptr, true);
	fillTable(t);
	const TableExportModel m = t.exportModel();
	EXPECT_EQ(m.rows, 3u);
	EXPECT_EQ(m.cols, 3u);
	EXPECT_EQ(m.headerRows, 1u);
	EXPECT_EQ(m.sizeWidth, 420);
	EXPECT_EQ(m.sizeHeight, -1);
	EXPECT_EQ(m.spacing, 3.0);
	EXPECT_EQ(m.margin, 0.0);
	EXPECT_EQ(m.outerFrameWidth, 1.5);
	EXPECT_EQ(m.innerFrameWidth, 0.5);
	EXPECT_EQ(m.background, QColor(Qt::white));
	EXPECT_EQ(m.defaultStyleSheet, "b { color: navy; }");
	ASSERT_EQ(m.columnFormats.size(), 3u);
	EXPECT_EQ(m.columnFormats[2].format, CellSizeFormater::Fixed);
	EXPECT_EQ(m.columnFormats[2].fixedSize, 120.0);
	ASSERT_EQ(m.rowFormats.size(), 3u);
	EXPECT_EQ(m.rowFormats[0].format, CellSizeFormater::AutoMinimum);
	ASSERT_EQ(m.cells.size(), 3u);
	ASSERT_EQ(m.cells[0].size(), 3u);

	const QtVela::TableExportCell & origin = m.cells[0][0];
	EXPECT_EQ(origin.text, "<b>Layer</b>");
	EXPECT_EQ(origin.alignment, unsigned(Qt::AlignHCenter | Qt::AlignVCenter));
	EXPECT_TRUE(origin.isMergeOrigin);
	EXPECT_FALSE(origin.covered);
	EXPECT_EQ(origin.colSpan, 2u);
	EXPECT_EQ(origin.rowSpan, 1u);
	EXPECT_TRUE(m.cells[0][1].covered);
	// A covered cell repeats the span of the merge it belongs to, not 1.
	EXPECT_EQ(m.cells[0][1].colSpan, 2u);
	EXPECT_TRUE(m.cells[2][0].covered);
	EXPECT_EQ(m.cells[2][0].rowSpan, 2u);
	EXPECT_FALSE(m.cells[1][1].covered || m.cells[1][1].isMergeOrigin);
	EXPECT_EQ(m.cells[1][1].backgroundColor, QColor(10, 20, 30, 40));
	EXPECT_TRUE(m.cells[1][1].verticalText);
	EXPECT_EQ(m.cells[1][2].text, "λ = 0.04 W/mK");
	const QtVela::TableExportCell & c = m.cells[2][2];
	// Four margins in one number, a decimal digit each: 1 + 10 * 2 + 100 * 3 + 1000 * 4 = 4321.
	// Two swapped margins would change the sum.
	EXPECT_EQ(c.leftMargin + 10 * c.rightMargin + 100 * c.topMargin + 1000 * c.bottomMargin, 4321.0);
	EXPECT_EQ(c.verticalOffset, 0.25);
	EXPECT_EQ(c.rightBorderWidth, 3.0);
	// Only the right border was set to 3, so the left one still has the inner frame width.
	EXPECT_EQ(c.leftBorderWidth, 0.5);
	EXPECT_EQ(m.cells[0][2].bottomBorderWidth, 1.5);	// header line
}

TEST(QtVelaTableExportModel, JsonRoundTripCompactAndIndented) {
	Table t(nullptr, true);
	fillTable(t);
	const TableExportModel m = t.exportModel();
	const QByteArray c = Table::exportModelToJsonBytes(m, true);
	const QByteArray i = Table::exportModelToJsonBytes(m, false);
	EXPECT_FALSE(c.contains('\n'));
	// Line break plus four blanks is the indentation of a top-level key in the readable form.
	EXPECT_TRUE(i.contains("\n    \"cells\""));
	for (const QByteArray & text : {c, i}) {
		TableExportModel back;
		ASSERT_TRUE(Table::exportModelFromJsonBytes(text, back));
		// A field that the writer leaves out would be missing on both sides and still compare
		// equal, so some values are also checked directly below.
		EXPECT_EQ(compact(back), c);
		EXPECT_EQ(back.cells[1][1].backgroundColor, QColor(10, 20, 30, 40));
		EXPECT_EQ(back.defaultFont, m.defaultFont);
		EXPECT_EQ(back.cells[2][0].rowSpan, 2u);
	}
	// and the rebuilt table gives the same snapshot
	Table rebuilt(nullptr, true);
	QSignalSpy spy(&rebuilt, &Table::changed);
	ASSERT_TRUE(rebuilt.setFromExportModel(m));
	EXPECT_GE(spy.count(), 1);
	EXPECT_EQ(compact(rebuilt.exportModel()), c);

	const QJsonObject o = Table::exportModelToJson(m);
	EXPECT_EQ(o["version"].toInt(), 1);
	EXPECT_EQ(o["background"].toString(), "#ffffffff");
	EXPECT_EQ(o["columnFormats"].toArray()[2].toObject()["format"].toString(), "Fixed");
}

TEST(QtVelaTableExportModel, EmptyModelSurvives) {
	const TableExportModel empty;
	const QByteArray text = Table::exportModelToJsonBytes(empty, true);
	EXPECT_TRUE(text.contains("\"cells\":[]"));
	TableExportModel back;
	// A value other than the default shows that reading really overwrites the row count with 0.
	back.rows = 9;
	ASSERT_TRUE(Table::exportModelFromJsonBytes(text, back));
	EXPECT_EQ(back.rows, 0u);
	EXPECT_EQ(back.cols, 0u);
	Table t(nullptr, false);
	EXPECT_TRUE(t.setFromExportModel(back));
	EXPECT_EQ(t.rowCount(), 0u);
}

TEST(QtVelaTableExportModel, InvalidJsonIsRejectedAndLeavesTheTarget) {
	Table t(nullptr, true);
	fillTable(t);
	const QJsonObject base = Table::exportModelToJson(t.exportModel());
	// Copies the valid object and replaces one key, so that the rest of the text cannot be the
	// cause of a refusal.
	auto with = [&base](const char * key, const QJsonValue & v) {
		QJsonObject o = base;
		o[key] = v;
		return QJsonDocument(o).toJson();
	};
	QJsonArray threeRows = base["cells"].toArray();
	// Four cell rows now stand against a row count of 3.
	threeRows.append(threeRows[0]);
	QJsonArray shortRow = base["cells"].toArray();
	QJsonArray row1 = shortRow[1].toArray();
	row1.removeLast();
	shortRow[1] = row1;
	QJsonArray formats = base["columnFormats"].toArray();
	QJsonObject f = formats[0].toObject();
	f.remove("format");
	formats[0] = f;
	QJsonObject noRows = base;
	noRows.remove("rows");
	QJsonObject hugeCols = base;
	// 2^32 is one more than a 32-bit unsigned number can hold. The single row has one cell, so it
	// cannot match the column count either.
	hugeCols["cols"] = 4294967296.0;
	hugeCols["rows"] = 1;
	hugeCols["cells"] = QJsonArray{QJsonArray{QJsonObject()}};

	struct Case {
		const char * name;
		QByteArray text;
	};
	// Each text breaks one expectation of the reader: syntax, top-level type, a count that is
	// missing, negative, fractional or too large (2147483648 is INT_MAX + 1), or cell and format
	// arrays that do not fit.
	const std::vector<Case> cases = {
		{"not JSON", "{\"rows\": 1,"},
		{"not an object", "[1, 2]"},
		{"missing rows", QJsonDocument(noRows).toJson()},
		{"negative cols", with("cols", -1)},
		{"rows not a number", with("rows", "3")},
		{"fractional rows", with("rows", 1.5)},
		{"rows beyond int", with("rows", 2147483648.0)},
		{"huge cols, one short row", QJsonDocument(hugeCols).toJson()},
		{"more cell rows than rows", with("rows", 2)},
		{"three cell rows for two", with("cells", threeRows)},
		{"a short row", with("cells", shortRow)},
		{"format object without format", with("columnFormats", formats)},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TableExportModel target;
		// Marks that differ from the defaults, so a partly filled or reset target would be
		// noticed.
		target.rows = 7;
		target.defaultStyleSheet = "untouched";
		EXPECT_FALSE(Table::exportModelFromJsonBytes(c.text, target));
		EXPECT_EQ(target.rows, 7u);
		EXPECT_EQ(target.defaultStyleSheet, "untouched");
		EXPECT_TRUE(target.cells.empty());
	}
}

TEST(QtVelaTableExportModel, LenientValuesAndDefaults) {
	// Unlike the counts above, these odd values are accepted and replaced by defaults: a negative
	// header count becomes 0, a span of 0 or of the wrong type becomes 1, and a number given as
	// text becomes an empty string.
	const QByteArray text = R"({"rows": 1, "cols": 2, "headerRows": -3,
		"columnFormats": [{"format": "Bogus", "size": 4}],
		"cells": [[{"rowSpan": 0, "colSpan": "x", "text": 5}, {"alignment": 4, "verticalText": true}]]})";
	TableExportModel m;
	ASSERT_TRUE(Table::exportModelFromJsonBytes(text, m));
	EXPECT_EQ(m.headerRows, 0u);
	EXPECT_EQ(m.background, QColor(0, 0, 0, 0));
	EXPECT_EQ(Table::exportModelToJson(m)["background"].toString(), "#00000000");
	// One format for two columns passes here: the reader does not compare this length with the
	// column count.
	ASSERT_EQ(m.columnFormats.size(), 1u);
	EXPECT_EQ(m.columnFormats[0].format, CellSizeFormater::Unknown);
	EXPECT_EQ(m.columnFormats[0].size, 4.0);
	EXPECT_EQ(Table::exportModelToJson(m)["columnFormats"].toArray()[0].toObject()["format"].toString(), "Unknown");
	EXPECT_TRUE(m.rowFormats.empty());
	EXPECT_EQ(m.cells[0][0].rowSpan, 1u);
	EXPECT_EQ(m.cells[0][0].colSpan, 1u);
	EXPECT_TRUE(m.cells[0][0].text.isEmpty());
	// A missing alignment reads as 1, which is Qt::AlignLeft.
	EXPECT_EQ(m.cells[0][0].alignment, 1u);
	EXPECT_EQ(m.cells[0][1].alignment, 4u);
	EXPECT_TRUE(m.cells[0][1].verticalText);
	EXPECT_EQ(m.sizeWidth, 0);
}

TEST(QtVelaTableExportModel, RebuildChecksSizesAndSpans) {
	Table source(nullptr, false);
	// Three columns and two rows, so valid column indexes end at 2 and row indexes at 1.
	source.setColumnsRows(3, 2, 1);
	source.setCellText(1, 1, "body");
	TableExportModel m = source.exportModel();

	// size mismatches: refused before any change
	Table t(nullptr, false);
	t.setColumnsRows(1, 1, 0);
	t.setCellText(0, 0, "before");
	// The copy is taken afresh from m before each change, so one mismatch at a time is tested.
	TableExportModel bad = m;
	bad.cells[1].pop_back();
	EXPECT_FALSE(t.setFromExportModel(bad));
	bad = m;
	bad.rowFormats.resize(1);
	EXPECT_FALSE(t.setFromExportModel(bad));
	bad = m;
	bad.rows = 3;
	EXPECT_FALSE(t.setFromExportModel(bad));
	EXPECT_EQ(t.cell(0, 0).text(), "before");

	// empty column formats keep the created ones
	TableExportModel noFormats = m;
	noFormats.columnFormats.clear();
	ASSERT_TRUE(t.setFromExportModel(noFormats));
	EXPECT_EQ(t.columnSizeFormat(2), CellSizeFormater::TableWidth);
	EXPECT_EQ(t.cell(1, 1).text(), "body");

	// merge origins whose spans leave the table: false after the cells were set
	for (unsigned span : {2u, 4294967295u}) {
		SCOPED_TRACE(span);
		TableExportModel wide = m;
		// Column 2 is the last one, so a span of 2 ends at 4 in a table of 3. The huge span
		// catches a check by plain addition: 2 + 4294967295 wraps to 1 in 32 bits and would seem
		// to fit.
		wide.cells[0][2].isMergeOrigin = true;
		wide.cells[0][2].colSpan = span;
		wide.cells[1][1].text = "set anyway";
		Table r(nullptr, false);
		EXPECT_FALSE(r.setFromExportModel(wide));
		EXPECT_EQ(r.cell(1, 1).text(), "set anyway");
		// The refused merge leaves no entry behind, although the cell texts were taken over.
		EXPECT_TRUE(r.mergedCells().empty());
	}
	TableExportModel tall = m;
	tall.cells[1][0].isMergeOrigin = true;
	// The same wrap for rows: 1 + 4294967295 gives 0.
	tall.cells[1][0].rowSpan = 4294967295u;
	Table r(nullptr, false);
	EXPECT_FALSE(r.setFromExportModel(tall));
}
