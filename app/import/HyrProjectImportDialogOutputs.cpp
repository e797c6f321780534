// The OUTPUTS section of a version-5 project: output grids and output files. A version-5 output
// file names a format block that holds its quantity and how it is averaged.
#include "HyrProjectImportDialog.h"

#include <map>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>

#include <HYGRION_Interval.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>

#include "HyrImportKeywordUtils.h"

namespace {

/*! Sub-sections of the OUTPUTS section. */
enum OutputSubsection { OS_GENERAL, OS_GRIDS, OS_FORMATS, OS_FILES };

/*! The name without its last extension ("T_left.out" gives "T_left"). */
std::string withoutExtension(const std::string & name) {
	const std::string::size_type dot = name.rfind('.');
	return dot == std::string::npos ? name : name.substr(0, dot);
}

/*! The interval of a version-5 interval line ("INTERVAL = 10 d 1 h": duration, then step
	size); false when the value does not hold four words. A duration or step size that cannot be
	read stays unset. Throws KOR::Exception for an unknown unit name and for a unit that is no
	duration.
*/
bool readInterval(const std::string & line, HYGRION::Interval & interval) {
	const std::vector<std::string> words = valueWords(keywordValue(line));
	if (words.size() != 4)
		return false;
	const struct { int index; std::string text; } parts[] = {
		{ HYGRION::Interval::P_DURATION, words[0] + " " + words[1] },
		{ HYGRION::Interval::P_STEPSIZE, words[2] + " " + words[3] },
	};
	for (const auto & part : parts)
		setParameterFromText(interval.m_para[part.index], HYGRION::KeywordList::Keyword("Interval::para_t", part.index),
							 part.text, HYGRION::KeywordList::Unit("Interval::para_t", part.index), KOR::trim_copy(line, " \t\r"));
	return true;
}

} // namespace


void HyrProjectImportDialog::importOutputs() {
	using HYGRION::OutputFile;
	static const std::map<std::string, std::string> FIELD_QUANTITIES = {
		{ "TEMPER",						"Temperature" },
		{ "ENERGY",						"EnergyDensity" },
		{ "MOISTURE",					"MoistureMassDensity" },
		{ "WATERMASS",					"LiquidMassDensity" },
		{ "VAPORMASS",					"VaporMassDensity" },
		{ "THETAL",						"LiquidContent" },
		{ "ULIQU",						"MoistureMassByMass" },
		{ "OVHWATMASS",					"OverhygroscopicWaterMassDensity" },
		{ "RHO_ICE",					"IceMassDensity" },
		{ "RELHUM",						"RelativeHumidity" },
		{ "GASPRESS",					"GasPressure" },
		{ "GASPRESS_DIFF",				"GasPressureOffset" },
		{ "LIQUIDPRESS",				"LiquidPressure" },
		{ "CAPILLARYPRESS",				"CapillaryPressure" },
		{ "VAPPRESS",					"VaporPressure" },
		{ "SALTMOLAL",					"Molality" },
		{ "SOLUTION",					"SolutionMassDensity" },
		// the heat source of the model ("SourceThermalLoad" names no quantity)
		{ "HEATSOURCE",					"ThermalLoad" },
		{ "CONVECTIVE_MOISTURE_SOURCE",	"MoistureLoadWTAConvection" },
		{ "SATDEGREE",					"LiquidVolumeRatio" },
		{ "ICE_VOLUME_RATIO",			"IceVolumeRatio" },
	};
	static const std::map<std::string, std::string> FLUX_QUANTITIES = {
		{ "HEATFLUX",	"FluxHeatConduction" },
		{ "MOISTFLUX",	"TotalFluxMoisture" },
		{ "SHWRAD",		"FluxShortWaveRadiationGlobal" },
		{ "LWRAD",		"FluxLongWaveRadiation" },
		{ "WATFLUX",	"FluxLiquidConvection" },
		{ "VAPDIFF",	"FluxVaporDiffusion" },
		{ "VAPCONV",	"FluxVaporConvection" },
		{ "AIRFLUX",	"FluxAirConvection" },
		{ "NORMRAIN",	"FluxRain" },
	};
	static const std::map<std::string, OutputFile::space_type_t> SPACE_TYPES = {
		{ "SINGLE",		OutputFile::SPACE_SINGLE },
		{ "MEAN",		OutputFile::SPACE_MEAN },
		{ "INTEGRAL",	OutputFile::SPACE_INTEGRAL },
	};
	static const std::map<std::string, OutputFile::time_type_t> TIME_TYPES = {
		{ "NONE",		OutputFile::TIME_NONE },
		{ "MEAN",		OutputFile::TIME_MEAN },
		{ "INTEGRAL",	OutputFile::TIME_INTEGRAL },
	};

	const std::vector<KeywordLines> subsections = m_sections[S_OUTPUTS].sections({ "GENERAL", "GRIDS", "FORMATS", "FILES" },
																			  "#;");
	HYGRION::Outputs & outputs = m_project.m_outputs;

	// *** grids ***
	logInfo(tr("Importing GRIDS section..."));
	for (const KeywordLines & block : subsections[OS_GRIDS].blocks("OUTPUT_GRID")) {
		HYGRION::OutputGrid grid;
		grid.m_name = findKeywordValue(block, "NAME");
		bool valid = true;
		// every line of the keyword INTERVAL, in their order ("INTERVALS" is another keyword)
		for (std::size_t i = 0; i < block.size() && valid; ++i) {
			if (!isKeywordLine(KOR::trim_copy(block[i], " \t\r"), "INTERVAL"))
				continue;
			block.use(i);
			HYGRION::Interval interval;
			valid = readInterval(block[i], interval);
			if (valid)
				grid.m_intervals.push_back(interval);
		}
		if (!valid) {
			logError(tr("Invalid grid definition '%1', skipped").arg(htmlEscaped(grid.m_name)));
			continue;
		}
		outputs.m_grids.push_back(grid);
	}

	// *** files ***
	logInfo(tr("Importing FILES section..."));
	const std::vector<KeywordLines> formats = subsections[OS_FORMATS].blocks("OUTPUT_FORMAT");
	const std::vector<KeywordLines> files = subsections[OS_FILES].blocks("OUTPUT_FILE");
	std::string timeUnit;
	bool binarySeen = false;
	for (const KeywordLines & block : files) {
		OutputFile file;
		file.m_name = withoutExtension(findKeywordValue(block, "NAME"));
		file.m_gridName = findKeywordValue(block, "OUTPUT_GRID");
		const QString name = htmlEscaped(file.m_name);

		const std::string formatName = findKeywordValue(block, "OUTPUT_FORMAT");
		const KeywordLines * format = nullptr;
		for (const KeywordLines & f : formats) {
			if (findKeywordValue(f, "NAME") == formatName) {
				format = &f;
				break;
			}
		}
		if (format == nullptr) {
			logError(tr("Invalid format reference from output file definition '%1', skipped").arg(name));
			continue;
		}

		// a field or a flux quantity; another word is named and read as flux
		if (findKeywordWord(*format, "TYPE", { "FIELD", "FLUX" }) == "FIELD") {
			const std::string code = findKeywordValue(*format, "FIELD_TYPE");
			const auto it = FIELD_QUANTITIES.find(code);
			if (it == FIELD_QUANTITIES.end()) {
				logError(tr("Invalid or unrecognized field type '%2' in output file definition '%1', skipped")
					.arg(name, htmlEscaped(code)));
				continue;
			}
			file.m_quantity = it->second;
		}
		else {
			const std::string code = findKeywordValue(*format, "FLUX_TYPE");
			const auto it = FLUX_QUANTITIES.find(code);
			if (it == FLUX_QUANTITIES.end()) {
				logError(tr("Invalid or unrecognized flux type '%2' in output file definition '%1', skipped")
					.arg(name, htmlEscaped(code)));
				continue;
			}
			file.m_quantity = it->second;
		}

		// the project file needs both types and the grid of every output file
		const auto space = SPACE_TYPES.find(findKeywordValue(*format, "SPACE_TYPE"));
		const auto time = TIME_TYPES.find(findKeywordValue(*format, "TIME_TYPE"));
		if (space == SPACE_TYPES.end() || time == TIME_TYPES.end()) {
			logError(tr("Invalid or unrecognized space or time type in output file definition '%1', skipped").arg(name));
			continue;
		}
		file.m_spaceType = space->second;
		file.m_timeType = time->second;
		if (file.m_gridName.empty()) {
			logError(tr("Missing output grid in output file definition '%1', skipped").arg(name));
			continue;
		}

		// the first file that names a time unit decides it for all; another unit is not used
		const std::size_t unitLine = findKeywordIndex(*format, "TIME_UNIT");
		if (unitLine < format->size()) {
			const std::string unit = keywordValue(KOR::trim_copy((*format)[unitLine], " \t\r"));
			if (timeUnit.empty())
				timeUnit = unit;
			if (unit == timeUnit)
				format->use(unitLine);
		}
		if (findKeywordWord(*format, "BINARY", YES_NO) == "yes")
			binarySeen = true;
		outputs.m_outputDefinitions.push_back(file);
	}

	if (!files.empty()) {
		if (binarySeen)
			logWarning(tr("Some output file formats had binary output format selected. This has been changed to ASCII output format."));
		if (!timeUnit.empty()) {
			KOR::Unit unit;
			unit.set(timeUnit);
			// the project file takes units of time only
			if (unit.base_id() == KOR::Unit("s").base_id())
				outputs.m_timeUnit = unit;
			else
				logError(tr("Output time unit '%1' is no unit of time, kept '%2'.")
					.arg(htmlEscaped(timeUnit), QString::fromStdString(outputs.m_timeUnit.name())));
		}
	}
	// all converted outputs are written as text
	outputs.m_binaryFormat.m_name = "BinaryFormat";
	outputs.m_binaryFormat.m_state = false;
}
