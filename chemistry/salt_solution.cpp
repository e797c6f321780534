/*
 * Reads, writes and prepares the data of one dissolved salt. read() fills the texts, numbers and
 * function points, updateReferences() resolves the dissociation text against the species, and
 * initCalculation() makes the splines before their values are used. The table NAMED_FUNCTIONS
 * drives clear(), read(), write() and initCalculation(), so a function added there is handled by
 * all four. An entry may hold several transition curves, which are therefore kept in a list
 * outside that table.
 */
#include "salt_solution.h"

#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <KOR_ClassicLocale.h>
#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include "salt_species.h"

namespace SALT_LIB {

namespace {

/*! Named functions in their written order. */
struct NamedFunction {
	// This text is both written to the file and compared exactly on reading, so changing it makes
	// read() refuse entries written before.
	const char *					id;
	KOR::LinearSpline SaltSolution::*	member;
};

const NamedFunction NAMED_FUNCTIONS[] = {
	{ "density",	&SaltSolution::m_density },
	{ "cT",			&SaltSolution::m_cT },
	{ "csat",		&SaltSolution::m_csat },
	{ "aw",			&SaltSolution::m_aw },
	{ "gammaw",		&SaltSolution::m_gammaw },
	{ "relEta",		&SaltSolution::m_relEta },
	{ "Ds",			&SaltSolution::m_Ds }
};

} // namespace


bool readSpline(const std::string & xLine, const std::string & yLine, KOR::LinearSpline & spline,
				std::string & errText, const std::string & where)
{
	// The points go into a local spline first, so a failure leaves the caller's 'spline' as it
	// was.
	KOR::LinearSpline s;
	std::string msg;
	try {
		if (!s.read(xLine, yLine, &msg)) {
			errText += msg;
			if (!where.empty())
				errText += " (" + where + ")";
			return false;
		}
	}
	catch (KOR::Exception & ex) {
		// a word among the numbers: the reader reports it like any other bad function
		errText += ex.what();
		if (!where.empty())
			errText += " (" + where + ")";
		return false;
	}
	spline.swap(s);
	return true;
}


std::string functionLines(const TextPlace & place, std::size_t xIndex) {
	if (!place.known())
		return std::string();
	return place.line(xIndex) + " and " + place.line(xIndex + 1);
}


void SaltSolution::clear() {
	m_name.clear();
	m_dissociation.clear();
	m_solidIds.clear();
	for (const NamedFunction & f : NAMED_FUNCTIONS)
		(this->*f.member).clear();
	m_Tref = UNDEFINED_DBL;
	m_Ea = UNDEFINED_DBL;
	m_transitionCurves.clear();
	// The references were resolved from m_dissociation and must not outlast it.
	m_dissociationRefs.clear();
}


bool SaltSolution::read(const std::string & entryText, std::string & errText, const TextPlace & place) {
	const char * const FUNC_ID = "[SaltSolution::read]";
	const std::vector<std::string> lines = splitLines(entryText);
	std::size_t next = 0;
	if (!readEntryHead(lines, next, FUNC_ID, m_name, m_dissociation, errText))
		return false;
	const std::string subject = "salt solution '" + m_name + "'";
	// 'next' already stands behind the head, so next - 1 is the line of the dissociation string.
	if (!checkDissociationCounts(m_dissociation, FUNC_ID, subject, place, next - 1, errText))
		return false;

	if (next >= lines.size()) {
		errText += "[SaltSolution::read]  Missing solid species IDs in entry '" + m_name + "'.\n";
		return false;
	}
	// An entry that ends before this line is refused, but a blank line passes and means no solids.
	m_solidIds = KOR::trim_copy(lines[next++], " \t\r");

	const std::size_t dataIndex = next++;
	double * const data[] = { &m_Tref, &m_Ea };
	if (!readLineNumbers(lines, dataIndex, data, 2, FUNC_ID, subject, place, errText)) {
		const std::string dataLine = dataIndex < lines.size() ? lines[dataIndex] : std::string();
		errText += "[SaltSolution::read]  Error reading Tref and Ea from line '" + dataLine + "'.\n";
		return false;
	}

	// Blank lines may stand between blocks but not inside one: the two lines after a "Function"
	// line are taken as x and y whatever they hold.
	while (next < lines.size()) {
		const std::string & line = lines[next++];
		if (isBlankLine(line))
			continue;
		TextWords words(line);
		std::string keyword, id;
		if (words.next(keyword))
			words.next(id);
		if (keyword != "Function") {
			errText += "[SaltSolution::read]  Expected keyword 'Function' in line '" + line + "'.\n";
			return false;
		}
		const std::size_t xIndex = next;
		// A block cut off at the end of the entry gives empty lines here, which leaves the verdict
		// to readSpline().
		const std::string xLine = next < lines.size() ? lines[next++] : std::string();
		const std::string yLine = next < lines.size() ? lines[next++] : std::string();
		KOR::LinearSpline spline;
		if (!readSpline(xLine, yLine, spline, errText, functionLines(place, xIndex))) {
			errText += "\n[SaltSolution::read]  Expected linear spline function data!\n";
			return false;
		}
		// Curves add up in file order, whereas a named function given twice keeps the later
		// points. Reading into a record that was not cleared therefore appends to its old curves.
		if (id == "TransitionCurve") {
			m_transitionCurves.push_back(spline);
			continue;
		}
		bool known = false;
		for (const NamedFunction & f : NAMED_FUNCTIONS) {
			if (id == f.id) {
				(this->*f.member).swap(spline);
				known = true;
				break;
			}
		}
		if (!known) {
			errText += "[SaltSolution::read]  Expected linear spline function id, got '" + id + "'!\n";
			return false;
		}
	}
	return true;
}


void SaltSolution::write(std::ostream & out) const {
	out << ID_ENTITY << "  " << m_name << '\n'
		<< m_dissociation << '\n'
		<< m_solidIds << '\n'
		<< "  " << std::left << std::setw(10) << m_Tref << ' ' << std::setw(10) << m_Ea << '\n';
	for (const NamedFunction & f : NAMED_FUNCTIONS) {
		const KOR::LinearSpline & spline = this->*f.member;
		// A function without points counts as absent and is left out, so it is still absent after
		// reading back.
		if (spline.m_x.empty())
			continue;
		out << "  Function " << f.id << '\n';
		spline.write(out, 4);
	}
	for (const KOR::LinearSpline & curve : m_transitionCurves) {
		if (curve.m_x.empty())
			continue;
		out << "\n  Function TransitionCurve\n";
		curve.write(out, 4);
	}
	out << '\n' << std::flush;
}


bool SaltSolution::updateReferences(const std::vector<Species> & species, std::string & errText) {
	return resolveDissociation(m_dissociation, species, true, nullptr, "[SaltSolution::updateReferences]", m_name,
							   m_dissociationRefs, errText);
}


bool SaltSolution::initCalculation(std::string & errText) {
	for (const NamedFunction & f : NAMED_FUNCTIONS) {
		KOR::LinearSpline & spline = this->*f.member;
		// Absent functions are no error at this stage. The first one that cannot be made ends the
		// loop, with those before it already made.
		if (!spline.m_x.empty() && !spline.makeSpline(errText))
			return false;
	}
	return true;
}


double SaltSolution::Ds(double, double x) const {
	// The absence that initCalculation() lets pass is reported here, at first use. The first
	// argument has no effect on the result.
	if (m_Ds.m_x.empty())
		throw std::runtime_error("Missing diffusion coefficient function for solution species '" + m_name
								 + "'. Please add this function to the salt database!");
	return m_Ds.value(x);
}

} // namespace SALT_LIB
