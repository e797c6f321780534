#ifndef MM_MeasuredDataH
#define MM_MeasuredDataH

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <KOR_UnitVector.h>

#include "MM_MaterialDirection.h"

namespace MM {

/*! Laboratory data of a material: measured data series per experiment and the dimensions of
	the test specimens.

	The text form of measured data is not interpreted: the content lines of the section
	"MEASURED_DATA" of a material file are kept as read (m_sectionLines) and written back
	unchanged, so a section a user wrote survives saving. The binary form holds the experiments
	and specimens (not the section's lines); readGeometry() reads specimen dimensions from a
	keyword text.

	\code
	MM::MeasuredData data;
	data.readGeometry("SPECIMEN = A\nWIDTH_0 = 0.1\n");
	data.m_geometry["A"].m_width[0];    // 0.1
	\endcode

	A copyable value type.
*/
class MeasuredData {
public:
	/*! One measured data set. */
	struct DataSample {
		/*! Code of the data set, kept unchanged. */
		int								m_type = 0;
		/*! The independent values with their unit. */
		KOR::UnitVector					m_xValues;
		/*! One or more measured series over m_xValues, each with name and unit. */
		std::vector<KOR::UnitVector>	m_yValues;
	};

	/*! The dimensions of one specimen; plain numbers without unit. */
	struct GeometryData {
		bool	m_cylindric = false;
		double	m_width[4] = { 0, 0, 0, 0 };
		double	m_length[4] = { 0, 0, 0, 0 };
		double	m_height[4] = { 0, 0, 0, 0 };
	};

	/*! Empties both maps and the section's lines. */
	void clear();

	/*! Keeps the content of the "MEASURED_DATA" section, one line per line feed (a final line
		feed gives no extra line), replacing the lines kept before.
	*/
	void read(const std::string & data);
	/*! Keeps the content lines of the section as the section splitter hands them over (blank
		and comment lines already dropped, indentation kept), replacing the lines kept before.
	*/
	void read(const std::vector<std::string> & lines);
	/*! Writes the kept lines as the section: an empty line, the indentation and
		"[MEASURED_DATA]", then every line unchanged, each followed by a line feed. Without kept
		lines nothing is written; 'direction' and 'writeEmpty' change nothing (the section has
		no vocabulary of its own).
	*/
	void write(std::ostream & out, unsigned int indent, MaterialDirection direction, bool writeEmpty) const;

	/*! Writes the whole content: the specimen count (64 bits) and per specimen in name order its
		name, the cylinder flag (1 byte), widths, heights and lengths (4 doubles each); then the
		experiment count (64 bits) and per experiment its name, the data set count (64 bits) and
		per data set its type (32 bits), the x values, the series count (64 bits) and the series
		(unit vectors in binary form). The stream's state tells whether writing succeeded.
	*/
	void writeBinary(std::ostream & out) const;
	/*! Reads the binary form and stores every entry under its name, replacing an entry of the
		same name; other entries stay. Throws KOR::Exception "Error reading measured data from
		input stream!" ("[MeasuredData::readBinary]") for a stream that ends early or fails, a
		name longer than 10000 bytes or a count larger than the data left (chained on the cause
		where there is one); the record is then unchanged.
	*/
	void readBinary(std::istream & in);

	/*! Reads specimen geometry from "KEYWORD = value" lines (keyword category
		"MeasuredData::GeometryKeys"): SPECIMEN starts the next specimen, which takes over every
		value of the previous one it does not set; CYLINDRIC, WIDTH_i, LENGTH_i and HEIGHT_i set
		the current specimen, which is stored under its name after every line. An unknown keyword
		gives a warning. Throws KOR::Exception "Error reading material geometry section!\n%1"
		("[MeasuredData::readGeometry]  ") chained on the failing line's error (a line without
		"=", a value that is no number or flag); specimens stored before stay.
	*/
	void readGeometry(const std::string & text);

	/*! Measured data sets by experiment name. */
	std::map<std::string, std::vector<DataSample> >	m_experiments;
	/*! Specimen dimensions by specimen name. */
	std::map<std::string, GeometryData>				m_geometry;
	/*! The content lines of the "MEASURED_DATA" section as read, written back unchanged. */
	std::vector<std::string>						m_sectionLines;
};

} // namespace MM

#endif // MM_MeasuredDataH
