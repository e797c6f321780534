#ifndef KOR_StringUtilsH
#define KOR_StringUtilsH

#include <cstddef>
#include <ios>
#include <iosfwd>
#include <list>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_NumberText.h"
#include "KOR_Unit.h"

/*! \file KOR_StringUtils.h
	Text utilities of the base library: trimming, splitting and keywords; sectioned text;
	conversion between text and numbers; case-insensitive comparison, edit distances and
	character tests; text replacement and line layout.

	All functions work on 8-bit byte strings without encoding knowledge.
	Case is changed per byte as in the "C" locale (only A-Z and a-z).
*/

namespace KOR {

// *** Trimming, splitting and keywords ***

/*! Flag bits of the flag-driven explode(); all other bits are ignored. */
enum SplitFlags {
	/*! Trim every token with " \t\r\n". */
	SplitTrim		= 1,
	/*! Keep empty tokens (otherwise they are dropped). */
	SplitKeepEmpty	= 2,
	/*! Double quotes group text in which separators do not split; the quotes are trimmed. */
	SplitQuoted		= 4
};

/*! Removes, in place, every leading and trailing character that is in 'characters'.
	A text made only of such characters becomes empty; an empty set changes nothing.
*/
void trim(std::string & text, const std::string & characters = " \t\r");

/*! Returns a copy of 'text' trimmed as trim() does. */
std::string trim_copy(const std::string & text, const std::string & characters = " \t\r");

/*! Function object returning its argument trimmed of blanks, tabs and carriage returns. */
struct trimmer {
	std::string operator()(const std::string & text) const { return trim_copy(text, " \t\r"); }
};

/*! Removes, in place, one leading "[", one trailing "]" and then one trailing "=".
	Returns the same string.
*/
std::string & trim_keyword(std::string & text);

/*! Cuts the text at its first ";" (in place) and returns the same string. */
std::string & remove_comment(std::string & text);

/*! With a "=" in the line: keyword = text before the first "=", value = text after it,
	both trimmed of " \t\r"; returns true. Otherwise keyword becomes empty, value a copy
	of the whole (untrimmed) line, and the result is false.
*/
bool extract_keyword(const std::string & line, std::string & keyword, std::string & value);

/*! Splits at every 'separator'; empty tokens are dropped (a run of separators counts as
	one); with 'trimTokens' every token is trimmed of " \t\r" (a token emptied by trimming
	stays). No token at all gives one empty token. Returns the number of tokens.
*/
std::size_t explode(const std::string & text, std::list<std::string> & tokens, char separator, bool trimTokens);
/*! Vector form of the function above; behaves identically. */
std::size_t explode(const std::string & text, std::vector<std::string> & tokens, char separator, bool trimTokens);

/*! Splits at every character of 'separators' under 'flags' (SplitFlags).
	Without SplitKeepEmpty empty tokens are dropped, so an empty text gives no token.
	Returns the number of tokens.
*/
std::size_t explode(const std::string & text, std::vector<std::string> & tokens, const std::string & separators, int flags);

/*! Splits at every character of 'separators' and records the separators: 'separatorRecord'
	becomes a string of 500 characters whose position k holds the separator that ended
	token k (a blank for a last token ended by the end of the text), all other positions NUL.
	Empty tokens are kept, except after the last separator; nothing is trimmed; the text after
	the 500th separator is ignored. No token at all gives one empty token.
	Returns the number of tokens.
*/
std::size_t explode(const std::string & text, std::list<std::string> & tokens, std::string & separatorRecord,
					const std::string & separators);

/*! Returns the non-empty runs between 'separator' characters, untrimmed; stops after
	'maxTokens' tokens (a negative value means no limit, 0 behaves like 1).
*/
std::vector<std::string> explode(const std::string & text, char separator, int maxTokens = -1);

/*! Splits at the first occurrence of 'separator' into at most two tokens (text before,
	text after). Without separator: the whole text as one token. Returns the number of tokens.
*/
std::size_t explode_in2(const std::string & text, std::vector<std::string> & tokens, char separator);
/*! As above, splitting at the first character that is in 'separators'. */
std::size_t explode_in2(const std::string & text, std::vector<std::string> & tokens, const std::string & separators);

/*! Splits a comma-separated line at "," outside double quotes; quotes stay in the fields,
	empty fields are kept except a last empty one. An empty line gives no field.
	Returns the number of fields.
*/
std::size_t explode_csv(const std::string & text, std::list<std::string> & tokens);
/*! Vector form of the function above. */
std::size_t explode_csv(const std::string & text, std::vector<std::string> & tokens);

/*! Number of words separated by white space, as a standard input stream extracts them. */
unsigned int count_tokens(const std::string & text);

/*! Position (0 for the first) of the first of the words in 'tokens', separated by blanks,
	tabs or line breaks, that equals 'token' exactly; -1 when none does.
*/
int token_position(const char * tokens, const std::string & token);

/*! The texts concatenated with 'separator' between two neighbours (none after the last);
	an empty list gives the empty text.
*/
std::string join(const std::vector<std::string> & texts, char separator);
/*! List form of the function above. */
std::string join(const std::list<std::string> & texts, char separator);


// *** Sectioned text ***

/*! Cuts the lines of a stream into sections.

	'sections' is resized to the number of titles, every entry empty; titles that never occur
	keep an empty entry. Blank lines (only " \t\r") are skipped, as are lines whose first
	non-blank character is one of 'commentChars'. A line that, trimmed of " \t\r" and passed
	through trim_keyword(), equals a title (case-sensitive; the first of equal titles counts)
	makes that title the current section and is not stored; a repeated header continues the same
	entry. Every other line is appended as read, followed by a line feed, to the current section.
	A content line before the first header throws "Expected section header in first non-empty
	line:\n'%1'" ("[KOR::explode_sections]"). Reading ends when the stream fails.
*/
void explode_sections(std::istream & in, const std::vector<std::string> & titles,
					  std::vector<std::string> & sections, const std::string & commentChars);

/*! The lines of 'text' cut into sections as above, with ";" and "#" as comment characters. */
void explode_sections(const std::string & text, const std::vector<std::string> & titles,
					  std::vector<std::string> & sections);

/*! A list of lines cut into sections as above; each content line is appended as one element. */
void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & titles,
					  std::vector<std::vector<std::string> > & sections, const std::string & commentChars);
/*! As above, the content lines moved from 'lines' into the sections (a long line is not copied). */
void explode_sections(std::vector<std::string> && lines, const std::vector<std::string> & titles,
					  std::vector<std::vector<std::string> > & sections, const std::string & commentChars);
/*! As the list form above; 'lineIndices' receives, for every line of each section, its index in
	'lines', so that a reader can name the line of the file it came from.
*/
void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & titles,
					  std::vector<std::vector<std::string> > & sections, const std::string & commentChars,
					  std::vector<std::vector<std::size_t> > & lineIndices);

/*! Cuts a text into the blocks headed by 'title', one block per occurrence of the header, in
	text order. Every line is first cut at its first ";" and trimmed of " \t\r"; empty lines
	are skipped; a header line starts a new empty block; every other line is appended, cleaned
	and followed by a line feed, to the last block. A content line before the first header throws
	"Expected keyword/section title!" ("[explode_section]").
*/
void explode_section(const std::string & text, const std::string & title, std::vector<std::string> & blocks);

/*! A list of lines cut into the blocks headed by 'title'; blank lines are skipped, content lines
	are kept as read (no comment handling). A content line before the first header throws
	"Expected section header in first non-empty line:\n'%1'" ("[KOR::explode_section]").
*/
void explode_section(const std::vector<std::string> & lines, const std::string & title,
					 std::vector<std::vector<std::string> > & blocks);
/*! As above; 'lineIndices' receives, for every line of each block, its index in 'lines'. */
void explode_section(const std::vector<std::string> & lines, const std::string & title,
					 std::vector<std::vector<std::string> > & blocks, std::vector<std::vector<std::size_t> > & lineIndices);


// *** Number conversion and formatting ***

namespace detail {

/*! Reads the whole text as one value of type T through the suite's number reader
	(KOR_NumberText.h): whole numbers for integer types, doubles with the words of infinity
	and NaN. False when the text is anything else.
*/
template <typename T>
bool readWholeText(std::string_view text, T & value) {
	if constexpr (std::is_integral_v<T>) {
		return readWholeNumber<T>(text, value) == NT_Ok;
	}
	else if constexpr (std::is_floating_point_v<T>) {
		double v = 0;
		if (readNumber(text, v, NF_Take) != NT_Ok)
			return false;
		value = static_cast<T>(v);
		return true;
	}
	else {
		// other types as a stream reads them, the whole text blanks aside
		std::istringstream in = ClassicLocale::inputStream(std::string(text));
		T val = T();
		if (!(in >> val))
			return false;
		in >> std::ws;
		if (!in.eof())
			return false;
		value = val;
		return true;
	}
}

} // namespace detail

/*! Reads the whole text, blanks around it aside, as one value of type T in the classic "C"
	locale, whatever the global locale (no digit grouping, '.' as decimal point). Integer types
	take digits only and refuse values beyond the type (also a negative one for an unsigned
	type); doubles take the words of infinity and NaN, but no number beyond their range.
	Anything else, also text after the value ("12 apples"), throws KOR::Exception
	"Could not convert '%1' into value." ("[string2val]").
*/
template <typename T>
T string2val(const std::string & text) {
	T val = T();
	if (!detail::readWholeText(text, val))
		throw Exception(FormatString("Could not convert '%1' into value.").arg(text), "[string2val]");
	return val;
}

/*! True for "true" or "1", false for "false" or "0" (exact, case-sensitive, untrimmed);
	anything else throws "Could not convert '%1' into bool." ("[KOR::string2val<bool>]").
*/
template <>
bool string2val<bool>(const std::string & text);

/*! As string2val(): the whole text, blanks around it aside, is one number ('.' as decimal
	point, optional sign and exponent), or "inf", "infinity", "nan" (any letter case, with a
	sign) or "1.#QNAN", which give infinity and NaN. A number beyond the range of a double
	("1e400") and any other text throw "Could not convert '%1' into value."
	("[KOR::string2val<double>]").
*/
template <>
double string2val<double>(const std::string & text);

/*! Like string2val(), returning 'defaultValue' instead of throwing. */
template <typename T>
T string2valDef(const std::string & text, const T & defaultValue) {
	T val = T();
	if (!detail::readWholeText(text, val))
		return defaultValue;
	return val;
}

/*! The value as a default-constructed output string stream writes it (in the "C" locale):
	integers in decimal, without padding or group separators.
*/
template <typename T>
std::string val2string(const T & value) {
	std::ostringstream out = ClassicLocale::outputStream();
	out << value;
	return out.str();
}

/*! Default stream formatting (6 significant digits, general notation, "C" locale);
	a NaN gives "1.#QNAN".
*/
template <>
std::string val2string<double>(const double & value);

/*! Clears 'values', then appends the numbers of the white-space separated list (blank, tab,
	line feed, carriage return), each token read whole as string2val<double> reads a text.
	A token that is not one number throws "'%1' at character pos #%2 is not a valid number."
	(a number beyond the range of a double: "'%1' at character pos #%2 lies beyond the range
	of double values.") ("[KOR::string2valueVector]"), %1 the token, %2 its 0-based position
	in the text; the values read before stay.
*/
void string2valueVector(const std::string & text, std::vector<double> & values);

/*! Calls 'f' with every token of 'text' in order, tokens being separated by blanks, tabs,
	carriage returns and line feeds (isNumberBlank()), each as a view into the text: nothing is
	copied, so that lists of millions of values are read in place. Stops when 'f' returns false
	and returns false then; true when every token was passed.
*/
template <typename F>
bool forEachBlankSeparatedToken(std::string_view text, F && f) {
	const char * p = text.data();
	const char * const end = p + text.size();
	for (;;) {
		while (p != end && isNumberBlank(*p))
			++p;
		if (p == end)
			return true;
		const char * tokenEnd = p;
		while (tokenEnd != end && !isNumberBlank(*tokenEnd))
			++tokenEnd;
		if (!f(std::string_view(p, static_cast<std::size_t>(tokenEnd - p))))
			return false;
		p = tokenEnd;
	}
}

/*! The number of tokens forEachBlankSeparatedToken() passes. */
std::size_t countBlankSeparatedTokens(std::string_view text);

/*! Clears 'values', then appends the white-space separated values of type T, each token read
	whole as string2val<T> reads a text. Returns false, with the values before it kept, at
	the first token that is not one such value.
*/
template <typename T>
[[nodiscard]] bool string2vector(const std::string & text, std::vector<T> & values) {
	values.clear();
	return forEachBlankSeparatedToken(text, [&values](std::string_view token) {
		T val = T();
		if (!detail::readWholeText(token, val))
			return false;
		values.push_back(val);
		return true;
	});
}

/*! Writes 'value' with a standard output string stream ("C" locale): 'flags' are added to
	the stream's flags, 'precision' is set, and 'width' is set when not 0.
*/
std::string format_double(double value, int precision, std::ios_base::fmtflags flags = std::ios_base::fmtflags(),
						  int width = 0);

/*! The unit named between the last "[" and the last "]" ("Temperature [C]" gives C). The name is
	taken untrimmed; the undefined unit (id 0) when there is no such bracket pair or no unit of
	that name.
*/
Unit extract_unit(const std::string & text);

/*! Splits "major.minor.patch" at "." (trimmed, empty parts dropped) and reads the first
	three parts with read_version_part(); missing minor/patch give 0. A part that cannot be
	read throws "Cannot parse version string '%1'" ("[decode_version_number]").
*/
void decode_version_number(const std::string & text, unsigned int & major, unsigned int & minor,
						   unsigned int & patch);

/*! The number of one part of a version text: the digits it begins with, which must fit an
	unsigned int; what follows them is a label of the version ("8-beta" gives 8). False for a
	part that does not begin with a digit.
*/
bool read_version_part(const std::string & part, unsigned int & value);

/*! The unsigned number between the first "(" and the first ")"; 'defaultValue' when the
	brackets are missing or misordered, or the conversion fails.
*/
unsigned int extractFromParenthesis(const std::string & text, unsigned int defaultValue);

/*! One number "(n)" or two numbers "(n,x)" between the first "(" and the first ")":
	n as unsigned, x as double. With one number only the first member is replaced; with two,
	both are replaced when both conversions succeed; otherwise 'defaultValue' is returned.
*/
std::pair<unsigned int, double> extractFromParenthesis(const std::string & text,
													   const std::pair<unsigned int, double> & defaultValue);

/*! Results of the name-and-value form of extractFromParenthesis(). */
enum ExtractResultType {
	/*! Name and value were read. */
	ERT_ValueRead		= 0,
	/*! No "(" or no ")": the whole text is the name. */
	ERT_NoParenthesis	= 1,
	/*! The first ")" stands before the first "(", or text other than blanks follows it. */
	ERT_BadParenthesis	= 2,
	/*! The text between the brackets is no value of type T. */
	ERT_BadValue		= 3
};

/*! Splits a text such as "GMRES(30)" into the name before the first "(" and the value between
	the first "(" and the first ")", read whole with string2val<T> ("GMRES(3x)" gives
	ERT_BadValue); text other than blanks after the ")" gives ERT_BadParenthesis. Without both
	brackets 'name' becomes the whole text. 'name' is always written, 'val' only when the
	result is ERT_ValueRead.
*/
template <typename T>
ExtractResultType extractFromParenthesis(const std::string & src, std::string & name, T & val) {
	const std::size_t open = src.find('(');
	const std::size_t close = src.find(')');
	if (open == std::string::npos || close == std::string::npos) {
		name = src;
		return ERT_NoParenthesis;
	}
	name = src.substr(0, open);
	if (close < open || src.find_first_not_of(" \t", close + 1) != std::string::npos)
		return ERT_BadParenthesis;
	try {
		val = string2val<T>(src.substr(open + 1, close - open - 1));
	}
	catch (std::exception &) {
		return ERT_BadValue;
	}
	return ERT_ValueRead;
}


// *** String comparison and character tests ***

/*! True when both texts have the same length and are equal ignoring ASCII case. */
bool string_nocase_compare(const std::string & a, const std::string & b);

/*! Case-insensitive strict weak order; bytes are compared as signed values after lowering,
	the end of the shorter text counting as 0.
*/
bool string_nocase_less(const std::string & a, const std::string & b);

/*! Position of the first case-insensitive occurrence of 'pattern' in 'text';
	npos when the text is empty or there is none; 0 for an empty pattern in a non-empty text.
*/
std::size_t string_nocase_find(const std::string & text, const std::string & pattern);

/*! Case-sensitive edit distance with a restricted transposition term. */
unsigned int levenshtein_distance(const std::string & a, const std::string & b);

/*! Smallest levenshtein_distance between the shorter text and any equally long window of the
	longer text.
*/
unsigned int levenshtein_distance_min(const std::string & a, const std::string & b);

/*! True when the text is well-formed UTF-8 (no overlong forms, surrogates, U+FFFE/U+FFFF,
	or code points above U+10FFFF).
*/
bool is_valid_utf8_string(const std::string & text);

/*! Offset of the first byte of a file's text that does not begin a valid UTF-8 sequence (a
	truncated, overlong or surrogate sequence, a code point above U+10FFFF, a lone
	continuation byte) or is a zero byte, which no text of the suite's files holds; npos when
	the whole text is valid.
*/
std::size_t first_invalid_utf8(std::string_view text);

/*! What is wrong with text of the file 'fileName' that is not valid UTF-8 (first_invalid_utf8()),
	'text' being the line that holds the first invalid byte, or the whole text from the file's
	start. Text in UTF-32 or UTF-16 (KOR::zero_byte_encoding()), and text whose first invalid
	byte is a zero byte, gives KOR::zero_byte_message() (KOR_TextEncoding.h): "Invalid UTF-8
	byte sequence in file '<path>': the file holds UTF-16 text, it must be saved as UTF-8."
	(UTF-32 alike) or "Zero byte in file '<path>', line 6, column 3: ...";
	other text gives, with the line counted from 1, "Invalid UTF-8 byte sequence in
	file '<path>', line 6: the file must be saved as UTF-8." and without a line (0) "Invalid
	UTF-8 byte sequence in file '<path>'.". Without a file name: "Invalid UTF-8 byte sequence."
	or "Invalid UTF-8 byte sequence in line 6.".
*/
std::string invalid_utf8_message(std::string_view text, const std::string & fileName, unsigned long long line = 0);

/*! The text with A-Z lowered (per byte, "C" locale). */
std::string tolower_string(std::string text);

/*! The text with a-z raised (per byte, "C" locale). */
std::string toupper_string(std::string text);


// *** Text replacement and line layout ***

/*! How replace_string() replaces. */
enum StringReplaceKind {
	ReplaceNothing	= 0,	///< the text is returned unchanged
	ReplaceAll		= 1,	///< every occurrence, left to right; inserted text is not searched again
	ReplaceFirst	= 2,	///< the first occurrence only
	ReplaceLast		= 3		///< the last occurrence only
};

/*! A copy of 'text' with 'search' replaced by 'replacement' as 'kind' says; an unknown kind
	replaces nothing. An empty search text only ever matches with ReplaceFirst (the replacement
	is put in front); ReplaceAll and ReplaceLast leave the text unchanged then.
*/
std::string replace_string(const std::string & text, const std::string & search,
						   const std::string & replacement, StringReplaceKind kind);

/*! A copy of 'text' without any of the characters in 'characters'. */
std::string delete_chars(const std::string & text, const std::string & characters);

/*! Returns the part of 'text' before the first 'c' and removes that part and 'c' from 'text'.
	Without 'c' the result is empty and 'text' stays unchanged.
*/
std::string read_until_char_cut(std::string & text, char c);

/*! Sets 'result' to the characters between the first "(" and the first ")" behind it and
	returns 0; returns 1 and leaves 'result' unchanged when either is missing.
*/
int extractFromParenthesis(const std::string & text, std::string & result);

/*! The text shortened to exactly 'maxLength' characters with "..." in the middle when it is
	longer than maxLength + 3; otherwise unchanged. A maximum length below 3 gives the first
	'maxLength' characters.
*/
std::string shorten_string(const std::string & text, unsigned int maxLength);

/*! Breaks the text at blanks and line feeds into lines of at most 'maxLineLength' characters
	(a single longer word gets a line of its own). Words are followed by a blank unless a line
	feed ended them; a line feed always ends the line. The last line is always added, even when
	empty; when the first word is too long the result starts with an empty line. Only the first
	500 separators are honoured.
*/
void break_string(const std::string & text, std::vector<std::string> & lines, int maxLineLength);

/*! Splits a message "[Class::method]  text" into its bracketed prefix (with the blanks and tabs
	behind it) and its body and breaks the body into lines (break_string). The prefix is only
	taken when something other than blanks and tabs follows it. With a prefix the line width is
	max(maxLineLength - prefix length - 2, prefix length + 20). With 'prefixEveryLine' every line
	but an empty last one becomes prefix + "  " + line.
*/
void parse_msg_string(const std::string & msg, std::string & prefix, std::vector<std::string> & lines,
					  int maxLineLength, bool prefixEveryLine);

/*! The five (text, replacement) pairs that convertXml2Html() applies in order:
	"&", the double quote, "<", ">" and the line feed.
*/
const std::vector<std::pair<std::string, std::string> > & substitutionTable();

/*! The text with "&", '"', "<", ">" and line feeds written as "&amp;", "&quot;", "&lt;", "&gt;"
	and "<br>".
*/
std::string convertXml2Html(const std::string & text);

} // namespace KOR

#endif // KOR_StringUtilsH
