#ifndef MM_UtilsH
#define MM_UtilsH

#include <iosfwd>
#include <string>
#include <vector>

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

} // namespace MM

#endif // MM_UtilsH
