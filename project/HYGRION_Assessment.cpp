/*
 * Turns the assessments selected in a project into internal output grids and output files, and
 * reads and writes the selection as XML. readXML() fills the set of types, checkParameters() tests
 * it against the balance equations and the project's grids, and generateOutputs() appends what the
 * types need. The check has to run before the generation, because the generated yearly grid
 * carries the very name the check rejects. isGeneratedFileName() recognises the names that
 * generateOutputs() gives, so the two must be changed together.
 */
#include "HYGRION_Assessment.h"

#include <exception>
#include <string>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_Init.h"
#include "HYGRION_KeywordList.h"
#include "HYGRION_Outputs.h"

namespace HYGRION {

// Files refer to their grid by name, so grid and file have to be built from the same constant.
const char * const Assessment::INTERNAL_GRID_YEARLY = "$INTERNAL_1a$";
const char * const Assessment::INTERNAL_GRID_HOURLY = "$INTERNAL_1h$";
const char * const Assessment::LAYER_FILE_PREFIX = "Internal_MoistMassIntegral_1h_";

namespace {

// Enumeration values found under this category are cast straight to AssessmentType, so the keyword
// list and the enum must use the same numbers.
const char * const TYPE_CATEGORY = "Assessment::AssessmentType";

/*! The fixed names of the generated output files. */
const char * const GENERATED_FILE_NAMES[] = {
	"Internal_MoistMassIntegral",
	"Internal_MoistMassIntegral_1h",
	"Internal_IceCheckIntegral",
	"Internal_MouldCheckTemperature",
	"Internal_MouldCheckRH"
};

/*! A grid with one interval from the start of the simulation, open-ended, with the given step. */
OutputGrid internalGrid(const char * name, const char * stepSize) {
	const char * const PARA_CATEGORY = "Interval::para_t";
	Interval interval;
	interval.m_para[Interval::P_DURATION].set(KeywordList::Keyword(PARA_CATEGORY, Interval::P_DURATION), "0 a");
	interval.m_para[Interval::P_STEPSIZE].set(KeywordList::Keyword(PARA_CATEGORY, Interval::P_STEPSIZE), stepSize);
	OutputGrid grid;
	grid.m_name = name;
	grid.m_intervals.push_back(interval);
	return grid;
}

OutputFile internalFile(const std::string & name, const char * gridName, const char * quantity, const char * unit,
						OutputFile::space_type_t spaceType, OutputFile::time_type_t timeType)
{
	OutputFile f;
	f.m_name = name;
	f.m_gridName = gridName;
	f.m_quantity = quantity;
	f.m_valueUnit = unit;
	f.m_spaceType = spaceType;
	f.m_timeType = timeType;
	return f;
}

} // namespace


// The set is not cleared first, so several 'AssessmentTypes' elements add up and a type named
// twice counts once.
void Assessment::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Assessment::readXML]";
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & name = c->ValueStr();
		try {
			// Thrown inside the try block, so that the handler below adds the element name here as
			// well.
			if (name != "AssessmentTypes")
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in Assessment element.").arg(name), FUNC_ID);
			const std::vector<std::string> tokens = KOR::explode(KOR::GetValueText(c), ',', -1);
			for (const std::string & token : tokens) {
				try {
					m_assessmentTypes.insert(static_cast<AssessmentType>(KeywordList::Enumeration(TYPE_CATEGORY, token)));
				}
				catch (KOR::Exception & ex) {
					// Names the offending token; the outer handler then wraps this exception once
					// more with the element name.
					throw KOR::Exception(ex, KOR::FormatString("Invalid keyword %1 in 'AssessmentTypes' element in Assessment.")
										 .arg(token), FUNC_ID);
				}
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading element '%1' in Assessment element.").arg(name), FUNC_ID);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatString("%1\nError reading element '%2 in Assessment element.")
								 .arg(ex.what()).arg(name), FUNC_ID);
		}
	}
}


void Assessment::writeXML(TiXmlElement * parent, bool /*complete*/) const {
	if (m_assessmentTypes.empty())
		return;
	std::string text;
	// The set iterates in enum order, so the text does not depend on the order of selection:
	// MoldGrowth chosen before MoistureAccumulation still gives "MoistureAccumulation,MoldGrowth".
	// The text is complete before the parent is touched, so a failing keyword lookup adds nothing
	// to it.
	for (AssessmentType t : m_assessmentTypes) {
		if (!text.empty())
			text += ",";
		text += KeywordList::Keyword(TYPE_CATEGORY, t);
	}
	KOR::addComment(parent, "");
	TiXmlElement * e = new TiXmlElement("Assessments");
	// The parent owns the element from here on and deletes it.
	parent->LinkEndChild(e);
	KOR::appendSingleAttributeElement(e, "AssessmentTypes", nullptr, "", text);
}


void Assessment::checkParameters(const Init & init, const Outputs & outputs) const {
	const char * const FUNC_ID = "[Assessment::checkParameters]";
	if (m_assessmentTypes.empty())
		return;
	const std::string & module = init.m_balanceEquationModule;
	// The names are compared exactly, so a further module with heat and moisture balances has to
	// be added to this list before assessments accept it.
	if (module != "BEHeatMoisture" && module != "BEHeatAirMoisture"
		&& module != "BEHeatMoistureAnisotropic" && module != "BEHeatAirMoistureAnisotropic")
	{
		throw KOR::Exception("Currently, all assessments require hygrothermal simulation, i.e. heat and moisture balance equations!", FUNC_ID);
	}
	for (const OutputGrid & g : outputs.m_grids) {
		if (g.m_name == INTERNAL_GRID_YEARLY)
			throw KOR::Exception(KOR::FormatString("Project contains an output grid with the reserved name '%1', "
												   "which is not allowed when assessments are configured!")
								 .arg(INTERNAL_GRID_YEARLY), FUNC_ID);
	}
}


void Assessment::generateOutputs(Outputs & outputs, int layerCount) {
	const char * const FUNC_ID = "[Assessment::generateOutputs]";
	if (m_assessmentTypes.empty())
		return;

	// Both grids are added for every non-empty selection, whether or not its files use both;
	// IceCriteriaDIN4108 alone refers only to the yearly one.
	outputs.m_grids.push_back(internalGrid(INTERNAL_GRID_YEARLY, "1 a"));
	outputs.m_grids.push_back(internalGrid(INTERNAL_GRID_HOURLY, "1 h"));

	// Stores the file twice: in the output definitions and, under its assessment, in
	// m_assessmentOutputFiles. These are separate copies, so a later change to one does not reach
	// the other.
	auto add = [&](AssessmentType type, const OutputFile & f) {
		outputs.m_outputDefinitions.push_back(f);
		m_assessmentOutputFiles[type].push_back(f);
	};
	auto selected = [&](AssessmentType type) {
		return m_assessmentTypes.count(type) != 0;
	};

	if (selected(MoistureAccumulation)) {
		KOR::KOR_Message("Creating output file 'Internal_MoistMassIntegral'.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		add(MoistureAccumulation, internalFile("Internal_MoistMassIntegral", INTERNAL_GRID_YEARLY,
											   "MoistureMassDensity", "kg", OutputFile::SPACE_INTEGRAL, OutputFile::TIME_NONE));
		add(MoistureAccumulation, internalFile("Internal_MoistMassIntegral_1h", INTERNAL_GRID_HOURLY,
											   "MoistureMassDensity", "kg", OutputFile::SPACE_INTEGRAL, OutputFile::TIME_NONE));
	}
	if (selected(MoistureAccumulationSingle)) {
		// Indices start at 0: with 3 layers the names end in _0, _1 and _2. A count of 0 creates
		// no file.
		for (int i = 0; i < layerCount; ++i)
			add(MoistureAccumulationSingle, internalFile(LAYER_FILE_PREFIX + std::to_string(i), INTERNAL_GRID_HOURLY,
														 "MoistureMassDensity", "kg", OutputFile::SPACE_INTEGRAL, OutputFile::TIME_NONE));
	}
	if (selected(IceCriteriaDIN4108)) {
		KOR::KOR_Message("Creating output file 'Internal_IceCheckIntegral'.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		// Unlike the other files, this one is integrated over time, hence the unit h.
		add(IceCriteriaDIN4108, internalFile("Internal_IceCheckIntegral", INTERNAL_GRID_YEARLY,
											 "IceCriteriaDIN4108_3", "h", OutputFile::SPACE_SINGLE, OutputFile::TIME_INTEGRAL));
	}
	if (selected(MoldGrowth)) {
		KOR::KOR_Message("Creating output files for mould assessment.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		// Temperature and humidity share the hourly grid, so their values belong to the same
		// points in time.
		add(MoldGrowth, internalFile("Internal_MouldCheckTemperature", INTERNAL_GRID_HOURLY,
									 "Temperature", "C", OutputFile::SPACE_MEAN, OutputFile::TIME_NONE));
		add(MoldGrowth, internalFile("Internal_MouldCheckRH", INTERNAL_GRID_HOURLY,
									 "RelativeHumidity", "%", OutputFile::SPACE_MEAN, OutputFile::TIME_NONE));
	}
}


// Types without a case, such as the two wood degradation tests, give NUM_AssignmentType, which
// callers must not treat as a place.
Assessment::AssignmentType Assessment::assignmentType(AssessmentType type) {
	switch (type) {
		case MoistureAccumulation		: return TotalConstruction;
		case MoistureAccumulationSingle	: return Layer1D;
		case MoldGrowth					: return InnerSurface;
		case IceCriteriaDIN4108			: return TotalConstruction;
		default							: return NUM_AssignmentType;
	}
}


bool Assessment::isGeneratedFileName(const std::string & name) {
	for (const char * generated : GENERATED_FILE_NAMES)
		if (name == generated)
			return true;
	const std::string prefix = LAYER_FILE_PREFIX;
	// The bare prefix is refused here, because the digit test below finds nothing wrong with an
	// empty suffix.
	if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
		return false;
	// "Internal_MoistMassIntegral_1h_12" is accepted, while a suffix "2b" is refused at the
	// letter.
	return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}


// A copy on which generateOutputs() has run therefore still equals the assessment it was made
// from.
bool operator==(const Assessment & a, const Assessment & b) {
	return a.m_assessmentTypes == b.m_assessmentTypes;
}

} // namespace HYGRION
