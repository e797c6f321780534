#ifndef V2D_MaterialAssignmentH
#define V2D_MaterialAssignmentH

#include <iosfwd>
#include <vector>

#include <QColor>
#include <QString>

namespace V2D {

/*! One material rectangle of the sketch: the material's name and colour and the inclusive
	range of grid cells it covers (columns xStart..xEnd, rows yStart..yEnd).
*/
class MaterialAssignment {
public:
	/*! Empty name, invalid colour, range 0 0 0 0: the record that stands for "no material". */
	MaterialAssignment() = default;
	/*! The name, the colour and the range from range[0..3] (xStart, yStart, xEnd, yEnd); a list
		of fewer than four entries gives the range 0 0 0 0. An invalid colour becomes red with
		alpha 0 (fully transparent).
	*/
	MaterialAssignment(const QString & name, const QColor & color, const std::vector<int> & range);

	/*! True when the name is not empty and no start lies above its end: a rectangle of one
		column or one row is valid.
	*/
	bool isValid() const;
	/*! Empty name, colour white, range 0 0 0 0. */
	void clear();

	/*! Equal names, colours and ranges. */
	bool operator==(const MaterialAssignment & other) const;
	bool operator!=(const MaterialAssignment & other) const { return !operator==(other); }

	/*! The cells along one side of the range and the row or column of that side, for the edge
		direction (Edge::Direction): Top and Bottom run from xStart to xEnd, Left and Right from
		yStart to yEnd; the side line of Top is yEnd, of Bottom yStart, of Left xStart and of Right
		xEnd. Any other direction leaves the three results unchanged.
		Both kinds of sketch keep the last row at the top: a printed sketch mirrors the grid's
		coordinates, not the row indices, so the side rows are the same with and without
		'onScreen'.
	*/
	void sideRange(int direction, bool onScreen, int & from, int & to, int & line) const;

	/*! Name of the material reference. */
	QString	m_name;
	/*! Display colour. */
	QColor	m_color;
	/*! Inclusive range of grid cells. */
	int		m_xStart = 0;
	int		m_yStart = 0;
	int		m_xEnd = 0;
	int		m_yEnd = 0;
};

/*! Text form for the side panel, seven lines each ended by a line feed: "### Material Assignment",
	"Name: <name>" (UTF-8), "Color: #rrggbb", then "  xStart: <n>", "  yStart: <n>", "  xEnd: <n>"
	and "  yEnd: <n>".
*/
std::ostream & operator<<(std::ostream & out, const MaterialAssignment & materialAssignment);

} // namespace V2D

#endif // V2D_MaterialAssignmentH
