#ifndef Chl_ColorMapFileH
#define Chl_ColorMapFileH

#include <string>

#include <QString>

#include "Chl_ColorMap.h"

namespace CHL {

/*! Colour-map files (extension "t4colormap"): an XML document whose root "PlotwiseColorMap"
	(attribute fileVersion "1.0"; other attributes are ignored when reading) holds the element
	"ColorMap" with the content of ColorMap::writeXML().
*/
namespace ColorMapFile {

/*! The file name extension, without the dot. */
const char * const SUFFIX = "t4colormap";

/*! Reads the colour map of a file into a default colour map, strictly: a file that cannot be
	read or parsed, or holds no markup at all (an empty file, plain text), throws KOR::Exception
	"Error in line %1 of file '%2':\n%3"; a document without root element (a declaration or
	comment alone) returns false and leaves 'map' untouched; another root gives "Expected
	PlotwiseColorMap as root node in XML file.", a root whose first child named "ColorMap" is
	missing or no element "Expected top-level 'ColorMap' element.", and a failure of
	ColorMap::readXML() its own exception. All carry 'functionId'. Returns true when 'map' holds
	the file's map.
*/
bool read(const QString & fileName, ColorMap & map, const char * functionId);

/*! The colour map of a preset file, leniently: the text of 'content' (UTF-8) parsed; a text
	that does not parse, or lacks the root or the "ColorMap" element, gives a default colour
	map; a reading error of the map keeps what was read up to it. Never throws.
*/
ColorMap readPreset(const std::string & content);

/*! The file's text for 'map' (XML declaration, root with fileVersion "1.0", the map). */
std::string text(const ColorMap & map);

/*! Writes 'map' to 'fileName' (passed to the operating system as given), all or nothing.
	False on failure, with the reason in 'errmsg' when given.
*/
bool write(const QString & fileName, const ColorMap & map, std::string * errmsg = nullptr);

} // namespace ColorMapFile

} // namespace CHL

#endif // Chl_ColorMapFileH
