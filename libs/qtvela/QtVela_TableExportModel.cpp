// Snapshot of a report table for the export writers, its JSON form and the rebuild from it.
#include "QtVela_Table.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextDocument>

namespace QtVela {

namespace {

const char * const FORMAT_NAMES[] = {"TableWidth", "AutoMinimum", "Fixed"};

QString formatName(int format) {
	if (format >= 0 && format < 3)
		return FORMAT_NAMES[format];
	return "Unknown";
}

int formatFromName(const QString & name) {
	for (int i = 0; i < 3; ++i)
		if (name == FORMAT_NAMES[i])
			return i;
	return CellSizeFormater::Unknown;
}

QColor colorFromJson(const QJsonValue & value) {
	return QColor::fromString(value.toString("#00000000"));
}

QJsonObject sizeFormatToJson(const TableExportSizeFormat & f) {
	QJsonObject o;
	o["size"] = f.size;
	o["fixedSize"] = f.fixedSize;
	o["format"] = formatName(f.format);
	return o;
}

bool sizeFormatsFromJson(const QJsonValue & value, std::vector<TableExportSizeFormat> & formats) {
	const QJsonArray array = value.toArray();
	formats.clear();
	formats.reserve(static_cast<size_t>(array.size()));
	for (const QJsonValue & v : array) {
		const QJsonObject o = v.toObject();
		if (!o.contains("format"))
			return false;
		TableExportSizeFormat f;
		f.size = o["size"].toDouble(0);
		f.fixedSize = o["fixedSize"].toDouble(0);
		f.format = formatFromName(o["format"].toString());
		formats.push_back(f);
	}
	return true;
}

/*! A whole number in 0..INT_MAX, else -1. */
long long dimensionFromJson(const QJsonValue & value) {
	if (!value.isDouble())
		return -1;
	const double d = value.toDouble();
	if (!(d >= 0) || d > 2147483647.0 || std::floor(d) != d)
		return -1;
	return static_cast<long long>(d);
}

unsigned spanFromJson(const QJsonValue & value) {
	const double d = value.toDouble(1);
	if (!(d >= 1))
		return 1;
	if (d >= 4294967295.0)
		return 4294967295u;
	return static_cast<unsigned>(d);
}

} // namespace


TableExportModel Table::exportModel() const {
	TableExportModel model;
	model.rows = m_rows;
	model.cols = m_cols;
	model.headerRows = m_headerRows;
	model.sizeWidth = m_tableSize.width();
	model.sizeHeight = m_tableSize.height();
	model.spacing = m_spacing;
	model.margin = m_margin;
	model.outerFrameWidth = m_outerFrameWidth;
	model.innerFrameWidth = m_innerFrameWidth;
	model.background = m_backgroundColor;
	model.defaultFont = m_textDocument->defaultFont();
	model.defaultStyleSheet = m_textDocument->defaultStyleSheet();
	auto copyFormats = [](const std::vector<CellSizeFormater> & from, std::vector<TableExportSizeFormat> & to) {
		to.resize(from.size());
		for (size_t i = 0; i < from.size(); ++i) {
			to[i].size = from[i].size;
			to[i].fixedSize = from[i].fixedSize;
			to[i].format = from[i].format;
		}
	};
	copyFormats(m_columnFormats, model.columnFormats);
	copyFormats(m_rowFormats, model.rowFormats);
	model.cells.assign(m_rows, std::vector<TableExportCell>(m_cols));
	for (unsigned r = 0; r < m_rows; ++r) {
		for (unsigned c = 0; c < m_cols; ++c) {
			const TableCell & cell = m_cells[c][r];
			TableExportCell & e = model.cells[r][c];
			e.text = cell.rawText();
			e.alignment = static_cast<unsigned>(cell.alignment());
			e.backgroundColor = cell.backgroundColor();
			e.verticalText = cell.verticalText();
			e.leftMargin = cell.leftMargin();
			e.rightMargin = cell.rightMargin();
			e.topMargin = cell.topMargin();
			e.bottomMargin = cell.bottomMargin();
			e.verticalOffset = cell.verticalOffset();
			e.leftBorderWidth = cell.m_leftBorderWidth;
			e.rightBorderWidth = cell.m_rightBorderWidth;
			e.topBorderWidth = cell.m_topBorderWidth;
			e.bottomBorderWidth = cell.m_bottomBorderWidth;
			cellSpan(c, r, e.rowSpan, e.colSpan, e.covered, e.isMergeOrigin);
		}
	}
	return model;
}


bool Table::setFromExportModel(const TableExportModel & model) {
	if (model.cells.size() != model.rows)
		return false;
	for (const std::vector<TableExportCell> & row : model.cells)
		if (row.size() != model.cols)
			return false;
	if (!model.columnFormats.empty() && model.columnFormats.size() != model.cols)
		return false;
	if (!model.rowFormats.empty() && model.rowFormats.size() != model.rows)
		return false;

	clear();
	setColumnsRows(model.cols, model.rows, model.headerRows);
	m_tableSize = QSize(model.sizeWidth, model.sizeHeight);
	m_spacing = model.spacing;
	m_margin = model.margin;
	m_outerFrameWidth = model.outerFrameWidth;
	m_innerFrameWidth = model.innerFrameWidth;
	m_backgroundColor = model.background;
	m_textDocument->setDefaultFont(model.defaultFont);
	m_textDocument->setDefaultStyleSheet(model.defaultStyleSheet);
	auto toFormater = [](const TableExportSizeFormat & f) {
		const int format = (f.format >= 0 && f.format <= 3) ? f.format : CellSizeFormater::Unknown;
		return CellSizeFormater(f.size, f.fixedSize, static_cast<CellSizeFormater::FormatType>(format));
	};
	if (m_cols != 0 && model.columnFormats.size() == m_cols)
		for (unsigned c = 0; c < m_cols; ++c)
			m_columnFormats[c] = toFormater(model.columnFormats[c]);
	if (m_rows != 0 && model.rowFormats.size() == m_rows)
		for (unsigned r = 0; r < m_rows; ++r)
			m_rowFormats[r] = toFormater(model.rowFormats[r]);
	for (unsigned r = 0; r < m_rows; ++r) {
		for (unsigned c = 0; c < m_cols; ++c) {
			const TableExportCell & e = model.cells[r][c];
			TableCell & cell = m_cells[c][r];
			cell.setText(e.text);
			cell.setAlignment(Qt::Alignment(static_cast<int>(e.alignment)));
			cell.setBackgroundColor(e.backgroundColor);
			cell.setVerticalText(e.verticalText);
			cell.setLeftMargin(e.leftMargin);
			cell.setRightMargin(e.rightMargin);
			cell.setTopMargin(e.topMargin);
			cell.setBottomMargin(e.bottomMargin);
			cell.setVerticalOffset(e.verticalOffset);
			cell.m_leftBorderWidth = e.leftBorderWidth;
			cell.m_rightBorderWidth = e.rightBorderWidth;
			cell.m_topBorderWidth = e.topBorderWidth;
			cell.m_bottomBorderWidth = e.bottomBorderWidth;
			cell.setMerged(false);
		}
	}
	m_mergedCells.clear();
	invalidate();
	for (unsigned r = 0; r < m_rows; ++r) {
		for (unsigned c = 0; c < m_cols; ++c) {
			const TableExportCell & e = model.cells[r][c];
			if (!e.isMergeOrigin || (e.rowSpan <= 1 && e.colSpan <= 1))
				continue;
			// spans compared with the room left, so that huge spans cannot wrap into range
			if (e.colSpan > m_cols - c || e.rowSpan > m_rows - r)
				return false;
			if (!mergeCells(c, r, e.colSpan, e.rowSpan))
				return false;
		}
	}
	invalidate();
	emit changed();
	return true;
}


QJsonObject Table::exportModelToJson(const TableExportModel & model) {
	QJsonObject o;
	o["version"] = 1;
	o["rows"] = static_cast<double>(model.rows);
	o["cols"] = static_cast<double>(model.cols);
	o["headerRows"] = static_cast<double>(model.headerRows);
	o["sizeWidth"] = model.sizeWidth;
	o["sizeHeight"] = model.sizeHeight;
	o["spacing"] = model.spacing;
	o["margin"] = model.margin;
	o["outerFrameWidth"] = model.outerFrameWidth;
	o["innerFrameWidth"] = model.innerFrameWidth;
	o["background"] = model.background.name(QColor::HexArgb);
	o["defaultFont"] = model.defaultFont.toString();
	o["defaultStyleSheet"] = model.defaultStyleSheet;
	QJsonArray columnFormats;
	for (const TableExportSizeFormat & f : model.columnFormats)
		columnFormats.append(sizeFormatToJson(f));
	o["columnFormats"] = columnFormats;
	QJsonArray rowFormats;
	for (const TableExportSizeFormat & f : model.rowFormats)
		rowFormats.append(sizeFormatToJson(f));
	o["rowFormats"] = rowFormats;
	QJsonArray rows;
	for (const std::vector<TableExportCell> & row : model.cells) {
		QJsonArray cells;
		for (const TableExportCell & e : row) {
			QJsonObject c;
			c["text"] = e.text;
			c["alignment"] = static_cast<double>(e.alignment);
			c["backgroundColor"] = e.backgroundColor.name(QColor::HexArgb);
			c["verticalText"] = e.verticalText;
			c["leftMargin"] = e.leftMargin;
			c["rightMargin"] = e.rightMargin;
			c["topMargin"] = e.topMargin;
			c["bottomMargin"] = e.bottomMargin;
			c["verticalOffset"] = e.verticalOffset;
			c["leftBorderWidth"] = e.leftBorderWidth;
			c["rightBorderWidth"] = e.rightBorderWidth;
			c["topBorderWidth"] = e.topBorderWidth;
			c["bottomBorderWidth"] = e.bottomBorderWidth;
			c["covered"] = e.covered;
			c["isMergeOrigin"] = e.isMergeOrigin;
			c["rowSpan"] = static_cast<double>(e.rowSpan);
			c["colSpan"] = static_cast<double>(e.colSpan);
			cells.append(c);
		}
		rows.append(cells);
	}
	o["cells"] = rows;
	return o;
}


QByteArray Table::exportModelToJsonBytes(const TableExportModel & model, bool compact) {
	return QJsonDocument(exportModelToJson(model)).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
}


bool Table::exportModelFromJson(const QJsonObject & json, TableExportModel & model) {
	const long long rows = dimensionFromJson(json.value("rows"));
	const long long cols = dimensionFromJson(json.value("cols"));
	if (rows < 0 || cols < 0)
		return false;
	TableExportModel m;
	m.rows = static_cast<unsigned>(rows);
	m.cols = static_cast<unsigned>(cols);
	const double headerRows = json.value("headerRows").toDouble(0);
	m.headerRows = headerRows > 0 ? static_cast<unsigned>(std::min(headerRows, 4294967295.0)) : 0u;
	m.sizeWidth = json.value("sizeWidth").toInt(0);
	m.sizeHeight = json.value("sizeHeight").toInt(0);
	m.spacing = json.value("spacing").toDouble(0);
	m.margin = json.value("margin").toDouble(0);
	m.outerFrameWidth = json.value("outerFrameWidth").toDouble(0);
	m.innerFrameWidth = json.value("innerFrameWidth").toDouble(0);
	m.background = colorFromJson(json.value("background"));
	QFont font;
	const QString fontText = json.value("defaultFont").toString();
	if (!fontText.isEmpty() && font.fromString(fontText))
		m.defaultFont = font;
	m.defaultStyleSheet = json.value("defaultStyleSheet").toString();
	if (!sizeFormatsFromJson(json.value("columnFormats"), m.columnFormats))
		return false;
	if (!sizeFormatsFromJson(json.value("rowFormats"), m.rowFormats))
		return false;
	const QJsonArray rowArray = json.value("cells").toArray();
	if (rowArray.size() != rows)
		return false;
	m.cells.reserve(static_cast<size_t>(rows));
	for (const QJsonValue & rowValue : rowArray) {
		const QJsonArray cellArray = rowValue.toArray();
		// checked before any cell is made: the text must hold every cell it claims
		if (cellArray.size() != cols)
			return false;
		std::vector<TableExportCell> row(static_cast<size_t>(cols));
		for (qsizetype c = 0; c < cellArray.size(); ++c) {
			const QJsonObject o = cellArray[c].toObject();
			TableExportCell & e = row[static_cast<size_t>(c)];
			e.text = o.value("text").toString();
			e.alignment = static_cast<unsigned>(o.value("alignment").toDouble(1));
			e.backgroundColor = colorFromJson(o.value("backgroundColor"));
			e.verticalText = o.value("verticalText").toBool(false);
			e.leftMargin = o.value("leftMargin").toDouble(0);
			e.rightMargin = o.value("rightMargin").toDouble(0);
			e.topMargin = o.value("topMargin").toDouble(0);
			e.bottomMargin = o.value("bottomMargin").toDouble(0);
			e.verticalOffset = o.value("verticalOffset").toDouble(0);
			e.leftBorderWidth = o.value("leftBorderWidth").toDouble(0);
			e.rightBorderWidth = o.value("rightBorderWidth").toDouble(0);
			e.topBorderWidth = o.value("topBorderWidth").toDouble(0);
			e.bottomBorderWidth = o.value("bottomBorderWidth").toDouble(0);
			e.covered = o.value("covered").toBool(false);
			e.isMergeOrigin = o.value("isMergeOrigin").toBool(false);
			e.rowSpan = spanFromJson(o.value("rowSpan"));
			e.colSpan = spanFromJson(o.value("colSpan"));
		}
		m.cells.push_back(std::move(row));
	}
	model = std::move(m);
	return true;
}


bool Table::exportModelFromJsonBytes(const QByteArray & data, TableExportModel & model) {
	QJsonParseError error;
	const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
	if (error.error != QJsonParseError::NoError || !doc.isObject())
		return false;
	return exportModelFromJson(doc.object(), model);
}

} // namespace QtVela
