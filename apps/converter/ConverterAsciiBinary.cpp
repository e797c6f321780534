#include "ConverterAsciiBinary.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StopWatch.h>

#include <RESFILE_TextNotificationHandler.h>

#include "ConverterArgParser.h"

namespace {

const char * const RUN_ID = "[ConverterAsciiBinary::run]";
const char * const WRITING = "Writing file        : ";

/*! Coordinates of the cells of 'widths' from 0: grid lines and centres. */
void coordinates(const std::vector<double> & widths, std::vector<double> & lines, std::vector<double> & centres) {
	lines.assign(1, 0.0);
	centres.clear();
	for (std::size_t k = 0; k < widths.size(); ++k) {
		lines.push_back(lines[k] + widths[k]);
		centres.push_back((lines[k] + lines[k + 1]) * 0.5);
	}
}

} // namespace


ConverterAsciiBinary::ConverterAsciiBinary() :
	m_overwriteGeoFile(false),
	m_skipGeoFile(false),
	m_mirror(MIRROR_NONE)
{
}


void ConverterAsciiBinary::parseOptions(const ConverterArgParser & parser) {
	const char * const FUNC_ID = "[ConverterAsciiBinary::parseOptions]";
	ConverterSlicing::parseOptions(parser);
	m_overwriteGeoFile = parser.flagSet("overwrite-geofile");
	m_skipGeoFile = parser.flagSet("skip-geofile");
	m_mirror = MIRROR_NONE;
	if (!parser.hasOption("mirror"))
		return;
	const std::string & edge = parser.option("mirror");
	if (edge == "xl")
		m_mirror = MIRROR_XL;
	else if (edge == "xr")
		m_mirror = MIRROR_XR;
	else if (edge == "yt")
		m_mirror = MIRROR_YT;
	else if (edge == "yb")
		m_mirror = MIRROR_YB;
	else
		throw KOR::Exception("Invalid argument to option --mirror. Expected xl, xr, yt or yb.", FUNC_ID);
	if (m_skipGeoFile)
		throw KOR::Exception("Cannot use skip-geofile together with --mirror.", FUNC_ID);
	if (m_overwriteGeoFile)
		throw KOR::Exception("Cannot use overwrite-geofile together with --mirror.", FUNC_ID);
}


void ConverterAsciiBinary::transform() {
	ConverterSlicing::transform();
	scaleValues();
	if (m_mirror != MIRROR_NONE)
		transformMirror();
}


void ConverterAsciiBinary::run(const ConverterArgParser & parser) {
	parseOptions(parser);
	readFiles();
	// the geometry is mirrored at its grid: only values of single elements can follow it
	if (m_mirror != MIRROR_NONE && (m_resFile.m_type != RESFILE::ResFile::FIELD
		|| m_resFile.m_spaceType != RESFILE::ResFile::SPACE_SINGLE || m_resFile.m_nums.size() < 2))
	{
		throw KOR::Exception("Mirroring requires a field output with SPACE_TYPE SINGLE.", RUN_ID);
	}
	transform();

	const bool binary = parser.m_commandIndex == ConverterArgParser::CMD_BIN;
	KOR::Path outputPath;
	KOR::Path geoPath;
	if (!binary) {
		message(KOR::FormatString("\n--- %1 (to ASCII) ---\n").arg(m_inputFilePath).str(), RUN_ID);
		outputPath = m_outputFilePath.isValid() ? m_outputFilePath : m_inputFilePath.withoutExtension() + ".h6o";
		geoPath = m_geoFilePath.isValid() ? m_geoFilePath.withoutExtension() + ".g6a" : KOR::Path("geometry.g6a");
	}
	else {
		message(KOR::FormatString("\n--- %1 (to binary) ---\n").arg(m_inputFilePath).str(), RUN_ID);
		outputPath = m_outputFilePath.isValid() ? m_outputFilePath : m_inputFilePath.withoutExtension() + ".h6b";
		geoPath = m_geoFilePath.isValid() ? m_geoFilePath.withoutExtension() + ".g6b"
										  : outputPath.parentPath() / "geometry.g6b";
	}

	// A time series has no geometry to write. Nothing is written before the checks passed,
	// also those of the geometry; the data file may be rewritten in place.
	const bool writeGeometry = !m_skipGeoFile && !isTimeSeries(m_resFile);
	checkNotAnInput(outputPath, RUN_ID, true);
	if (outputPath.exists() && outputPath.str() != m_outputFilePath.str())
		throw KOR::Exception(KOR::FormatString("Output file '%1' (file name auto-generated) exists already. Use "
											   "--output command-line option to force overwriting of this file.")
							 .arg(outputPath), RUN_ID);
	if (writeGeometry && !m_overwriteGeoFile && geoPath.exists())
		throw KOR::Exception(KOR::FormatString("Geometry file '%1' exists already. Use --overwrite-geofile or "
											   "--skip-geofile flags to specify desired operation.").arg(geoPath), RUN_ID);

	m_resFile.m_isBinary = binary;
	m_resFile.m_filename = outputPath;
	m_resFile.m_geoFileName = geoPath.relativePath(outputPath.parentPath());
	m_geoFile.m_isBinary = binary;
	m_geoFile.m_filename = geoPath;
	// The output refers to its geometry in the form of the conversion: it carries the hash of
	// the geometry in that form (and as mirrored), the hash of the file written or, with
	// "skip-geofile", of the file that the conversion of the geometry writes. A time series has
	// no geometry and keeps the hash read, and so does a geometry that the form cannot hold.
	if (!isTimeSeries(m_resFile)) {
		bool writable = true;
		try {
			m_geoFile.checkTablesForWriting();
		}
		catch (KOR::Exception & ex) {
			if (writeGeometry)
				throw KOR::Exception(ex, "Error writing geometry file.", RUN_ID);
			writable = false;
		}
		if (writable)
			m_resFile.m_geoFileHash = m_geoFile.hashCode();
	}

	message(KOR::FormatString("Writing '%1'.\n").arg(outputPath).str(), RUN_ID);
	if (m_notify != nullptr) {
		m_notify->m_prefix = WRITING;
		m_notify->notify(0);
	}
	KOR::StopWatch watch;
	// The geometry file is written when every row of the data file is, before the data file
	// replaces its target: a failure of either leaves both targets as they were.
	bool geometryFailed = false;
	const auto writeGeometryFile = [&]() {
		if (m_notify != nullptr)
			m_notify->notify(1);
		message("\n", RUN_ID, 2);
		message(KOR::FormatString(" *  %1  for writing output ResFile file.\n").arg(watch.diff_str()).str(), RUN_ID);
		if (!writeGeometry)
			return;
		message(KOR::FormatString("Writing '%1'.\n").arg(geoPath).str(), RUN_ID);
		if (m_notify != nullptr) {
			m_notify->m_prefix = WRITING;
			m_notify->notify(0);
		}
		watch.start();
		try {
			m_geoFile.write(m_notify);
		}
		catch (KOR::Exception & ex) {
			geometryFailed = true;
			throw KOR::Exception(ex, "Error writing geometry file.", RUN_ID);
		}
		if (m_notify != nullptr)
			m_notify->notify(1);
		message("\n", RUN_ID, 2);
		message(KOR::FormatString(" *  %1  for writing output geometry file.\n").arg(watch.diff_str()).str(), RUN_ID);
	};
	try {
		const bool mirrored = m_mirror != MIRROR_NONE;
		m_resFile.writeRows(dataSetCount(), [&](std::size_t i, std::vector<double> & row) {
			const unsigned int index = static_cast<unsigned int>(i);
			const double t = dataSetTime(index);
			try {
				readDataSet(index, row);
			}
			catch (KOR::Exception & ex) {
				if (!m_scaling)
					throw;
				throw KOR::Exception(ex, KOR::FormatString("Error accessing data at time index #%1, t = %2 %3")
									 .arg(index).arg(t).arg(m_resFile.m_timeUnit), "[ConverterBase::scaleValues]");
			}
			scaleRow(row);
			if (mirrored) {
				const std::size_t n = row.size();
				row.resize(2 * n);
				std::copy(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(n),
						  row.begin() + static_cast<std::ptrdiff_t>(n));
			}
			return t;
		}, m_notify, writeGeometryFile);
	}
	catch (KOR::Exception & ex) {
		if (geometryFailed)
			throw;
		throw KOR::Exception(ex, "Error writing data file.", RUN_ID);
	}
	message("--------------------------------\n", RUN_ID);
}


void ConverterAsciiBinary::transformMirror() {
	const bool inX = m_mirror == MIRROR_XL || m_mirror == MIRROR_XR;
	const bool before = m_mirror == MIRROR_XL || m_mirror == MIRROR_YB;

	RESFILE::GeoFile copy = m_geoFile;
	std::vector<double> & widths = inX ? copy.m_grid.xWidths : copy.m_grid.yWidths;
	std::vector<double> & lines = inX ? copy.m_grid.xCoords : copy.m_grid.yCoords;
	std::vector<double> & centres = inX ? copy.m_grid.xCenters : copy.m_grid.yCenters;
	const unsigned int n = static_cast<unsigned int>(widths.size());
	const std::size_t E = copy.m_elements.size();
	const std::size_t S = copy.m_sides.size();

	std::vector<double> reversed(widths.rbegin(), widths.rend());
	if (before) {
		reversed.insert(reversed.end(), widths.begin(), widths.end());
		widths.swap(reversed);
		for (RESFILE::GeoFile::Element & e : copy.m_elements)
			(inX ? e.i : e.j) += n;
		for (RESFILE::GeoFile::Side & s : copy.m_sides)
			(inX ? s.i : s.j) += n;
	}
	else {
		widths.insert(widths.end(), reversed.begin(), reversed.end());
	}
	coordinates(widths, lines, centres);

	// elements and sides have been checked to lie within the grid when it was read
	copy.m_elements.reserve(2 * E);
	for (std::size_t e = 0; e < E; ++e) {
		RESFILE::GeoFile::Element mirror = copy.m_elements[e];
		mirror.n += static_cast<unsigned int>(E);
		unsigned int & index = inX ? mirror.i : mirror.j;
		index = 2 * n - 1 - index;
		(inX ? mirror.x : mirror.y) = centres[index];
		copy.m_elements.push_back(mirror);
	}
	for (std::size_t e = 0; e < E; ++e) {
		RESFILE::GeoFile::Element & el = copy.m_elements[e];
		(inX ? el.x : el.y) = centres[inX ? el.i : el.j];
	}
	copy.m_sides.reserve(2 * S);
	for (std::size_t s = 0; s < S; ++s) {
		RESFILE::GeoFile::Side mirror = copy.m_sides[s];
		mirror.n += static_cast<unsigned int>(S);
		unsigned int & index = inX ? mirror.i : mirror.j;
		index = 2 * n - index;
		(inX ? mirror.x : mirror.y) = lines[index];
		copy.m_sides.push_back(mirror);
	}
	for (std::size_t s = 0; s < S; ++s) {
		RESFILE::GeoFile::Side & side = copy.m_sides[s];
		(inX ? side.x : side.y) = lines[inX ? side.i : side.j];
	}

	if (m_geoFilePath.isValid())
		m_geoFilePath = m_geoFilePath.withoutExtension() + "_mirrored.g6a";
	m_geoFile = copy;
	m_overwriteGeoFile = true;

	// rows are doubled as they are written; the mirror of element e is element e + E
	const std::size_t m = m_resFile.m_nums.size();
	m_resFile.m_nums.reserve(2 * m);
	for (std::size_t p = 0; p < m; ++p)
		m_resFile.m_nums.push_back(m_resFile.m_nums[p] + static_cast<unsigned int>(E));
	m_inputFilePath = m_inputFilePath.withoutExtension() + "_mirrored.h6o";
}
