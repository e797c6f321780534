/*
 * Ties a referenced object of the project to a place in the construction, either a range of grid
 * elements or one of their sides, or a point. readXML() takes type and location from attributes
 * and the rest from child elements, writeXML() produces the matching form, and checkParameters()
 * compares the place with the grid once that is known. m_location decides which data count: the
 * coordinates for SL_COORDINATE, the range otherwise. Rotation matrices are held transposed to
 * their text, and readRotationMatrix() and writeRotationMatrix() both rely on that swap.
 */
#include "HYGRION_Assignment.h"

#include <algorithm>
#include <exception>
#include <locale>
#include <sstream>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLNumbers.h>

#include "HYGRION_Constants.h"
#include "HYGRION_Disc.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

// The numbers found under these three categories are cast directly to the enums, so keyword list
// and enums must agree.
const char * const TYPE_CATEGORY = "Assignment::type_t";
const char * const LOCATION_CATEGORY = "Assignment::location_t";
const char * const MAPPING_CATEGORY = "Assignment::AnisotropyInitType";

} // namespace


// NUM_ST is no usable type; it has to be replaced, by readXML() or by the caller, before the
// assignment is written.
Assignment::Assignment() :
	m_type(NUM_ST),
	m_location(SL_ELEMENT),
	m_mapping(AIT_UUU),
	m_x(0),
	m_y(0),
	m_z(0)
{
	m_range.set(UNUSED_ELEMENT_NR, UNUSED_ELEMENT_NR, UNUSED_ELEMENT_NR,
				UNUSED_ELEMENT_NR, UNUSED_ELEMENT_NR, UNUSED_ELEMENT_NR);
}


// Sets no range: m_range stays as its own default constructor leaves it.
Assignment::Assignment(type_t type) :
	m_type(type),
	m_location(SL_ELEMENT),
	m_mapping(AIT_UUU),
	m_x(0),
	m_y(0),
	m_z(0)
{
}


void Assignment::checkParameters(const Disc & disc) const {
	const char * const FUNC_ID = "[Assignment::checkParameters]";
	try {
		// A point is tested for its sign only; the range is ignored, as it has no meaning for this
		// location.
		if (m_location == SL_COORDINATE) {
			// a coordinate that is not a number is rejected like a negative one
			if (!(m_x >= 0))
				throw KOR::Exception("Invalid x-coordinate.", FUNC_ID);
			if (!(m_y >= 0))
				throw KOR::Exception("Invalid y-coordinate.", FUNC_ID);
			if (!(m_z >= 0))
				throw KOR::Exception("Invalid z-coordinate.", FUNC_ID);
			return;
		}
		// Range ends are inclusive, zero-based element indices. With 5 x-steps, 4 is the last
		// valid value and 5 throws; a direction without steps rejects every index.
		const unsigned int nx = disc.m_xSteps.size();
		const unsigned int ny = disc.m_ySteps.size();
		const unsigned int nz = disc.m_zSteps.size();
		if (m_range.x1 >= nx)
			throw KOR::Exception("Invalid attribute 'left' in Range.", FUNC_ID);
		if (m_range.x2 >= nx)
			throw KOR::Exception("Invalid attribute 'right' in Range.", FUNC_ID);
		if (m_range.y1 >= ny)
			throw KOR::Exception("Invalid attribute 'bottom' in Range.", FUNC_ID);
		if (m_range.y2 >= ny)
			throw KOR::Exception("Invalid attribute 'top' in Range.", FUNC_ID);
		if (m_range.z1 >= nz)
			throw KOR::Exception("Invalid attribute 'back' in Range.", FUNC_ID);
		if (m_range.z2 >= nz)
			throw KOR::Exception("Invalid attribute 'front' in Range.", FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		// Adds the reference name and the range to whichever message was thrown above, so the
		// single checks need not identify the assignment.
		throw KOR::Exception(ex, KOR::FormatString("Assignment with name '%1' and range '%2' has invalid parameters.")
							 .arg(m_referenceName).arg(m_range.toString()), FUNC_ID);
	}
}


void Assignment::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Assignment::readXML]";

	// The type has to be known before the location is read, because the location test below
	// depends on it.
	const TiXmlAttribute * attrib = KOR::attributeByName(element, "type");
	if (attrib == nullptr)
		throw KOR::Exception("Expected 'type' attribute in Assignment.", FUNC_ID);
	try {
		m_type = static_cast<type_t>(KeywordList::Enumeration(TYPE_CATEGORY, attrib->ValueStr()));
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Invalid value for 'type' attribute in Assignment.", FUNC_ID);
	}

	attrib = KOR::attributeByName(element, "location");
	if (attrib == nullptr)
		throw KOR::Exception("Expected 'location' attribute in Assignment.", FUNC_ID);
	try {
		m_location = static_cast<location_t>(KeywordList::Enumeration(LOCATION_CATEGORY, attrib->ValueStr()));
		// Interfaces and contact conditions belong to a side, so the element itself is refused as
		// their location. The exception is thrown inside the try block and is wrapped like an
		// unknown keyword.
		if ((m_type == ST_INTERFACE || m_type == ST_CONTACTCOND) && m_location == SL_ELEMENT)
			throw KOR::Exception(KOR::FormatString("Invalid location for assignment of type '%1'.")
								 .arg(KeywordList::Keyword(TYPE_CATEGORY, m_type)), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Invalid value for 'location' attribute in Assignment.", FUNC_ID);
	}

	// Children may come in any order, and a repeated one replaces the earlier value. Fields whose
	// element is absent keep what they held before the call. "Name" is accepted as a second
	// spelling of "AssignmentName", the one writeXML() uses.
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & name = c->ValueStr();
		try {
			if (name == "Reference")
				m_referenceName = KOR::GetText(c);
			else if (name == "AssignmentName" || name == "Name")
				m_assignmentName = KOR::GetText(c);
			else if (name == "Range")
				m_range.readXML(c);
			else if (name == "KOR:Point3D") {
				// The reader fills an id and a hint as well; both are dropped, and writeXML() puts
				// 0 and an empty text in their place.
				unsigned int id = 0;
				std::string hint;
				KOR::readKORPoint3DElement(c, id, hint, m_x, m_y, m_z);
			}
			else if (name == "DirectionRotationMatrix") {
				for (const TiXmlElement * r = c->FirstChildElement(); r != nullptr; r = r->NextSiblingElement()) {
					std::string idText, text;
					KOR::readSingleAttributeElement(r, "elementID", idText, text);
					const int elementID = KOR::string2val<int>(idText);
					// The size is only a start, since readRotationMatrix() resizes to the number
					// of text rows. The zeros matter, because empty fields are not assigned there.
					KOR::matrix<double> m(3, 3, 0.0);
					readRotationMatrix(text, m);
					// A second matrix for the same element replaces the first.
					m_rotationMatrices[elementID] = m;
				}
			}
			else if (name == "Mapping")
				m_mapping = static_cast<AnisotropyInitType>(KeywordList::Enumeration(MAPPING_CATEGORY, KOR::GetValueText(c)));
			else
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in Assignment element.").arg(name), FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading element '%1' in Assignment element.").arg(name), FUNC_ID);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatString("%1\nError reading element '%2 in Assignment element.")
								 .arg(ex.what()).arg(name), FUNC_ID);
		}
	}
}


void Assignment::writeXML(TiXmlElement * parent, bool complete) const {
	// resolve the keywords first, so that an invalid type or location leaves the parent unchanged
	const std::string typeKeyword = KeywordList::Keyword(TYPE_CATEGORY, m_type);
	const std::string locationKeyword = KeywordList::Keyword(LOCATION_CATEGORY, m_location);
	std::string mappingKeyword;
	// Only materials have a mapping. The default AIT_UUU is left out unless 'complete' is set; a
	// newly constructed assignment has it anyway, so nothing is lost on reading. An empty keyword
	// tells the code below to skip the element.
	if (m_type == ST_MATERIAL && (m_mapping != AIT_UUU || complete))
		mappingKeyword = KeywordList::Keyword(MAPPING_CATEGORY, m_mapping);

	KOR::addComment(parent, "");
	TiXmlElement * e = new TiXmlElement("Assignment");
	parent->LinkEndChild(e);
	e->SetAttribute("type", typeKeyword);
	e->SetAttribute("location", locationKeyword);
	KOR::appendSingleAttributeElement(e, "Reference", nullptr, "", m_referenceName);
	if (!m_assignmentName.empty())
		KOR::appendSingleAttributeElement(e, "AssignmentName", nullptr, "", m_assignmentName);
	if (!mappingKeyword.empty()) {
		KOR::appendSingleAttributeElement(e, "Mapping", nullptr, "", mappingKeyword);
		// Matrices held under another mapping are not written and so do not survive saving and
		// reading.
		if (m_mapping == AIT_USER_MATRIX && !m_rotationMatrices.empty()) {
			TiXmlElement * matrices = new TiXmlElement("DirectionRotationMatrix");
			e->LinkEndChild(matrices);
			for (const auto & entry : m_rotationMatrices) {
				// an empty matrix has no text that could be read again
				if (entry.second.empty())
					continue;
				KOR::appendSingleAttributeElement(matrices, "RotationMatrixInstance", "elementID",
												  KOR::val2string(entry.first), writeRotationMatrix(entry.second));
			}
		}
	}
	// Only the placement selected by the location is written, so coordinates left in a range
	// assignment are lost on saving, and the reverse.
	if (m_location == SL_COORDINATE)
		KOR::appendKORPoint3DElement(e, 0, "", m_x, m_y, m_z);
	else
		m_range.writeXML(e);
}


// Returns an empty string when the quantity fits the location, otherwise the message. A flux fits
// an element or a side, a boundary flux only a side, and a state an element or a point but not a
// side. An unknown location fits nothing.
std::string Assignment::outputLocationProblem(KOR::Quantity::type_t type, const std::string & quantity) const {
	bool fits = false;
	switch (m_location) {
		case SL_ELEMENT :
			fits = type == KOR::Quantity::STATE || type == KOR::Quantity::FLUX || type == KOR::Quantity::SOURCE;
			break;
		case SL_LEFT :
		case SL_RIGHT :
		case SL_BOTTOM :
		case SL_TOP :
		case SL_BACK :
		case SL_FRONT :
			fits = type == KOR::Quantity::FLUX || type == KOR::Quantity::BCFLUX;
			break;
		case SL_COORDINATE :
			fits = type == KOR::Quantity::STATE || type == KOR::Quantity::SOURCE;
			break;
		default : ;
	}
	if (fits)
		return std::string();
	// The keyword is looked up only for values within the enum; others, including NUM_SL, appear
	// as their number, so that building the message does not depend on a failing lookup.
	const std::string location = m_location >= 0 && m_location < NUM_SL
		? std::string(KeywordList::Keyword("Assignment::location_t", m_location))
		: std::to_string(static_cast<int>(m_location));
	return KOR::FormatString("Invalid assignment location '%1' for output of quantity '%2'.").arg(location)
		.arg(quantity).str();
}


// The location follows the range after " : ", except for SL_ELEMENT, which is the plain case.
std::string Assignment::rangeAsString() const {
	std::string s = m_range.formattedString();
	if (m_location != SL_ELEMENT)
		s += std::string(" : ") + KeywordList::Keyword(LOCATION_CATEGORY, m_location);
	return s;
}


std::string Assignment::writeRotationMatrix(const KOR::matrix<double> & matrix) {
	// text row i holds the entries matrix[j][i]
	const unsigned int rows = matrix.cols();
	const unsigned int values = matrix.rows();
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << '[';
	for (unsigned int i = 0; i < rows; ++i) {
		if (i > 0)
			out << ';';
		// zeros behind the last non-zero value are left as empty fields; a row of zeros
		// keeps its first value, as an empty row would be dropped on reading
		int last = 0;
		// Finds the last value that must be printed. With 1 and 0 printed plainly, the identity
		// matrix becomes [1,,;0,1,;0,0,1]: the commas remain, so each row keeps its number of
		// fields.
		for (unsigned int j = 0; j < values; ++j)
			if (matrix[j][i] != 0)
				last = static_cast<int>(j);
		for (unsigned int j = 0; j < values; ++j) {
			if (static_cast<int>(j) <= last)
				out << KOR::roundTripText(matrix[j][i], 6);
			if (j + 1 < values)
				out << ',';
		}
	}
	out << ']';
	return out.str();
}


void Assignment::readRotationMatrix(const std::string & text, KOR::matrix<double> & matrix) {
	const char * const FUNC_ID = "[Assignment::readRotationMatrix]";
	std::vector<std::string> rows;
	KOR::explode(text, rows, ';', false);
	// The number of rows sets both dimensions, so the result is square.
	const unsigned int n = static_cast<unsigned int>(rows.size());
	matrix.resize(n, n);
	// The brackets are removed after splitting, the opening one from the first row and the closing
	// one from the last. With a single row both are the same string, so the second search must
	// follow the first erase.
	std::string::size_type pos = rows.front().find('[');
	if (pos != std::string::npos)
		rows.front().erase(0, pos + 1);
	pos = rows.back().rfind(']');
	if (pos != std::string::npos)
		rows.back().erase(pos);
	for (unsigned int i = 0; i < n; ++i) {
		// every field keeps its position: an empty field is a zero, not a gap that would move
		// the values behind it
		std::vector<std::string> fields(1);
		// Starting with one empty field, each comma opens another: "1,," gives "1" and two empty
		// fields, and a row without commas gives one.
		for (char c : rows[i]) {
			if (c == ',')
				fields.emplace_back();
			else
				fields.back() += c;
		}
		// A longer row would be written outside the matrix below. A shorter one is accepted, its
		// missing values being treated like empty fields.
		if (fields.size() > n)
			throw KOR::Exception(KOR::FormatString("Row #%1 of rotation matrix '%2' holds %3 values, but the matrix has only %4 rows.")
								 .arg(i + 1).arg(text).arg(static_cast<unsigned int>(fields.size())).arg(n), FUNC_ID);
		// a row without any value (only in an empty matrix text) is no number
		if (std::all_of(fields.begin(), fields.end(), [](const std::string & f) { return f.empty(); }))
			KOR::numberFromText(std::string(), "rotation matrix '" + text + "'", std::string(), FUNC_ID, KOR::NF_Take);
		// Field k of text row i goes to matrix[k][i], the same swap as in writeRotationMatrix(),
		// so a matrix comes back unturned. An empty field assigns nothing and relies on the zero
		// already in the matrix.
		for (unsigned int k = 0; k < fields.size(); ++k) {
			if (fields[k].empty())
				continue;
			matrix[k][i] = KOR::numberFromText(fields[k], "rotation matrix '" + text + "'", std::string(), FUNC_ID,
												KOR::NF_Take);
		}
	}
}


// Compares type, location, range and reference name; the assignment name, coordinates, mapping and
// rotation matrices take no part.
bool operator==(const Assignment & a, const Assignment & b) {
	return a.m_type == b.m_type && a.m_location == b.m_location && a.m_range == b.m_range
		&& a.m_referenceName == b.m_referenceName;
}

} // namespace HYGRION
