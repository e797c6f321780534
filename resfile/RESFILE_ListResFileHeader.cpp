/*
 * Turns the header of an output file and its geometry into a short listing, sent piece by piece as
 * progress messages. The overload taking a path reads both files and hands the two objects to the
 * overload that only formats. An undefined type or kind and an empty materials table appear as
 * "<...>", so a geometry that was read only in part still gives a listing. Each text carries its
 * own line feed, because one printed line may be built from two messages.
 */
#include "RESFILE_ListResFileHeader.h"

#include <string>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include "RESFILE_GeoFile.h"
#include "RESFILE_ResFile.h"

namespace RESFILE {

namespace {

// Adds no line feed: the text decides whether the next message continues the same line.
void line(const std::string & text) {
	KOR::KOR_Message(text, KOR::MSG_PROGRESS, nullptr, -1);
}

} // namespace


void listResFileHeader(const ResFile & resFile, const GeoFile & geo) {
	switch (resFile.m_type) {
		case ResFile::FIELD :		line("Output type    : FIELD\n"); break;
		case ResFile::FLUX :		line("Output type    : FLUX\n"); break;
		case ResFile::REFERENCE :	line("Output type    : SINGLE\n"); break;
		default :					line("Output type    : <...>\n"); break;
	}
	line("Quantity       : " + resFile.m_quantity + "\n");
	switch (resFile.m_spaceType) {
		case ResFile::SPACE_SINGLE :	line("Space type     : SINGLE\n"); break;
		case ResFile::SPACE_MEAN :		line("Space type     : MEAN\n"); break;
		case ResFile::SPACE_INTEGRAL :	line("Space type     : INTEGRAL\n"); break;
		default :						line("Space type     : <...>\n"); break;
	}
	switch (resFile.m_timeType) {
		case ResFile::TIME_NONE :		line("Time type      : NONE\n"); break;
		case ResFile::TIME_MEAN :		line("Time type      : MEAN\n"); break;
		case ResFile::TIME_INTEGRAL :	line("Time type      : INTEGRAL\n"); break;
		default :						line("Time type      : <...>\n"); break;
	}
	line("Value unit     : " + resFile.m_valueUnit + "\n");
	line("Time unit      : " + resFile.m_timeUnit + "\n");
	line("Start year     : " + std::to_string(resFile.m_startYear) + "\n");
	line("Data format    : " + ResFile::dataFormat2String(resFile.m_dataFormat) + "\n");

	std::string label;
	switch (resFile.m_type) {
		case ResFile::FIELD :		label = "Elements       : "; break;
		case ResFile::FLUX :		label = "Sides          : "; break;
		case ResFile::REFERENCE :	label = "Reference      : "; break;
		default :					label = "Elements/Sides : "; break;
	}
	// The numbers mean elements or sides depending on the type, so a count is shown only when the
	// type is known and the list is not empty.
	if (resFile.m_nums.empty() || resFile.m_type == ResFile::UNDEFINED_TYPE)
		line(label + "<...>\n");
	else
		line(label + std::to_string(resFile.m_nums.size()) + "\n");

	if (geo.m_materials.empty())
		line("Materials      : <...>\n");
	else
		line("Materials      : " + std::to_string(geo.m_materials.size()) + "\n");

	switch (geo.m_grid.constructionType) {
		case 0 :	line("Geometry       : Plane 1D structure\n"); break;
		case 1 :	line("Geometry       : Plane 2D structure"); break;
		case 2 :	line("Geometry       : Rotation symmetric 3D structure"); break;
		case 3 :	line("Geometry       : 3D structure"); break;
		default :	line("Geometry       : <...>\n"); break;
	}
	std::string size;
	// Columns come from the x widths and rows from the y widths: 40 and 25 of them give ", 40
	// columns, 25 rows", while a single one takes the singular word.
	if (!geo.m_grid.xWidths.empty() && !geo.m_grid.yWidths.empty()) {
		const std::size_t columns = geo.m_grid.xWidths.size();
		const std::size_t rows = geo.m_grid.yWidths.size();
		size = ", " + std::to_string(columns) + (columns == 1 ? " column, " : " columns, ")
			 + std::to_string(rows) + (rows == 1 ? " row\n" : " rows\n");
	}
	line(size);
	line("Time points    : " + std::to_string(resFile.m_timepoints.size()) + "\n");
}


void listResFileHeader(const KOR::Path & path) {
	ResFile resFile;
	// Reads beyond the header (headerOnly is false), since the listing ends with the number of
	// time points.
	resFile.read(path, false, nullptr);
	GeoFile geo;
	if (resFile.m_geoFileName.isValid()) {
		try {
			geo.read(path.parentPath() / resFile.m_geoFileName, nullptr);
		}
		catch (KOR::Exception &) {
			// the listing shows what could be read of the geometry
			KOR::KOR_Message("Cannot read geofile from " + path.str(), KOR::MSG_WARNING, "ResFile::listResFileHeader", -1);
		}
	}
	listResFileHeader(resFile, geo);
}

} // namespace RESFILE
