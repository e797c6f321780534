#ifndef V2D_MeasurementChainInfoH
#define V2D_MeasurementChainInfoH

#include <vector>

#include "V2D_MeasurementChainElementInfo.h"

class TiXmlElement;

namespace V2D {

/*! Stored form of one measurement chain: its elements in chain order and its orientation
	(MeasurementChain::Orientation, 1 horizontal, 2 vertical).

	XML form (in the sketch settings): a comment, then the element "MeasurementChainInfo" with
	one "MeasurementChainElementInfo" per element and the child "Orientation" (decimal).
*/
struct MeasurementChainInfo {
	/*! The comment that writeXML() writes in front of the element. */
	static const char * const WRITER_COMMENT;

	/*! Appends the comment and the element to 'parent'. */
	void writeXML(TiXmlElement * parent) const;
	/*! Replaces the elements by those of the record's own element and reads the orientation;
		unknown children are skipped, a missing "Orientation" keeps the orientation. Throws
		KOR::Exception ("[MeasurementChainInfo::readXML]") for a number that cannot be read.
	*/
	void readXML(const TiXmlElement * element);

	bool operator==(const MeasurementChainInfo & other) const {
		return m_elements == other.m_elements && m_orientation == other.m_orientation;
	}
	bool operator!=(const MeasurementChainInfo & other) const { return !operator==(other); }

	/*! The elements in chain order. */
	std::vector<MeasurementChainElementInfo>	m_elements;
	/*! Orientation; horizontal unless read otherwise. */
	int											m_orientation = 1;
};

} // namespace V2D

#endif // V2D_MeasurementChainInfoH
