#ifndef MM_ModelDataContainerH
#define MM_ModelDataContainerH

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

namespace MM {

/*! One model parameter block ("[MODEL]" block) of a function-group section: the model type,
	text parameters by key and tabulated functions by name.

	In a material file a block starts with a "[MODEL]" line and holds keyword lines
	("KEY = value", "TYPE = GAUSS") and FUNCTION blocks (a "FUNCTION = name" line followed by
	a line of x values and a line of y values); it ends where the next block or the section
	ends. Parameter values stay text and are parsed by the model that uses them.

	\code
	MM::ModelDataContainer block;
	block.read(std::string("TYPE = GAUSS\nGAUSS_MODALITY = 2\n"));
	block.m_type;                         // "GAUSS"
	block.strings("GAUSS_MODALITY");      // "2"
	block.write(out, 4);                  // "    [MODEL]\n      TYPE   ..."
	\endcode

	Reading never clears the block first: it adds and overwrites. A plain value type.
*/
class ModelDataContainer {
public:
	/*! Empties type, parameters and functions. */
	void clear();

	/*! True when the type is empty or the block holds neither parameters nor functions. */
	bool empty() const;

	/*! The parameter stored under the key, the empty text when there is none. */
	std::string strings(const std::string & key) const;

	/*! Reads the block from the lines of a section. Every line holding "[MODEL]" anywhere is
		skipped; a FUNCTION line needs two further lines (x and y values).
		In both forms a ";" starts a comment that runs to the end of its line (as the section
		text's block splitter cuts it off, KOR::explode_section()); a line that holds nothing
		but a comment is skipped. So no key or value read holds a ";", and a written block
		reads the same through either form.
		Throws KOR::Exception whose last entry is "Error reading model data!"
		("[ModelDataContainer::read]"); the block then keeps what the lines before the failing
		one set.
	*/
	void read(const std::vector<std::string> & lines);

	/*! Reads the block from its body text, lines separated by line feeds (a final line feed
		gives no extra line); missing value lines after a FUNCTION line count as empty lines.
		A line holding "[MODEL]" and "=" is refused with "Unexpected '[MODEL]' in line '%1'!":
		the line-list form takes such a line for the head of the next block, so the block would
		not read back from a file. Other errors as for the line-list form.
	*/
	void read(const std::string & data);

	/*! Writes the block: nothing when empty(); otherwise 'indent' blanks and "[MODEL]", then
		the TYPE line, the parameters in key order and the functions in name order, indented by
		two more blanks (layout of MM::write_keyword() and MM::write_spline(), width 24).
		Parameters with an empty key and functions with an empty name or without points are
		left out. Stream errors are left to the stream.
	*/
	void write(std::ostream & out, unsigned int indent) const;

	/*! The binary form of a block holds no bytes: reads nothing. */
	void readBinary(std::istream & in);
	/*! The binary form of a block holds no bytes: writes nothing. */
	void writeBinary(std::ostream & out) const;

	/*! Model type, the value of the TYPE line ("GAUSS", "VAN_GENUCHTEN", "SERIAL_PARALLEL"). */
	std::string								m_type;
	/*! Parameters by key (byte order). */
	std::map<std::string, std::string>		m_strings;
	/*! Tabulated functions by name (byte order). */
	std::map<std::string, KOR::LinearSpline>	m_splines;

private:
	/*! Handles the lines 'lines' from first to last (the line rule of both read forms).
		'skipModelHeads' skips lines holding "[MODEL]"; 'strictFunctionLines' makes a FUNCTION
		line without two following lines an error of its own (line-list form), otherwise
		missing lines are taken as empty texts.
	*/
	void readLines(const std::vector<std::string> & lines, bool skipModelHeads, bool strictFunctionLines);
};

/*! True when types, parameters (keys and texts) and functions (names, x and y values compared
	exactly, extrapolation method) are equal. A NaN value makes two functions unequal.
*/
bool operator==(const ModelDataContainer & a, const ModelDataContainer & b);
inline bool operator!=(const ModelDataContainer & a, const ModelDataContainer & b) { return !(a == b); }

} // namespace MM

#endif // MM_ModelDataContainerH
