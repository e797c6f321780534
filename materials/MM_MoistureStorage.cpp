/*
 * Converts between liquid pressure and water content of a material by means of tables, which are
 * read from text or binary data or generated from a model. prepareCalculation() decides which
 * table is used, scales normalised tables to THETA_EFF, moves the dry end and reports doubtful
 * data. It records the choice in m_storageType, on which the evaluation methods branch. Reading
 * and preparing both drop the lookups, so buildLookups() belongs after the preparation and before
 * the evaluations. Pressures are in Pa and negative below saturation; pC is log10(-pl).
 */
#include "MM_MoistureStorage.h"
#include "MM_StorageTableFindings.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_math.h>

#include "MM_Functions.h"
#include "MM_KeywordList.h"
#include "MM_Material.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const FUNCTION_KEYWORDS = "MoistureStorage::Functions";
const char * const READ_FUNC_ID = "[MoistureStorage::read]";
const char * const READ_ERROR = "Error reading moisture storage material data!";

/*! The reading rules of the section in text or line-list form. */
SectionReadRules readRules(bool listForm) {
	SectionReadRules rules;
	rules.funcId = READ_FUNC_ID;
	rules.functionCategory = FUNCTION_KEYWORDS;
	rules.listForm = listForm;
	// Too few lines and unreadable values are reported with the same text.
	rules.tableError = "Error reading data for function '%1'.";
	rules.missingLinesError = "Error reading data for function '%1'.";
	rules.skipEmptyLines = false;
	return rules;
}

const char * const PREPARE_FUNC_ID = "[MoistureStorage::prepareCalculation]";
const char * const THETAL_PL_FUNC_ID = "[MoistureStorage::Thetal_pl]";
const char * const NOT_PREPARED_THETAL_PL = "Unsupported type of moisture storage function or missing initialisation.";

/*! Tolerance of the normalised form and of the end-value checks (m3/m3, pC). */
const double TOLERANCE = 0.001;

/*! pC to which a retention curve ending at water content 0 is continued. */
const double PC_DRY = 12;

/*! RHO_W * R_VAPOR (J/(m3 K)): the Kelvin relation is pl = ln(RH) * RHO_W_R_VAPOR * T. */
const double RHO_W_R_VAPOR = KOR::RHO_W * KOR::R_VAPOR;

// The throwing paths of the evaluations, kept out of line so that these stay small.

[[noreturn]] void throwThetalPlNotPrepared() {
	throw KOR::Exception(NOT_PREPARED_THETAL_PL, THETAL_PL_FUNC_ID);
}

[[noreturn]] void throwInvalidMRCType() {
	throw KOR::Exception("Invalid MRC function type.", "[MoistureStorage::pC_Thetal_iterative]");
}

/*! Liquid pressure (Pa) of the relative humidity RH at T (K), limited to [MIN_PC_T * T, -1 Pa]:
	below MIN_RH the lower limit; at or above exp(-1 / (RHO_W R_VAPOR T)) -1 Pa (compared as
	ln(RH) * RHO_W * R_VAPOR * T >= -1, which spares the exponential); the Kelvin relation between.
*/
inline double pl_from_RH(double RH, double T) {
	if (RH < KOR::MIN_RH)
		return KOR::MIN_PC_T * T;
	const double pl = std::log(RH) * (RHO_W_R_VAPOR * T);
	// A humidity above 1 has a positive logarithm and also ends at -1 Pa, so the result stays
	// below zero.
	return pl < -1 ? pl : -1;
}

/*! Rebuilds the spline from its points after its values were changed in place. */
void rebuild(KOR::LinearSpline & spline) {
	// The points are copied first, so that setValues() is not given the very vectors it replaces.
	const std::vector<double> x = spline.m_x;
	const std::vector<double> y = spline.m_y;
	spline.setValues(x, y);
}

} // namespace


MoistureStorage::MoistureStorage() {
	clear();
}


void MoistureStorage::read(const std::string & data) {
	// Dropped before parsing starts: m_functions is filled in place, and a failure half way may
	// leave tables the lookups no longer match.
	dropLookups();
	try {
		// The model blocks are taken out first; the table reader gets the text that remains.
		const std::string ownText = extractModelData(data);
		read_section_lines(text_lines(ownText), readRules(false), m_functions,
						   [this](const std::string & modelId, const std::string & line) {
							   // The callback receives the model id first, while readModelsASCII()
							   // takes the line first.
							   readModelsASCII(line, modelId);
						   }, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void MoistureStorage::read(const std::vector<std::string> & lines) {
	dropLookups();
	try {
		const std::vector<std::string> ownLines = extractModelData(lines);
		read_section_lines(ownLines, readRules(true), m_functions,
						   [this](const std::string & modelId, const std::string & line) {
							   readModelsASCII(line, modelId);
						   }, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void MoistureStorage::readBinary(std::istream & in) {
	MoistureStorage data(*this);	// read into a copy: a failure leaves the group as it was
	try {
		// The functions are read in array order, without names or a count between them.
		// writeBinary() runs over the same array, so reordering or adding a function changes the
		// format on both sides.
		for (KOR::LinearSpline & f : data.m_functions)
			read_function_binary(in, f);
		data.readModelsBinary(in);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading moisture storage data from input stream!",
							 "[MoistureStorage::readBinary]");
	}
	*this = data;
	// The copy was made while the lookups of the former tables may have existed, and the
	// assignment can bring them back, so they are dropped after it. The storage type is not
	// derived anew here; prepareCalculation() does that for the tables just read.
	dropLookups();
}


void MoistureStorage::writeBinary(std::ostream & out) const {
	for (const KOR::LinearSpline & f : m_functions)
		f.writeBinary(out);
	writeModelsBinary(out);
}


void MoistureStorage::write(std::ostream & out, unsigned int indent, MaterialDirection /*direction*/,
							bool writeEmpty) const
{
	const char * const FUNC_ID = "[MoistureStorage::write]";
	// The section counts as empty when the models would write nothing and no function has points;
	// writeEmpty then still forces the head and the function lines.
	bool empty = modelsWriteNothing();
	for (const KOR::LinearSpline & f : m_functions)
		empty = empty && f.m_x.empty();
	if (empty && !writeEmpty)
		return;
	try {
		out << '\n' << std::string(indent, ' ') << '[' << KeywordList::Keyword("Material::Sections", 5) << "]\n";
		const std::string ind(indent + 2, ' ');
		{
			// The inner braces end the guard's life before writeModels(), so the 12 digits apply
			// to the tables alone.
			PrecisionGuard precision(out, 12);
			for (int i = 0; i < NUM_F; ++i)
				write_section_function(out, ind, m_functions[i], KeywordList::Keyword(FUNCTION_KEYWORDS, i), writeEmpty);
		}
		out << '\n';
		writeModels(out, indent + 2);
	}
	catch (std::exception & ex) {
		// A failure is handed on for reporting and not rethrown from this handler.
		report_section_write_error(out, ex, FUNC_ID, 1);
	}
}


void MoistureStorage::clear() {
	MaterialFunctionBase::clear();
	// With ST_NONE Thetal_pl() throws instead of evaluating, until a preparation has chosen a
	// table.
	m_storageType = ST_NONE;
	m_overSaturationSlope = 1e-4;
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	// A negative value switches DE_pl() off, which then returns 0.
	m_frostDamageCheck = -1;
	dropLookups();
}



// *** Preparation and checks ***

void MoistureStorage::prepareCalculation(const Material * material, bool withMoistureTransport) {
	// Resetting first means that every early return below leaves ST_NONE and no lookups of an
	// earlier preparation.
	dropLookups();
	m_storageType = ST_NONE;
	m_frostDamageCheck = material->m_identification.m_frostDamageCheck;
	m_overSaturationSlope = 1e-4;

	KOR::KOR_Message("Initializing moisture storage functions.\n", KOR::MSG_PROGRESS, PREPARE_FUNC_ID, 3);
	KOR::MessageIndentor indent;

	const unsigned int flags = material->m_identification.m_flags;
	// Air stores no moisture here, nor does a material that is tight to both vapour and water. One
	// of the two tight flags alone does not end the preparation.
	if ((flags & MaterialIdentification::AIR) ||
		((flags & MaterialIdentification::VAPOR_TIGHT) && (flags & MaterialIdentification::WATER_TIGHT)))
	{
		return;
	}

	try {
		// THETA_EFF is checked first: without it a normalised table cannot be scaled, and the
		// preparation ends here anyway
		if (!checkStorageParameter(material, Material::THETA_EFF, "moisture storage models", PREPARE_FUNC_ID,
								   1e-20, std::numeric_limits<double>::max()))
		{
			return;
		}
		// Has to run before the tables are used below: the transfer function and the inverted
		// isotherm are set up from the scaled contents.
		denormalize(material);
		m_thetaEff = material->m_paraStorage[Material::THETA_EFF].value;

		KOR::LinearSpline & mrc = m_functions[F_THETAL_PC_DE];
		KOR::LinearSpline & rmrc = m_functions[F_PC_THETAL_DE];
		KOR::LinearSpline & isotherm = m_functions[F_THETAL_RH];
		// The order of the branches is a ranking: a retention table wins over an isotherm, and
		// models are looked at when both tables are empty.
		if (!mrc.m_x.empty()) {
			m_storageType = ST_THETAL_PC;
			// The last point is moved, not a new one added: a table ending in (10, 0) then ends in
			// (12, 0), and its last interval falls more gently. The content has to be exactly 0
			// for this.
			if (mrc.m_y.back() == 0 && mrc.m_x.back() < PC_DRY) {
				mrc.m_x.back() = PC_DRY;
				rebuild(mrc);
				if (!rmrc.m_x.empty()) {
					// The reverse table runs from dry to wet, so its first point is the dry end.
					// It moves along, otherwise doReverseCheck() would find the two tables apart
					// at that point.
					rmrc.m_y.front() = PC_DRY;
					rebuild(rmrc);
				}
			}
			// Initialised after the dry end has been moved, so that it is given the final table.
			m_transferFunction.init(mrc, m_overSaturationSlope, m_thetaEff);
		}
		else if (!isotherm.m_x.empty()) {
			m_storageType = ST_THETAL_RH;
			// Swapping the columns turns Theta_l(rh) into rh(Theta_l), which
			// pl_ThetalWithoutReverseTable() reads. Where the isotherm is flat, the same water
			// content appears twice as an x value.
			m_rhFromThetal.setValues(isotherm.m_y, isotherm.m_x);
		}
		else {
			// Neither table nor model: the preparation ends without a message and leaves ST_NONE.
			if (m_models.empty())
				return;
			if (m_models.size() > 1) {
				const char * const TEXT = "There must not be more than one moisture storage model parameter section.";
				// Several models are fatal when moisture transport is calculated; the exception is
				// caught at the end of this method and chained there. Otherwise a warning is
				// enough.
				if (withMoistureTransport)
					throw KOR::Exception(TEXT, PREPARE_FUNC_ID);
				KOR::KOR_Message(TEXT, KOR::MSG_WARNING, PREPARE_FUNC_ID, 3);
				return;
			}
			const std::string & modelName = m_models.begin()->first;
			// An unknown model name gives a warning and ST_NONE, even with moisture transport; the
			// error then comes from the first call of Thetal_pl().
			if (!KeywordList::KeywordExists("MoistureStorage::ModelTypes", modelName)) {
				KOR::KOR_Message(KOR::FormatString("Unknown MRC model type '%1'.").arg(modelName),
								 KOR::MSG_WARNING, PREPARE_FUNC_ID, 3);
				return;
			}
			switch (KeywordList::Enumeration("MoistureStorage::ModelTypes", modelName)) {
				case MT_VAN_GENUCHTEN :
					// No table is made here, so the test for two empty tables after checkLimits()
					// throws.
					KOR::KOR_Message("VAN GENUCHTEN Model is recognized, but not supported yet.",
									 KOR::MSG_ERROR, PREPARE_FUNC_ID, -1);
					break;

				case MT_GAUSS : {
					// the table form is set once the table exists: a model that cannot be used
					// would otherwise leave a table form without table, which a preparation
					// without moisture transport reports and passes, and THETA_80 is then taken
					// from the missing table
					MrcGAUSS gauss;
					gauss.setData(m_thetaEff, m_models.begin()->second);
					gauss.m_tolerance = 1e-7;
					KOR::KOR_Message("Generating MRC spline data from GAUSS model.\n", KOR::MSG_PROGRESS,
									 PREPARE_FUNC_ID, 2);
					{
						KOR::MessageIndentor generationIndent;
						mrc.clear();
						mrc.generate(gauss, 0, 10, 1e-5, 1e-4, 10000, false);
						std::vector<double> x = mrc.m_x, y = mrc.m_y;
						// The generated points get a dry end at pC 12 with content 0, the same end
						// a table from a file is moved to. checkFunctions() expects exactly 0 at
						// the last point.
						x.push_back(PC_DRY);
						y.push_back(0);
						mrc.setValues(x, y);
					}
					m_storageType = ST_THETAL_PC;
					KOR::KOR_Message(KOR::FormatString("MRC spline generated with %1 points.\n").arg(mrc.size()),
									 KOR::MSG_PROGRESS, PREPARE_FUNC_ID, 2);
				} break;
			}
		}

		if (m_storageType == ST_THETAL_PC)
			doReverseCheck();
		// Findings become warnings and do not stop the preparation.
		checkLimits(material);
		// Reached with both tables empty when the model type produced none. The error is the one
		// Thetal_pl() would raise later, so it shows up during the preparation already.
		if (mrc.m_x.empty() && isotherm.m_x.empty())
			throw KOR::Exception(NOT_PREPARED_THETAL_PL, THETAL_PL_FUNC_ID);
		double ratio = 0, fraction = 0;
		// The two numbers are filled by the call; a fraction of 0.6 is printed as 60 %.
		if (hasNumericallyUnfavorableStorage(m_thetaEff, ratio, fraction))
			KOR::KOR_Message(KOR::FormatString("Moisture storage function may be numerically unfavorable: high-moisture "
											   "slope ratio is %1 and the last interval contains %2% of Theta_Eff.\n")
							 .arg(ratio).arg(fraction * 100), KOR::MSG_WARNING, PREPARE_FUNC_ID, 3);
		KOR::KOR_Message("Cubic reverse MRC transition disabled at compile time.\n", KOR::MSG_PROGRESS,
						 PREPARE_FUNC_ID, 3);
	}
	catch (KOR::Exception & ex) {
		// With moisture transport the failure goes to the caller; without it, it is reported and
		// the method returns normally. A caller cannot tell from the return alone that the tables
		// can be evaluated.
		const char * const TEXT = "Error initializing moisture storage functionality for calculation.";
		if (withMoistureTransport)
			throw KOR::Exception(ex, TEXT, PREPARE_FUNC_ID);
		KOR::KOR_Message(std::string(TEXT) + ".", KOR::MSG_ERROR, PREPARE_FUNC_ID, -1);
	}
}


namespace {

/*! A knee of a retention table: its content falls at least this many times as fast with pC
	beyond it as in the wettest interval.
*/
const double KNEE_RATE_RATIO = 10;

/*! Theta_l(pC)_de in the normalised form: water contents from 1 to 0 from pC 0 on. */
bool normalizedRetention(const KOR::LinearSpline & mrc) {
	// A table from (0, 1) to (12, 0) qualifies, one from (0, 0.35) to (12, 0) does not. So a table
	// scaled by 0.35 fails the test, and preparing again does not scale it a second time.
	return !mrc.m_x.empty() && std::fabs(mrc.m_y.back()) <= TOLERANCE && std::fabs(mrc.m_x.front()) <= TOLERANCE
		   && std::fabs(mrc.m_y.front() - 1) <= TOLERANCE;
}

} // namespace


std::vector<StorageTableFinding> storageTableFindings(const MoistureStorage & storage, double thetaEff) {
	typedef StorageTableFinding TableFinding;
	std::vector<TableFinding> findings;
	const KOR::LinearSpline & mrc = storage.m_functions[MoistureStorage::F_THETAL_PC_DE];
	const std::size_t n = mrc.m_x.size();
	// Written as a negation so that a NaN thetaEff also ends here.
	if (!(thetaEff > 0) || n < 2 || mrc.m_y.size() != n)
		return findings;
	// the contents as the solver takes them (pC ascending, contents falling)
	const double scale = normalizedRetention(mrc) ? thetaEff : 1;
	// Works for tables before and after denormalize(), because the factor is thetaEff just for a
	// table that still has the normalised form.
	auto content = [&](std::size_t i) { return scale * mrc.m_y[i]; };
	const double wettest = content(0);
	// The allowance grows with thetaEff: for 0.4 it is 0.000005, so a wettest content of 0.399996
	// passes and 0.39 is reported with a gap of 0.01.
	if (wettest < thetaEff - 1e-6 - 1e-5 * thetaEff)
		findings.push_back(TableFinding{TableFinding::THETA_EFF_ABOVE_TABLE, thetaEff - wettest,
			KOR::FormatString("THETA_EFF %1 m3/m3 lies %2 m3/m3 above the wettest content of Theta_l(pC)_de (%3 m3/m3): "
							  "the contents between belong to no pressure, the solver holds them at -1 Pa.")
			.arg(thetaEff).arg(thetaEff - wettest).arg(wettest).str()});
	// equal contents at two suctions, but for the wettest content held up to the air entry and
	// the dry end (0 continued to high suctions)
	for (std::size_t i = 1; i < n; ++i)
		if (content(i) == content(i - 1) && content(i) != wettest && content(i) > 0 && mrc.m_x[i] > mrc.m_x[i - 1])
			findings.push_back(TableFinding{TableFinding::FLAT_INTERVAL, content(i),
				KOR::FormatString("Theta_l(pC)_de holds the content %1 m3/m3 from pC %2 to pC %3: elements passing it "
								  "take many more time steps.")
				.arg(content(i)).arg(mrc.m_x[i - 1]).arg(mrc.m_x[i]).str()});
	// a knee: the wettest interval below the wettest content holds less than KNEE_WIDTH, and its
	// content falls at most a tenth as fast with pC as in the interval beyond it
	std::size_t k = 1;
	// Skips the stretch held at the wettest content up to the air entry, leaving k at the first
	// drier point. If there is none, k ends at n and the next test fails.
	while (k < n && content(k) == wettest)
		++k;
	// The comparison needs one more interval beyond the knee.
	if (k + 1 < n) {
		const double knee = wettest - content(k);
		// Measured from the last point at the wettest content, so the flat stretch does not dilute
		// the rate. With contents 0.35, 0.3499 and 0.2499 at pC 0, 4 and 5 the rate is 0.000025
		// and the one beyond 0.1, far more than ten times as much.
		const double rate = knee / (mrc.m_x[k] - mrc.m_x[k - 1]);
		const double beyond = (content(k) - content(k + 1)) / (mrc.m_x[k + 1] - mrc.m_x[k]);
		// A content that rises gives a negative knee and is left out. Multiplying the rate avoids
		// a division by a very small number.
		if (knee > 0 && knee < STORAGE_KNEE_WIDTH && KNEE_RATE_RATIO * rate <= beyond)
			findings.push_back(TableFinding{TableFinding::KNEE_BELOW_THETA_EFF, knee,
				KOR::FormatString("Theta_l(pC)_de has a knee %1 m3/m3 below its wettest content, at pC %2: elements "
								  "crossing it take time steps of milliseconds, and runs may stop there.")
				.arg(knee).arg(mrc.m_x[k]).str()});
	}
	return findings;
}


void MoistureStorage::denormalize(const Material * material) {
	const char * const FUNC_ID = "[MoistureStorage::denormalize]";
	const double E = material->m_paraStorage[Material::THETA_EFF].value;

	KOR::LinearSpline & mrc = m_functions[F_THETAL_PC_DE];
	KOR::LinearSpline & rmrc = m_functions[F_PC_THETAL_DE];
	KOR::LinearSpline & isotherm = m_functions[F_THETAL_RH];
	// The three tables are judged one by one, so a material may mix normalised tables with tables
	// in m3/m3.
	const bool mrcNormalized = normalizedRetention(mrc);
	// In the reverse table the contents are the x values, from 0 to 1, and pC falls to 0 at the
	// wet end.
	const bool rmrcNormalized = !rmrc.m_x.empty() && std::fabs(rmrc.m_y.back()) <= TOLERANCE &&
								std::fabs(rmrc.m_x.front()) <= TOLERANCE && std::fabs(rmrc.m_x.back() - 1) <= TOLERANCE;
	const bool isothermNormalized = !isotherm.m_x.empty() && std::fabs(isotherm.m_y.front()) <= TOLERANCE &&
									std::fabs(isotherm.m_y.back() - 1) <= TOLERANCE;
	// Returns before THETA_EFF is checked, so tables already in m3/m3 cause no complaint from this
	// method.
	if (!mrcNormalized && !rmrcNormalized && !isothermNormalized)
		return;
	// scaled with a missing or zero THETA_EFF every water content would become 0 for good
	if (!checkStorageParameter(material, Material::THETA_EFF, "denormalization of moisture storage functions", FUNC_ID,
							   1e-20, std::numeric_limits<double>::max()))
	{
		return;
	}

	if (mrcNormalized) {
		// The scaled values go through setValues(), so that the spline is rebuilt from them. With
		// THETA_EFF 0.4 a normalised content of 0.5 becomes 0.2 m3/m3.
		std::vector<double> y = mrc.m_y;
		for (double & v : y)
			v *= E;
		mrc.setValues(std::vector<double>(mrc.m_x), y);
		KOR::KOR_Message("Denormalizing Theta_l(pC) spline.\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	if (rmrcNormalized) {
		// Here the x values are scaled, since they are the contents; the pC values stay.
		std::vector<double> x = rmrc.m_x;
		for (double & v : x)
			v *= E;
		rmrc.setValues(x, std::vector<double>(rmrc.m_y));
		KOR::KOR_Message("Denormalizing pC(Theta_l) spline.\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	if (isothermNormalized) {
		std::vector<double> y = isotherm.m_y;
		for (double & v : y)
			v *= E;
		isotherm.setValues(std::vector<double>(isotherm.m_x), y);
		KOR::KOR_Message("Denormalizing Theta_l(rh) spline.\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	}
}


void MoistureStorage::checkLimits(const Material * material) const {
	const char * const FUNC_ID = "[MoistureStorage::checkLimits]";
	KOR::KOR_Message("Checking parameter and function limits.\n", KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::MessageIndentor indent;
	const std::vector<std::string> problems = checkFunctions(material);
	for (const std::string & text : problems)
		KOR::KOR_Message(text, KOR::MSG_WARNING, FUNC_ID, 3);
}


namespace {

/*! Appends 'text' with the interval number for every interval of the spline whose slope is
	negative ('sign' -1) or positive ('sign' +1); with 'orZero' a zero slope counts as well.
*/
void reportSlopes(const KOR::LinearSpline & spline, int sign, bool orZero, const char * text,
				  std::vector<std::string> & problems)
{
	for (unsigned int i = 0; i < spline.m_slope.size(); ++i) {
		// The sign folds both directions into one test: with sign -1 a slope of -2 becomes 2 and
		// is reported. Intervals are counted from 0.
		const double s = sign * spline.m_slope[i];
		if (s > 0 || (orZero && s == 0))
			problems.push_back(KOR::FormatString(text).arg(i).str());
	}
}

} // namespace


std::vector<std::string> MoistureStorage::checkFunctions(const Material * /*material*/) const {
	std::vector<std::string> problems;
	// Checks the tables of the form chosen by prepareCalculation(), which also sets the m_thetaEff
	// compared below. With ST_NONE the list stays empty.
	switch (m_storageType) {
		case ST_THETAL_RH :
			reportSlopes(m_functions[F_THETAL_RH], -1, false,
						 "Invalid spline data for Theta_l(rh), found negative slope in interval #%1.", problems);
			if (!m_rhFromThetal.m_x.empty())
				reportSlopes(m_rhFromThetal, -1, false,
							 "Invalid spline data for rh(Theta_l), found negative slope in interval #%1.", problems);
			break;

		case ST_THETAL_PC : {
			const KOR::LinearSpline & mrc = m_functions[F_THETAL_PC_DE];
			if (mrc.m_x.empty())
				break;
			reportSlopes(mrc, +1, false, "Invalid spline data for Theta_l(pC), found positive slope in interval #%1.",
						 problems);
			if (std::fabs(mrc.m_y.front() - m_thetaEff) > TOLERANCE)
				problems.push_back(KOR::FormatString("Material has an invalid Theta_l(pC) spline: the maximum Theta_l "
													 "value (%1 m3/m3) must be equal to 'THETA_EFF' (%2 m3/m3)!")
								   .arg(mrc.m_y.front()).arg(m_thetaEff).str());
			// Compared exactly, unlike the other end values: a last content of 0.0005 is reported
			// here, while the same number passes as the smallest content of the reverse table.
			if (mrc.m_y.back() != 0)
				problems.push_back(KOR::FormatString("Material has an invalid Theta_l(pC) spline: the minimum Thetal "
													 "value (%1 m3/m3) must be zero!").arg(mrc.m_y.back()).str());
			if (std::fabs(mrc.m_x.front()) > TOLERANCE)
				problems.push_back(KOR::FormatString("Material has an invalid Theta_l(pC) spline: the minimum pC "
													 "value (%1 logPa) must be zero!").arg(mrc.m_x.front()).str());

			const KOR::LinearSpline & rmrc = m_functions[F_PC_THETAL_DE];
			if (rmrc.m_x.empty())
				break;
			// Zero slopes count as well: a flat piece of the reverse table would give several
			// contents the same pC.
			reportSlopes(rmrc, +1, true, "Invalid spline data for pC(Theta_l), found positive slope in interval #%1.",
						 problems);
			if (std::fabs(rmrc.m_x.back() - m_thetaEff) > TOLERANCE)
				problems.push_back(KOR::FormatString("Material has an invalid pC(Theta_l) spline: the maximum Thetal "
													 "value (%1 m3/m3) must be equal to 'THETA_EFF' (%2 m3/m3)!")
								   .arg(rmrc.m_x.back()).arg(m_thetaEff).str());
			if (std::fabs(rmrc.m_x.front()) > TOLERANCE)
				problems.push_back(KOR::FormatString("Material has an invalid pC(Theta_l) spline: the minimum Thetal "
													 "value (%1 m3/m3) must be zero!").arg(rmrc.m_x.front()).str());
			// The reverse table ends at saturation, hence its pC is checked at the last point and
			// not at the first.
			if (std::fabs(rmrc.m_y.back()) > TOLERANCE)
				problems.push_back(KOR::FormatString("Material has an invalid pC(Theta_l) spline: the minimum pC "
													 "value (%1 logPa) must be zero!").arg(rmrc.m_y.back()).str());
		} break;

		default : ;
	}
	return problems;
}


void MoistureStorage::doReverseCheck() const {
	const char * const FUNC_ID = "[MoistureStorage::doReverseCheck]";
	const KOR::LinearSpline & mrc = m_functions[F_THETAL_PC_DE];
	const KOR::LinearSpline & rmrc = m_functions[F_PC_THETAL_DE];
	// The reverse table is optional; without it there is nothing to compare.
	if (rmrc.m_x.empty())
		return;
	KOR::KOR_Message("Performing consistency check between storage functions.\n", KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::MessageIndentor indent;

	unsigned int errors = 0;
	for (unsigned int i = 0; i < mrc.size(); ++i) {
		// Each point goes pC to content and back through the reverse table. A point at pC 4 that
		// comes back as 4.002 is counted. Where the content is flat up to the air entry, the
		// reverse table can return one pC for it, so the other points there are counted too. The
		// splines are evaluated directly, as the lookups are dropped during the preparation.
		const double pC = rmrc.value(mrc.m_y[i]);
		if (std::fabs(pC - mrc.m_x[i]) > TOLERANCE) {
			KOR::KOR_Message(KOR::FormatString("pC = %1 -> Theta_l = %2 m3/m3 --(rMRC)-> pC = %3.\n")
							 .arg(mrc.m_x[i]).arg(mrc.m_y[i]).arg(pC), KOR::MSG_PROGRESS, FUNC_ID, 3);
			++errors;
		}
	}
	// Single deviations are progress messages; the warning gives their number once per direction.
	if (errors > 0)
		KOR::KOR_Message(KOR::FormatString("Material may have inconsistant Theta_l(pC) and pC(Theta_l) functions "
										   "(%1 errors in rMRC check).").arg(errors), KOR::MSG_WARNING, FUNC_ID, 3);

	errors = 0;
	// The other direction is needed as well, because the reverse table can have points between
	// those of the first. The tolerance now applies to m3/m3 instead of pC.
	for (unsigned int j = 0; j < rmrc.size(); ++j) {
		const double theta = mrc.value(rmrc.m_y[j]);
		if (std::fabs(theta - rmrc.m_x[j]) > TOLERANCE) {
			KOR::KOR_Message(KOR::FormatString("Theta_l = %1 m3/m3 -> pC = %2 --(MRC)-> Theta_l = %3 m3/m3\n")
							 .arg(rmrc.m_x[j]).arg(rmrc.m_y[j]).arg(theta), KOR::MSG_PROGRESS, FUNC_ID, 3);
			++errors;
		}
	}
	if (errors > 0)
		KOR::KOR_Message(KOR::FormatString("Material may have inconsistant Theta_l(pC) and pC(Theta_l) functions "
										   "(%1 errors in MRC check).").arg(errors), KOR::MSG_WARNING, FUNC_ID, 3);
}


bool MoistureStorage::hasNumericallyUnfavorableStorage(double thetaRef, double & slopeRatio, double & fraction) const {
	slopeRatio = 0;
	fraction = 0;
	// Also protects the division by thetaRef below.
	if (thetaRef <= 0)
		return false;

	const KOR::LinearSpline * table = nullptr;
	bool pCForm = false;
	if (!m_functions[F_THETAL_PC_DE].m_x.empty()) {
		table = &m_functions[F_THETAL_PC_DE];
		pCForm = true;
	}
	else if (!m_functions[F_THETAL_RH].m_x.empty())
		table = &m_functions[F_THETAL_RH];
	else
		return false;
	// At least two points are needed, otherwise size() - 2 below would wrap around.
	if (!table->m_valid || table->size() < 2)
		return false;

	// the interval next to saturation
	const std::size_t i0 = pCForm ? 0 : table->size() - 2;
	// Saturation lies at the start of a pC table and at the end of an isotherm, so i0 is the first
	// or the last interval.
	const double x0 = table->m_x[i0], x1 = table->m_x[i0 + 1];
	const double dTheta = std::fabs(table->m_y[i0 + 1] - table->m_y[i0]);
	fraction = dTheta / thetaRef;
	// An interval with less than half of the reference content is not regarded as unfavourable.
	// fraction is already set at this point, while slopeRatio is still 0.
	if (dTheta <= 0 || fraction < 0.5)
		return false;

	double dpl = 0;
	// The interval width is needed in Pa: pC 0 to 6 spans 999999 Pa. Humidities are converted by
	// the Kelvin relation at the default temperature.
	if (pCForm)
		dpl = std::fabs(std::pow(10.0, x0) - std::pow(10.0, x1));
	else
		dpl = std::fabs(pl_from_RH(x0, KOR::T_DEFAULT) - pl_from_RH(x1, KOR::T_DEFAULT));
	// Two humidities cut to the same limit give a width of 0; the negated test stops that as well
	// as a NaN.
	if (!(dpl > 0))
		return false;

	const double s = dTheta / dpl;
	if (!(s > 0) || !std::isfinite(s))
		return false;
	// Larger over smaller, so a slope far above or far below 1e-4 counts alike; 1e-4 is also the
	// slope prepareCalculation() sets above saturation. A drop of 0.2 over 999999 Pa has a slope
	// of about 0.0000002 and a ratio of about 500, which is reported.
	slopeRatio = std::max(s, 1e-4) / std::min(s, 1e-4);
	return slopeRatio >= 100;
}


void MoistureStorage::buildLookups() {
	// Each lookup shares its index with its table and reflects the table at the time of this call,
	// so a later change of a table calls for dropLookups() and a new build.
	for (int i = 0; i < NUM_F; ++i)
		m_lookups[i].build(m_functions[i]);
	m_rhFromThetalLookup.build(m_rhFromThetal);
}


void MoistureStorage::dropLookups() {
	for (KOR::SplineLookup & l : m_lookups)
		l.clear();
	m_rhFromThetalLookup.clear();
}


// *** Evaluation ***

double MoistureStorage::Thetal_pl(double pl, double T) const {
	if (m_storageType == ST_NONE)
		throwThetalPlNotPrepared();
	// At and above 0 Pa no table is read. The content keeps rising slightly with pressure instead
	// of staying constant: with 0.35 and a slope of 1e-4, 100 Pa give 0.36.
	if (pl >= 0)
		return pl == 0 ? m_thetaEff : m_thetaEff + m_overSaturationSlope * pl;
	// pl is negative from here on, so the logarithm has a positive argument; -1000 Pa is pC 3.
	if (m_storageType == ST_THETAL_PC)
		return KOR::lookupValue(m_lookups[F_THETAL_PC_DE], m_functions[F_THETAL_PC_DE], std::log10(-pl));
	// The Kelvin relation solved for humidity; a negative pl gives a value below 1. T matters in
	// this form alone.
	return KOR::lookupValue(m_lookups[F_THETAL_RH], m_functions[F_THETAL_RH], std::exp(pl / (RHO_W_R_VAPOR * T)));
}


void MoistureStorage::throwPlThetalNotPrepared() {
	throw KOR::Exception("Unsupported type of moisture storage function or missing initialization.",
						 "[MoistureStorage::pl_Thetal]");
}


double MoistureStorage::pl_ThetalWithoutReverseTable(double Theta_l, double T, double plGuess) const {
	if (m_storageType == ST_THETAL_PC) {
		// A guess of -1000 Pa starts the search at pC 3. A guess at or above -1 Pa has no positive
		// pC, so the search starts at the wet end.
		const double pCStart = plGuess < -1 ? std::log10(-plGuess) : 0;
		return -KOR::f_exp10(pC_Thetal_iterative(Theta_l, pCStart));
	}
	// The isotherm form needs no iteration, as prepareCalculation() has already stored the
	// inverted table.
	return pl_from_RH(KOR::lookupValue(m_rhFromThetalLookup, m_rhFromThetal, Theta_l), T);
}


double MoistureStorage::pC_Thetal_iterative(double Theta_l, double pCStart) const {
	// A dry material is answered without a search: the table stays at 0 from its dry end on, so no
	// single pC belongs to that content.
	if (Theta_l == 0)
		return 14;
	if (m_storageType != ST_THETAL_PC)
		throwInvalidMRCType();
	const KOR::LinearSpline & spline = m_functions[F_THETAL_PC_DE];
	const KOR::SplineLookup & lookup = m_lookups[F_THETAL_PC_DE];
	auto mrc = [&spline, &lookup](double x) { return KOR::lookupValue(lookup, spline, x); };

	const unsigned int MAX_STEPS = 49;
	// Kept just above 0, which is the lower bound of the search.
	double pC = std::max(1e-12, pCStart);
	double f = mrc(pC) - Theta_l;
	if (f == 0)
		return pC;
	// The secant method needs a second point, placed slightly to the dry side. The absolute part
	// keeps the two apart when pC is close to 0.
	double pC2 = pC * (1 + 1e-10) + 1e-12;
	double f2 = mrc(pC2) - Theta_l;
	double pCnew = pC;
	for (unsigned int step = 1; ; ++step) {
		// The secant step: with 0.1 too much at pC 3 and 0.08 at pC 3.1 it is 0.5, leading to pC
		// 3.5. On a flat piece f equals f2, and the 1e-20 then avoids a division by zero.
		double delta = -f / (f - f2 + 1e-20) * (pC - pC2);
		// Limits a step to 1.1 pC units, because a nearly flat piece gives a huge one.
		delta = std::min(1.1, std::max(-1.1, delta));
		// pC does not go below 0, so the pressure returned by the caller does not rise above -1
		// Pa.
		pCnew = std::max(0.0, pC + delta);
		// The absolute part lets the test succeed at pC 0, where the relative part vanishes.
		if (std::fabs(pCnew - pC) < 1e-10 * std::fabs(pC) + 1e-12)
			return pCnew;
		if (step == MAX_STEPS)
			break;
		// The current point becomes the older one before the table is evaluated at the new pC;
		// swapping these steps would lose the pair the slope is taken from.
		pC2 = pC;
		f2 = f;
		pC = pCnew;
		f = mrc(pC) - Theta_l;
		if (f == 0)
			return pC;
	}
	// Running out of steps is not an exception: the caller gets the last estimate, at which the
	// table has not been evaluated.
	KOR::KOR_Message("Error converging on rMRC calculation with given number of iteration. Returning best bet so far "
					 "(may lead to Newton convergence errors).", KOR::MSG_WARNING,
					 "[MoistureStorage::pC_Thetal_iterative]", 1);
	return pCnew;
}


double MoistureStorage::mwu_T(double T) const {
	return KOR::lookupValue(m_lookups[F_MWU_T], m_functions[F_MWU_T], T);
}


double MoistureStorage::DE_pl(double pl) const {
	// The value comes from the material's identification data in prepareCalculation(); a negative
	// one means no contribution.
	if (m_frostDamageCheck < 0)
		return 0;
	const double pC = KOR::f_log10(-pl);
	const KOR::LinearSpline & de = m_functions[F_DE_PC];
	// A table with fewer than two points has no interval to interpolate in and counts as 0.
	if (de.size() < 2)
		return 0;
	return KOR::lookupValue(m_lookups[F_DE_PC], de, pC);
}

} // namespace MM
