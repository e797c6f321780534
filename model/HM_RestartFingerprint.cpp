// The fingerprint of a project that its restart files are stored with: what gives a stored
// state its layout and meaning, and the conditions, each hashed from the values as read.

#include "HM_RestartFingerprint.h"

#include <iterator>
#include <map>
#include <string>

#include <KOR_FormatString.h>
#include <KOR_LinearSpline.h>
#include <KOR_MessageText.h>
#include <KOR_Parameter.h>

#include <HYGRION_Project.h>

#include <MM_Material.h>

namespace HYGRION_MODEL {

// Turns a project into a list of named hashes, so that two states of a project can be compared
// part by part. projectRestartFingerprint() feeds each topic into a hasher of its own and appends
// the result to the layout or the conditions list. The small add functions below decide how unset
// values, arrays and functions enter a hash. The hash of the materials is only reserved there;
// setMaterials() fills it in later from keys whose hashes materialFingerprint() calculates. Keys,
// order and casts are part of what a stored hash means: after changing them, an unchanged project
// may no longer match its restart file.
const char * const MATERIALS_PART = "materials";
// Marks the parts that setMaterials() inserts, so that a repeated call finds and drops those of
// the call before.
const char * const MATERIAL_NUMBERS_GROUP = "material numbers";

namespace {

using STEPRA::FingerprintHasher;
using STEPRA::RestartFingerprint;

// An empty name means that the parameter is not set, and it is left out. A parameter set to 0
// therefore differs from an unset one: the first adds its name and 0, the second adds nothing. N
// is deduced from the array, so no length has to be passed.
template <std::size_t N>
void addParameters(FingerprintHasher & h, const KOR::Parameter (&para)[N]) {
	for (const KOR::Parameter & p : para)
		if (!p.name.empty())
			h.add(p.name.c_str(), p.value);
}

template <std::size_t N>
void addFlags(FingerprintHasher & h, const KOR::Flag (&flags)[N]) {
	for (const KOR::Flag & f : flags)
		if (!f.m_name.empty())
			h.add(f.m_name.c_str(), f.m_state);
}

template <std::size_t N>
void addIntParameters(FingerprintHasher & h, const KOR::IntPara (&para)[N]) {
	for (const KOR::IntPara & p : para)
		if (!p.name.empty())
			h.add(p.name.c_str(), p.value);
}

// Unlike addParameters(), this adds empty entries as well, so the sequence shows at which index a
// text stands: a reference in slot 0 and the same reference in slot 1 give different sequences.
template <std::size_t N>
void addTexts(FingerprintHasher & h, const char * key, const std::string (&texts)[N]) {
	for (const std::string & t : texts)
		h.add(key, t);
}

// The caller's key goes with the extrapolation method, since the same points mean another function
// outside their range when that method changes. A spline without points still adds its three
// entries, which lets addSplines() keep the slot of each function.
void addSpline(FingerprintHasher & h, const char * key, const KOR::LinearSpline & spline) {
	h.add(key, static_cast<int>(spline.m_extrapolationMethod));
	h.add("x", spline.m_x);
	h.add("y", spline.m_y);
}

template <std::size_t N>
void addSplines(FingerprintHasher & h, const KOR::LinearSpline (&splines)[N]) {
	for (const KOR::LinearSpline & s : splines)
		addSpline(h, "function", s);
}

void addRange(FingerprintHasher & h, const HYGRION::Assignment & a) {
	h.add("location", static_cast<int>(a.m_location));
	const HYGRION::Range & r = a.m_range;
	h.add("x1", r.x1).add("y1", r.y1).add("z1", r.z1).add("x2", r.x2).add("y2", r.y2).add("z2", r.z2);
	// The coordinates enter only for a location given by coordinate; for other locations a change
	// in them leaves the hash as it is.
	if (a.m_location == HYGRION::Assignment::SL_COORDINATE)
		h.add("x", a.m_x).add("y", a.m_y).add("z", a.m_z);
}

/*! The model blocks of a group of material functions. */
void addModels(FingerprintHasher & h, const MM::MaterialFunctionBase & group) {
	for (const std::pair<const std::string, MM::ModelDataContainer> & m : group.m_models) {
		h.add("model", m.first);
		h.add("type", m.second.m_type);
		for (const std::pair<const std::string, std::string> & s : m.second.m_strings)
			h.add(s.first.c_str(), s.second);
		for (const std::pair<const std::string, KOR::LinearSpline> & s : m.second.m_splines)
			addSpline(h, s.first.c_str(), s.second);
	}
}

// Takes the hash as it stands at the call, so everything that belongs to the part must have been
// added before.
void addPart(std::vector<RestartFingerprint::Part> & parts, const std::string & name, const FingerprintHasher & h) {
	RestartFingerprint::Part p;
	p.m_name = name;
	p.m_hash = h.hash();
	parts.push_back(p);
}

// The name of a condition goes into the name of its part, not into its hash; a renamed condition
// thus appears as a part with another name.
std::string quoted(const char * kind, const std::string & name) {
	return std::string(kind) + " '" + name + "'";
}

} // namespace


STEPRA::RestartFingerprint projectRestartFingerprint(const HYGRION::Project & project) {
	typedef HYGRION::Assignment A;
	RestartFingerprint fp;
	const HYGRION::Init & init = project.m_init;

	// *** layout ***
	{
		const HYGRION::Disc & disc = project.m_discretization;
		FingerprintHasher h;
		h.add("x", disc.m_xSteps.m_data).add("y", disc.m_ySteps.m_data).add("z", disc.m_zSteps.m_data);
		h.add("geometry", static_cast<int>(disc.geometry()));
		// An unset rotation counts as 0, so leaving it out and stating 0 give the same hash, other
		// than with addParameters().
		h.add("ThetaZ", disc.m_thetaZ.name.empty() ? 0.0 : disc.m_thetaZ.value);
		addPart(fp.m_layout, "grid widths", h);
	}
	{
		FingerprintHasher h;
		for (const A & a : project.m_assignments.m_assignmentList) {
			// Assignments of other types are left to the part "condition assignments" below,
			// except outputs, which enter neither.
			if (a.m_type != A::ST_MATERIAL)
				continue;
			addRange(h, a);
			h.add("mapping", static_cast<int>(a.m_mapping));
			for (const std::pair<const int, KOR::matrix<double> > & m : a.m_rotationMatrices) {
				h.add("rotation", m.first);
				for (unsigned int r = 0; r < m.second.rows(); ++r)
					for (unsigned int c = 0; c < m.second.cols(); ++c)
						h.add("", m.second(r, c));
			}
		}
		addPart(fp.m_layout, "material assignments", h);
	}
	// Reserves the place of the materials with the hash 0. setMaterials() looks for this name and
	// inserts the material numbers behind it; without this entry it would have nowhere to store
	// either.
	fp.m_layout.push_back(RestartFingerprint::Part{MATERIALS_PART, 0});
	{
		FingerprintHasher h;
		h.add("module", init.m_balanceEquationModule);
		for (const std::pair<const std::string, std::string> & o : init.m_fluxModuleOverrides)
			h.add("flux", o.first).add("by", o.second);
		for (const std::pair<const std::string, std::string> & o : init.m_sourceModuleOverrides)
			h.add("source", o.first).add("by", o.second);
		addPart(fp.m_layout, "balance equations", h);
	}
	{
		FingerprintHasher h;
		addFlags(h, init.m_flag);
		h.add("lambda", static_cast<int>(init.m_lambdaSelection));
		// Only this one of the general parameters counts as layout. Longitude, latitude, height
		// and albedo go into the conditions part "location".
		const KOR::Parameter & tRef = init.m_para[HYGRION::Init::SP_ISOTHERMAL_TREF];
		if (!tRef.name.empty())
			h.add(tRef.name.c_str(), tRef.value);
		// The databases count by the path text in the project, not by what the files contain.
		h.add("saltDatabase", init.m_modelSettingsSalt.m_saltDatabase.str());
		h.add("saltSpecies", init.m_modelSettingsSalt.m_saltSpeciesIDs);
		h.add("vocDatabase", init.m_modelSettingsVOC.m_vocDatabase.str());
		h.add("voc", init.m_modelSettingsVOC.m_vocID);
		for (const std::pair<const std::string, std::string> & m : init.m_modelSettingsVOC.m_materialMapping)
			h.add("vocMaterial", m.first).add("as", m.second);
		addPart(fp.m_layout, "model options", h);
	}
	{
		FingerprintHasher h;
		const KOR::Parameter & start = init.m_interval.m_para[HYGRION::Interval::P_START];
		// An unset start counts as 0, so it equals an explicit start at 0. The year below is
		// different: it is added only when set.
		h.add("start", start.name.empty() ? 0.0 : start.value);
		const KOR::IntPara & year = init.m_intPara[HYGRION::Init::SIP_START_YEAR];
		if (!year.name.empty())
			h.add("year", year.value);
		addPart(fp.m_layout, "simulation start", h);
	}

	// *** conditions ***
	const HYGRION::Conditions & conditions = project.m_conditions;
	for (const HYGRION::ClimateCond & c : conditions.m_ccList) {
		FingerprintHasher h;
		h.add("type", static_cast<int>(c.m_type)).add("kind", static_cast<int>(c.m_kind));
		addParameters(h, c.m_para);
		addFlags(h, c.m_flag);
		h.add("file", c.m_filename.str()).add("species", c.m_species).add("year", c.m_startYear);
		// Hashes the points that m_data holds at the time of the call, hence the rule that the
		// fingerprint is taken right after reading the project.
		addSpline(h, "data", c.m_data);
		addPart(fp.m_conditions, quoted("climate condition", c.m_name), h);
	}
	for (const HYGRION::BoundaryCond & c : conditions.m_bcList) {
		FingerprintHasher h;
		h.add("type", static_cast<int>(c.m_type)).add("kind", static_cast<int>(c.m_kind));
		addParameters(h, c.m_para);
		addIntParameters(h, c.m_intPara);
		addFlags(h, c.m_flag);
		h.add("schedule", c.m_scheduleName);
		addTexts(h, "climate", c.m_ccReferences);
		h.add("otherInterface", c.m_otherInterfaceReference).add("contact", c.m_contactConditionName);
		addPart(fp.m_conditions, quoted("boundary condition", c.m_name), h);
	}
	for (const HYGRION::Interface & c : conditions.m_interfaceList) {
		FingerprintHasher h;
		h.add("type", static_cast<int>(c.m_type));
		addParameters(h, c.m_para);
		addFlags(h, c.m_flag);
		h.add("indoor", static_cast<int>(c.m_climateTypeIndoor)).add("wta", static_cast<int>(c.m_indoorWTAType))
			.add("occupancy", static_cast<int>(c.m_indoorASHRAE160Occupancy))
			.add("ventilation", static_cast<int>(c.m_indoorASHRAE160Ventilation))
			.add("outdoor", static_cast<int>(c.m_climateTypeOutdoor)).add("ground", static_cast<int>(c.m_climateTypeGround))
			.add("external", static_cast<int>(c.m_fmuInterfaceType)).add("otherSide", static_cast<int>(c.m_otherSideType));
		for (const std::string & bc : c.m_bcReferences)
			h.add("bc", bc);
		addPart(fp.m_conditions, quoted("interface", c.m_name), h);
	}
	for (const HYGRION::InitialCond & c : conditions.m_icList) {
		FingerprintHasher h;
		h.add("type", static_cast<int>(c.m_type));
		if (!c.m_value.name.empty())
			h.add(c.m_value.name.c_str(), c.m_value.value);
		// The reference counts as text, even where Salts::initSolutions() reads it as a
		// concentration: "0.5" and "0.50" are different entries. The solution which that method
		// derives from it is not added.
		h.add("reference", c.m_reference);
		addPart(fp.m_conditions, quoted("initial condition", c.m_name), h);
	}
	for (const HYGRION::FieldCond & c : conditions.m_fcList) {
		FingerprintHasher h;
		h.add("type", static_cast<int>(c.m_type));
		addParameters(h, c.m_para);
		addIntParameters(h, c.m_intPara);
		addFlags(h, c.m_flag);
		h.add("schedule", c.m_scheduleName);
		addTexts(h, "climate", c.m_ccReferences);
		addTexts(h, "additional", c.m_accReferences);
		h.add("sensor", c.m_sensorOutputReference).add("otherInterface", c.m_otherInterfaceReference);
		addPart(fp.m_conditions, quoted("field condition", c.m_name), h);
	}
	for (const HYGRION::ContactCond & c : conditions.m_kcList) {
		FingerprintHasher h;
		h.add("type", static_cast<int>(c.m_type)).add("kind", static_cast<int>(c.m_kind));
		addParameters(h, c.m_para);
		addFlags(h, c.m_flag);
		h.add("foil", c.m_foilName);
		addSplines(h, c.m_functions);
		addPart(fp.m_conditions, quoted("contact condition", c.m_name), h);
	}
	for (const HYGRION::Schedule & c : conditions.m_scheduleList) {
		FingerprintHasher h;
		h.add("enabled", c.m_enabled);
		for (const HYGRION::Interval & i : c.m_intervals)
			addParameters(h, i.m_para);
		addPart(fp.m_conditions, quoted("schedule", c.m_name), h);
	}
	for (const HYGRION::SolutionDefinition & c : conditions.m_solutionDefinitionList) {
		FingerprintHasher h;
		for (const std::string & s : c.m_speciesIDs)
			h.add("species", s);
		// Values follow the species in list order, so that each concentration stays paired with
		// its species by position.
		h.add("concentrations", c.m_concentrations);
		addPart(fp.m_conditions, quoted("salt solution", c.m_name), h);
	}
	{
		FingerprintHasher h;
		// All these assignments share one part, so a difference here tells that one of them
		// changed, but not which.
		for (const A & a : project.m_assignments.m_assignmentList) {
			if (a.m_type == A::ST_MATERIAL || a.m_type == A::ST_OUTPUT)
				continue;
			h.add("type", static_cast<int>(a.m_type)).add("reference", a.m_referenceName);
			addRange(h, a);
		}
		addPart(fp.m_conditions, "condition assignments", h);
	}
	{
		FingerprintHasher h;
		addParameters(h, init.m_defaultInitialCondition);
		addPart(fp.m_conditions, "default initial conditions", h);
	}
	{
		FingerprintHasher h;
		typedef HYGRION::Init I;
		for (int p : {I::SP_LONGITUDE, I::SP_LATITUDE, I::SP_HEIGHT, I::SP_ALBEDO}) {
			const KOR::Parameter & para = init.m_para[p];
			if (!para.name.empty())
				h.add(para.name.c_str(), para.value);
		}
		const KOR::IntPara & zone = init.m_intPara[I::SIP_TIME_ZONE];
		if (!zone.name.empty())
			h.add(zone.name.c_str(), zone.value);
		h.add("climateFile", init.m_climateDataFilePath.str());
		addPart(fp.m_conditions, "location", h);
	}
	return fp;
}


// Gives the value for MaterialKey::m_hash. Function arrays are added slot by slot, empty ones
// included, and the transport loops run over the entries of all directions.
std::uint64_t materialFingerprint(const MM::Material & material) {
	FingerprintHasher h;
	h.add("directions", static_cast<int>(material.m_maxDirection));
	h.add("flags", material.m_identification.m_flags);
	addParameters(h, material.m_paraStorage);
	addParameters(h, material.m_paraTransport);
	addParameters(h, material.m_paraMechanical);
	addSplines(h, material.m_thermalStorage.m_functions);
	addModels(h, material.m_thermalStorage);
	addSplines(h, material.m_moistureStorage.m_functions);
	addModels(h, material.m_moistureStorage);
	for (const MM::MoistureTransport & t : material.m_moistureTransport) {
		addSplines(h, t.m_functions);
		addModels(h, t);
	}
	for (const MM::ThermalTransport & t : material.m_thermalTransport) {
		addSplines(h, t.m_functions);
		addModels(h, t);
	}
	for (const MM::AirTransport & t : material.m_airTransport) {
		addSplines(h, t.m_functions);
		addModels(h, t);
	}
	addSplines(h, material.m_vaporContactResistance.m_functions);
	// These are plain numbers without a name that could mark them as unset, so each one is added.
	for (double p : material.m_vaporContactResistance.m_para)
		h.add("contact", p);
	addModels(h, material.m_vaporContactResistance);
	return h.hash();
}


// Works in two passes: the first builds the common hash and one number part per material
// assignment, the second rebuilds the layout around them. With two material assignments,
// "materials" is followed by "material number of layer 1" and "material number of layer 2", then
// by "balance equations". 'materials' must be in the order of the project's material references,
// because the index from indexOf() is used for both.
void setMaterials(STEPRA::RestartFingerprint & fingerprint, const HYGRION::Project & project,
				  const std::vector<MaterialKey> & materials)
{
	typedef HYGRION::Assignment A;
	std::vector<RestartFingerprint::Part> numbers;
	FingerprintHasher h;
	for (const A & a : project.m_assignments.m_assignmentList) {
		if (a.m_type != A::ST_MATERIAL)
			continue;
		// A negative index means that the reference was not found. It is tested before the cast,
		// which would turn it into a huge position; an index beyond the keys counts as no material
		// too.
		const int reference = project.m_materials.indexOf(a.m_referenceName);
		const MaterialKey * material = reference >= 0 && static_cast<std::size_t>(reference) < materials.size()
									   ? &materials[static_cast<std::size_t>(reference)] : nullptr;
		// An assignment without material still adds an entry, so that it is not skipped silently
		// in the sequence.
		if (material != nullptr)
			h.addHash("material", material->m_hash);
		else
			h.add("material", std::string("none"));

		// the number itself (no material: a value no number has)
		const unsigned long layer = static_cast<unsigned long>(numbers.size() + 1);
		RestartFingerprint::Part p;
		// The layer is the count of parts collected so far plus 1, so only material assignments
		// are counted: the first gets 1 even if other assignments precede it in the list.
		p.m_name = KOR::FormatString("material number of layer %1").arg(layer).str();
		// The 1 is widened to 64 bits before the shift, giving 4294967296, one above the largest
		// 32-bit number.
		p.m_hash = material != nullptr ? std::uint64_t(material->m_number) : std::uint64_t(1) << 32;
		p.m_group = MATERIAL_NUMBERS_GROUP;
		if (material != nullptr) {
			const std::string name = KOR::message_text(a.m_referenceName);
			const unsigned int number = material->m_number;
			const std::string file = KOR::message_text(material->m_fileName);
			// Captures copies, since the function is kept in the part and may be called after the
			// loop variables and 'materials' are gone. A stored 712 reads "the number 712", a
			// stored 4294967296 reads "none". Without a material now, no such text is set.
			p.m_difference = [layer, name, number, file](std::uint64_t before) {
				const std::string then = before <= 0xFFFFFFFFull ? "the number " + std::to_string(before) : "none";
				// where the numbers come from, once for all layers, then this layer's
				return std::vector<std::string>{
					"The result files name each material by its number, the one its file name ends in "
					"('<name>_<number>.m6'), or 0 without one.",
					KOR::FormatString("The material of layer %1 ('%2') now has the number %3 from its file name '%4'; "
						"at the check point it had %5.").arg(layer).arg(name).arg(number).arg(file).arg(then).str()};
			};
		}
		numbers.push_back(p);
	}
	// A new list is built because inserting into m_layout while looping over it would invalidate
	// the iterators.
	std::vector<RestartFingerprint::Part> layout;
	for (RestartFingerprint::Part & p : fingerprint.m_layout) {
		// Drops the numbers of an earlier call, so that repeated calls do not pile them up.
		if (p.m_group == MATERIAL_NUMBERS_GROUP)
			continue;
		if (p.m_name == MATERIALS_PART)
			p.m_hash = h.hash();
		layout.push_back(p);
		if (p.m_name == MATERIALS_PART)
			layout.insert(layout.end(), numbers.begin(), numbers.end());
	}
	fingerprint.m_layout.swap(layout);
}

} // namespace HYGRION_MODEL
