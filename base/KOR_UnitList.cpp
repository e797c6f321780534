/*
 * Turns unit definition text into a table of entries and converts values between units of one
 * group. Reading parses each line into a base unit and its related units, numbered by position,
 * and puts the finished table in place as a whole; writing produces the same text form again. For
 * a conversion, relate_units() checks the group and folds the two entries' rules into one add or
 * multiply step, convert() applies it, and convert_special() takes over for roots and logarithms
 * by going through the base unit. The integral functions derive a new unit by editing the base
 * unit's name and looking up the result.
 */
#include "KOR_UnitList.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <memory>
#include <set>
#include <sstream>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatString.h"
#include "KOR_MessageText.h"
#include "KOR_Path.h"
#include "KOR_math.h"

namespace KOR {

namespace {

/*! The built-in unit definitions: one group per line, the base unit first, then the
	related units as "operator factor name". Every line holds at least one character
	after the base unit name, so that groups without related units are read as well.
*/
const char * const DEFAULT_UNITS =
	"undefined    \n"
	"m            * 1e+03 mm * 1e+02 cm * 1e+01 dm\n"
	"m2           * 1e+06 mm2 * 1e+04 cm2 * 1e+02 dm2\n"
	"m3           * 1e+09 mm3 * 1e+06 cm3 * 1e+03 dm3 * 1e+03 L\n"
	"s            / 60 min / 3600 h / 86400 d / 3.1536e+07 a % 0 sqrt(s) % 0 sqrt(h) * 1000 ms\n"
	"s/s          / 60 min/s / 3600 h/s / 86400 d/s / 3.1536e+07 a/s\n"
	"m/s          * 100 cm/s * 360000 cm/h * 8.64e+06 cm/d\n"
	"m2/s         * 10000 cm2/s * 3600 m2/h * 3.6e+07 cm2/h\n"
	"m/s2         \n"
	"s/m          * 1 kg/m2sPa\n"
	"s2/m2        \n"
	"kg           * 1000 g * 1e+06 mg / 1000 t\n"
	"kg/ms        \n"
	"kg/s         * 3600 kg/h * 86400 kg/d * 1000 g/s * 3.6e6 g/h * 8.64e+07 g/d * 31536e6 g/a * 1e6 mg/s * 1e9 µg/s\n"
	"kg/m2        / 100 kg/dm2 * 10 g/dm2 / 10 g/cm2 * 1e6 mg/m2\n"
	"kg/m2s       * 1000 g/m2s * 3.6e+06 g/m2h * 86.4e+06 g/m2d * 3600 kg/m2h * 1e6 mg/m2s * 1e9 µg/m2s * 3.6e9 mg/m2h * 3.6e12 µg/m2h\n"
	"kg/m3        / 1000 kg/dm3 * 1 g/dm3 / 1000 g/cm3 * 1000 g/m3 * 1e6 mg/m3 / 1000 kg/L * 1 g/L * 1000 mg/L * 1e9 µg/m3 % 0 log(kg/m3) % 0 log(g/m3) % 0 log(mg/m3) % 0 log(µg/m3)\n"
	"kg/m3s       * 1000 g/m3s * 3.6e+06 g/m3h * 3600 kg/m3h * 1e6 mg/m3s * 1e9 µg/m3s * 3.6e9 mg/m3h * 3.6e12 µg/m3h\n"
	"kg/m         * 1000 g/m * 1 g/mm / 1000 kg/mm\n"
	"kg/kg        * 1000 g/kg * 1e6 mg/kg\n"
	"kg/m2s05     * 60 kg/m2h05\n"
	"J            / 1000 kJ / 1e+06 MJ / 3.6e+09 MWh / 3.6e+06 kWh / 3600 Wh\n"
	"J/m2         / 1000 kJ/m2 / 1e+06 MJ/m2 / 1e+09 GJ/m2 / 1e+02 J/dm2 / 1e+04 J/cm2 / 3.6e+06 kWh/m2\n"
	"J/m3         * 1 Ws/m3 / 1000 kJ/m3 / 1e+06 MJ/m3 / 1e+09 GJ/m3 / 1e+03 J/dm3 / 1e+06 J/cm3 / 3.6e+06 kWh/m3\n"
	"J/m3s        / 1000 kJ/m3s / 1e+06 MJ/m3s / 1000 J/dm3s / 1e+06 J/cm3s * 3600 J/m3h * 1 W/m3 / 1000 kW/m3 / 1e+06 MW/m3 / 1000 W/dm3 / 1e+06 W/cm3 / 1e+09 W/mm3\n"
	"J/m3K        / 1000 kJ/m3K\n"
	"J/s          * 3600 J/h * 86400 J/d * 86.4 kJ/d * 1 W / 1000 kW / 1e+06 MW * 1 Nm/s\n"
	"J/kg         / 1000 kJ/kg\n"
	"J/kgK        / 1000 kJ/kgK * 1 Ws/kgK / 1000 J/gK / 1000 Ws/gK\n"
	"J/K          / 1000 kJ/K\n"
	"J/m2s        * 1 W/m2 / 1000 kW/m2 / 1e+06 MW/m2 / 100 W/dm2 / 10000 W/cm2\n"
	"W/mK         / 1000 kW/mK\n"
	"W/m2K        \n"
	"W/m2K2       \n"
	"W/mK2        \n"
	"L/m2s        * 3600 L/m2h * 86400 L/m2d * 86400 mm/d * 3600 mm/h\n"
	"L/m3s        * 3600 L/m3h\n"
	"m3/m2s       * 3600 m3/m2h * 1000 dm3/m2s * 3.6e+06 dm3/m2h\n"
	"m3/m2sPa     * 3600 m3/m2hPa\n"
	"m3/s         * 3600 m3/h * 1000 dm3/s * 3.6e+06 dm3/h * 86400 m3/d * 31536000 m3/a\n"
	"m3/m3        * 100 Vol%\n"
	"m3/m3d       * 100 Vol%/d\n"
	"---          * 100 % * 1 1 * 10 1/10 * 8 1/8\n"
	"---/d        * 100 %/d\n"
	"K            - 273.15 C\n"
	"1/K          \n"
	"K/m          \n"
	"m2s/kg       \n"
	"Pa           / 100 hPa / 1000 kPa * 1e-02 mbar * 1e-02 mBar * 1e-05 bar * 1e-05 Bar * 0.000145038 PSI * 0.00750062 Torr\n"
	"1/Pa         \n"
	"Pa/m         / 1000 kPa/m\n"
	"Lux          / 1000 kLux\n"
	"Rad          * 57.2958 Deg\n"
	"m2/kg        \n"
	"m2K/W        \n"
	"1/m          / 100 1/cm\n"
	"logcm        \n"
	"logm         \n"
	"logPa        \n"
	"K/Pa         \n"
	"mol/kg       / 1000 mol/g\n"
	"eq/kg        * 1000 meq/kg\n"
	"kg/mol       * 1000 g/mol\n"
	"J/mol        / 1000 kJ/mol\n"
	"1/logcm      \n"
	"mol/m3       / 1000 mol/L / 1000 mol/dm3 / 1e+06 mol/cm3 / 1 mmol/L / 1 mM\n"
	"mol/s        * 1e+03 mmol/s * 3600 mol/h * 86400 mol/d * 31536000 mol/a\n"
	"mol          * 1e+03 mmol / 1000 kmol\n"
	"mol/m3s      \n"
	"1/m3s        \n"
	"eq           / 1000 keq\n"
	"-            \n"
	"mm/mK        / 1000 m/mK\n"
	"m3m/m3m      * 1000 m3mm/m3m * 1 m/m * 1000 mm/m\n"
	"kg/m3sK      * 1000 g/m3sK * 3.6e+06 g/m3hK * 3600 kg/m3hK * 1e6 mg/m3sK * 1e9 µg/m3sK * 3.6e9 mg/m3hK * 3.6e12 µg/m3hK\n"
	"1/s          * 60 1/min * 3600 1/h\n"
	"W/m2s        * 3600.0000000 W/m2h / 1000.0000000 kW/m2s / 1.000000e+06 MW/m2s / 100.0000000 W/dm2s / 10000.0000000 W/cm2s\n"
	"Person/m2    \n"
	"m2/Person    \n"
	"W/Person     / 1000 kW/Person\n"
	"W/K          \n"
	"kWh/m2a      \n"
	"kWh/a        \n"
	"m2/m3        \n"
	"Kh           \n"
	"Pas          \n"
	;

/*! Old unit names and the current names that replace them. */
const struct {
	const char * oldName;
	// Must match a table entry byte for byte, otherwise retrieve() returns null for the old name
	// as well.
	const char * currentName;
} DEPRECATED_LIST[] = {
	{ "l/m2s", "L/m2s" },
	{ "l/m2h", "L/m2h" },
	{ "l/m2d", "L/m2d" },
	{ "l/m3s", "L/m3s" },
	{ "l/m3h", "L/m3h" }
};

/*! Operation code of an operator character of the definition text. */
unsigned int operationCode(char c) {
	// These pairs must stay the inverse of operationText(), or a written table would be read back
	// with different rules.
	switch (c) {
		case '%' : return 5;
		case '*' : return 3;
		case '+' : return 1;
		case '-' : return 2;
		case '/' : return 4;
		default  : return 0;
	}
}

/*! Operator text of an operation code as the writer puts it in front of the factor. */
const char * operationText(unsigned int operation) {
	switch (operation) {
		case 1 : return "+ ";
		case 2 : return "- ";
		case 3 : return "* ";
		case 4 : return "/ ";
		// Code 0 is written as "|", which operationCode() does not know and so turns back into 0.
		case 5 : return "% ";
		default : return "| ";
	}
}

// Sets stemLength to the length in front of the suffix, and only when the result is true: "kg/m3s"
// with "/m3s" gives 2, while "/m3s" alone gives false.
bool endsWith(const std::string & text, const char * suffix, std::size_t & stemLength) {
	const std::string s(suffix);
	// the suffix must have at least one character in front of it
	if (text.size() <= s.size() || text.compare(text.size() - s.size(), s.size(), s) != 0)
		return false;
	stemLength = text.size() - s.size();
	return true;
}

std::string groupError(const UnitData * source, const UnitData * target) {
	return "Can't relate unit [" + source->m_name + "] to [" + target->m_name + "]!";
}

std::string divisionError(const UnitData * source, const UnitData * target) {
	return "Div by zero! (tried to convert [" + source->m_name + "] to [" + target->m_name + "] )!";
}

} // namespace


UnitList & UnitList::instance() {
	// thread-safe one-time initialisation; a throwing constructor is retried on the next call
	static UnitList theList;
	return theList;
}


// Runs inside the initialisation of the static in instance(), so nothing reached from here may
// call instance() or build a Unit from a name or an id. The built-in text starts with "undefined",
// which gives that unit the id 0 a default-constructed Unit refers to.
UnitList::UnitList() {
	read_default();
}


UnitList::~UnitList() = default;


const UnitData * UnitList::retrieve(const std::string & name) const {
	const std::string * lookupName = &name;
	std::string currentName;
	// Old names are translated before the table is searched, so "l/m2h" finds the entry "L/m2h".
	for (const auto & d : DEPRECATED_LIST) {
		if (name == d.oldName) {
			currentName = d.currentName;
			lookupName = &currentName;
			break;
		}
	}
	// A linear search that takes the first match; read() refuses duplicate names, so there is at
	// most one.
	for (const UnitData * u : m_elements) {
		if (u->m_name == *lookupName)
			return u;
	}
	return nullptr;
}


void UnitList::throwIndexOutOfRange(unsigned int id) const {
	// The size is widened to a signed type before 1 is subtracted, so an empty table reports
	// "0..-1".
	std::string msg = "[UnitList::retrieve]  Unit index " + std::to_string(id) + " out of range 0.."
		+ std::to_string(static_cast<long long>(m_elements.size()) - 1) + "!";
	throw Exception(msg, "[UnitList::retrieve]");
}


bool UnitList::read(std::istream & in, bool replace) {
	const char * const FUNC_ID = "[UnitList::read]";
	// The stream is not even looked at in this case, so a failed stream also gives true.
	if (!replace && !m_elements.empty())
		return true;
	if (in.fail())
		return false;

	// The new table is built aside and takes the place of the old one only when the whole
	// text was read: a duplicate name or a failing stream leave the table as it was.
	std::vector<std::unique_ptr<UnitData> > table;
	std::set<std::string> namesSeen;
	unsigned int nextId = 0;
	std::string line;
	// A last line without a line feed is still used, because getline() then sets only the
	// end-of-file state. After a final line feed one more empty line is read, which gives no base
	// name and is skipped below.
	while (in.good()) {
		std::getline(in, line);
		// Each line gets its own stream, so running out of text or hitting a malformed number ends
		// only that line and not the reading of the whole text.
		std::istringstream lineStrm = ClassicLocale::inputStream(line);
		std::string baseName;
		lineStrm >> baseName;
		// a line is used only when something follows the base unit name
		if (lineStrm.rdstate() != std::ios_base::goodbit)
			continue;
		// One set covers base and related names of all lines, so a name cannot turn up in two
		// groups either.
		if (!namesSeen.insert(baseName).second)
			throw Exception(FormatString("Duplicate unit '%1' defined.").arg(baseName), FUNC_ID);
		// Ids are handed out in the order of the appends, which keeps id and position equal. With
		// the built-in text "undefined" is 0, "m" is 1, its related units mm, cm and dm are 2 to
		// 4, and the next base unit "m2" is 5.
		const unsigned int baseId = nextId;
		table.emplace_back(new UnitData(baseId, baseName, baseId, 1, 0));
		unsigned int id = baseId;

		char op;
		double factor;
		std::string name;
		// The factor must be present even for "%" units, where it has no influence on the
		// conversion; the text gives 0 there. If a triple is incomplete, the units read before it
		// on the line are kept.
		while (lineStrm >> op >> factor >> name) {
			if (!namesSeen.insert(name).second)
				throw Exception(FormatString("Duplicate unit '%1' defined.").arg(name), FUNC_ID);
			++id;
			table.emplace_back(new UnitData(id, name, baseId, factor, operationCode(op)));
		}
		nextId = id + 1;
	}
	// Only bad() counts as a breakdown, since the end-of-file and fail states are the normal way
	// for the loop to end.
	if (in.bad())
		return false;

	clear();
	// Reserving first means that push_back() does not have to reallocate, which could throw after
	// release() has already given up the pointer.
	m_elements.reserve(table.size());
	for (std::unique_ptr<UnitData> & u : table)
		m_elements.push_back(u.release());
	return !m_elements.empty();
}


bool UnitList::read(const std::string & text, bool replace) {
	// Works on a copy because the caller's text is constant and each ";" is overwritten.
	std::string copy(text);
	for (char & c : copy)
		if (c == ';')
			c = '\n';
	std::istringstream in(copy);
	return read(in, replace);
}


bool UnitList::read_file(const std::string & fileName, bool replace) {
	std::ifstream in;
	open_ifstream(in, Path(fileName));
	// Must happen before parsing, otherwise the mark would become part of the first base unit's
	// name.
	skip_utf8_bom(in);
	return read(in, replace);
}


bool UnitList::read_default() {
	std::istringstream in(DEFAULT_UNITS);
	return read(in, true);
}


bool UnitList::write(const std::string & fileName) const {
	if (m_elements.empty())
		return false;
	const Path target(fileName);
	if (!target.isValid())
		return false;
	return write_file_atomically(target, [this](std::ostream & out) {
		ClassicLocale::imbue(out);
		bool first = true;
		for (const UnitData * u : m_elements) {
			// An entry that is its own base opens a new group. This relies on the table order, in
			// which related units directly follow their base unit.
			if (u->m_id == u->m_baseId) {
				if (!first)
					out << ";\n";
				first = false;
				// The three blanks come on top of the padding, so even a long name is followed by
				// white space and a group without related units is not skipped when the text is
				// read again.
				out << std::left << std::setw(10) << u->m_name << "   ";
			}
			else {
				// The triple is put together first because a field width applies only to the next
				// single output; this way the column of 20 covers operator, factor and name
				// together. The blank at its end separates entries that are longer than the
				// column.
				std::ostringstream entry = ClassicLocale::outputStream();
				entry << operationText(u->m_operation) << u->m_factor << ' ' << u->m_name << ' ';
				out << std::left << std::setw(20) << entry.str();
			}
		}
		out << ";\n";
		return true;
	});
}


bool UnitList::convertible_units(std::vector<Unit> & result, const Unit & unit, bool exclude) const {
	// Looked up before the result is cleared, so an invalid id throws with the vector still
	// untouched.
	const unsigned int baseId = unit.base_id();
	result.clear();
	for (const UnitData * u : m_elements) {
		if (u->m_baseId != baseId)
			continue;
		if (exclude && u->m_id == unit.m_id)
			continue;
		result.push_back(Unit(u->m_id));
	}
	return !result.empty();
}


void UnitList::all_units(std::vector<Unit> & result) const {
	result.clear();
	// The entry is left out by its name, not by id 0. base_units() has no such filter and does
	// return "undefined".
	for (const UnitData * u : m_elements)
		if (u->m_name != "undefined")
			result.push_back(Unit(u->m_id));
}


bool UnitList::base_units(std::vector<Unit> & result) const {
	if (m_elements.empty())
		return false;
	result.clear();
	for (const UnitData * u : m_elements)
		if (u->m_id == u->m_baseId)
			result.push_back(Unit(u->m_id));
	return true;
}


// --- conversion ---

void UnitList::relate_units(const UnitData * source, const UnitData * target, double & factor,
							unsigned int & operation) const
{
	const char * const FUNC_ID = "[UnitList::relate_units]";
	// Preset for the identical unit, where the value stays as it is.
	operation = 0;
	if (source->m_id == target->m_id) {
		factor = 1;
		return;
	}
	if (source->m_baseId != target->m_baseId)
		throw Exception(groupError(source, target), FUNC_ID);
	// A root or logarithm cannot be expressed as one factor, so 1 is only a filler and the caller
	// has to go through convert_special().
	if (source->m_operation == 5 || target->m_operation == 5) {
		factor = 1;
		operation = 5;
		return;
	}

	// The factors are combined in exactly this order so that results agree to the last bit.
	const double ft = target->m_factor;
	// The source rule is inverted to reach the base unit and the target rule is then applied to
	// that. Subtraction and division are folded into the sign or the reciprocal, so the only
	// results are 0, 1, 3 and 5.
	switch (source->m_operation) {
		case 1 :
		case 2 : {
			// value in base unit = source value + a
			const double a = (source->m_operation == 1) ? -source->m_factor : source->m_factor;
			// From C to K the source rule is "- 273.15", so a is 273.15; K is a base unit and
			// takes the default case, and 20 C becomes 293.15 K.
			switch (target->m_operation) {
				case 1 : factor = a + ft; operation = 1; return;
				case 2 : factor = a - ft; operation = 1; return;
				case 3 :
				case 4 :
					throw Exception("* and / operations not allowed when using + and - operations! (tried to convert ["
									+ source->m_name + "] to [" + target->m_name + "] )!", FUNC_ID);
				default : factor = a; operation = 1; return;
			}
		}

		case 3 :
		case 4 : {
			// value in base unit = source value * h
			double h;
			if (source->m_operation == 3) {
				// Checked here because the factor comes unchecked from the definition text and is
				// about to be used as a divisor.
				if (source->m_factor == 0)
					throw Exception(divisionError(source, target), FUNC_ID);
				h = 1 / source->m_factor;
			}
			else {
				h = source->m_factor;
			}
			// From mm to cm, h is 1 / 1000 and ft is 100, giving 0.1, so 250 mm become 25 cm. From
			// min to h, h is 60 and ft is 3600, giving 1/60, so 120 min become 2 h.
			switch (target->m_operation) {
				case 1 :
				case 2 :
					throw Exception("+ and - operations not allowed when using * and / operations! (tried to convert ["
									+ source->m_name + "] to [" + target->m_name + "] )!", FUNC_ID);
				case 3 : factor = h * ft; operation = 3; return;
				case 4 :
					if (ft == 0)
						throw Exception(divisionError(source, target), FUNC_ID);
					factor = h / ft; operation = 3; return;
				default : factor = h; operation = 3; return;
			}
		}

		default : {
			// source is a base unit (or a unit with an unknown operator character)
			switch (target->m_operation) {
				case 1 : factor = ft; operation = 1; return;
				// A subtraction is returned as the addition of the negative offset: K to C gives
				// -273.15 with operation 1.
				case 2 : factor = -ft; operation = 1; return;
				case 3 : factor = ft; operation = 3; return;
				case 4 :
					operation = 3;
					if (ft == 0)
						throw Exception(divisionError(source, target), FUNC_ID);
					factor = 1 / ft; return;
				default : factor = 1; operation = 0; return;
			}
		}
	}
}


void UnitList::convert(const UnitData * source, const UnitData * target, double & value) const {
	double factor;
	unsigned int operation;
	// Throws before the value is touched when the units cannot be related.
	relate_units(source, target, factor, operation);
	switch (operation) {
		case 1 : value += factor; break;
		case 3 : value *= factor; break;
		case 5 : convert_special(source, target, value); break;
		default : break;
	}
}


void UnitList::convert_special(const UnitData * source, const UnitData * target, double & value) const {
	const char * const FUNC_ID = "[UnitList::convert_special]";
	// Repeated from relate_units() because this method is public and can be called without it.
	if (source->m_baseId != target->m_baseId)
		throw Exception(groupError(source, target), FUNC_ID);
	const UnitData * base = retrieve(source->m_baseId);

	// value in the base unit
	double w = value;
	if (source->m_operation == 5) {
		switch (source->m_special) {
			case UnitData::SPECIAL_SQRT_S :		w = value * value; break;
			// The root is taken of a time in hours, and the base unit is the second: 2 sqrt(h) is
			// 4 h, which is 14400 s.
			case UnitData::SPECIAL_SQRT_H :		w = (value * value) * 3600; break;
			case UnitData::SPECIAL_LOG_KG_M3 :	w = f_pow10(value); break;
			// The power gives g/m3 and the division leads to the base unit kg/m3: a value of 3
			// means 1000 g/m3, which is 1 kg/m3.
			case UnitData::SPECIAL_LOG_G_M3 :	w = f_pow10(value) / 1000; break;
			case UnitData::SPECIAL_LOG_MG_M3 :	w = f_pow10(value) / 1000000; break;
			case UnitData::SPECIAL_LOG_UG_M3 :	w = f_pow10(value) / 1000000000; break;
			default : break;
		}
	}
	else {
		// This cannot lead back here: the source is not a special unit and a base unit has
		// operation 0, so relate_units() never answers 5 for the pair.
		convert(source, base, w);
	}

	if (target->m_operation != 5) {
		convert(base, target, w);
		value = w;
		return;
	}

	// ordered comparisons: a NaN passes and gives NaN
	switch (target->m_special) {
		case UnitData::SPECIAL_SQRT_S :
		case UnitData::SPECIAL_SQRT_H :
			// Zero is accepted for a root, whereas the logarithms below reject it.
			if (w < 0)
				throw Exception("Trying to take square root of negative number!", FUNC_ID);
			value = (target->m_special == UnitData::SPECIAL_SQRT_S) ? std::sqrt(w) : std::sqrt(w / 3600);
			return;
		case UnitData::SPECIAL_LOG_KG_M3 :
		case UnitData::SPECIAL_LOG_G_M3 :
		case UnitData::SPECIAL_LOG_MG_M3 :
		case UnitData::SPECIAL_LOG_UG_M3 :
			if (w <= 0)
				throw Exception("Trying to take logarithm of zero or negative number!", FUNC_ID);
			// The value is scaled from kg/m3 to the unit inside the logarithm first: 0.001 kg/m3
			// is 0 in log(g/m3) and 3 in log(mg/m3).
			switch (target->m_special) {
				case UnitData::SPECIAL_LOG_KG_M3 :	value = f_log10(w); break;
				case UnitData::SPECIAL_LOG_G_M3 :	value = f_log10(w * 1000); break;
				case UnitData::SPECIAL_LOG_MG_M3 :	value = f_log10(w * 1000000); break;
				default :							value = f_log10(w * 1000000000); break;
			}
			return;
		default :
			// a special unit of unknown name: the value stays as passed in
			return;
	}
}


Unit UnitList::integralQuantity(const Unit & unit, bool spaceIntegral, bool timeIntegral) {
	const char * const FUNC_ID = "[UnitList::integralQuantity]";
	// Returned as given, not reduced to the base unit; the other paths give a unit derived from
	// the base name.
	if (!spaceIntegral && !timeIntegral)
		return unit;

	// Starting from the base name means that the suffix tests need not know the related units:
	// "kW/m2" and "W/m2" both become "J/m2s".
	const std::string & baseName = instance().retrieve(unit.base_id())->m_name;
	std::string newName;
	std::size_t stem = 0;
	bool found = true;
	if (spaceIntegral && timeIntegral) {
		// Drops area, volume or length together with the time: "kg/m3s" gives "kg".
		if (endsWith(baseName, "/m3s", stem) || endsWith(baseName, "/m2s", stem) || endsWith(baseName, "/ms", stem))
			newName = baseName.substr(0, stem);
		else
			found = false;
	}
	else if (spaceIntegral) {
		// The time part has to be put back after the whole suffix is cut: "kg/m3s" gives "kg/s".
		// Without a time part the stem is the result, so "kg/m3" gives "kg".
		if (endsWith(baseName, "/m3s", stem) || endsWith(baseName, "/m2s", stem) || endsWith(baseName, "/ms", stem))
			newName = baseName.substr(0, stem) + "/s";
		else if (endsWith(baseName, "/m3", stem) || endsWith(baseName, "/m2", stem))
			newName = baseName.substr(0, stem);
		else if (baseName == "m")
			newName = "m";
		else
			found = false;
	}
	else {
		// Here the "s" is directly attached to the length part, so only the last character goes:
		// "J/m2s" gives "J/m2". For a plain "/s" the slash goes too, and "m/s" gives "m".
		if (endsWith(baseName, "/m2s", stem) || endsWith(baseName, "/m3s", stem) || endsWith(baseName, "/ms", stem))
			newName = baseName.substr(0, baseName.size() - 1);
		else if (endsWith(baseName, "/s", stem))
			newName = baseName.substr(0, stem);
		else if (baseName == "---")
			newName = "s";
		else
			found = false;
	}
	if (!found)
		throw Exception(FormatString("Cannot obtain integral unit for base unit %1.").arg(baseName), FUNC_ID);
	// The edited name need not exist: "L/m2s" over time gives "L/m2", which is not among the
	// built-in units, so the constructor throws.
	return Unit(newName);
}


std::string UnitList::replaceUnitWithIntegralUnit(const std::string & text) {
	const char * const FUNC_ID = "[UnitList::replaceUnitWithIntegralUnit]";
	const std::size_t open = text.find('[');
	const std::size_t close = text.find(']');
	// The first "[" and the first "]" are searched independently, so a closing bracket in front of
	// the opening one has to be ruled out before the length is computed.
	if (open == std::string::npos || close == std::string::npos || close < open)
		throw Exception(FormatString("Malformed string '%1', expected [<unit>] within string.").arg(message_text(text)), FUNC_ID);
	const std::string unitName = text.substr(open + 1, close - open - 1);
	Unit integralUnit;
	// Building the Unit belongs inside the block too, so an unknown name and a missing integral
	// are both reported together with the full text.
	try {
		integralUnit = integralQuantity(Unit(unitName), false, true);
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Unknown/invalid unit in string '%1', cannot determine time integral unit.").arg(message_text(text)),
						FUNC_ID);
	}
	// Both brackets come from the original text: for "Flux [W/m2]" open is 5 and close is 10, so
	// "Flux [" and "]" are kept around "J/m2". Later bracket pairs stay as they are.
	return text.substr(0, open + 1) + integralUnit.name() + text.substr(close);
}

} // namespace KOR
