#ifndef V2D_MaterialAssignmentH
#define V2D_MaterialAssignmentH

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

} // namespace V2D

#endif // V2D_MaterialAssignmentH
