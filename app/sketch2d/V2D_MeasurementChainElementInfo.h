#ifndef V2D_MeasurementChainElementInfoH
#define V2D_MeasurementChainElementInfoH

class TiXmlElement;

namespace V2D {

/*! Stored form of one element of a measurement chain: a material rectangle or an edge,
	identified by its inclusive range of grid cells and, for edges, its direction. Names and
	colours are not stored: the element is looked up in the sketch data when it is rebuilt.

	XML form (in the sketch settings): a comment, then the element "MeasurementChainElementInfo"
	with the children "IsMaterial" ("true" or "false"), "xStart", "xEnd", "yStart", "yEnd",
	"EdgeDirection" and "EdgeType" (decimal numbers).
*/
struct MeasurementChainElementInfo {
	/*! The comment that writeXML() writes in front of the element. */
	static const char * const WRITER_COMMENT;

	/*! Appends the comment and the element to 'parent'. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads the children of the record's own element; unknown children are skipped, missing
		ones keep their values. Throws KOR::Exception ("[MeasurementChainElementInfo::readXML]")
		for a number that cannot be read.
	*/
	void readXML(const TiXmlElement * element);

	bool operator==(const MeasurementChainElementInfo & other) const;
	bool operator!=(const MeasurementChainElementInfo & other) const { return !operator==(other); }

	/*! The element is a material rectangle; otherwise an edge. */
	bool	m_isMaterial = true;
	/*! Inclusive range of grid cells of the rectangle or the edge. */
	int		m_xStart = 0;
	int		m_yStart = 0;
	int		m_xEnd = 0;
	int		m_yEnd = 0;
	/*! Edge direction (Edge::Direction). */
	int		m_edgeDirection = 2;
	/*! Edge type (Edge::Type). */
	int		m_edgeType = 4;
};

} // namespace V2D

#endif // V2D_MeasurementChainElementInfoH
