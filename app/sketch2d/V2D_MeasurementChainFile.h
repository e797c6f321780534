#ifndef V2D_MeasurementChainFileH
#define V2D_MeasurementChainFileH

#include <vector>

#include <QString>

#include "V2D_MeasurementChainInfo.h"

/*! \file V2D_MeasurementChainFile.h
	The measurement-chain exchange file, in which users save the chains of a sketch and load
	them into another one. XML with the root "HygrionProject" (namespace of the project file),
	one "MeasurementChain" element (attribute "orientation": "Horizontal" or "Vertical") per
	chain and in it one "Assignment" per element: attribute "type" "Material", or "Edge" with
	"edgeType" and "edgeDirection", and the child "Range" with xStart yStart xEnd yEnd.

	The chains are carried in their stored form; after reading, each is rebuilt against the open
	construction (MeasurementChain::fromInfo()).
*/

namespace V2D {

/*! The text of the exchange file holding 'chains': XML declaration without encoding (the caller
	saves the text as UTF-8), elements indented by four blanks per level, a line feed at the end.
*/
QString measurement_chains_to_xml(const std::vector<MeasurementChainInfo> & chains);

/*! The chains of the exchange file 'fileName', in file order. Element names are compared by
	local name wherever they stand; the root element and namespace are not examined, and
	"Assignment" elements outside a "MeasurementChain" are ignored. A file of zero bytes holds no
	chains. Throws, discarding everything read:
	- std::runtime_error "file not found: <name>", "cannot open file:  <name>";
	- std::runtime_error "XML error in line <l>, column <c>: <reason>" for a file that is not
	  well-formed XML (also one cut short);
	- std::runtime_error "Measurement Chain without orientation!" for an orientation other than
	  "Horizontal" or "Vertical";
	- std::runtime_error "Interface without direction!" for an edge whose edgeDirection is not
	  "Top", "Bottom", "Left" or "Right", or whose edgeType is no edge type keyword ("Unknow"
	  stands for no type);
	- std::out_of_range "A measurement chain element needs a range of four numbers." for an
	  Assignment without a "Range" of at least four integers (further numbers are ignored).
*/
std::vector<MeasurementChainInfo> read_measurement_chains_file(const QString & fileName);

} // namespace V2D

#endif // V2D_MeasurementChainFileH
