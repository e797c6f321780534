// The geometry file of a run and the output files of the output definitions: header fields,
// creation, and the continuation of existing files when a run is restarted.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageText.h>
#include <KOR_UnitList.h>
#include <KOR_crypt.h>

#include <RESFILE_GeoFile.h>

#include <STEPRA_SolverControlFramework.h>

namespace HYGRION_MODEL {

namespace {

/*! Scans the project file for the text that names its geometry file (see
	projectGeometryTextHash()) and hands it to the hasher, or only counts it. The file is read
	in blocks and its lines cut as KOR::readFunct() cuts them (a line end is CR, LF or a pair of
	the two); only a line of that text is held whole, so that a long line elsewhere (the
	project's description) is never copied. False when the file cannot be read.
*/
bool scanGeometryText(const KOR::Path & projectFile, KOR::SuperFastHasher * hasher, unsigned long long & length) {
	std::ifstream in;
	if (!KOR::open_ifstream(in, projectFile, std::ios_base::in | std::ios_base::binary))
		return false;
	const std::string START = "<Materials>";
	const std::string END = "</Discretization>";
	const std::size_t keep = START.size() - 1;
	bool inside = false;
	bool done = false;
	// before the text: whether the line holds the start, and the last bytes of the line read so
	// far, in which a start may begin that the next piece completes
	bool startInLine = false;
	std::string tail;
	std::string line;
	length = 0;
	const auto piece = [&](const char * p, std::size_t n) {
		if (done || n == 0)
			return;
		if (inside) {
			line.append(p, n);
			return;
		}
		const std::string joint = tail + std::string(p, std::min(n, keep));
		startInLine = startInLine || joint.find(START) != std::string::npos
					  || std::string_view(p, n).find(START) != std::string_view::npos;
		if (n >= keep)
			tail.assign(p + n - keep, keep);
		else {
			tail.append(p, n);
			if (tail.size() > keep)
				tail.erase(0, tail.size() - keep);
		}
	};
	const auto lineEnd = [&]() {
		if (done)
			return;
		if (!inside) {
			inside = startInLine;
			startInLine = false;
			tail.clear();
			return;
		}
		if (line.find(END) != std::string::npos) {
			done = true;
		}
		else {
			length += line.size();
			if (hasher != nullptr)
				hasher->add(line.data(), line.size());
		}
		line.clear();
	};
	std::vector<char> block(1 << 16);
	char pending = 0;	// a line end at the end of the block before, whose partner may follow
	for (;;) {
		in.read(block.data(), static_cast<std::streamsize>(block.size()));
		const std::size_t n = static_cast<std::size_t>(in.gcount());
		if (in.bad())
			return false;
		if (n == 0)
			break;
		const char * const b = block.data();
		std::size_t i = 0;
		if (pending != 0) {
			if (KOR::isTwoCharEOL(pending, b[0]))
				i = 1;
			pending = 0;
		}
		while (i < n) {
			std::size_t j = i;
			while (j < n && b[j] != '\r' && b[j] != '\n')
				++j;
			piece(b + i, j - i);
			if (j == n)
				break;
			lineEnd();
			if (j + 1 < n) {
				i = KOR::isTwoCharEOL(b[j], b[j + 1]) ? j + 2 : j + 1;
			}
			else {
				pending = b[j];
				i = n;
			}
		}
		if (n < block.size())
			break;
	}
	// a last line without line end
	lineEnd();
	return true;
}

/*! The hash that names the geometry file: the lines of the project file after the first line
	containing "<Materials>" and before the first one containing "</Discretization>", joined
	without line ends; the hash of the empty text when the file cannot be read or has no
	"<Materials>" line.
*/
unsigned int projectGeometryTextHash(const KOR::Path & projectFile) {
	// the hash starts from the length of the text: it is counted first, then hashed
	unsigned long long length = 0;
	if (!scanGeometryText(projectFile, nullptr, length))
		return KOR::SuperFastHash(std::string());
	KOR::SuperFastHasher hasher(length);
	if (!scanGeometryText(projectFile, &hasher, length))
		return KOR::SuperFastHash(std::string());
	return hasher.result();
}

/*! ResFile space type of an output definition's space type; 'fallback' for other values. */
RESFILE::ResFile::spaceType_t fileSpaceType(int spaceType, RESFILE::ResFile::spaceType_t fallback) {
	switch (spaceType) {
		case HYGRION::OutputFile::SPACE_SINGLE : return RESFILE::ResFile::SPACE_SINGLE;
		case HYGRION::OutputFile::SPACE_MEAN :
		case HYGRION::OutputFile::SPACE_MIN :
		case HYGRION::OutputFile::SPACE_MAX : return RESFILE::ResFile::SPACE_MEAN;
		case HYGRION::OutputFile::SPACE_INTEGRAL : return RESFILE::ResFile::SPACE_INTEGRAL;
		default : return fallback;
	}
}

/*! ResFile time type of an output definition's time type; 'fallback' for other values. */
RESFILE::ResFile::timeType_t fileTimeType(int timeType, RESFILE::ResFile::timeType_t fallback) {
	switch (timeType) {
		case HYGRION::OutputFile::TIME_NONE : return RESFILE::ResFile::TIME_NONE;
		case HYGRION::OutputFile::TIME_MEAN :
		case HYGRION::OutputFile::TIME_MIN :
		case HYGRION::OutputFile::TIME_MAX : return RESFILE::ResFile::TIME_MEAN;
		case HYGRION::OutputFile::TIME_INTEGRAL : return RESFILE::ResFile::TIME_INTEGRAL;
		default : return fallback;
	}
}

/*! A time in seconds as text in the unit 'unitName' ("7200 s" when the unit is not known). */
std::string timeText(double seconds, const std::string & unitName) {
	double value = seconds;
	try {
		const KOR::Unit unit(unitName);
		KOR::UnitList::instance().convert(KOR::Unit("s"), unit, value);
		return KOR::FormatString("%1 %2").arg(value).arg(unit.name()).str();
	}
	catch (KOR::Exception &) {
		return KOR::FormatString("%1 s").arg(seconds).str();
	}
}

} // namespace


void ModelImpl::createGeometryFile(std::string & name, unsigned int & hash) {
	const char * const FUNC_ID = "[ModelImpl::createGeometryFile]";

	m_geometryFile.reset();
	std::unique_ptr<RESFILE::GeoFile> file(new RESFILE::GeoFile);
	RESFILE::GeoFile & geo = *file;
	geo.m_materials.resize(m_materials.size());
	for (std::size_t m = 0; m < m_materials.size(); ++m) {
		RESFILE::GeoFile::Material & row = geo.m_materials[m];
		row.ID = m_materials[m].m_id;
		row.color = m_materials[m].m_identification.m_color;
		row.name = materialName(m_materials[m]);
	}
	geo.m_elements.resize(m_elements.size());
	for (std::size_t n = 0; n < m_elements.size(); ++n) {
		const HYGRION::Element & e = m_elements[n];
		RESFILE::GeoFile::Element & row = geo.m_elements[n];
		row.n = e.m_n;
		row.x = e.m_xc;
		row.y = e.m_yc;
		row.z = e.m_zc;
		row.i = e.m_i;
		row.j = e.m_j;
		row.k = e.m_k;
		// the row of the material in the table (0 for an element whose material is not one of the model's)
		const bool modelMaterial = e.m_material != nullptr && !m_materials.empty() && e.m_material >= m_materials.data()
								   && e.m_material < m_materials.data() + m_materials.size();
		row.materialIndex = modelMaterial ? static_cast<unsigned int>(e.m_material - m_materials.data()) : 0;
	}
	geo.m_sides.resize(m_sides.size());
	for (std::size_t n = 0; n < m_sides.size(); ++n) {
		const HYGRION::Side & s = m_sides[n];
		RESFILE::GeoFile::Side & row = geo.m_sides[n];
		row.n = s.m_index;
		row.x = s.m_xCenter;
		row.y = s.m_yCenter;
		row.z = s.m_zCenter;
		row.i = s.m_i;
		row.j = s.m_j;
		row.k = s.m_k;
		row.orientation = static_cast<unsigned int>(s.m_orientation);
	}
	const HYGRION::Disc & disc = m_project.m_discretization;
	geo.m_grid.xWidths = disc.m_xSteps.m_data;
	geo.m_grid.yWidths = disc.m_ySteps.m_data;
	geo.m_grid.zWidths = disc.m_zSteps.m_data;
	geo.m_isBinary = m_project.m_outputs.m_binaryFormat.isEnabled();

	const unsigned int textHash = projectGeometryTextHash(m_dirs.m_projectDir / m_projectFileName);
	const std::string base = m_projectFileName.empty() ? std::string()
														: KOR::Path(m_projectFileName).withoutExtension().str();
	geo.m_filename = KOR::Path(m_dirs.m_resultsDir.str() + "/" + base + "_" + std::to_string(textHash));
	geo.adjustFileName();

	try {
		hash = geo.hashCode();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error writing geometry file '%1'.").arg(geo.m_filename), FUNC_ID);
	}
	name = geo.m_filename.filename().str();
	m_geometryFile = std::move(file);
}


std::string ModelImpl::outputValueUnit(const HYGRION::OutputFile & o, const KOR::Quantity & quantity,
									   RESFILE::ResFile::spaceType_t spaceType, RESFILE::ResFile::timeType_t timeType)
{
	const char * const FUNC_ID = "[ModelImpl::createResFileFiles]";
	const KOR::Unit integralUnit = KOR::UnitList::integralQuantity(quantity.m_unit,
		spaceType == RESFILE::ResFile::SPACE_INTEGRAL, timeType == RESFILE::ResFile::TIME_INTEGRAL);
	if (o.m_valueUnit.empty())
		return integralUnit.name();
	KOR::Unit requested;
	try {
		requested.set(o.m_valueUnit);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Invalid unit %1 requested for output file %2.")
							 .arg(KOR::message_text(o.m_valueUnit)).arg(o.m_name), FUNC_ID);
	}
	if (requested.base_id() != integralUnit.base_id())
		throw KOR::Exception(KOR::FormatString("Unit %1 requested for output file %2 cannot be converted to base unit %3 "
											   "defined for output quantity %4.")
							 .arg(o.m_valueUnit).arg(o.m_name).arg(integralUnit.name()).arg(o.m_quantity), FUNC_ID);
	return o.m_valueUnit;
}


std::string ModelImpl::outputValueUnit(const HYGRION::OutputFile & o, const KOR::QuantityManager & quantities) {
	const std::set<KOR::Quantity> found = quantities.quantitiesWithName(o.m_quantity);
	if (found.empty())
		return std::string();
	const RESFILE::ResFile file;
	return outputValueUnit(o, *found.begin(), fileSpaceType(o.m_spaceType, file.m_spaceType),
						   fileTimeType(o.m_timeType, file.m_timeType));
}


void ModelImpl::createResFileFiles(const std::string & geoFileName, unsigned int geoFileHash) {
	const char * const FUNC_ID = "[ModelImpl::createResFileFiles]";

	const HYGRION::Outputs & outputs = m_project.m_outputs;
	const std::vector<HYGRION::OutputFile> & definitions = outputs.m_outputDefinitions;
	const std::string timeUnit = outputs.m_timeUnit.name();

	for (std::size_t i = 0; i < definitions.size() && i < m_outputFileData.size(); ++i) {
		const HYGRION::OutputFile & o = definitions[i];
		OutputFileData & d = m_outputFileData[i];
		if (d.m_resFile == nullptr)
			d.m_resFile.reset(new RESFILE::ResFile);
		RESFILE::ResFile & file = *d.m_resFile;
		try {
			file.m_startYear = m_project.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;
			file.m_isBinary = outputs.m_binaryFormat.isEnabled();
			file.m_filename = m_dirs.m_resultsDir / o.m_name;
			file.adjustFileName();
			file.m_projectFileName = m_projectFileName;

			// the quantity
			KOR::Quantity quantity;
			try {
				const std::set<KOR::Quantity> found = m_quantityManager.quantitiesWithName(o.m_quantity);
				bool generated = !found.empty();
				if (found.size() > 2)
					throw KOR::Exception(KOR::FormatString("Ambiguous definition of quantities with ID name '%1' from "
														   "selected modules (more than 2).").arg(o.m_quantity), FUNC_ID);
				if (generated) {
					quantity = *found.begin();
					try {
						d.m_quantityIndex = static_cast<int>(resolveQuantityIndex(quantity));
					}
					catch (...) {
						generated = false;
					}
				}
				if (!generated) {
					KOR::KOR_Message(KOR::FormatString("Quantity with ID name '%1' is not being generated with current set "
													   "of selected modules. Output is ignored.").arg(o.m_quantity),
									 KOR::MSG_WARNING, FUNC_ID, 1);
					d.m_resFile.reset();
					continue;
				}
				if (found.size() == 2) {
					const KOR::Quantity & second = *found.rbegin();
					if (quantity.m_type != KOR::Quantity::FLUX || second.m_type != KOR::Quantity::BCFLUX)
						throw KOR::Exception(KOR::FormatString("Invalid definition of flux quantity. Expected quantities "
															   "with ID name '%1' to be of type FLUX and BCFLUX.")
											 .arg(o.m_quantity), FUNC_ID);
					try {
						d.m_bcQuantityIndex = static_cast<int>(resolveQuantityIndex(second));
					}
					catch (...) {
						KOR::KOR_Message(KOR::FormatString("Boundary flux with ID name '%1' is not being generated with "
														   "current set of selected modules. Output flux, if requested, "
														   "will be always 0.").arg(o.m_quantity),
										 KOR::MSG_WARNING, FUNC_ID, 1);
						d.m_bcQuantityIndex = -1;
					}
				}
				else {
					d.m_bcQuantityIndex = d.m_quantityIndex;
				}
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatString("Error initializing output file '%1'").arg(o.m_name), FUNC_ID);
			}

			// types
			switch (quantity.m_type) {
				case KOR::Quantity::STATE :
				case KOR::Quantity::SOURCE : file.m_type = RESFILE::ResFile::FIELD; break;
				case KOR::Quantity::FLUX :
				case KOR::Quantity::BCFLUX : file.m_type = RESFILE::ResFile::FLUX; break;
				case KOR::Quantity::INTERFACE :
				case KOR::Quantity::LOAD : file.m_type = RESFILE::ResFile::REFERENCE; break;
				default :
					throw KOR::Exception(KOR::FormatString("Quantity '%1' does not have a valid type.").arg(o.m_quantity),
										 FUNC_ID);
			}
			d.m_quantityType = quantity.m_type;
			file.m_spaceType = fileSpaceType(o.m_spaceType, file.m_spaceType);
			file.m_timeType = fileTimeType(o.m_timeType, file.m_timeType);

			file.m_valueUnit = outputValueUnit(o, quantity, file.m_spaceType, file.m_timeType);
			d.m_valueUnit.set(file.m_valueUnit);
			d.m_baseUnit.set(d.m_valueUnit.base_id());

			file.m_timeUnit = timeUnit;
			file.m_quantity = quantity.m_description;
			file.m_quantityKeyword = o.m_quantity;
			file.m_precision = outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value;

			// the selection
			file.m_nums.clear();
			if (file.m_type != RESFILE::ResFile::REFERENCE) {
				const unsigned int count = file.m_type == RESFILE::ResFile::FLUX ? m_nSides : m_nElements;
				for (int n : o.m_objectIndexes) {
					// the value routines index the model's tables with these numbers
					if (n < 0 || static_cast<unsigned int>(n) >= count)
						throw KOR::Exception(KOR::FormatString("Output '%1' selects %2 number %3, but the model has %4 "
															   "of them.").arg(o.m_name)
											 .arg(file.m_type == RESFILE::ResFile::FLUX ? "side" : "element")
											 .arg(n).arg(count), FUNC_ID);
					file.m_nums.push_back(static_cast<unsigned int>(n));
				}
			}
			if (file.m_type == RESFILE::ResFile::FLUX && !file.m_nums.empty()) {
				bool boundaryOnly = true;
				for (unsigned int s : file.m_nums)
					if (m_sides[s].m_interface == nullptr)
						boundaryOnly = false;
				if (d.m_quantityType == KOR::Quantity::BCFLUX && !boundaryOnly) {
					d.m_boundarySignConvention = false;
					throw KOR::Exception(KOR::FormatString("Quantity '%1' selects a boundary flux [BCFLUX] but is assigned "
														   "to an internal side.").arg(o.m_quantity), FUNC_ID);
				}
				d.m_boundarySignConvention = boundaryOnly;
				if (boundaryOnly)
					KOR::KOR_Message(KOR::FormatString("Output definition '%1' is only assigned to boundary sides, "
													   "therefore boundary flux sign convention is used.\n").arg(o.m_name),
									 KOR::MSG_PROGRESS, FUNC_ID, 1);
				else
					KOR::KOR_Message(KOR::FormatString("Output definition '%1' is assigned to at least one internal side, "
													   "therefore field flux sign convention is used.\n").arg(o.m_name),
									 KOR::MSG_PROGRESS, FUNC_ID, 1);
			}

			file.m_geoFileName = KOR::Path(geoFileName);
			file.m_geoFileHash = geoFileHash;

			// the values per row, as the header gives them; the file is written by openOutputFiles()
			file.m_nValues = (file.m_spaceType == RESFILE::ResFile::SPACE_SINGLE
							  || file.m_type == RESFILE::ResFile::REFERENCE)
							 ? static_cast<unsigned int>(file.m_nums.size()) : 1u;
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error opening/creating output file #%1, '%2'.")
								 .arg(static_cast<unsigned long>(i)).arg(o.m_name), FUNC_ID);
		}
	}
}

// *** Writing the files of a run ***

namespace {

/*! How an output file of a continued run goes on: the existing file as read (header and time
	points), or null when there is none and a new one is written; the number of its rows that
	stay.
*/
struct Continuation {
	std::unique_ptr<RESFILE::ResFile>	m_existing;
	std::size_t							m_keep = 0;
};


/*! The existing file of an output that a continued run appends to, read with its time
	points (not its values); null when there is none. Throws KOR::Exception when it cannot be
	read, or when whether it is there cannot be told (its folder cannot be searched): the
	system's reason, then "Cannot read output file '<file>', which the continued run appends to."
*/
std::unique_ptr<RESFILE::ResFile> readContinuedFile(const RESFILE::ResFile & file) {
	const char * const FUNC_ID = "[ModelImpl::createResFileFiles]";
	const KOR::Path path = file.m_filename;
	std::string reason;
	switch (KOR::look_up_path(path.osStr(), reason)) {
		case KOR::NL_FREE:
			return nullptr;
		case KOR::NL_UNKNOWN:
			throw KOR::Exception(KOR::Exception(reason, FUNC_ID), KOR::FormatString("Cannot read output file '%1', which "
								 "the continued run appends to.").arg(path), FUNC_ID);
		case KOR::NL_TAKEN:
			break;
	}
	std::unique_ptr<RESFILE::ResFile> existing(new RESFILE::ResFile);
	try {
		// time points only, so that files of any length fit in memory
		existing->readRowPositions(path, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Cannot read output file '%1', which the continued run appends to.")
							 .arg(path), FUNC_ID);
	}
	return existing;
}


/*! Decides which rows of the existing file of 'file' (plan.m_existing, read already; null when
	there is none) stay when the run continues at xRestart (s on the output time axis): those
	before cutTime, none when the run starts again at its start (atStart). The rows the
	continued run does not write again must all be there: the output time that follows the
	last row kept (nextAfter() gives the output time after a time), or the file's first output
	time 'firstOutput' when no row stays, must lie after xRestart. Throws KOR::Exception naming
	the file and both times when rows would be missing.
*/
void planContinuation(const RESFILE::ResFile & file, double xRestart, double cutTime, bool atStart,
					  double firstOutput, const std::function<double(double)> & nextAfter, Continuation & plan)
{
	const char * const FUNC_ID = "[ModelImpl::createResFileFiles]";
	const KOR::Path path = file.m_filename;
	const std::string restartText = timeText(xRestart, file.m_timeUnit);
	// outputs up to 1e-8 s after a step's end are written with the step
	const double written = xRestart + 1e-8;
	plan.m_keep = 0;
	if (atStart)
		return;

	if (plan.m_existing == nullptr) {
		if (firstOutput <= written)
			throw KOR::Exception(KOR::FormatString("Output file '%1' does not exist, but the restart file continues the "
												   "run at %2: its rows up to then would be missing.")
								 .arg(path).arg(restartText), FUNC_ID);
		return;
	}
	// the rows before the cut stay: each must come after the one before it (a row written
	// twice or out of order would stay in the results)
	const std::vector<double> & times = plan.m_existing->m_timepoints;
	std::size_t keep = 0;
	for (; keep < times.size() && times[keep] < cutTime; ++keep)
		if (keep > 0 && !(times[keep] > times[keep - 1]))
			throw KOR::Exception(KOR::FormatString("Output file '%1': its row #%2 at %3 does not come after row #%4 at "
												   "%5; the rows before the restart time must follow each other in "
												   "time.").arg(path).arg(static_cast<unsigned long long>(keep + 1))
								 .arg(timeText(times[keep], file.m_timeUnit)).arg(static_cast<unsigned long long>(keep))
								 .arg(timeText(times[keep - 1], file.m_timeUnit)), FUNC_ID);
	plan.m_keep = keep;
	if (plan.m_keep == 0) {
		if (firstOutput <= written)
			throw KOR::Exception(KOR::FormatString("Output file '%1' holds no rows, but the restart file continues the "
												   "run at %2: its rows up to then would be missing.")
								 .arg(path).arg(restartText), FUNC_ID);
		return;
	}
	// the output time after the last row; a row time read from a text file may lie a little
	// before the output time it stands for
	const double last = times[plan.m_keep - 1];
	double next = nextAfter(last);
	if (next < std::numeric_limits<double>::max()) {
		const double following = nextAfter(next);
		if (following < std::numeric_limits<double>::max() && next - last < (following - next) / 2)
			next = following;
	}
	if (next <= written)
		throw KOR::Exception(KOR::FormatString("Output file '%1' ends with the row at %2, but the restart file continues "
											   "the run at %3: the rows in between would be missing.")
							 .arg(path).arg(timeText(last, file.m_timeUnit)).arg(restartText), FUNC_ID);
}


/*! Appends the bytes of 'kept' to 'file', which holds 'size' bytes; true when all of them are
	there (the file's size tells, whatever the stream reported).
*/
bool appendFileBytes(const KOR::Path & file, const KOR::Path & kept, std::uint64_t size) {
	std::error_code ec;
	const std::uintmax_t keptSize = std::filesystem::file_size(kept.osStr(), ec);
	if (ec)
		return false;
	{
		std::ifstream in;
		std::ofstream out;
		if (!KOR::open_ifstream(in, kept, std::ios_base::binary)
			|| !KOR::open_ofstream(out, file, std::ios_base::binary | std::ios_base::app))
		{
			return false;
		}
		std::vector<char> buffer(1 << 16);
		while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
			if (!out.write(buffer.data(), in.gcount()))
				return false;
		}
		if (in.bad())
			return false;
		out.close();
		if (out.fail())
			return false;
	}
	return std::filesystem::file_size(file.osStr(), ec) == size + keptSize && !ec;
}


/*! Moves the bytes at the offsets [from, to) of 'source' (counted from 'sourceBase') to the same
	offsets of 'target' (counted from 'targetBase'), the last ones first, a block of the file
	system at a time: 'target' first grows to its full size with a hole where the bytes go (which
	takes no space), then each block is read, 'source' is cut before it, and the block written
	into the hole, so that every block written takes the space its source gave free a moment
	before: it needs no more than a block of free space, also on a full disk. True when all are
	moved ('source' then ends at sourceBase + from). Otherwise 'reached' tells how far the move
	came: 'source' holds the offsets [from, reached), 'target' [reached, to), when the block that
	could not be written went back into 'source' ('lost' false).
*/
bool moveBytesBackwards(const KOR::Path & source, std::uint64_t sourceBase, const KOR::Path & target,
						std::uint64_t targetBase, std::uint64_t from, std::uint64_t to, std::uint64_t & reached,
						bool & lost)
{
	// the block of the usual file systems (and of a tmpfs, a page)
	const std::uint64_t BLOCK = 4096;
	reached = to;
	lost = false;
	std::error_code ec;
	const std::uintmax_t targetSize = std::filesystem::file_size(target.osStr(), ec);
	if (ec)
		return false;
	if (targetSize < targetBase + to) {
		std::filesystem::resize_file(target.osStr(), targetBase + to, ec);
		if (ec)
			return false;
	}
	std::ifstream in;
	std::fstream out;
	if (!KOR::open_ifstream(in, source, std::ios_base::binary))
		return false;
	out.open(target.osStr(), std::ios_base::in | std::ios_base::out | std::ios_base::binary);
	if (!out)
		return false;
	std::vector<char> buffer(BLOCK);
	while (reached > from) {
		// the source's last block, or what of it lies in the range
		const std::uint64_t end = sourceBase + reached;
		const std::uint64_t begin = std::max(sourceBase + from, (end - 1) / BLOCK * BLOCK) - sourceBase;
		const std::streamsize n = static_cast<std::streamsize>(reached - begin);
		in.seekg(static_cast<std::streamoff>(sourceBase + begin));
		if (!in.read(buffer.data(), n))
			return false;
		std::filesystem::resize_file(source.osStr(), sourceBase + begin, ec);
		if (ec)
			return false;
		out.seekp(static_cast<std::streamoff>(targetBase + begin));
		if (!out.write(buffer.data(), n) || !out.flush()) {
			// the block back where it came from, into the space it gave free
			std::ofstream back;
			if (KOR::open_ofstream(back, source, std::ios_base::binary | std::ios_base::app))
				back.write(buffer.data(), n);
			back.close();
			lost = back.fail() || std::filesystem::file_size(source.osStr(), ec) != sourceBase + reached || ec;
			return false;
		}
		reached = begin;
	}
	return true;
}


/*! Appends the bytes of 'kept' to 'file', which has been cut to 'cut' bytes: at once where there
	is space for them, else block by block (moveBytesBackwards()). True when the file is whole
	('kept' may go). Otherwise 'file' ends at 'cut' again, and 'kept' holds every byte it held
	unless 'keptWhole' is false (when the bytes moved into 'file' could not go back).
*/
bool putKeptBytesBack(const KOR::Path & file, std::uint64_t cut, const KOR::Path & kept, bool & keptWhole) {
	keptWhole = true;
	if (appendFileBytes(file, kept, cut))
		return true;
	std::error_code ec;
	std::filesystem::resize_file(file.osStr(), cut, ec);
	const std::uintmax_t size = std::filesystem::file_size(kept.osStr(), ec);
	if (ec)
		return false;
	std::uint64_t reached = 0;
	bool lost = false;
	if (moveBytesBackwards(kept, 0, file, cut, 0, size, reached, lost))
		return true;
	// the blocks moved already go back into 'kept'; the file ends at the cut, whatever came of
	// them, so that a continued run finds it whole up to the restart time
	std::uint64_t back = 0;
	bool lostBack = false;
	keptWhole = !lost && (reached == size || moveBytesBackwards(file, cut, kept, 0, reached, size, back, lostBack));
	std::filesystem::resize_file(file.osStr(), cut, ec);
	return false;
}


/*! Where the rows of an output file that could not be put back are, and what the message that
	names the place adds.
*/
struct HeldRows {
	KOR::Path	m_file;
	std::string	m_note;
};

/*! Removes the record of held rows of the var directory 'varDir' (ModelImpl::HELD_ROWS_RECORD)
	when it names nothing: a continued run made it when it kept rows aside.
*/
void removeEmptyHeldRowsRecord(const KOR::Path & varDir) {
	const KOR::Path record = varDir / ModelImpl::HELD_ROWS_RECORD;
	std::error_code ec;
	if (std::filesystem::is_regular_file(record.osStr(), ec) && std::filesystem::file_size(record.osStr(), ec) == 0 && !ec)
		std::filesystem::remove(record.osStr(), ec);
}


/*! Adds 'name' (a file in the var directory 'varDir') to its record of held rows
	(ModelImpl::HELD_ROWS_RECORD), which a continued run made when it kept rows aside: a file
	that exists can be written also where the folder takes no new file. False, with 'reason',
	when it cannot be written.
*/
bool recordHeldRows(const KOR::Path & varDir, const std::string & name, std::string & reason) {
	const KOR::Path record = varDir / ModelImpl::HELD_ROWS_RECORD;
	std::ofstream out;
	if (!KOR::open_ofstream(out, record, std::ios_base::out | std::ios_base::app | std::ios_base::binary)) {
		reason = KOR::FormatString("'%1' cannot be opened").arg(record).str();
		return false;
	}
	out << name << '\n';
	out.close();
	if (!out) {
		reason = KOR::FormatString("'%1' cannot be written").arg(record).str();
		return false;
	}
	return true;
}


/*! Moves the rows of output file 'file' kept in 'kept' (in the var directory) beside it
	(ModelImpl::heldRowsFileOf()): a rename, which needs no space on a full disk, else a copy;
	when neither succeeds (a results folder that cannot be written, on another file system that
	is full), a rename into the output root 'rootDir', which is on the var directory's file
	system, under the same rule of names. When the root takes them neither, they stay in the var
	directory, renamed there under the same rule ("<file>.kept-2" beside "<file>.kept"): the
	name of the rows a continued run keeps aside, which every start removes as the leftover of
	a run that was killed, is then free, and no run touches the other names. When even that
	fails (the var directory takes no new name, or no such name can be formed) they stay in
	'kept', whose name the var directory's record of held rows then holds, so that no start
	removes them; only when that record cannot be written either the note says to move them
	out before the next run.
*/
HeldRows holdRows(const KOR::Path & file, const KOR::Path & kept, const KOR::Path & rootDir) {
	// a rename to the first free name of the rule in the folder of 'beside'; 'place' the name
	// tried (the rule's first one when none could be found), 'reason' why it failed
	auto renameBeside = [&kept](const KOR::Path & beside, KOR::Path & place, std::string & reason) {
		place = ModelImpl::heldRowsFileOf(beside, reason);
		if (!place.isValid()) {
			place = KOR::Path(beside.str() + ".kept");
			return false;
		}
		std::error_code ec;
		std::filesystem::rename(kept.osStr(), place.osStr(), ec);
		if (ec)
			reason = ec.message();
		return !ec;
	};

	std::string reason;
	KOR::Path target = ModelImpl::heldRowsFileOf(file, reason);
	if (target.isValid()) {
		std::error_code ec;
		std::filesystem::rename(kept.osStr(), target.osStr(), ec);
		if (!ec)
			return HeldRows{target, ", which no run removes"};
		if (KOR::copy_file_atomically(kept, target, &reason)) {
			std::filesystem::remove(kept.osStr(), ec);
			return HeldRows{target, ", which no run removes"};
		}
		if (reason.empty())
			reason = ec.message();
	}
	else {
		target = KOR::Path(file.str() + ".kept");
	}
	KOR::Path inRoot;
	std::string rootReason;
	if (renameBeside(rootDir / file.filename(), inRoot, rootReason))
		return HeldRows{inRoot, KOR::FormatString(" (they cannot be moved to '%1': %2), which no run removes").arg(target)
			.arg(reason).str()};
	// 'kept' itself takes the first name of the rule: the next one is free
	KOR::Path inVar;
	std::string varReason;
	if (renameBeside(kept.parentPath() / file.filename(), inVar, varReason))
		return HeldRows{inVar, KOR::FormatString(" (they can be moved neither to '%1': %2, nor to '%3': %4), which no run "
			"removes").arg(target).arg(reason).arg(inRoot).arg(rootReason).str()};
	const KOR::FormatString notMoved = KOR::FormatString(", which cannot be moved to '%1' (%2) nor to '%3' (%4), nor be "
		"renamed in its folder (%5)").arg(target).arg(reason).arg(inRoot).arg(rootReason).arg(varReason);
	std::string recordReason;
	if (recordHeldRows(kept.parentPath(), kept.filename().str(), recordReason))
		return HeldRows{kept, KOR::FormatString("%1; it keeps its name, which no run removes (the folder's record '%2' "
			"names it)").arg(notMoved.str()).arg(kept.parentPath() / ModelImpl::HELD_ROWS_RECORD).str()};
	return HeldRows{kept, KOR::FormatString("%1, nor be named in the folder's record of held rows (%2): move it out of "
		"that folder before the next run into this one").arg(notMoved.str()).arg(recordReason).str()};
}


/*! The file in 'keptDir' that holds the bytes of output file 'file' that a continued run cut off. */
KOR::Path keptFileOf(const KOR::Path & file, const KOR::Path & keptDir) {
	return keptDir / (file.filename().str() + ".kept");
}


/*! Continues an output file as planned: writes a new one (header only), or cuts the existing
	one behind the rows that stay and reopens it for appending, its header read back into
	'file'. The bytes cut off (the rows past the restart time, a row written in part) are first
	kept aside in 'keptDir'; 'continued' receives the record that puts the file back, before the
	file is changed.
*/
void continueOutputFile(RESFILE::ResFile & file, const Continuation & plan, const KOR::Path & keptDir,
						std::vector<ModelImpl::ContinuedOutputFile> & continued)
{
	const char * const FUNC_ID = "[ModelImpl::createResFileFiles]";
	ModelImpl::ContinuedOutputFile record;
	record.m_file = file.m_filename;
	record.m_lastKeptTime = -std::numeric_limits<double>::infinity();
	if (plan.m_existing == nullptr) {
		record.m_created = true;
		continued.push_back(record);
		file.writeHeader();
		return;
	}
	const RESFILE::ResFile & existing = *plan.m_existing;
	const std::string path = file.m_filename.osStr();
	std::error_code ec;
	const std::uintmax_t size = std::filesystem::file_size(path, ec);
	if (ec)
		throw KOR::Exception(KOR::FormatString("Cannot read output file '%1' (%2).").arg(file.m_filename).arg(ec.message()),
							 FUNC_ID);
	record.m_cut = existing.rowOffset(plan.m_keep);
	if (size > record.m_cut) {
		record.m_keptFile = keptFileOf(file.m_filename, keptDir);
		// rows of an earlier run that a warning named under this name stay as they are; once
		// the user has moved them away, the record no longer names them
		if (ModelImpl::isRecordedHeldRows(record.m_keptFile)) {
			std::string lookReason;
			const KOR::NameLookUp there = KOR::look_up_path(record.m_keptFile.osStr(), lookReason);
			if (there == KOR::NL_TAKEN)
				throw KOR::Exception(KOR::FormatString("Cannot keep the rows of output file '%1' after the restart time "
					"in '%2': that file holds rows of it that an earlier continued run could not put back (see the "
					"warning at the start). Put them back or move the file out of the folder '%3' first.")
					.arg(file.m_filename).arg(record.m_keptFile).arg(keptDir), FUNC_ID);
			if (there == KOR::NL_UNKNOWN)
				throw KOR::Exception(KOR::FormatString("Cannot keep the rows of output file '%1' after the restart time "
					"in '%2', which the folder's record of held rows names: %3.").arg(file.m_filename)
					.arg(record.m_keptFile).arg(lookReason), FUNC_ID);
			std::string pruneReason;
			if (!ModelImpl::pruneHeldRowsRecord(keptDir, pruneReason))
				throw KOR::Exception(KOR::FormatString("Cannot keep the rows of output file '%1' after the restart time "
					"in '%2': the folder's record of held rows still names that file, which is no longer there, and "
					"%3.").arg(file.m_filename).arg(record.m_keptFile).arg(pruneReason), FUNC_ID);
		}
		// the record of held rows is there before the folder might take no new file
		const KOR::Path heldRecord = keptDir / ModelImpl::HELD_ROWS_RECORD;
		std::string recordReason;
		if (!heldRecord.exists() && !KOR::write_file_atomically(heldRecord, std::string(), &recordReason))
			throw KOR::Exception(KOR::FormatString("Cannot keep the rows of output file '%1' after the restart time: "
				"the record '%2' cannot be made%3.").arg(file.m_filename).arg(heldRecord)
				.arg(recordReason.empty() ? std::string() : " (" + recordReason + ")"), FUNC_ID);
		if (plan.m_keep < existing.m_timepoints.size())
			record.m_lastKeptTime = existing.m_timepoints.back();
		std::string reason;
		const bool kept = KOR::write_file_atomically(record.m_keptFile, [&](std::ostream & out) {
			std::ifstream in;
			if (!KOR::open_ifstream(in, file.m_filename, std::ios_base::binary))
				return false;
			in.seekg(static_cast<std::streamoff>(record.m_cut));
			out << in.rdbuf();
			return static_cast<bool>(in) || in.eof();
		}, &reason);
		if (!kept || std::filesystem::file_size(record.m_keptFile.osStr(), ec) != size - record.m_cut)
			throw KOR::Exception(KOR::FormatString("Cannot keep the rows of output file '%1' after the restart time in "
												   "'%2'%3.").arg(file.m_filename).arg(record.m_keptFile)
								 .arg(reason.empty() ? std::string() : " (" + reason + ")"), FUNC_ID);
	}
	continued.push_back(record);
	if (size > record.m_cut) {
		std::filesystem::resize_file(path, record.m_cut, ec);
		if (ec)
			throw KOR::Exception(KOR::FormatString("Cannot cut output file '%1' at the restart time (%2).")
								 .arg(file.m_filename).arg(ec.message()), FUNC_ID);
	}
	file.reopenForWriting(file.m_filename);
}

} // namespace


void ModelImpl::openOutputFiles(bool restart) {
	const char * const FUNC_ID = "[ModelImpl::openOutputFiles]";
	const char * const FILES_FUNC_ID = "[ModelImpl::createResFileFiles]";
	const std::vector<HYGRION::OutputFile> & definitions = m_project.m_outputs.m_outputDefinitions;
	const std::size_t count = std::min(definitions.size(), m_outputFileData.size());
	const std::vector<HYGRION::Interface> & interfaces = m_project.m_conditions.m_interfaceList;
	auto auxiliaryNumber = [&](const OutputAuxiliaryModelData & a) {
		return static_cast<unsigned long>(a.m_interface - interfaces.data());
	};

	// a continued run reads and checks every output file it continues and the restart data
	// first: nothing is written or changed before all of them have passed
	std::vector<Continuation> plans(count);
	std::vector<Continuation> auxiliaryPlans(m_outputAuxiliaryModelData.size());
	auto outputError = [&](const KOR::Exception & ex, std::size_t i) {
		return KOR::Exception(ex, KOR::FormatString("Error opening/creating output file #%1, '%2'.")
							  .arg(static_cast<unsigned long>(i)).arg(definitions[i].m_name), FILES_FUNC_ID);
	};
	auto auxiliaryError = [&](const KOR::Exception & ex, const OutputAuxiliaryModelData & a) {
		return KOR::Exception(ex, KOR::FormatString("Error opening/creating output file #%1, '%2'.")
							  .arg(auxiliaryNumber(a)).arg(a.m_name), "[ModelImpl::setupOutputs]");
	};
	if (restart) {
		// the time the run continues from: that of the restart file, or of its backup when only
		// that one can be continued from, as the solver framework chooses it. A restart file of
		// a project of another layout is named first (its output files differ as well); the
		// output files are named before a restart file that does not fit otherwise.
		const KOR::Path restartFile = m_dirs.m_varDir / "restart.bin";
		const STEPRA::SolverControlFramework::RestartSelection selection =
			STEPRA::SolverControlFramework::selectRestartFile(restartFile, m_n, serializationSize() / 8, t0(), tEnd(), this);
		auto refuseRestart = [&]() {
			const char * const SELECT_FUNC_ID = "[SolverControlFramework::selectRestartFile]";
			KOR::Exception reasons(selection.m_lines.front(), SELECT_FUNC_ID);
			for (std::size_t i = 1; i < selection.m_lines.size(); ++i)
				reasons = KOR::Exception(reasons, selection.m_lines[i], SELECT_FUNC_ID);
			const KOR::Exception error(reasons, "Error reading restart data.", FUNC_ID);
			if (STEPRA::SolverControlFramework::noCheckPointStored(restartFile))
				throw KOR::Exception(error, STEPRA::SolverControlFramework::NO_CHECK_POINT_TEXT, FUNC_ID);
			throw KOR::Exception(error, STEPRA::SolverControlFramework::RESULTS_KEPT_TEXT, FUNC_ID);
		};
		if (!selection.m_ok && selection.m_refusal == STEPRA::SolverControlFramework::RR_ForeignProject)
			refuseRestart();
		const double tRestart = selection.m_t;

		keepGeometryLooks();
		// the files as they are: readable, and holding what this run would write
		for (std::size_t i = 0; i < count; ++i) {
			OutputFileData & d = m_outputFileData[i];
			if (d.m_resFile == nullptr)
				continue;
			try {
				plans[i].m_existing = readContinuedFile(*d.m_resFile);
				if (plans[i].m_existing != nullptr)
					checkContinuedHeader(definitions[i], d, *plans[i].m_existing);
			}
			catch (KOR::Exception & ex) {
				throw outputError(ex, i);
			}
		}
		for (std::size_t i = 0; i < m_outputAuxiliaryModelData.size(); ++i) {
			try {
				auxiliaryPlans[i].m_existing = readContinuedFile(*m_outputAuxiliaryModelData[i].m_resFile);
			}
			catch (KOR::Exception & ex) {
				throw auxiliaryError(ex, m_outputAuxiliaryModelData[i]);
			}
		}
		if (!selection.m_ok)
			refuseRestart();

		// on the time axis of the output files: the rows of output times the continued run
		// writes again go, those before stay, and none may be missing; the cut lies midway
		// between the restart time and the next output time, safe from times rounded in a text
		// file. A run continued at its start writes every row again.
		const double offset = m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START].value;
		const double x0 = t0() + offset;
		const double xRestart = tRestart + offset;
		const bool atStart = tRestart == t0();
		auto nextOfAllGrids = [this, offset](double x) { return nextOutputTime(x - offset) + offset; };
		const double nextRestartOutput = nextOfAllGrids(xRestart);
		const double cutTime = nextRestartOutput >= std::numeric_limits<double>::max()
							   ? std::numeric_limits<double>::infinity() : xRestart + (nextRestartOutput - xRestart) / 2;
		for (std::size_t i = 0; i < count; ++i) {
			const OutputFileData & d = m_outputFileData[i];
			if (d.m_resFile == nullptr)
				continue;
			const HYGRION::OutputGrid * grid = definitions[i].m_gridRef;
			auto nextOfGrid = [grid](double x) {
				return grid != nullptr ? grid->computeNextOutputTime(x) : std::numeric_limits<double>::max();
			};
			// rows at the output times of the file's grid, the start's row when the grid is active then
			const double first = grid != nullptr && grid->isActive(x0) ? x0 : nextOfGrid(x0);
			try {
				planContinuation(*d.m_resFile, xRestart, cutTime, atStart, first, nextOfGrid, plans[i]);
			}
			catch (KOR::Exception & ex) {
				throw outputError(ex, i);
			}
		}
		// interface model outputs: a row at every output time, the start's included
		for (std::size_t i = 0; i < m_outputAuxiliaryModelData.size(); ++i) {
			const OutputAuxiliaryModelData & a = m_outputAuxiliaryModelData[i];
			try {
				planContinuation(*a.m_resFile, xRestart, cutTime, atStart, x0, nextOfAllGrids, auxiliaryPlans[i]);
			}
			catch (KOR::Exception & ex) {
				throw auxiliaryError(ex, a);
			}
		}
	}

	// the files: a new file with its header (rows a continued run kept aside earlier are gone
	// with the old file), or the existing one continued
	m_continuedFiles.clear();
	m_continuedFilesPassed = false;
	auto open = [&](RESFILE::ResFile & file, const Continuation & plan) {
		if (restart) {
			continueOutputFile(file, plan, m_dirs.m_varDir, m_continuedFiles);
		}
		else {
			// rows a warning named stay, also under the name of the rows a continued run keeps aside
			const KOR::Path kept = keptFileOf(file.m_filename, m_dirs.m_varDir);
			if (!isRecordedHeldRows(kept))
				std::remove(kept.str().c_str());
			file.writeHeader();
		}
	};
	try {
		if (!m_geometryInfo.empty()) {
			const KOR::Path file = m_dirs.m_resultsDir / "GeometryInfo.txt";
			std::string reason;
			if (!KOR::write_file_atomically(file, m_geometryInfo, &reason)) {
				const char * const GRID_FUNC_ID = "[ModelImpl::setupDiscretization]";
				const KOR::FormatString text = KOR::FormatString("Couldn't open file '%1'. for writing").arg(file);
				if (reason.empty())
					throw KOR::Exception(text, GRID_FUNC_ID);
				throw KOR::Exception(KOR::Exception(reason, GRID_FUNC_ID), text, GRID_FUNC_ID);
			}
		}
		if (m_geometryFile != nullptr) {
			try {
				m_geometryFile->write(nullptr);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatString("Error writing geometry file '%1'.")
									 .arg(m_geometryFile->m_filename), "[ModelImpl::createGeometryFile]");
			}
		}
		for (std::size_t i = 0; i < count; ++i) {
			if (m_outputFileData[i].m_resFile == nullptr)
				continue;
			try {
				open(*m_outputFileData[i].m_resFile, plans[i]);
			}
			catch (KOR::Exception & ex) {
				throw outputError(ex, i);
			}
		}
		for (std::size_t i = 0; i < m_outputAuxiliaryModelData.size(); ++i) {
			try {
				open(*m_outputAuxiliaryModelData[i].m_resFile, auxiliaryPlans[i]);
			}
			catch (KOR::Exception & ex) {
				throw auxiliaryError(ex, m_outputAuxiliaryModelData[i]);
			}
		}
	}
	catch (KOR::Exception & ex) {
		// the files continued so far go back as they were
		if (restart)
			endContinuedRun(ex, FUNC_ID);
		putBackContinuedOutputFiles();
		throw;
	}
	catch (...) {
		putBackContinuedOutputFiles();
		throw;
	}
}


void ModelImpl::keepGeometryLooks() {
	if (m_geometryFile == nullptr || !m_geometryFile->m_filename.isFile())
		return;
	RESFILE::GeoFile existing;
	try {
		existing.read(m_geometryFile->m_filename, nullptr);
	}
	catch (KOR::Exception &) {
		return;		// no geometry to compare with: the output files' hashes decide
	}
	std::vector<RESFILE::GeoFile::Material> & materials = m_geometryFile->m_materials;
	if (existing.m_materials.size() != materials.size())
		return;
	for (std::size_t m = 0; m < materials.size(); ++m)
		if (existing.m_materials[m].ID != materials[m].ID)
			return;
	bool changed = false;
	for (std::size_t m = 0; m < materials.size(); ++m) {
		const KOR::Color & kept = existing.m_materials[m].color;
		KOR::Color & color = materials[m].color;
		if (kept.m_red != color.m_red || kept.m_green != color.m_green || kept.m_blue != color.m_blue
			|| kept.m_alpha != color.m_alpha)
		{
			color = kept;
			changed = true;
		}
		if (existing.m_materials[m].name != materials[m].name) {
			materials[m].name = existing.m_materials[m].name;
			changed = true;
		}
	}
	if (!changed)
		return;
	unsigned int hash = 0;
	try {
		hash = m_geometryFile->hashCode();
	}
	catch (KOR::Exception &) {
		return;
	}
	for (OutputFileData & d : m_outputFileData)
		if (d.m_resFile != nullptr)
			d.m_resFile->m_geoFileHash = hash;
	for (OutputAuxiliaryModelData & a : m_outputAuxiliaryModelData)
		if (a.m_resFile != nullptr)
			a.m_resFile->m_geoFileHash = hash;
}


KOR::Path ModelImpl::heldRowsFileOf(const KOR::Path & file, std::string & reason,
									const KOR::NameLookUpFunction & lookUp)
{
	const std::string base = file.str() + ".kept";
	const std::string name = KOR::first_free_numbered_name([&base](unsigned int n) {
		return n == 1 ? base : base + "-" + std::to_string(n);
	}, 1, lookUp, reason);
	return name.empty() ? KOR::Path() : KOR::Path(name);
}


const char * const ModelImpl::HELD_ROWS_RECORD = "held-rows.txt";


std::vector<std::string> ModelImpl::recordedHeldRows(const KOR::Path & varDir) {
	std::vector<std::string> names;
	std::ifstream in;
	if (!KOR::open_ifstream(in, varDir / HELD_ROWS_RECORD, std::ios_base::binary))
		return names;
	std::string line;
	while (std::getline(in, line)) {
		// the name the line holds: a carriage return of an editor's line end, or blanks behind
		// it, are none of it (no name the runs record ends in one)
		const std::size_t end = line.find_last_not_of(" \t\r");
		if (end != std::string::npos)
			names.push_back(line.substr(0, end + 1));
	}
	return names;
}


bool ModelImpl::pruneHeldRowsRecord(const KOR::Path & varDir, std::string & reason) {
	const KOR::Path record = varDir / HELD_ROWS_RECORD;
	std::string why;
	if (KOR::look_up_path(record.osStr(), why) != KOR::NL_TAKEN)
		return true;
	const std::vector<std::string> names = recordedHeldRows(varDir);
	std::string still;
	std::size_t stillCount = 0;
	for (const std::string & name : names) {
		// a file that cannot be looked up may be there: its name stays
		if (KOR::look_up_path((varDir / name).osStr(), why) == KOR::NL_FREE)
			continue;
		still += name + "\n";
		++stillCount;
	}
	if (stillCount != 0 && stillCount == names.size())
		return true;
	if (stillCount == 0) {
		std::error_code ec;
		if (std::filesystem::remove(record.osStr(), ec) || !ec)
			return true;
		reason = KOR::FormatString("'%1' cannot be removed: %2").arg(record).arg(ec.message()).str();
		return false;
	}
	std::string writeReason;
	if (KOR::write_file_atomically(record, still, &writeReason))
		return true;
	reason = KOR::FormatString("'%1' cannot be rewritten%2").arg(record)
			 .arg(writeReason.empty() ? std::string() : ": " + writeReason).str();
	return false;
}


bool ModelImpl::isRecordedHeldRows(const KOR::Path & file) {
	const std::vector<std::string> held = recordedHeldRows(file.parentPath());
	return std::find(held.begin(), held.end(), file.filename().str()) != held.end();
}


std::string ModelImpl::outputFileOfHeldRows(const std::string & name) {
	const std::size_t at = name.rfind(".kept");
	if (at == std::string::npos || at == 0 || name[0] == '.')
		return std::string();
	const std::string tail = name.substr(at + 5);
	if (!tail.empty() && (tail.size() < 2 || tail[0] != '-' || tail.find_first_not_of("0123456789", 1) != std::string::npos))
		return std::string();
	return name.substr(0, at);
}


bool ModelImpl::restoreContinuedOutputFiles() {
	const char * const FUNC_ID = "[ModelImpl::restoreContinuedOutputFiles]";
	// first every file back at its cut and every file the run created gone: on a full disk the
	// rows the run wrote give the space for the bytes kept aside
	std::vector<bool> atCut(m_continuedFiles.size(), false);
	for (std::size_t i = 0; i < m_continuedFiles.size(); ++i) {
		const ContinuedOutputFile & c = m_continuedFiles[i];
		std::error_code ec;
		if (c.m_created)
			std::filesystem::remove(c.m_file.osStr(), ec);
		else
			std::filesystem::resize_file(c.m_file.osStr(), c.m_cut, ec);
		atCut[i] = !ec;
	}
	// then the old bytes up to the cut, followed by those kept aside
	bool all = true;
	for (std::size_t i = 0; i < m_continuedFiles.size(); ++i) {
		const ContinuedOutputFile & c = m_continuedFiles[i];
		if (c.m_created)
			continue;
		std::error_code ec;
		bool keptWhole = true;
		if (atCut[i] && (!c.m_keptFile.isValid() || putKeptBytesBack(c.m_file, c.m_cut, c.m_keptFile, keptWhole))) {
			if (c.m_keptFile.isValid())
				std::filesystem::remove(c.m_keptFile.osStr(), ec);
			continue;
		}
		all = false;
		// the rows the message names leave the name in the var directory that every start
		// removes (the leftover of a killed run) for a place that no run touches
		const HeldRows held = c.m_keptFile.isValid() ? holdRows(c.m_file, c.m_keptFile, m_dirs.m_rootDir) : HeldRows();
		if (c.m_keptFile.isValid() && !keptWhole) {
			KOR::KOR_Message(KOR::FormatString("Cannot put output file '%1' back as it was before the continued run; it "
											   "ends at the restart time, and a continued run writes its rows after it "
											   "again. Not all of its rows after the restart time are there in '%2'%3.")
							 .arg(c.m_file).arg(held.m_file).arg(held.m_note), KOR::MSG_WARNING, FUNC_ID, -1);
		}
		else if (c.m_keptFile.isValid()) {
			// the file ends at the restart time unless it could not even be cut back
			const std::string back = atCut[i]
				? KOR::FormatString("append that file to the output file, which ends at the restart time (cat '%1' >> "
									"'%2')").arg(held.m_file).arg(c.m_file).str()
				: KOR::FormatString("cut the output file to its first %1 bytes (its rows up to the restart time) and "
									"append that file to it").arg(static_cast<unsigned long long>(c.m_cut)).str();
			KOR::KOR_Message(KOR::FormatString("Cannot put output file '%1' back as it was before the continued run; its "
											   "rows after the restart time, as they were before that run, are kept in "
											   "'%2'%3. A --restart from the check point computes these rows again; to "
											   "put them back instead, %4.").arg(c.m_file)
							 .arg(held.m_file).arg(held.m_note).arg(back), KOR::MSG_WARNING, FUNC_ID, -1);
		}
		else {
			KOR::KOR_Message(KOR::FormatString("Cannot cut output file '%1' back to its size before the continued run.")
							 .arg(c.m_file), KOR::MSG_WARNING, FUNC_ID, -1);
		}
	}
	m_continuedFiles.clear();
	removeEmptyHeldRowsRecord(m_dirs.m_varDir);
	return all;
}


void ModelImpl::endContinuedRun(const KOR::Exception & ex, const char * functionId) {
	const bool untouched = !m_continuedFilesPassed;
	if (!putBackContinuedOutputFiles())
		throw KOR::Exception(ex, "Not every output file could be put back as it was before the continued run (see "
							 "the warnings).", functionId);
	if (untouched)
		throw KOR::Exception(ex, STEPRA::SolverControlFramework::RESULTS_KEPT_TEXT, functionId);
	throw ex;
}


bool ModelImpl::putBackContinuedOutputFiles() {
	for (OutputFileData & d : m_outputFileData)
		if (d.m_resFile != nullptr)
			d.m_resFile->close();
	for (OutputAuxiliaryModelData & a : m_outputAuxiliaryModelData)
		if (a.m_resFile != nullptr)
			a.m_resFile->close();
	return restoreContinuedOutputFiles();
}


void ModelImpl::flushOutputs() {
	if (m_continuedFiles.empty())
		return;
	// rows of the last output time stand for the kept rows up to half the way to the next one
	// (a time read from a text file may be rounded)
	const double offset = m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START].value;
	const bool atEnd = m_lastStepTime >= tEnd();
	double reached = m_lastOutputTime;
	if (std::isfinite(reached)) {
		const double next = nextOutputTime(reached - offset) + offset;
		if (next < std::numeric_limits<double>::max())
			reached += (next - reached) / 2;
	}
	std::vector<ContinuedOutputFile> open;
	for (const ContinuedOutputFile & c : m_continuedFiles) {
		if (atEnd || c.m_lastKeptTime <= reached) {
			std::error_code ec;
			if (c.m_keptFile.isValid())
				std::filesystem::remove(c.m_keptFile.osStr(), ec);
			m_continuedFilesPassed = true;
			continue;
		}
		open.push_back(c);
	}
	m_continuedFiles.swap(open);
	if (m_continuedFiles.empty())
		removeEmptyHeldRowsRecord(m_dirs.m_varDir);
}


void ModelImpl::checkContinuedHeader(const HYGRION::OutputFile & /*definition*/, OutputFileData & d,
									 const RESFILE::ResFile & existing)
{
	const char * const FUNC_ID = "[ModelImpl::createResFileFiles]";
	const RESFILE::ResFile & file = *d.m_resFile;
	const char * const MISMATCH = "Mismatching contents of existing ResFile file and data to be appended: ";
	// the continued rows must mean what the rows before them mean (the project file's name may change)
	if (existing.m_type != file.m_type)
		throw KOR::Exception(std::string(MISMATCH) + "TYPE is different.", FUNC_ID);
	if (existing.m_quantityKeyword != file.m_quantityKeyword)
		throw KOR::Exception(std::string(MISMATCH) + "QUANTITY_KW is different.", FUNC_ID);
	if (existing.m_spaceType != file.m_spaceType || existing.m_timeType != file.m_timeType)
		throw KOR::Exception(std::string(MISMATCH) + "SPACE_TYPE or TIME_TYPE is different.", FUNC_ID);
	if (existing.m_nums != file.m_nums)
		throw KOR::Exception(std::string(MISMATCH) + "INDICES (selection) is different.", FUNC_ID);
	if (existing.m_timeUnit != file.m_timeUnit)
		throw KOR::Exception(std::string(MISMATCH) + "TIME_UNIT is different.", FUNC_ID);
	if (existing.m_valueUnit != file.m_valueUnit)
		throw KOR::Exception(std::string(MISMATCH) + "VALUE_UNIT is different.", FUNC_ID);
	if (existing.m_geoFileHash != file.m_geoFileHash)
		throw KOR::Exception(std::string(MISMATCH) + "GEO_FILE_HASH is different.", FUNC_ID);
}

} // namespace HYGRION_MODEL
