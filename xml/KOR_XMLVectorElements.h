#ifndef KOR_XMLVectorElementsH
#define KOR_XMLVectorElementsH

#include <string>
#include <vector>

#include <tinyxml.h>

/*! \file KOR_XMLVectorElements.h
	Plain number lists and rotation matrices as XML elements whose name the caller chooses.

	A vector element has no attributes; its text is every value followed by one blank
	(double values with 6 significant digits, integers in decimal). A text child is always
	added, so an empty vector prints as an opening and a closing tag.
	Reading failures throw std::runtime_error "Error in XML file, line N: <detail>".
*/

namespace KOR {

/*! Appends a vector element 'name' as last child of 'parent'. Returns the new element;
	null, and nothing is created, when 'parent' is null.
*/
TiXmlElement * appendKORVectorElement(TiXmlElement * parent, const std::string & name,
									  const std::vector<double> & values);
TiXmlElement * appendKORVectorElement(TiXmlElement * parent, const std::string & name,
									  const std::vector<unsigned int> & values);
TiXmlElement * appendKORVectorElement(TiXmlElement * parent, const std::string & name,
									  const std::vector<int> & values);

/*! Empties 'values', then reads the element's text token by token (tokens separated by
	white space). Each token must be one number of the vector's type, read whole as
	KOR::string2val reads a text. Any other token throws "Invalid floating point value
	'<token>' in vector." (unsigned:
	"Invalid unsigned integer value ...", int: "Invalid integer value ..."); the numbers
	read before it stay in 'values'.
*/
void readKORVectorElement(const TiXmlElement * element, std::vector<double> & values);
void readKORVectorElement(const TiXmlElement * element, std::vector<unsigned int> & values);
void readKORVectorElement(const TiXmlElement * element, std::vector<int> & values);

/*! Appends a rotation-matrix element 'name': attribute "elementID" when 'elementID' is not
	0; the text is every value of every row, row after row, each followed by one blank
	(6 significant digits, or as many more as it takes to read back to the same double;
	rows are not marked, empty rows add nothing). Does nothing and
	returns null when 'parent' is null.
*/
TiXmlElement * appendKORRotationMatrixElement(TiXmlElement * parent, const std::string & name, int elementID,
											  const std::vector<std::vector<double> > & matrix);

} // namespace KOR

#endif // KOR_XMLVectorElementsH
