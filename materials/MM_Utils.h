#ifndef MM_UtilsH
#define MM_UtilsH

#include <exception>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "MM_Material.h"
#include "MM_MaterialDirection.h"

namespace KOR {
class LinearSpline;
}

/*! \file MM_Utils.h
	Line layout shared by every writer of a material file section, and the line splitting of
	its readers.

	The writers pass the section's indentation plus two blanks as indentation text and a field
	width of 24, so that a keyword line reads: indentation, keyword padded to 24 characters,
	" = ", value, line feed; and a function block: indentation, "FUNCTION = " padded to 24
	characters, the function name, then the x and the y values on two lines indented by four
	more blanks.
*/

namespace MM {

/*! Writes the indentation text as given, the keyword left-aligned in a field of 'width'
	characters (a longer keyword is written in full) and " = ". Writes no line end: the caller
	adds value and line feed. Leaves the stream left-aligned.
*/
std::ostream & write_keyword(std::ostream & out, const std::string & indent, unsigned int width,
							 const std::string & keyword);

/*! Writes nothing for a spline without points (empty x or y table). Otherwise writes the indentation text,
	"FUNCTION = " left-aligned in a field of 'width' characters, the function name and a line
	feed, then the x values and the y values as KOR::LinearSpline::write() lays them out, each
	line indented by the length of the indentation text plus 4 blanks. Numbers use the stream's
	current precision and notation.
*/
void write_spline(std::ostream & out, const std::string & indent, unsigned int width,
				  const KOR::LinearSpline & spline, const std::string & name);

/*! The lines of a text cut at line feeds; a final line feed gives no extra empty line, an
	empty text no line at all. Carriage returns stay (the line readers trim them).
*/
std::vector<std::string> text_lines(const std::string & text);


// *** Function-group sections ***

/*! What differs between the readers of the function-group sections (read_section_lines()).
	Every section shares one grammar: "KEYWORD = value" lines, "FUNCTION = <name>" followed by a
	line of x values and a line of y values, and, in some groups, "MODEL = <id>" followed by a
	parameter line of a file older than version 6.
*/
struct SectionReadRules {
	/*! Function id of the errors and warnings. */
	const char *	funcId;
	/*! Keyword category of the group's function names (such as "ThermalStorage::Functions"). */
	const char *	functionCategory;
	/*! Line-list form: a FUNCTION line needs two further lines (else 'missingLinesError') and a
		MODEL line one (else "Error reading data for function '%1'."). Text form: missing lines
		count as empty texts.
	*/
	bool			listForm;
	/*! Error chained on a table that cannot be read: %1 the function name, %2 (when the text
		holds it) the text of the cause.
	*/
	const char *	tableError;
	/*! List form: the error for a FUNCTION line without two further lines; %1 the name. */
	const char *	missingLinesError;
	/*! Blank lines are skipped; otherwise they fail as lines without "=". */
	bool			skipEmptyLines;
};

/*! Receives the model identifier of a "MODEL" line and the parameter line after it. */
typedef std::function<void(const std::string & modelId, const std::string & parameterLine)> ModelLineHandler;

/*! Receives a keyword line that is neither FUNCTION nor MODEL; returns false when it does not
	know the keyword.
*/
typedef std::function<bool(const std::string & keyword, const std::string & value)> KeywordLineHandler;

/*! Reads the own lines of a function-group section (what remains after the model blocks were
	cut out) line by line:
	- a line is split at its first "=" into keyword and value, both trimmed of blanks, tabs and
	  carriage returns; a line without "=" throws "Expected keyword, got '%1'!", an empty value
	  "Missing value for keyword '%1'!";
	- "FUNCTION": the next two lines are read into functions[index] when the value is a keyword
	  of the function category, a failure chained with the rules' table error; any other value
	  gives the warning "Unknown function type '<value>'." (level 3) and both lines are skipped;
	- "MODEL" with a handler: the value and the next line go to the handler;
	- any other keyword goes to 'keywordLine' (when given); one it does not know gives the
	  warning "Invalid or deprecated keyword '%1' in this section!" (level 3).
	Errors carry the rules' function id; the caller chains its own context on them.
*/
void read_section_lines(const std::vector<std::string> & lines, const SectionReadRules & rules,
						KOR::LinearSpline * functions, const ModelLineHandler & modelLine,
						const KeywordLineHandler & keywordLine);

/*! Writes a function of a group section with the indentation text: its table through
	write_spline() (width 24) when it has points; otherwise, with 'writeEmpty', the keyword
	line "FUNCTION = <name>" and two lines holding the indentation and "0".
*/
void write_section_function(std::ostream & out, const std::string & indent, const KOR::LinearSpline & function,
							const std::string & name, bool writeEmpty);

/*! Writes a line feed, 'indent' blanks, "[", the section keyword, then "]", "_V]" or "_W]" for
	the directions u, v and w, and a line feed. Another direction throws KOR::Exception "Invalid
	material transport direction type!" after "[" and the keyword were written.
*/
void write_direction_section_head(std::ostream & out, unsigned int indent, const std::string & keyword,
								  MaterialDirection direction);

/*! Reports the failure of a section writer: the error's text as an error message (function id,
	verbosity level), and the stream marked failed so that the file being written is not kept.
*/
void report_section_write_error(std::ostream & out, const std::exception & ex, const char * funcId, int level);

/*! Sets the stream's precision and restores the previous one when it goes. */
class PrecisionGuard {
public:
	PrecisionGuard(std::ostream & out, std::streamsize precision);
	~PrecisionGuard();
	PrecisionGuard(const PrecisionGuard &) = delete;
	PrecisionGuard & operator=(const PrecisionGuard &) = delete;
private:
	std::ostream &		m_out;
	std::streamsize		m_previous;
};

/*! Reads a table in the binary form of KOR::LinearSpline and makes it (a table without points
	stays empty). Throws KOR::Exception for a stream that ends early, a count larger than the
	data left, and tables of different lengths or with x values that do not increase
	("Invalid function table in input stream: %1", "[read_function_binary]"); the spline is then
	unchanged.
*/
void read_function_binary(std::istream & in, KOR::LinearSpline & spline);



// *** Base-parameter range checks ***

/*! True when the storage base parameter 'para' of the material is given and lies in
	[minValue, maxValue] (base SI unit, bounds included). Otherwise writes a warning (level 3)
	under 'functionId' and returns false: "Parameter %1 missing for %2." (%1 the keyword, %2
	'usedFor'), "Parameter %1 (=%2) should be >= %3." or "Parameter %1 (=%2) should be <= %3.".
	Raises no error; may run on several threads (only thread 0 writes).
*/
bool checkStorageParameter(const Material * material, Material::ParaStorage para, const std::string & usedFor,
						   const char * const & functionId, double minValue, double maxValue);

/*! The same for the transport base parameter 'para' (keyword category "Material::ParaTransport"). */
bool checkTransportParameter(const Material * material, Material::ParaTransport para, const std::string & usedFor,
							 const char * const & functionId, double minValue, double maxValue);

} // namespace MM

#endif // MM_UtilsH
