/*
 * Turns the command line into the settings of a discretisation: mode, cell range, stretch factors,
 * directions and element widths. evaluate() runs the steps in a fixed order, because later ones
 * read what earlier ones stored, above all the mode, the common stretch factor and the direction
 * bits. Bad input ends the run in one of two ways: some checks report an error and return an exit
 * code, others throw an exception under MAIN_ID. Number texts go through shared helpers, so that
 * messages name the option and the part concerned in the same way.
 */
#include "CMD_DiscretisationOptions.h"

#include <cmath>
#include <limits>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_NumberText.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLNumbers.h>

#include "CMD_ArgParser.h"
#include "CMD_Messages.h"

namespace CMD {

namespace {

// The help page does not read these constants; it has its own texts "1.25" and "0.001" in the
// option table of the argument parser, which must be changed along with them.
const double DEFAULT_STRETCH = 1.25;
const double DEFAULT_MIN_WIDTH = 0.001;
/*! The equidistant target width until the option dXYZ gives one. */
const double FALLBACK_WIDTH = 0.001;

/*! The option of each direction, indexed by axis. */
const Keywords::options_t STRETCH_OPTIONS[] = { Keywords::O_STRETCH_X, Keywords::O_STRETCH_Y, Keywords::O_STRETCH_Z };
const Keywords::options_t MINIMUM_OPTIONS[] = { Keywords::O_MINIMUM_X, Keywords::O_MINIMUM_Y, Keywords::O_MINIMUM_Z };
const Keywords::options_t MAXIMUM_OPTIONS[] = { Keywords::O_MAXIMUM_X, Keywords::O_MAXIMUM_Y, Keywords::O_MAXIMUM_Z };
// One bit per axis, combined in m_directions: X and Z together give 5, all three give 7.
const int DIRECTION_BITS[] = { 1, 2, 4 };
const char * const AXIS_LETTERS[] = { "X", "Y", "Z" };
const char * const AXIS_NAMES[] = { "x", "y", "z" };

/*! The value split at the separator, empty parts dropped. */
std::vector<std::string> split(const std::string & value, char separator) {
	// Since empty parts vanish, "(1,,3)" yields two parts and fails the callers' check for three
	// instead of reaching the number reader with an empty text.
	std::vector<std::string> parts;
	KOR::explode(value, parts, separator, false);
	return parts;
}

/*! "1 part", "4 parts": the parts of an option value that should have three. */
std::string partCount(std::size_t count) {
	return std::to_string(count) + (count == 1 ? " part" : " parts");
}

/*! Throws "The value '%1' of option '%2' is no finite number." ("[main]") unless the value
	of the option 'keyword' is finite; 'text' is the value as typed ('part', when given, names the
	part of a value list: "The value 'nan' of dx in option 'dXYZ' ...").
*/
void requireFinite(double value, const std::string & text, const std::string & keyword, const char * part = nullptr) {
	// Infinity and NaN are both refused here. A caller must have read the number successfully
	// first.
	if (std::isfinite(value))
		return;
	if (part != nullptr)
		throw KOR::Exception(KOR::FormatString("The value '%1' of %2 in option '%3' is no finite number.").arg(text)
							 .arg(part).arg(keyword), MAIN_ID);
	throw KOR::Exception(KOR::FormatString("The value '%1' of option '%2' is no finite number.").arg(text).arg(keyword),
						 MAIN_ID);
}

/*! The subject of an option's value in messages: "option 'stretchX'", or with 'part' (a
	part of a value list) "nx of option 'nXYZ'".
*/
std::string optionSubject(const std::string & keyword, const char * part = nullptr) {
	const std::string option = "option '" + keyword + "'";
	return part == nullptr ? option : std::string(part) + " of " + option;
}

/*! Reads the whole text as a number (the words of infinity and NaN included, which
	requireFinite() refuses with its own message); false with the number reader's message in
	'problem' otherwise.
*/
bool optionNumber(const std::string & text, const std::string & subject, double & value, std::string & problem) {
	const KOR::NumberTextStatus status = KOR::readNumber(text, value, KOR::NF_Take);
	if (status == KOR::NT_Ok)
		return true;
	problem = KOR::numberTextMessage(status, text, subject);
	return false;
}

/*! As optionNumber(), for a whole number of type T. */
template <typename T>
bool optionWholeNumber(const std::string & text, const std::string & subject, T & value, std::string & problem) {
	// T sets both the accepted range and the range named in the message, so an unsigned type
	// refuses negative numbers and does not wrap them.
	const KOR::NumberTextStatus status = KOR::readWholeNumber<T>(text, value);
	if (status == KOR::NT_Ok)
		return true;
	problem = KOR::numberTextMessage(status, text, subject, std::string(), true, KOR::wholeNumberRange<T>());
	return false;
}

/*! A width as the run report writes it: the shortest text that reads back to the value. */
std::string widthText(double width) {
	return KOR::roundTripText(width, 6);
}

} // namespace


// These defaults stay in force wherever an option is absent or its direction is not selected,
// because the evaluation steps then leave the member alone.
DiscretisationOptions::DiscretisationOptions() :
	m_mode(MODE_AUTO),
	m_commonStretch(DEFAULT_STRETCH),
	m_directions(7),
	m_equiKind(EQUI_NONE),
	m_xCount(1),
	m_xWidth(FALLBACK_WIDTH)
{
	for (int i = 0; i < NUM_AXES; ++i) {
		m_stretch[i] = DEFAULT_STRETCH;
		m_minWidth[i] = DEFAULT_MIN_WIDTH;
		// The largest double stands for "no upper limit", so any width passes until a maximum is
		// given.
		m_maxWidth[i] = std::numeric_limits<double>::max();
	}
}


int DiscretisationOptions::evaluate(const ArgParser & args, unsigned int nx, unsigned int ny, unsigned int nz) {
	// The mode comes first: the warnings, the common stretch factor and the check of the factors
	// all depend on it.
	int res = evaluateMode(args);
	if (res != EXIT_OK)
		return res;
	warnUnusedOptions(args);
	res = evaluateRange(args, nx, ny, nz);
	if (res != EXIT_OK)
		return res;
	res = evaluateStretchFactors(args);
	if (res != EXIT_OK)
		return res;
	// Tested only after the range and the stretch factors, so a malformed selection or factor is
	// reported with its own exit code even when the grid is empty too.
	if (nx == 0 || ny == 0 || nz == 0) {
		error("Invalid discretisation for x, y, z in project file found. Please check project file.");
		return EXIT_EMPTY_GRID;
	}
	// The directions must be known before the next two steps, which both skip the axes that are
	// not selected.
	evaluateDirections(args);
	checkStretchFactors(args);
	return evaluateElementWidths(args);
}


void DiscretisationOptions::warnUnusedOptions(const ArgParser & args) const {
	// the modes by bit: auto 1, equi 2, vari 4
	const unsigned int AUTO = 1, EQUI = 2, VARI = 4;
	// Each row pairs an option with the modes that read it. Mode, selection and direction are not
	// listed because they are evaluated in every mode. An option added for some modes only needs a
	// row here to be warned about.
	const struct {
		bool			m_given;
		std::string		m_keyword;
		bool			m_flag;
		unsigned int	m_readBy;
	} options[] = {
		{ args.hasOption(Keywords::O_LEVEL_OF_DETAIL), ArgParser::keyword(Keywords::O_LEVEL_OF_DETAIL), false, AUTO },
		{ args.hasOption(Keywords::O_STRETCH_X), ArgParser::keyword(Keywords::O_STRETCH_X), false, AUTO | VARI },
		{ args.hasOption(Keywords::O_STRETCH_Y), ArgParser::keyword(Keywords::O_STRETCH_Y), false, AUTO | VARI },
		{ args.hasOption(Keywords::O_STRETCH_Z), ArgParser::keyword(Keywords::O_STRETCH_Z), false, AUTO | VARI },
		{ args.hasOption(Keywords::O_MINIMUM_X), ArgParser::keyword(Keywords::O_MINIMUM_X), false, AUTO | VARI },
		{ args.hasOption(Keywords::O_MINIMUM_Y), ArgParser::keyword(Keywords::O_MINIMUM_Y), false, AUTO | VARI },
		{ args.hasOption(Keywords::O_MINIMUM_Z), ArgParser::keyword(Keywords::O_MINIMUM_Z), false, AUTO | VARI },
		{ args.hasOption(Keywords::O_MAXIMUM_X), ArgParser::keyword(Keywords::O_MAXIMUM_X), false, AUTO | VARI },
		{ args.hasOption(Keywords::O_MAXIMUM_Y), ArgParser::keyword(Keywords::O_MAXIMUM_Y), false, AUTO | VARI },
		{ args.hasOption(Keywords::O_MAXIMUM_Z), ArgParser::keyword(Keywords::O_MAXIMUM_Z), false, AUTO | VARI },
		{ args.hasOption(Keywords::O_N_XYZ), ArgParser::keyword(Keywords::O_N_XYZ), false, EQUI },
		{ args.hasOption(Keywords::O_N_XYZ_EACH), ArgParser::keyword(Keywords::O_N_XYZ_EACH), false, EQUI },
		{ args.hasOption(Keywords::O_D_XYZ), ArgParser::keyword(Keywords::O_D_XYZ), false, EQUI },
		{ args.isSet(Keywords::F_LEFT), ArgParser::keyword(Keywords::F_LEFT), true, VARI },
		{ args.isSet(Keywords::F_RIGHT), ArgParser::keyword(Keywords::F_RIGHT), true, VARI },
		{ args.isSet(Keywords::F_TOP), ArgParser::keyword(Keywords::F_TOP), true, VARI },
		{ args.isSet(Keywords::F_BOTTOM), ArgParser::keyword(Keywords::F_BOTTOM), true, VARI },
		{ args.isSet(Keywords::F_FRONT), ArgParser::keyword(Keywords::F_FRONT), true, VARI },
		{ args.isSet(Keywords::F_BACK), ArgParser::keyword(Keywords::F_BACK), true, VARI },
	};
	const char * const MODE_NAMES[] = { "auto", "equi", "vari" };
	const unsigned int MODE_BITS[] = { AUTO, EQUI, VARI };
	// Both arrays are indexed with m_mode, so their order has to match the mode enumeration.
	const unsigned int mode = MODE_BITS[m_mode];
	for (const auto & o : options) {
		// With stretchX in the mode equi, the readers are 1 | 4 = 5 and the mode bit is 2; 5 & 2
		// is 0, so the warning is given. An option that was not typed is passed over.
		if (!o.m_given || (o.m_readBy & mode) != 0)
			continue;
		std::vector<std::string> readers;
		for (int m = 0; m < 3; ++m) {
			if ((o.m_readBy & MODE_BITS[m]) != 0)
				readers.push_back(std::string("'") + MODE_NAMES[m] + "'");
		}
		// Here there are one or two readers: an option read by all three modes would have matched
		// the current one above. That is why readers[1] exists whenever there is not just one.
		const bool one = readers.size() == 1;
		warning(KOR::FormatString("The %1 '%2' has no effect in the mode '%3': only the %4 %5 %6 it.")
				.arg(o.m_flag ? "flag" : "option").arg(o.m_keyword).arg(MODE_NAMES[m_mode]).arg(one ? "mode" : "modes")
				.arg(one ? readers[0] : readers[0] + " and " + readers[1]).arg(one ? "reads" : "read"));
	}
}


void DiscretisationOptions::checkStretchFactors(const ArgParser & args) const {
	// The equidistant mode does not use the factors, so an unsuitable one is no reason to stop
	// there.
	if (m_mode == MODE_EQUI)
		return;
	for (int i = 0; i < NUM_AXES; ++i) {
		// A factor for a direction that is left alone is not checked.
		if ((m_directions & DIRECTION_BITS[i]) == 0)
			continue;
		// the automatic mode grows the steps by the factor; the variable mode's stretching
		// function takes a factor greater than 0
		const bool usable = m_mode == MODE_AUTO ? m_stretch[i] >= 1 : m_stretch[i] > 0;
		if (usable)
			continue;
		// Without an option of its own the axis has the common factor. The default of 1.25 passes
		// both tests, so a common factor that fails can only have come from level-of-detail, and
		// that is the option to name.
		const std::string option = args.hasOption(STRETCH_OPTIONS[i]) ? ArgParser::keyword(STRETCH_OPTIONS[i])
																	  : ArgParser::keyword(Keywords::O_LEVEL_OF_DETAIL);
		throw KOR::Exception(KOR::FormatString("The stretch factor %1 in %2 of option '%3' cannot be used by the %4 "
											   "discretisation: it must be %5.").arg(m_stretch[i]).arg(AXIS_NAMES[i])
							 .arg(option).arg(m_mode == MODE_AUTO ? "automatic" : "variable")
							 .arg(m_mode == MODE_AUTO ? "at least 1" : "greater than 0"), MAIN_ID);
	}
}


int DiscretisationOptions::evaluateMode(const ArgParser & args) {
	// Without the option this is the parser's default text "auto". The comparison is exact, so
	// "Auto" is refused.
	const std::string & mode = args.value(Keywords::O_MODE);
	if (mode == "auto") {
		m_mode = MODE_AUTO;
		info("Using automatic discretization.\n");
		m_commonStretch = DEFAULT_STRETCH;
		if (args.hasOption(Keywords::O_LEVEL_OF_DETAIL)) {
			// Read into a local variable first, so that the common factor keeps its default when
			// the text is no number.
			double level = 0;
			std::string problem;
			if (!optionNumber(args.value(Keywords::O_LEVEL_OF_DETAIL),
							  optionSubject(ArgParser::keyword(Keywords::O_LEVEL_OF_DETAIL)), level, problem))
			{
				error(problem);
				error("Invalid value for all stretch factos submitted to parser.");
				return EXIT_LEVEL_OF_DETAIL;
			}
			requireFinite(level, args.value(Keywords::O_LEVEL_OF_DETAIL),
						  ArgParser::keyword(Keywords::O_LEVEL_OF_DETAIL));
			// Zero and negative levels are passed over and 1.25 stays. A level such as 0.5 is
			// accepted here but stopped later by checkStretchFactors(), which asks for at least 1
			// in this mode.
			if (level > 0)
				m_commonStretch = level;
		}
	}
	else if (mode == "vari") {
		m_mode = MODE_VARI;
		m_commonStretch = DEFAULT_STRETCH;
	}
	else if (mode == "equi") {
		m_mode = MODE_EQUI;
		const std::string nXYZ = ArgParser::keyword(Keywords::O_N_XYZ);
		const std::string nXYZEach = ArgParser::keyword(Keywords::O_N_XYZ_EACH);
		const std::string dXYZ = ArgParser::keyword(Keywords::O_D_XYZ);
		// Every given option is read before the number of options is judged, so a malformed value
		// is reported ahead of the complaint about combining them. m_equiKind holds the last one
		// read, which is the only one whenever the checks below let the run go on.
		int given = 0;
		if (args.hasOption(Keywords::O_N_XYZ)) {
			++given;
			evaluateCounts(args.value(Keywords::O_N_XYZ), nXYZ);
			m_equiKind = EQUI_TOTAL_COUNT;
		}
		if (args.hasOption(Keywords::O_N_XYZ_EACH)) {
			++given;
			evaluateCounts(args.value(Keywords::O_N_XYZ_EACH), nXYZEach);
			m_equiKind = EQUI_COUNT_EACH;
		}
		if (args.hasOption(Keywords::O_D_XYZ)) {
			++given;
			evaluateWidths(args.value(Keywords::O_D_XYZ));
			m_equiKind = EQUI_WIDTH;
		}
		if (given == 0)
			throw KOR::Exception(KOR::FormatString("Equi-distant mode requires one of the options %1, %2 or %3.")
								 .arg(nXYZ).arg(nXYZEach).arg(dXYZ), MAIN_ID);
		if (given > 1)
			throw KOR::Exception(KOR::FormatString("Cannot have options %1, %2 and %3 at the same time, please use only one!")
								 .arg(nXYZ).arg(nXYZEach).arg(dXYZ), MAIN_ID);
		// Set in this mode as well, because evaluateStretchFactors() copies it to every axis
		// without an option of its own, whatever the mode.
		m_commonStretch = DEFAULT_STRETCH;
	}
	else {
		error("Invalid discretisation mode set.");
		return EXIT_FAILED;
	}
	return EXIT_OK;
}


void DiscretisationOptions::evaluateCounts(const std::string & value, const std::string & keyword) {
	std::vector<std::string> parts = split(value, ',');
	if (parts.size() != 3)
		throw KOR::Exception(KOR::FormatString("Element counts not specified correctly in option '%1' ('%2': %3, not "
											   "3). Please use pattern (<nxValue>,<nyValue>,<nzValue>).")
							 .arg(keyword).arg(value).arg(partCount(parts.size())), MAIN_ID);
	// The brackets can only sit on the outer parts: "(10,20,30)" is split into "(10", "20" and
	// "30)". Since they are merely trimmed off, "10,20,30" is accepted too.
	KOR::trim(parts[0], "(");
	KOR::trim(parts[2], ")");
	unsigned int counts[NUM_AXES];
	for (int i = 0; i < NUM_AXES; ++i) {
		// a count is a whole number in digits: no fraction, no exponent, no hexadecimal, and
		// neither a negative one nor one beyond the unsigned range
		const std::string part = std::string("n") + AXIS_NAMES[i];
		std::string problem;
		// The reader's message is wrapped in a second exception, so the user sees both the exact
		// problem and the hint about the syntax.
		if (!optionWholeNumber(parts[i], optionSubject(keyword, part.c_str()), counts[i], problem))
			throw KOR::Exception(KOR::Exception(problem, MAIN_ID),
								 KOR::FormatString("Invalid  argument for n%1. Please check command line syntax.")
								 .arg(AXIS_NAMES[i]), MAIN_ID);
	}
	// All three counts must be valid, but only the one for x is kept. A count of 0 is raised to 1,
	// so "(0,5,5)" gives 1.
	m_xCount = counts[AXIS_X] == 0 ? 1 : counts[AXIS_X];
}


void DiscretisationOptions::evaluateWidths(const std::string & value) {
	std::vector<std::string> parts = split(value, ',');
	if (parts.size() != 3)
		throw KOR::Exception(KOR::FormatString("Element widths not specified correctly in option '%1' ('%2': %3, not "
											   "3). Please use pattern (<dxValue>,<dyValue>,<dzValue>) with '.' as "
											   "decimal point.").arg(ArgParser::keyword(Keywords::O_D_XYZ)).arg(value)
							 .arg(partCount(parts.size())), MAIN_ID);
	// As with the counts, only the outer parts can carry a bracket.
	KOR::trim(parts[0], "(");
	KOR::trim(parts[2], ")");
	double widths[NUM_AXES];
	for (int i = 0; i < NUM_AXES; ++i) {
		const std::string part = std::string("d") + AXIS_NAMES[i];
		std::string problem;
		if (!optionNumber(parts[i], optionSubject(ArgParser::keyword(Keywords::O_D_XYZ), part.c_str()), widths[i],
						  problem))
		{
			throw KOR::Exception(KOR::Exception(problem, MAIN_ID),
								 KOR::FormatString("Invalid argument for d%1. Please check command line syntax.")
								 .arg(AXIS_NAMES[i]), MAIN_ID);
		}
		// Has to come in addition to the test for a positive width, since infinity is greater than
		// 0 and would pass that one.
		requireFinite(widths[i], parts[i], ArgParser::keyword(Keywords::O_D_XYZ), part.c_str());
		// a width of 0 or below would silently become a grid of 1 mm
		if (!(widths[i] > 0))
			throw KOR::Exception(KOR::FormatString("The width %1 of %2 in option '%3' cannot be used: an element width "
												   "must be greater than 0.").arg(widthText(widths[i])).arg(part)
								 .arg(ArgParser::keyword(Keywords::O_D_XYZ)), MAIN_ID);
	}
	// The widths for y and z are checked like the first one, but only the x width is stored.
	m_xWidth = widths[AXIS_X];
}


int DiscretisationOptions::evaluateRange(const ArgParser & args, unsigned int nx, unsigned int ny, unsigned int nz) {
	// Without a selection the range covers the whole grid, counted from 0 with the last index
	// included: 10 columns give 0 to 9.
	if (args.hasOption(Keywords::O_SELECTION)) {
		// "[(0,0,0);(9,4,2)]" becomes "[(0,0,0)" and "(9,4,2)]"; the brackets stay on until the
		// commas have been split as well.
		std::vector<std::string> coordinates = split(args.value(Keywords::O_SELECTION), ';');
		if (coordinates.size() != 2) {
			error("Invalid selection given on commandline! Please add two coordinates separated by semi-colon.");
			return EXIT_FAILED;
		}
		std::vector<std::string> first = split(coordinates[0], ',');
		if (first.size() != 3) {
			error("Invalid selection given on commandline! Please add a valid first coordinate using pattern: (x,y,z).");
			return EXIT_SELECTION_FIRST_COORDINATE;
		}
		std::vector<std::string> second = split(coordinates[1], ',');
		if (second.size() != 3) {
			error("Invalid selection given on commandline! Please add a valid second coordinate using pattern: (x,y,z).");
			return EXIT_SELECTION_SECOND_COORDINATE;
		}
		// The outer bracket is found only on the first and the last coordinate, yet both are
		// trimmed with the same characters, so a selection without the square brackets is read in
		// the same way.
		KOR::trim(first[0], "[(");
		KOR::trim(second[0], "[(");
		KOR::trim(first[2], ")]");
		KOR::trim(second[2], ")]");
		// This order, first coordinate and then second, has to agree with INDEX_NAMES and with the
		// arguments of m_range.set() below.
		const std::string * parts[6] = { &first[0], &first[1], &first[2], &second[0], &second[1], &second[2] };
		unsigned int indices[6];
		const char * const INDEX_NAMES[6] = { "x1", "y1", "z1", "x2", "y2", "z2" };
		for (int i = 0; i < 6; ++i) {
			// an element index is a whole number from 0 up (a negative one would wrap to a huge one)
			std::string problem;
			if (!optionWholeNumber(*parts[i], optionSubject(ArgParser::keyword(Keywords::O_SELECTION), INDEX_NAMES[i]),
								   indices[i], problem))
			{
				error(problem);
				error("Invalid selection given on commandline! Please check selection string.");
				return EXIT_SELECTION_INDEX;
			}
		}
		m_range.set(indices[0], indices[1], indices[2], indices[3], indices[4], indices[5]);
	}
	else {
		// an empty step vector gives a wrapped end index here; evaluate() rejects such grids
		m_range.set(0, 0, 0, nx - 1, ny - 1, nz - 1);
	}
	info(KOR::FormatString("Discretizing range: %1\n").arg(m_range.formattedString()));
	return EXIT_OK;
}


int DiscretisationOptions::evaluateStretchFactors(const ArgParser & args) {
	// Indexed by axis like STRETCH_OPTIONS, so each axis ends the program with its own exit code.
	const exitCode_t codes[] = { EXIT_STRETCH_X, EXIT_STRETCH_Y, EXIT_STRETCH_Z };
	for (int i = 0; i < NUM_AXES; ++i) {
		if (!args.hasOption(STRETCH_OPTIONS[i])) {
			// An axis option takes precedence over the common factor: in the mode auto with
			// level-of-detail 1.5 and stretchY 2, the factors are 1.5, 2 and 1.5.
			m_stretch[i] = m_commonStretch;
			continue;
		}
		std::string problem;
		if (!optionNumber(args.value(STRETCH_OPTIONS[i]), optionSubject(ArgParser::keyword(STRETCH_OPTIONS[i])),
						  m_stretch[i], problem))
		{
			error(problem);
			error(KOR::FormatString("Invalid value for stretch %1 factor submitted to parser.").arg(AXIS_NAMES[i]));
			return codes[i];
		}
		requireFinite(m_stretch[i], args.value(STRETCH_OPTIONS[i]), ArgParser::keyword(STRETCH_OPTIONS[i]));
	}
	// Nothing is printed in the equidistant mode, where the factors have no effect.
	if (m_mode != MODE_EQUI)
		info(KOR::FormatString("Using stretch factors: %1/%2/%3\n")
			 .arg(m_stretch[AXIS_X]).arg(m_stretch[AXIS_Y]).arg(m_stretch[AXIS_Z]));
	return EXIT_OK;
}


void DiscretisationOptions::evaluateDirections(const ArgParser & args) {
	if (!args.hasOption(Keywords::O_DIRECTION)) {
		info("Discretising in all directions\n");
		m_directions = 7;
		return;
	}
	// Works on a copy, because the letters found are removed from it while the message at the end
	// shows the value as typed.
	std::string text = args.value(Keywords::O_DIRECTION);
	m_directions = 0;
	for (int i = 0; i < NUM_AXES; ++i) {
		if (text.find(AXIS_LETTERS[i]) == std::string::npos)
			continue;
		m_directions |= DIRECTION_BITS[i];
		// Each known letter is taken out, so whatever remains is foreign. "ZX" sets 1 | 4 = 5 and
		// leaves nothing, while "XA" leaves "A" and is refused, as is a lower-case "x". Order and
		// repetition of the letters make no difference.
		text = KOR::replace_string(text, AXIS_LETTERS[i], "", KOR::ReplaceAll);
	}
	KOR::trim(text, " \t\r");
	if (!text.empty())
		throw KOR::Exception(KOR::FormatString("Invalid format/value for argument '%1'")
							 .arg(ArgParser::keyword(Keywords::O_DIRECTION)), MAIN_ID);
	info(KOR::FormatString("Discretising in direction: %1\n").arg(args.value(Keywords::O_DIRECTION)));
}


int DiscretisationOptions::evaluateElementWidths(const ArgParser & args) {
	for (int i = 0; i < NUM_AXES; ++i) {
		// Width options of a direction that is not selected are not even read, so a malformed
		// value there goes unreported and the defaults stay.
		if ((m_directions & DIRECTION_BITS[i]) == 0)
			continue;
		const std::string minKeyword = ArgParser::keyword(MINIMUM_OPTIONS[i]);
		const std::string maxKeyword = ArgParser::keyword(MAXIMUM_OPTIONS[i]);
		// The minimum is settled before the maximum, which is compared with it below.
		if (args.hasOption(MINIMUM_OPTIONS[i])) {
			std::string problem;
			if (!optionNumber(args.value(MINIMUM_OPTIONS[i]), optionSubject(minKeyword), m_minWidth[i], problem)) {
				error(problem);
				error(KOR::FormatString("Invalid  argument for minimum %1 option. Please check command line syntax.")
					  .arg(AXIS_NAMES[i]));
				return EXIT_FAILED;
			}
			requireFinite(m_minWidth[i], args.value(MINIMUM_OPTIONS[i]), minKeyword);
		}
		if (args.hasOption(MAXIMUM_OPTIONS[i])) {
			// Kept in a local variable so that m_maxWidth takes over only a width that has passed
			// every check.
			double maxWidth = 0;
			std::string problem;
			if (!optionNumber(args.value(MAXIMUM_OPTIONS[i]), optionSubject(maxKeyword), maxWidth, problem)) {
				error(problem);
				error(KOR::FormatString("Invalid  argument for maximum %1 option. Please check command line syntax.")
					  .arg(AXIS_NAMES[i]));
				return EXIT_FAILED;
			}
			requireFinite(maxWidth, args.value(MAXIMUM_OPTIONS[i]), maxKeyword);
			// a maximum below the minimum cannot be met; dropping it would make elements wider
			// than the user asked for. Equal widths give a uniform grid.
			if (maxWidth < m_minWidth[i]) {
				error(KOR::FormatString("The maximum element width %1 m of option '%2' is below the minimum element "
										"width %3 m of option '%4'%5; the maximum must be at least the minimum.")
					  .arg(widthText(maxWidth)).arg(maxKeyword).arg(widthText(m_minWidth[i])).arg(minKeyword)
					  .arg(args.hasOption(MINIMUM_OPTIONS[i]) ? "" : " (its default)"));
				return EXIT_FAILED;
			}
			m_maxWidth[i] = maxWidth;
		}
	}
	// All three axes are printed, so a direction that was not selected shows its defaults.
	info(KOR::FormatString("Using minimum element widths: %1/%2/%3\n")
		 .arg(m_minWidth[AXIS_X]).arg(m_minWidth[AXIS_Y]).arg(m_minWidth[AXIS_Z]));
	info(KOR::FormatString("Using maximum element widths: %1/%2/%3\n")
		 .arg(m_maxWidth[AXIS_X]).arg(m_maxWidth[AXIS_Y]).arg(m_maxWidth[AXIS_Z]));
	return EXIT_OK;
}

} // namespace CMD
