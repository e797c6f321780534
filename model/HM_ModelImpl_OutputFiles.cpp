// The geometry file of a run and the output files of the output definitions: header fields,
// creation, and the continuation of existing files when a run is restarted.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_UnitList.h>
#include <KOR_crypt.h>

#include <RESFILE_GeoFile.h>

namespace HYGRION_MODEL {

namespace {

/*! The hash that names the geometry file: the lines of the project file after the first line
	containing "<Materials>" and before the first one containing "</Discretization>", joined
	without line ends; the hash of the empty text when the file cannot be read or has no
	"<Materials>" line.
*/
unsigned int projectGeometryTextHash(const KOR::Path & projectFile) {
	std::vector<std::string> lines;
	try {
		KOR::FileReader::readAll(projectFile, lines, std::vector<std::string>(), 0, nullptr);
	}
	catch (KOR::Exception &) {
		return KOR::SuperFastHash(std::string());
	}
	std::string text;
	bool inside = false;
	for (const std::string & line : lines) {
		if (!inside) {
			inside = line.find("<Materials>") != std::string::npos;
			continue;
		}
		if (line.find("</Discretization>") != std::string::npos)
			break;
		text += line;
	}
	return KOR::SuperFastHash(text);
}

/*! Size in bytes of the head of a restart block: the time and the number of values. */
const std::uint64_t RESTART_BLOCK_HEAD_SIZE = sizeof(double) + sizeof(std::uint32_t);

/*! The model time of the last complete block of the restart file; false when the file cannot
	be read or holds no complete block.
*/
bool lastRestartBlockTime(const KOR::Path & restartFile, double & t) {
	std::ifstream in;
	if (!KOR::open_ifstream(in, restartFile, std::ios_base::binary))
		return false;
	in.seekg(0, std::ios_base::end);
	const std::streamoff end = in.tellg();
	if (end < 0)
		return false;
	const std::uint64_t fileSize = static_cast<std::uint64_t>(end);
	in.seekg(0, std::ios_base::beg);
	double tFirst = 0;
	std::uint32_t count = 0;
	in.read(reinterpret_cast<char *>(&tFirst), sizeof(tFirst));
	in.read(reinterpret_cast<char *>(&count), sizeof(count));
	if (!in)
		return false;
	// all blocks are as long as the first one
	const std::uint64_t blockSize = RESTART_BLOCK_HEAD_SIZE + sizeof(double) * std::uint64_t(count);
	const std::uint64_t blocks = fileSize / blockSize;
	if (blocks == 0)
		return false;
	in.seekg(static_cast<std::streamoff>((blocks - 1) * blockSize), std::ios_base::beg);
	in.read(reinterpret_cast<char *>(&t), sizeof(t));
	return static_cast<bool>(in);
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

} // namespace


void ModelImpl::createGeometryFile(std::string & name, unsigned int & hash) const {
	const char * const FUNC_ID = "[ModelImpl::createGeometryFile]";

	RESFILE::GeoFile geo;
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
		row.materialIndex = e.m_material == nullptr ? 0 : static_cast<unsigned int>(e.m_material - m_materials.data());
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
		geo.write(nullptr);
		hash = geo.hashCode();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error writing geometry file '%1'.").arg(geo.m_filename), FUNC_ID);
	}
	name = geo.m_filename.filename().str();
}


double ModelImpl::restartTruncationTime() const {
	double t = 0;
	if (!lastRestartBlockTime(m_dirs.m_varDir / "restart.bin", t))
		return std::numeric_limits<double>::infinity();
	// the run continues from this block: its rows stay, those of later output times go; the
	// midpoint to the next output time is safe from times rounded in a text file
	const HYGRION::Interval & interval = m_project.m_init.m_interval;
	const KOR::Parameter & start = interval.m_para[HYGRION::Interval::P_START];
	const double offset = start.name.empty() ? 0.0 : start.value;
	const double x = t + offset;
	double next = std::numeric_limits<double>::max();
	for (const HYGRION::OutputGrid & grid : m_project.m_outputs.m_grids)
		next = std::min(next, grid.computeNextOutputTime(x));
	if (next >= std::numeric_limits<double>::max())
		return std::numeric_limits<double>::infinity();
	return x + (next - x) / 2;
}


void ModelImpl::continueOutputFile(RESFILE::ResFile & file, double cutTime) const {
	const char * const FUNC_ID = "[ModelImpl::createResFileFiles]";
	const KOR::Path path = file.m_filename;
	// a file lost since the last run starts anew
	if (!path.exists()) {
		file.writeHeader();
		return;
	}
	if (cutTime < std::numeric_limits<double>::infinity()) {
		try {
			// row by row, so that files of any length fit in memory
			file.readRowPositions(path, nullptr);
			const std::size_t keep = static_cast<std::size_t>(
				std::lower_bound(file.m_timepoints.begin(), file.m_timepoints.end(), cutTime) - file.m_timepoints.begin());
			if (keep < file.m_timepoints.size()) {
				std::ifstream rowStream;
				file.writeRows(keep, [&](std::size_t i, std::vector<double> & values) {
					file.fetchRow(static_cast<unsigned int>(i), values, rowStream);
					return file.m_timepoints[i];
				}, nullptr);
			}
		}
		catch (KOR::Exception & ex) {
			KOR::KOR_Message(KOR::FormatString("Cannot read output file: '%1'. Expected existing file to append data "
											   "to. A new file is created.").arg(ex.what()), KOR::MSG_WARNING, FUNC_ID, -1);
		}
	}
	file.reopenForWriting(path);
}


void ModelImpl::createResFileFiles(const std::string & geoFileName, unsigned int geoFileHash, bool restart) {
	const char * const FUNC_ID = "[ModelImpl::createResFileFiles]";

	const double cutTime = restart ? restartTruncationTime() : std::numeric_limits<double>::infinity();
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

			// the unit of the values
			const KOR::Unit integralUnit = KOR::UnitList::integralQuantity(quantity.m_unit,
				file.m_spaceType == RESFILE::ResFile::SPACE_INTEGRAL, file.m_timeType == RESFILE::ResFile::TIME_INTEGRAL);
			file.m_valueUnit = integralUnit.name();
			if (!o.m_valueUnit.empty()) {
				KOR::Unit requested;
				try {
					requested.set(o.m_valueUnit);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, KOR::FormatString("Invalid unit %1 requested for output file %2.")
										 .arg(o.m_valueUnit).arg(o.m_name), FUNC_ID);
				}
				if (requested.base_id() != integralUnit.base_id())
					throw KOR::Exception(KOR::FormatString("Unit %1 requested for output file %2 cannot be converted to "
														   "base unit %3 defined for output quantity %4.")
										 .arg(o.m_valueUnit).arg(o.m_name).arg(integralUnit.name()).arg(o.m_quantity),
										 FUNC_ID);
				file.m_valueUnit = o.m_valueUnit;
			}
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

			if (!restart) {
				file.writeHeader();
				continue;
			}

			// a continued run appends to the file of the run before, which must hold the same outputs
			const RESFILE::ResFile::spaceType_t spaceType = file.m_spaceType;
			const RESFILE::ResFile::timeType_t timeType = file.m_timeType;
			const std::vector<unsigned int> nums = file.m_nums;
			const std::string valueUnit = file.m_valueUnit;
			continueOutputFile(file, cutTime);
			const char * const MISMATCH = "Mismatching contents of existing ResFile file and data to be appended: ";
			if (file.m_spaceType != spaceType || file.m_timeType != timeType)
				throw KOR::Exception(std::string(MISMATCH) + "SPACE_TYPE or TIME_TYPE is different.", FUNC_ID);
			if (file.m_nums != nums)
				throw KOR::Exception(std::string(MISMATCH) + "INDICES (selection) is different.", FUNC_ID);
			if (file.m_timeUnit != timeUnit)
				throw KOR::Exception(std::string(MISMATCH) + "TIME_UNIT is different.", FUNC_ID);
			if (!o.m_valueUnit.empty() && file.m_valueUnit != o.m_valueUnit)
				throw KOR::Exception(std::string(MISMATCH) + "VALUE_UNIT is different.", FUNC_ID);
			// the rows go on in the unit the file names; one the values cannot be converted into
			// would fail at every output time
			if (file.m_valueUnit != valueUnit) {
				KOR::Unit fileUnit;
				try {
					fileUnit.set(file.m_valueUnit);
				}
				catch (KOR::Exception &) {
					throw KOR::Exception(std::string(MISMATCH) + "VALUE_UNIT is different.", FUNC_ID);
				}
				if (fileUnit.base_id() != d.m_baseUnit.base_id())
					throw KOR::Exception(std::string(MISMATCH) + "VALUE_UNIT is different.", FUNC_ID);
				d.m_valueUnit = fileUnit;
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error opening/creating output file #%1, '%2'.")
								 .arg(static_cast<unsigned long>(i)).arg(o.m_name), FUNC_ID);
		}
	}
}

} // namespace HYGRION_MODEL
