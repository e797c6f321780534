#ifndef KOR_XMLReadRangeH
#define KOR_XMLReadRangeH

#include <exception>
#include <utility>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace KOR {

/*! The list reader of the project model: reads 'first' and every following sibling element,
	whatever its name, each into a default-constructed entry through the entry's
	readXML(const TiXmlElement *), and appends the entry to 'list' (any container with
	value_type, size() and push_back()). Comments and text between the elements are skipped;
	a null 'first' reads nothing. Entries already in the list stay.

	On an error the failing entry is not appended and the entries read before it stay.
	The entry number is the list's size before the failing entry plus one, the line that of
	the failing element's start tag:
	- a KOR::Exception is thrown on with its stack and the entry
	  "Error reading entry %1! Please check line: %2.";
	- any other standard exception becomes a new KOR::Exception
	  "Error reading entry %1: %2 Please check line: %3." (%2 its text).
	Both with the function id "[read_range_XML]".
*/
template <typename Container>
void read_range_XML(const TiXmlElement * first, Container & list) {
	const char * const FUNC_ID = "[read_range_XML]";
	for (const TiXmlElement * e = first; e != nullptr; e = e->NextSiblingElement()) {
		typename Container::value_type entry;
		const unsigned long number = static_cast<unsigned long>(list.size()) + 1;
		try {
			entry.readXML(e);
		}
		catch (Exception & ex) {
			throw Exception(ex, FormatString("Error reading entry %1! Please check line: %2.")
								.arg(number).arg(e->Row()), FUNC_ID);
		}
		catch (std::exception & ex) {
			throw Exception(FormatString("Error reading entry %1: %2 Please check line: %3.")
								.arg(number).arg(ex.what()).arg(e->Row()), FUNC_ID);
		}
		list.push_back(std::move(entry));
	}
}

} // namespace KOR

#endif // KOR_XMLReadRangeH
