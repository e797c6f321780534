/*
 * Reads, writes, prepares and evaluates the moisture transport functions of a material, tables
 * that mostly hold log10 values over the water content. read() or readBinary() fill m_functions;
 * prepareCalculation() then scales normalised tables, picks one liquid and one vapour form and
 * integrates the liquid one into the Kirchhoff potential m_psi, for which the material's moisture
 * storage must already be prepared. The evaluation methods take their values through look-ups that
 * buildLookups() makes from the tables. Reading, clearing and preparing drop these look-ups, so
 * they have to be built again afterwards; until then the tables themselves are evaluated.
 */
#include "MM_MoistureTransport.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_MessageText.h>
#include <KOR_math.h>

#include "MM_KeywordList.h"
#include "MM_Material.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const FUNCTION_KEYWORDS = "MoistureTransport::Functions";
const char * const READ_FUNC_ID = "[MoistureTransport::read]";
const char * const READ_ERROR = "Error reading moisture transport material data!";

/*! The reading rules of the section in text or line-list form. */
SectionReadRules readRules(bool listForm) {
	SectionReadRules rules;
	rules.funcId = READ_FUNC_ID;
	rules.functionCategory = FUNCTION_KEYWORDS;
	rules.listForm = listForm;
	// The text form has a second placeholder, the list form just one, so this text and listForm
	// have to be changed together.
	rules.tableError = listForm ? "Error reading data for function '%1'." : "Error reading data for function '%1' while %2.";
	rules.missingLinesError = "Error reading data for function '%1' because too less lines left.";
	rules.skipEmptyLines = false;
	return rules;
}

const char * const PREPARE_FUNC_ID = "[MoistureTransport::prepareCalculation]";
const char * const PSI_FUNC_ID = "[MoistureTransport::prepareKichhoffPotential]";
const char * const PSI_ERROR = "Error while generating Psi spline!";
const char * const VAPOR_MODEL = "standard vapor diffusion model";

/*! Tolerance of the normalised form and of the end-value checks. */
const double TOLERANCE = 0.001;

/*! DV_AIR / (R_VAPOR T_REF_23) (s): the vapour conductivity of still air divided by mew. */
const double KV_AIR = KOR::DV_AIR / (KOR::R_VAPOR * KOR::T_REF_23);

/*! Smallest vapour conductivity (s) of the mew forms. */
const double KV_MIN = 1e-20;

/*! True when the table runs from x 0 to x 1 (within the tolerance) and, for a falling
	logarithm ('rising' false: lgKv), starts at y 0 and ends at -5 or lower; for a rising one
	(lgKl, lgDl) ends at y 0 and starts at -5 or lower.
*/
bool isNormalized(const KOR::LinearSpline & f, bool rising) {
	// The size comparison guards the front() and back() calls on m_y below, as a table may have x
	// values without matching y values.
	if (f.m_x.empty() || f.m_y.size() != f.m_x.size())
		return false;
	if (std::fabs(f.m_x.front()) > TOLERANCE || std::fabs(f.m_x.back() - 1) > TOLERANCE)
		return false;
	// The y values are log10, so 0 stands for the factor 1 and -5 for 1e-5: the table has to span
	// at least five decades to count as normalised. A table in real units, for example one ending
	// at lgKl -9, fails this test and is left alone.
	if (rising)
		return std::fabs(f.m_y.back()) <= TOLERANCE && f.m_y.front() <= -5;
	return std::fabs(f.m_y.front()) <= TOLERANCE && f.m_y.back() <= -5;
}

/*! Replaces the table by x * xScale and y + yShift. */
void scaleTable(KOR::LinearSpline & f, double xScale, double yShift) {
	// Works on copies and hands both vectors to setValues() together, so the spline is set up anew
	// from matching x and y. Adding yShift to a log10 value multiplies the quantity itself: a
	// shift of -9 turns the relative value 1 (y 0) into 1e-9.
	std::vector<double> x = f.m_x, y = f.m_y;
	for (double & v : x)
		v *= xScale;
	for (double & v : y)
		v += yShift;
	f.setValues(x, y);
}

/*! True when the water content that scales a normalised table ('para') is given and at least
	1e-20; otherwise the range check warns and the table stays as it is: scaled by a missing or
	zero value every water content would become 0 and the table would collapse for good.
*/
bool scaleGiven(const Material * material, Material::ParaStorage para, const char * usedFor, const char * funcId) {
	return checkStorageParameter(material, para, usedFor, funcId, 1e-20, std::numeric_limits<double>::max());
}

/*! The number of the first interval with negative slope; -1 when there is none. */
int firstFallingInterval(const KOR::LinearSpline & f) {
	// Counts intervals from 0, so result 0 means the piece between the first two points. Equal
	// neighbouring values have slope 0 and are accepted.
	for (std::size_t i = 0; i < f.m_slope.size(); ++i)
		if (f.m_slope[i] < 0)
			return static_cast<int>(i);
	return -1;
}

} // namespace


MoistureTransport::MoistureTransport() {
	// Gives a new group the same state as a cleared one. Inside a constructor the call resolves to
	// this class's clear(), even when a derived object is being built.
	clear();
}


void MoistureTransport::read(const std::string & data) {
	// Dropped before any table changes, so that even a read that fails halfway leaves no look-up
	// made from older values.
	dropLookups();
	try {
		// The model blocks are taken out first; the keyword reader gets just the text that
		// remains. Functions go straight into m_functions, without the copy that readBinary()
		// uses, so a failure may leave part of the content read.
		const std::string ownText = extractModelData(data);
		read_section_lines(text_lines(ownText), readRules(false), m_functions,
						   [this](const std::string & modelId, const std::string & line) {
							   readModelsASCII(line, modelId);
						   }, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void MoistureTransport::read(const std::vector<std::string> & lines) {
	dropLookups();
	try {
		const std::vector<std::string> ownLines = extractModelData(lines);
		// The callback passes the parameter line of a MODEL entry to readModelsASCII(), with the
		// two arguments in swapped order: the line comes first there, the model id second.
		read_section_lines(ownLines, readRules(true), m_functions,
						   [this](const std::string & modelId, const std::string & line) {
							   readModelsASCII(line, modelId);
						   }, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void MoistureTransport::readBinary(std::istream & in) {
	MoistureTransport data(*this);	// read into a copy: a failure leaves the group as it was
	try {
		// The sequence is fixed by writeBinary(): the functions in enum order, then the models.
		// Reordering the enum or either method makes existing binary data unreadable.
		for (KOR::LinearSpline & f : data.m_functions)
			read_function_binary(in, f);
		data.readModelsBinary(in);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading moisture transport data from input stream!",
							 "[MoistureTransport::readBinary]");
	}
	*this = data;
	// Has to follow the assignment, which also copies the look-ups taken over from the old group;
	// these belong to the tables just replaced.
	dropLookups();
}


void MoistureTransport::writeBinary(std::ostream & out) const {
	for (const KOR::LinearSpline & f : m_functions)
		f.writeBinary(out);
	writeModelsBinary(out);
}


void MoistureTransport::write(std::ostream & out, unsigned int indent, MaterialDirection direction,
							  bool writeEmpty) const
{
	// The section counts as empty when the models have nothing to write and no function has
	// points; one filled table is enough to write it.
	bool empty = modelsWriteNothing();
	for (const KOR::LinearSpline & f : m_functions)
		empty = empty && f.m_x.empty();
	if (empty && !writeEmpty)
		return;
	try {
		write_direction_section_head(out, indent, KeywordList::Keyword("Material::Sections", 6), direction);
		const std::string ind(indent + 2, ' ');
		for (int i = 0; i < NUM_F; ++i)
			write_section_function(out, ind, m_functions[i], KeywordList::Keyword(FUNCTION_KEYWORDS, i), writeEmpty);
		out << '\n';
		writeModels(out, indent + 2);
	}
	catch (std::exception & ex) {
		// The exception ends here and is handed to the error reporter together with the stream, so
		// a caller has to look at the stream and not wait for a throw.
		report_section_write_error(out, ex, "[MoistureTransport::write]", -1);
	}
}


void MoistureTransport::clear() {
	MaterialFunctionBase::clear();
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_psi.clear();
	// With both types at NONE the group counts as not prepared. m_thetaPor and m_mewConst keep
	// their old values, which does no harm as Kv_Thetal() reads them just for the mew forms, and
	// prepareCalculation() sets them before it selects one.
	m_liquidFunctionType = LFT_NONE;
	m_vaporFunctionType = VFT_NONE;
	dropLookups();
}



// *** Preparation and checks ***

void MoistureTransport::prepareCalculation(const Material * material, MaterialDirection direction) {
	KOR::KOR_Message("Initializing moisture transport functions.\n", KOR::MSG_PROGRESS, PREPARE_FUNC_ID, 3);
	KOR::MessageIndentor indent;

	dropLookups();
	// Reset before anything can throw or return early, so that forms chosen by an earlier
	// preparation do not survive a failure in the steps before the new choice.
	m_liquidFunctionType = LFT_NONE;
	m_vaporFunctionType = VFT_NONE;
	try {
		// Comes first because the Kirchhoff integration below looks up the tables with absolute
		// water contents (m3/m3), not with the 0 to 1 scale of a normalised table.
		denormalize(material);

		const unsigned int flags = material->m_identification.m_flags;
		// For air and water-tight materials the liquid type stays LFT_NONE, and a missing liquid
		// table is no error.
		if (!(flags & MaterialIdentification::AIR) && !(flags & MaterialIdentification::WATER_TIGHT)) {
			const bool haveKl = !m_functions[F_LGKL_THETAL].m_x.empty();
			if (!haveKl && m_functions[F_LGDL_THETAL].m_x.empty())
				throw KOR::Exception("Material is not water tight and no liquid transport function is given!",
									 PREPARE_FUNC_ID);
			// Kl wins when both tables are given. The type has to be set before the next two
			// calls, since both choose their table by it.
			m_liquidFunctionType = haveKl ? LFT_KL : LFT_DL;
			checkLiquidFunctionMonotony(material);
			generateKichhoffPotential(material);
		}

		if (!(flags & MaterialIdentification::VAPOR_TIGHT)) {
			if (flags & MaterialIdentification::AIR)
				m_thetaPor = 1.0;
			else {
				// A pore volume that fails the check ends the preparation without an exception:
				// the liquid form stays usable, while the vapour type stays VFT_NONE and
				// Kv_Thetal() gives 0. The lower bound also keeps the later division by m_thetaPor
				// away from zero.
				if (!checkStorageParameter(material, Material::THETA_POR, VAPOR_MODEL, PREPARE_FUNC_ID, 1e-20,
										   std::numeric_limits<double>::max()))
				{
					return;
				}
				m_thetaPor = material->m_paraStorage[Material::THETA_POR].value;
			}

			// Order of preference: a Kv(Theta_l) table, then a mew(RH) table, then the constant
			// MEW of the requested direction. The direction matters for the last of these alone.
			if (!m_functions[F_LGKV_THETAL].m_x.empty())
				m_vaporFunctionType = VFT_KV_THETAL;
			else if (!m_functions[F_MEW_RH].m_x.empty())
				m_vaporFunctionType = VFT_MEW_RH;
			else {
				if (direction > MD_W)
					throw KOR::Exception("Invalid value for material direction.", PREPARE_FUNC_ID);
				// The transport parameters repeat in blocks of 7 per direction: direction value 0
				// selects MEW itself, value 1 the entry MEW + 7. The range test above keeps the
				// index within the known directions.
				const Material::ParaTransport mew = static_cast<Material::ParaTransport>(7 * direction + Material::MEW);
				if (!checkTransportParameter(material, mew, VAPOR_MODEL, PREPARE_FUNC_ID, 1e-20,
											 std::numeric_limits<double>::max()))
				{
					return;
				}
				m_vaporFunctionType = VFT_MEW_CONST;
				m_mewConst = material->m_paraTransport[mew].value;
			}
		}
		checkLimits(material);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error initializing moisture transport functionality for calculation.",
							 PREPARE_FUNC_ID);
	}
}


void MoistureTransport::denormalize(const Material * material) {
	const char * const FUNC_ID = "[MoistureTransport::denormalize]";
	const KOR::Parameter & thetaEff = material->m_paraStorage[Material::THETA_EFF];
	const KOR::Parameter & thetaPor = material->m_paraStorage[Material::THETA_POR];

	KOR::LinearSpline & kl = m_functions[F_LGKL_THETAL];
	// Scaling removes the marks of the normalised form, so preparing again does not scale twice:
	// with THETA_EFF 0.3 and KLEFF 1e-9 the last point (1, 0) becomes (0.3, -9), which this test
	// rejects.
	if (isNormalized(kl, true)) {
		const KOR::Parameter & kleff = material->m_paraTransport[Material::KLEFF];
		if (kleff.name.empty())
			throw KOR::Exception("Require KLEFF parameter for denormalization of Kl_Thetal spline.", FUNC_ID);
		// Written as a negated comparison so that NaN is refused too; log10() below needs a
		// positive value.
		if (!(kleff.value > 0))
			throw KOR::Exception(KOR::FormatString("Invalid KLEFF value (%1 s) for denormalization of Kl_Thetal "
												   "spline, must be > 0 s.").arg(kleff.value), FUNC_ID);
		if (scaleGiven(material, Material::THETA_EFF, "denormalization of Kl_Thetal spline", FUNC_ID)) {
			scaleTable(kl, thetaEff.value, std::log10(kleff.value));
			KOR::KOR_Message("Denormalizing Kl(Theta_l) spline.\n", KOR::MSG_PROGRESS, FUNC_ID, 3);
		}
	}

	KOR::LinearSpline & dl = m_functions[F_LGDL_THETAL];
	if (isNormalized(dl, true)) {
		const KOR::Parameter & dleff = material->m_paraTransport[Material::DLEFF];
		if (dleff.name.empty())
			throw KOR::Exception("Require DLEFF parameter for denormalization of Dl_Thetal spline.", FUNC_ID);
		if (!(dleff.value > 0))
			throw KOR::Exception(KOR::FormatString("Invalid DLEFF value (%1 m2/s) for denormalization of Dl_Thetal "
												   "spline, must be > 0 m2/s.").arg(dleff.value), FUNC_ID);
		if (scaleGiven(material, Material::THETA_EFF, "denormalization of Dl_Thetal spline", FUNC_ID)) {
			scaleTable(dl, thetaEff.value, std::log10(dleff.value));
			KOR::KOR_Message("Denormalizing Dl(Theta_l) spline.\n", KOR::MSG_PROGRESS, FUNC_ID, 3);
		}
	}

	KOR::LinearSpline & kv = m_functions[F_LGKV_THETAL];
	if (isNormalized(kv, false)) {
		const KOR::Parameter & mew = material->m_paraTransport[Material::MEW];
		if (mew.name.empty())
			throw KOR::Exception("Require MEW parameter for denormalization of Kv_Thetal spline.", FUNC_ID);
		if (!(mew.value > 0))
			throw KOR::Exception(KOR::FormatString("Invalid MEW value (%1 -) for denormalization of Kv_Thetal "
												   "spline, must be > 0.").arg(mew.value), FUNC_ID);
		if (scaleGiven(material, Material::THETA_POR, "denormalization of Kv_Thetal spline", FUNC_ID)) {
			// The dry end (y 0) becomes log10(KV_AIR / MEW), the same conductivity that the
			// constant mew form gives at Theta_l 0. The x axis is scaled by THETA_POR instead of
			// THETA_EFF because vapour transport ends when the whole pore space is filled.
			scaleTable(kv, thetaPor.value, std::log10(KV_AIR / mew.value));
			KOR::KOR_Message("Denormalizing Kv(Theta_l) spline.\n", KOR::MSG_PROGRESS, FUNC_ID, 3);
		}
	}
}


void MoistureTransport::checkLiquidFunctionMonotony(const Material * material) const {
	const char * const FUNC_ID = "[MoistureTransport::checkLiquidFunctionMonotony]";
	KOR::FormatString text;
	if (m_liquidFunctionType == LFT_KL) {
		const int i = firstFallingInterval(m_functions[F_LGKL_THETAL]);
		if (i < 0)
			return;
		text = KOR::FormatString("Check for monotonic liquid conductivity function failed for material '%1'. Invalid "
								 "spline data for lgKl(Thetal), found negative slope in interval #%2.")
			   .arg(KOR::message_text(material->m_identification.m_name.string("en", true))).arg(i);
	}
	else if (m_liquidFunctionType == LFT_DL) {
		const int i = firstFallingInterval(m_functions[F_LGDL_THETAL]);
		if (i < 0)
			return;
		text = KOR::FormatString("Check for monotonic liquid conductivity function failed for material '%1'. Invalid "
								 "spline data for lgDl(Thetal), found negative slope in interval #%2.")
			   .arg(material->m_filename.isValid() ? material->m_filename.filename().str() : std::string()).arg(i);
	}
	else
		return;
	// The same finding is either fatal or a warning, depending on a switch shared by all
	// materials. With the warning the falling table stays in use.
	if (Material::m_useStrictConsistencyChecking)
		throw KOR::Exception(text, FUNC_ID);
	KOR::KOR_Message(text, KOR::MSG_WARNING, FUNC_ID, 1);
}


void MoistureTransport::generateKichhoffPotential(const Material * material) {
	KOR::KOR_Message("Generating Kirchhoff potential functions.\n", KOR::MSG_PROGRESS, PSI_FUNC_ID, 3);
	KOR::MessageIndentor indent;
	const MoistureStorage & storage = material->m_moistureStorage;
	std::vector<double> theta, psi;
	try {
		// Psi is the integral of Kl over pl. The loop runs from -1e10 Pa towards saturation in
		// steps of 0.01 in log10(-pl): k = 1 gives about -9.77e9 Pa, k = 1000 gives -1 Pa. Each
		// accepted sample adds a trapezoid.
		if (m_liquidFunctionType == LFT_KL) {
			KOR::KOR_Message("Converting: Kl -> Psi\n", KOR::MSG_PROGRESS, PSI_FUNC_ID, 3);
			theta.push_back(0);
			psi.push_back(0);
			double plPrev = -1e10;
			double thetaPrev = storage.Thetal_pl(plPrev, KOR::T_DEFAULT);
			double klPrev = Kl_Thetal(thetaPrev);
			for (int k = 1; k <= 1000; ++k) {
				const double pl = -KOR::f_pow10(10 - 0.01 * k);
				const double th = storage.Thetal_pl(pl, KOR::T_DEFAULT);
				// The water contents become the x values of m_psi and have to rise strictly. Where
				// the retention curve is flat, samples are skipped without touching plPrev and
				// klPrev, so the next trapezoid spans the whole gap and no pressure range is lost.
				if (!(th > theta.back()))
					continue;	// the next trapezoid starts at the last accepted sample
				const double kl = Kl_Thetal(th);
				theta.push_back(th);
				psi.push_back(psi.back() + 0.5 * (klPrev + kl) * (pl - plPrev));
				plPrev = pl;
				klPrev = kl;
				thetaPrev = th;
			}
			const double thetaEff = material->m_paraStorage[Material::THETA_EFF].value;
			// Closes the rest up to pl = 0 with the last conductivity held constant. A remaining
			// gap of 1e-6 or less is left out, as it would put two nearly equal x values next to
			// each other.
			if (thetaEff - thetaPrev > 1e-6) {
				theta.push_back(thetaEff);
				psi.push_back(psi.back() + (0 - plPrev) * klPrev);
			}
			// Extends the table into over-saturation up to 2e5 Pa at constant conductivity, so
			// that water contents above THETA_EFF still have a rising Psi. With the storage's
			// default slope of 1e-4 per Pa this point lies 20 above THETA_EFF.
			theta.push_back(storage.Thetal_pl(2e5, KOR::T_DEFAULT));
			psi.push_back(psi.back() + 2e5 * klPrev);
		}
		else if (m_liquidFunctionType == LFT_DL) {
			KOR::KOR_Message("Converting: Dl -> Psi\n", KOR::MSG_PROGRESS, PSI_FUNC_ID, 3);
			theta.push_back(0);
			psi.push_back(0);
			const KOR::LinearSpline & dl = m_functions[F_LGDL_THETAL];
			// the first table point only marks the start at Theta_l = 0
			double xPrev = 0, qPrev = 0;
			// Here the integral runs over the water content, and the density factor gives Psi the
			// same unit as in the Kl branch, kg/(m s). As qPrev starts at 0, the first piece is a
			// triangle: a second point at 0.1 with lgDl -8 gives q = 1e-5 and Psi = 0.5 * 1e-5 *
			// 0.1 = 5e-7.
			for (unsigned int i = 1; i < dl.size(); ++i) {
				const double q = KOR::f_pow10(3 + dl.m_y[i]);	// RHO_W * Dl
				theta.push_back(dl.m_x[i]);
				psi.push_back(psi.back() + 0.5 * (qPrev + q) * (dl.m_x[i] - xPrev));
				xPrev = dl.m_x[i];
				qPrev = q;
			}
			// The last point is the water content at 1000 Pa over-pressure, reached with the last
			// diffusivity held constant.
			const double thetaEnd = storage.Thetal_pl(1000, KOR::T_DEFAULT);
			theta.push_back(thetaEnd);
			psi.push_back(psi.back() + (thetaEnd - xPrev) * qPrev);
		}
		else
			return;
		m_psi.setValues(theta, psi);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, PSI_ERROR, PSI_FUNC_ID);
	}
	// Checked outside the try block, so that this error is not caught and chained onto itself. It
	// covers a spline that setValues() left invalid without throwing.
	if (!m_psi.m_valid)
		throw KOR::Exception(PSI_ERROR, PSI_FUNC_ID);
}


bool MoistureTransport::checkLimits(const Material * /*material*/) const {
	return true;
}


std::vector<std::string> MoistureTransport::checkFunctions(const Material * material) const {
	// Collects texts instead of throwing, so one call can show several problems. It judges by the
	// forms chosen in prepareCalculation(), which therefore has to run first.
	std::vector<std::string> problems;
	const KOR::Parameter & thetaEff = material->m_paraStorage[Material::THETA_EFF];
	const KOR::Parameter & thetaPor = material->m_paraStorage[Material::THETA_POR];
	const KOR::Parameter & kleff = material->m_paraTransport[Material::KLEFF];
	const KOR::Parameter & dleff = material->m_paraTransport[Material::DLEFF];
	const KOR::Parameter & mew = material->m_paraTransport[Material::MEW];

	// Without a liquid form this is the sole text returned; the vapour table is not examined then.
	if (m_liquidFunctionType == LFT_NONE) {
		problems.push_back("Liquid transport function missing. Either one of lgKl(Ol) or lgDl(Ol) is required!");
		return problems;
	}

	const bool kl = m_liquidFunctionType == LFT_KL;
	const KOR::LinearSpline & liquid = m_functions[kl ? F_LGKL_THETAL : F_LGDL_THETAL];
	if (!liquid.m_x.empty()) {
		const double first = liquid.m_x.front();
		const double last = liquid.m_x.back();
		if (std::fabs(first) > TOLERANCE)
			problems.push_back(KOR::FormatString(kl ? "Material has an invalid Kl(Thetal) spline:\nthe minimum Ol value "
													  "(%1 m3/m3) must be zero!"
													: "Material has an invalid Dl(Thetal) spline:\nthe minimum Thetal "
													  "value (%1 m3/m3) must be zero!").arg(first).str());
		if (std::fabs(last - thetaEff.value) > TOLERANCE)
			problems.push_back(KOR::FormatString(kl ? "Material has an invalid Kl(Ol) spline:\nthe maximum Ol value (%1 "
													  "m3/m3) must be equal to 'ThetaEFF' (%2 m3/m3)!"
													: "Material has an invalid Dl(Thetal) spline:\nthe maximum Thetal "
													  "value (%1 m3/m3) must be equal to 'THETA_EFF' (%2 m3/m3)!")
							   .arg(last).arg(thetaEff.value).str());
		const KOR::Parameter & effective = kl ? kleff : dleff;
		// The table holds log10, so the comparison is made on the real value and relative to it:
		// with a last lgKl of -9, a KLEFF of 1.0005e-9 passes (0.0005) and 1.01e-9 is reported
		// (0.01). The water contents above are compared by absolute difference. An empty parameter
		// name means that the value was not given, which skips the test.
		const double lastValue = std::pow(10.0, liquid.m_y.back());
		if (!effective.name.empty() && std::fabs(effective.value - lastValue) / lastValue > TOLERANCE)
			problems.push_back(KOR::FormatString(kl ? "Material has an invalid Kl(Thetal) spline:\nthe last Kl-value (%1 "
													  "s) must match Kleff (%2 s)!"
													: "Material has an invalid Dl(Thetal) spline:\nthe last Dl-value (%1 "
													  "m2/s) must match Dleff (%2 m2/s)!")
							   .arg(lastValue).arg(effective.value).str());
		const int falling = firstFallingInterval(liquid);
		if (falling >= 0)
			problems.push_back(KOR::FormatString(kl ? "Check for monotonic liquid conductivity function failed. Invalid "
													  "spline data for lgKl(Thetal), found negative slope in interval #%1."
													: "Check for monotonic liquid conductivity function failed. Invalid "
													  "spline data for lgDl(Thetal), found negative slope in interval #%1.")
							   .arg(falling).str());
	}

	const KOR::LinearSpline & kv = m_functions[F_LGKV_THETAL];
	if (m_vaporFunctionType == VFT_KV_THETAL && !kv.m_x.empty()) {
		// Without a THETA_POR the table is measured against THETA_EFF instead.
		const double reference = thetaPor.name.empty() ? thetaEff.value : thetaPor.value;
		if (std::fabs(kv.m_x.front()) > TOLERANCE)
			problems.push_back(KOR::FormatString("Material has an invalid Kv(Thetal) spline:\nthe first Thetal value (%1 "
												 "m3/m3) must = 0!").arg(kv.m_x.front()).str());
		if (std::fabs(kv.m_x.back() - reference) > TOLERANCE)
			problems.push_back(KOR::FormatString("Material has an invalid Kv(Thetal) spline:\nthe last Thetal value (%1 "
												 "m3/m3) must be = 'THETA_POR' (%2 m3/m3)!")
							   .arg(kv.m_x.back()).arg(reference).str());
		if (!mew.name.empty()) {
			const double kvFirst = std::pow(10.0, kv.m_y.front());
			const double kvMew = KOR::DV_AIR / (KOR::R_VAPOR * mew.value * KOR::T_REF_23);
			if (std::fabs(kvMew - kvFirst) / kvFirst > TOLERANCE)
				problems.push_back(KOR::FormatString("Material has an invalid Kv(Thetal) spline:\nthe first Kv-value (%1 "
													 "s) must match Kv(MEW) (%2 s)!").arg(kvFirst).arg(kvMew).str());
		}
	}
	return problems;
}


void MoistureTransport::buildLookups() {
	// To be called once the tables and m_psi are final; a table changed later is not seen by the
	// evaluations until the look-ups are built again or dropped.
	for (int i = 0; i < NUM_F; ++i)
		m_lookups[i].build(m_functions[i]);
	m_psiLookup.build(m_psi);
}


void MoistureTransport::dropLookups() {
	for (KOR::SplineLookup & l : m_lookups)
		l.clear();
	m_psiLookup.clear();
}


// *** Evaluation ***

double MoistureTransport::Kl_Thetal(double Theta_l, double pl, double Psi, const Material * material) const {
	// The Kl form needs neither pl, Psi nor the material.
	if (m_liquidFunctionType == LFT_KL)
		return Kl_Thetal(Theta_l);
	// For the Dl form Kl is the slope of Psi over pl, taken as a backward difference. Psi has to
	// be the potential belonging to pl, which saves computing it again here. The step grows with
	// the pressure, about 1e-3 Pa at pl = -1e5 Pa, and the added 1e-8 keeps it above zero at pl =
	// 0.
	const double d = std::fabs(pl * 1e-8) + 1e-8;
	// Uses the same reference temperature as the generation of m_psi; another one would mix two
	// different retention states in the difference.
	const double theta2 = material->m_moistureStorage.Thetal_pl(pl - d, KOR::T_DEFAULT);
	return (Psi - Psi_Thetal(theta2)) / d;
}


double MoistureTransport::Dl_Thetal(double Theta_l) const {
	return KOR::f_exp10(KOR::lookupValue(m_lookups[F_LGDL_THETAL], m_functions[F_LGDL_THETAL], Theta_l));
}


double MoistureTransport::Kv_Thetal(double Theta_l, double RH) const {
	double mew = 0;
	switch (m_vaporFunctionType) {
		case VFT_KV_THETAL :
			return KOR::f_exp10(KOR::lookupValue(m_lookups[F_LGKV_THETAL], m_functions[F_LGKV_THETAL], Theta_l));
		case VFT_MEW_RH :
			mew = KOR::lookupValue(m_lookups[F_MEW_RH], m_functions[F_MEW_RH], RH);
			break;
		case VFT_MEW_CONST :
			mew = m_mewConst;
			break;
		default :
			// No vapour form selected, as for vapour-tight materials: no vapour transport, and
			// also not the lower limit KV_MIN.
			return 0;
	}
	// Falls linearly with the free pore space: with m_thetaPor 0.4 and Theta_l 0.1 three quarters
	// of the dry value remain. At or above m_thetaPor the product is zero or negative, and the
	// limit below turns it into KV_MIN, so the mew forms stay positive.
	const double kv = KV_AIR / mew * (m_thetaPor - Theta_l) / m_thetaPor;
	return kv < KV_MIN ? KV_MIN : kv;
}

} // namespace MM
