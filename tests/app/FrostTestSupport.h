#ifndef FrostTestSupportH
#define FrostTestSupportH

#include <cmath>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <KOR_Color.h>
#include <KOR_Path.h>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemConstructionView.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_Table.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include <V2D_ReportFrameItemConstruction2DView.h>

namespace test {

/*! A material of a geometry file. */
struct GeoMaterial {
	unsigned int	id;
	std::string		name;
};

/*! Writes the text geometry file 'fileName' of a grid with the given column and row widths
	(in m, one plane of 1 m) and materials: one element per cell, numbered row by row from the
	bottom left; 'materialIndex' gives the position in the materials table of each cell
	(row-major like the elements, empty: 0 for all).
*/
inline void writeGeometry(const std::string & fileName, const std::vector<double> & xWidths,
						  const std::vector<double> & yWidths, const std::vector<GeoMaterial> & materials,
						  const std::vector<unsigned int> & materialIndex = {})
{
	QDir().mkpath(QFileInfo(QString::fromStdString(fileName)).path());
	RESFILE::GeoFile geo;
	geo.m_isBinary = false;
	geo.m_filename = KOR::Path(fileName);
	for (const GeoMaterial & m : materials) {
		RESFILE::GeoFile::Material row;
		row.ID = m.id;
		row.color = KOR::Color(200, 100, 50);
		row.name = m.name;
		geo.m_materials.push_back(row);
	}
	geo.m_grid.xWidths = xWidths;
	geo.m_grid.yWidths = yWidths;
	geo.m_grid.zWidths = { 1 };
	unsigned int n = 0;
	double y = 0;
	for (unsigned int j = 0; j < yWidths.size(); ++j) {
		double x = 0;
		for (unsigned int i = 0; i < xWidths.size(); ++i, ++n) {
			RESFILE::GeoFile::Element e;
			e.n = n;
			e.x = x + xWidths[i] / 2;
			e.y = y + yWidths[j] / 2;
			e.i = i;
			e.j = j;
			e.materialIndex = materialIndex.empty() ? 0 : materialIndex[n];
			geo.m_elements.push_back(e);
			x += xWidths[i];
		}
		y += yWidths[j];
	}
	RESFILE::GeoFile::Side side;
	geo.m_sides.push_back(side);
	geo.write(nullptr);
}

/*! Writes the ice-check output "Internal_IceCheckIntegral.h6o" into 'resultsDir' (made when
	missing) for the geometry file 'geoFileName' (a name relative to the folder): one column per
	element of 'elements', and at every time point of 'hours' (in h) the values of 'rows'.
	A NaN value is written as it is.
*/
inline void writeIceCheck(const std::string & resultsDir, const std::string & geoFileName,
						  const std::vector<unsigned int> & elements, const std::vector<double> & hours,
						  const std::vector<std::vector<double>> & rows)
{
	QDir().mkpath(QString::fromStdString(resultsDir));
	RESFILE::ResFile rf;
	rf.m_filename = KOR::Path(resultsDir + "/Internal_IceCheckIntegral.h6o");
	rf.m_isBinary = false;
	rf.m_type = RESFILE::ResFile::FIELD;
	rf.m_projectFileName = "wall.h6p";
	rf.m_quantity = "Ice criterion according to DIN 4108-3";
	rf.m_quantityKeyword = "IceCriteriaDIN4108_3";
	rf.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
	rf.m_timeType = RESFILE::ResFile::TIME_INTEGRAL;
	rf.m_valueUnit = "h";
	rf.m_timeUnit = "h";
	rf.m_geoFileName = KOR::Path(geoFileName);
	rf.m_startYear = 2019;
	rf.m_nums = elements;
	rf.writeHeader();
	for (std::size_t i = 0; i < hours.size(); ++i)
		rf.appendData(hours[i] * 3600, rows[i].data());
	rf.close();
}

/*! The elements 0 .. n - 1. */
inline std::vector<unsigned int> elementRange(unsigned int n) {
	std::vector<unsigned int> e;
	for (unsigned int i = 0; i < n; ++i)
		e.push_back(i);
	return e;
}

/*! The kind of every item of the frame and its page-break flag: "text", "table", "view" (1D
	construction view), "sketch" (2D), each followed by "+" when the page may break after it.
*/
inline std::vector<std::string> frameItems(QtVela::ReportFrameBase & frame) {
	std::vector<std::string> kinds;
	for (std::size_t i = 0; i < frame.itemCount(); ++i) {
		QtVela::ReportFrameItemBase * item = frame.item(i);
		std::string kind = "other";
		if (dynamic_cast<QtVela::ReportFrameItemTextFrame *>(item) != nullptr)
			kind = "text";
		else if (dynamic_cast<QtVela::ReportFrameItemTable *>(item) != nullptr)
			kind = "table";
		else if (dynamic_cast<QtVela::ReportFrameItemConstructionView *>(item) != nullptr)
			kind = "view";
		else if (dynamic_cast<V2D::ReportFrameItemConstruction2DView *>(item) != nullptr)
			kind = "sketch";
		kinds.push_back(kind + (item->pageBreakAfter() ? "+" : ""));
	}
	return kinds;
}

/*! The texts of a frost frame's table: the merged rows 0 and 1 by their text, every further
	row as "text | text | ...".
*/
inline std::vector<std::string> frostTableTexts(const QtVela::Table & table) {
	std::vector<std::string> rows;
	for (unsigned int row = 0; row < table.rowCount(); ++row) {
		std::string line;
		for (unsigned int col = 0; col < table.columnCount(); ++col) {
			if (row < 2 && col > 0)
				break;
			line += (col == 0 ? "" : " | ") + table.cell(col, row).rawText().toStdString();
		}
		rows.push_back(line);
	}
	return rows;
}

/*! The part of the laid-out table's width that column 'col' takes. */
inline double columnShare(const QtVela::Table & table, unsigned int col) {
	double sum = 0;
	for (unsigned int c = 0; c < table.columnCount(); ++c)
		sum += table.columnSize(c);
	return sum > 0 ? table.columnSize(col) / sum : 0;
}

} // namespace test

#endif // FrostTestSupportH
