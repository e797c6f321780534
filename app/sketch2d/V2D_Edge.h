#ifndef V2D_EdgeH
#define V2D_EdgeH

#include <iosfwd>
#include <vector>

#include <QColor>
#include <QString>

namespace V2D {

/*! One edge segment of the sketch: a side of an inclusive range of grid cells (columns
	xStart..xEnd, rows yStart..yEnd), its direction (the side of the cells it lies on), its
	type and colour.

	Interfaces (type Boundary) and contact conditions (type Contact) come from the project;
	the scene adds the boundaries between two materials and the outer sides.
*/
class Edge {
public:
	/*! The side of the cells the edge lies on. Keywords "Top", "Left", "Right", "Bottom". */
	enum Direction {
		ED_Top		= 1,
		ED_Left		= 2,
		ED_Right	= 4,
		ED_Bottom	= 8
	};

	/*! Kind of edge. Keywords "Boundary", "Contact", "AssignmentInterface", "OpenInterface";
		ET_None has no keyword of its own.
	*/
	enum Type {
		ET_Boundary,			///< interface with the surroundings
		ET_Contact,				///< contact condition
		ET_AssignmentInterface,	///< boundary between two material areas
		ET_OpenInterface,		///< outer side without a neighbouring material
		ET_None					///< no edge
	};

	/*! Direction Top, type None, range 0 0 0 0, invalid colour: the record of "no edge". */
	Edge() = default;
	/*! The range from range[0..3] (xStart, yStart, xEnd, yEnd); a list of fewer than four
		entries gives the range 0 0 0 0.
	*/
	Edge(int direction, int type, const QColor & color, const std::vector<int> & range);
	Edge(int direction, int type, const QColor & color, int xStart, int yStart, int xEnd, int yEnd);

	int direction() const { return m_direction; }
	int type() const { return m_type; }
	void setType(int type) { m_type = type; }
	int xStart() const { return m_xStart; }
	int yStart() const { return m_yStart; }
	int xEnd() const { return m_xEnd; }
	int yEnd() const { return m_yEnd; }
	const QColor & color() const { return m_color; }

	/*! Keyword of the type (edge_type_keyword()). */
	QString typeString() const;
	/*! Sets the type from its keyword (case-sensitive); any other text gives ET_None. */
	void typeFromString(const QString & keyword);
	/*! Keyword of the direction (edge_direction_keyword()). */
	QString directionString() const;

	/*! True when the type is not ET_None and no start lies above its end: an edge along one
		cell is valid.
	*/
	bool isValid() const;

	/*! Equal direction, type and range; the colour is not compared. */
	bool operator==(const Edge & other) const;
	bool operator!=(const Edge & other) const { return !operator==(other); }

private:
	int		m_direction = ED_Top;
	int		m_type = ET_None;
	int		m_xStart = 0;
	int		m_yStart = 0;
	int		m_xEnd = 0;
	int		m_yEnd = 0;
	QColor	m_color;
};

/*! Text form for the side panel, seven lines each ended by a line feed: "### Edge",
	"Object Type: <type keyword>", "Edge: " with "TopEdge", "LeftEdge", "BottomEdge" or (any other
	direction) "RightEdge", then "  xStart: <n>", "  yStart: <n>", "  xEnd: <n>" and "  yEnd: <n>".
*/
std::ostream & operator<<(std::ostream & out, const Edge & edge);

/*! "Boundary", "Contact" and "AssignmentInterface" for the types 0, 1 and 2, "OpenInterface"
	for every other value.
*/
QString edge_type_keyword(int type);

/*! "Top", "Left" and "Bottom" for the directions 1, 2 and 8, "Right" for every other value. */
QString edge_direction_keyword(int direction);

/*! The direction of the keyword "Top", "Bottom", "Left" or "Right" (case-sensitive);
	false, and 'direction' unchanged, for any other text.
*/
bool edge_direction_from_keyword(const QString & keyword, int & direction);

} // namespace V2D

#endif // V2D_EdgeH
