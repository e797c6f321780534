#ifndef MM_MaterialFunctionBaseH
#define MM_MaterialFunctionBaseH

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "MM_MaterialDirection.h"
#include "MM_ModelDataContainer.h"

namespace MM {

/*! Base of the six function groups of a material (moisture storage, moisture transport,
	thermal storage, thermal transport, air transport, vapour contact resistance).

	It fixes the groups' common interface and owns their model parameter blocks ("[MODEL]"
	blocks, MM::ModelDataContainer) by model identifier. A group section ends with its blocks:
	everything from the first "[MODEL]" line on belongs to them. A group's read() first cuts
	the blocks out with extractModelData() and then reads its own lines from what remains:

	\code
	void MyGroup::read(const std::vector<std::string> & lines) {
		std::vector<std::string> ownLines = extractModelData(lines); // blocks now in m_models
		for (const std::string & line : ownLines) { ... }
	}
	void MyGroup::write(std::ostream & out, unsigned int indent, MaterialDirection dir, bool writeEmpty) const {
		... // section head and own lines
		writeModels(out, indent + 2);
	}
	\endcode

	Groups are value types: copying a group copies its blocks. No operation clears m_models
	before it stores blocks: a block replaces an earlier one with the same identifier.
*/
class MaterialFunctionBase {
public:
	virtual ~MaterialFunctionBase();

	/*! Reads the group from the body text of its section. */
	virtual void read(const std::string & data) = 0;
	/*! Reads the group from the lines of its section. */
	virtual void read(const std::vector<std::string> & lines) = 0;
	/*! Reads the group's binary form. */
	virtual void readBinary(std::istream & in) = 0;
	/*! Writes the group's section in text form at the indentation (number of blanks), for the
		material direction 'direction'; 'writeEmpty' asks for empty entries as well.
	*/
	virtual void write(std::ostream & out, unsigned int indent, MaterialDirection direction, bool writeEmpty) const = 0;
	/*! Writes the group's binary form. */
	virtual void writeBinary(std::ostream & out) const = 0;
	/*! Resets the group; the base empties m_models. Groups reset their own data and call it. */
	virtual void clear();

	/*! The model blocks by model identifier, in byte order of the identifiers. The identifier
		of a "[MODEL]" block is its type; that of a block converted from a model line of a file
		older than version 6 is the model name given there (such as "SP_MODEL").
	*/
	std::map<std::string, ModelDataContainer>	m_models;

protected:
	MaterialFunctionBase() = default;
	MaterialFunctionBase(const MaterialFunctionBase &) = default;
	MaterialFunctionBase & operator=(const MaterialFunctionBase &) = default;

	/*! Stores every model block of a section text in m_models (stored under its type) and
		returns the text in front of the first "[MODEL]", without the line feed ending the
		line before it. A text without block comes back unchanged.
		Throws KOR::Exception "Error reading model parameter #%1." ("[MaterialFunctionBase::
		extractModelData]") chained on the cause, such as "Missing TYPE keyword in model data
		block:\n%1"; the blocks read before the failing one stay stored.
	*/
	std::string extractModelData(const std::string & data);

	/*! Stores every model block of a list of section lines in m_models; a block runs from a
		line holding "[MODEL]" to the line before the next such line. Returns the lines in front
		of the first block. Errors as for the text form.
	*/
	std::vector<std::string> extractModelData(const std::vector<std::string> & lines);

	/*! Model line of a file older than version 6 ("MODEL = <identifier>" followed by a line of
		parameters): reads the parameter line from the stream (empty at the end of the stream)
		and stores the converted block under the identifier (see the line form).
	*/
	void readModelsASCII(std::istream & in, const std::string & modelId);

	/*! Converts the parameter line of a model of a file older than version 6 and stores the
		block under the identifier: "GAUSS" through transferPreV6GAUSSModel(), an identifier
		containing "SP_MODEL" through transferPreV6SPModel(); any other identifier, and a line
		that does not fit, give an empty block. Errors of the block reader pass on unchanged.
	*/
	void readModelsASCII(const std::string & line, const std::string & modelId);

	/*! Writes all blocks in identifier order at the indentation; empty blocks write nothing. */
	void writeModels(std::ostream & out, unsigned int indent) const;

	/*! True when writeModels() writes nothing: no block, or only empty ones (a model line of an
		older file that could not be converted). A group whose own lines are empty as well writes
		no section head then, so that what it writes reads back as what it wrote.
	*/
	bool modelsWriteNothing() const;

	/*! Binary form of the model list: a 64-bit block count, then per block the identifier as
		binary string and the block's binary form (no bytes).
	*/
	void writeModelsBinary(std::ostream & out) const;

	/*! Reads the binary form of the model list and stores the blocks under their identifiers.
		Throws KOR::Exception "Error reading model parameter list from input stream!"
		("[MaterialFunctionBase::readModelsBinary]") for a stream that ends early or fails, a
		count that the remaining bytes cannot hold, or an unreadable identifier (chained on the
		cause); m_models is then unchanged.
	*/
	void readModelsBinary(std::istream & in);
};

/*! The body text of a GAUSS block converted from the GAUSS model line of a file older than
	version 6: the modality m, then one triple (W, R, S) per mode, separated by white space.
	The empty text when m cannot be read or the number of complete triples differs from m.
*/
std::string transferPreV6GAUSSModel(const std::string & line);

/*! The body text of a SERIAL_PARALLEL block converted from the SP model line of a file older
	than version 6: KScale, SP, UNSAT (0/1), UseAdsorption (0/1), pCmax, a count n and n pairs
	(theta, Kl). The empty text when a value cannot be read or fewer than n pairs follow.
*/
std::string transferPreV6SPModel(const std::string & line);

} // namespace MM

#endif // MM_MaterialFunctionBaseH
