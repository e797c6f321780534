#ifndef QtVela_RectHatchingFunctionsH
#define QtVela_RectHatchingFunctionsH

#include <QRectF>

#include "QtVela_Export.h"

class QPainter;

/*! Hatch patterns of construction drawings, drawn into a rectangle with the painter's current pen.
	None of them changes the painter's state (pen, brush or clipping are the caller's); every line
	is drawn on its own with QPainter::drawLines, every arc with QPainter::drawArc. The distance
	is given in the painter's units. The painter must not be null (checked in every build).
*/
namespace QtVela {

/*! Lines parallel to the top edge at distance, 2 distance, ... below it: the top edge never gets a
	line, the bottom edge only when the height is a multiple of the distance. A distance of 0 or
	less draws nothing.
*/
QTVELA_EXPORT void drawHorizontalLines(QPainter * painter, const QRectF & rect, double distance);

/*! Lines parallel to the left edge at distance, 2 distance, ... right of it (as drawHorizontalLines). */
QTVELA_EXPORT void drawVerticalLines(QPainter * painter, const QRectF & rect, double distance);

/*! 45 degree lines falling from upper left to lower right, 'distance' apart measured across the
	lines (sqrt(2) distance along the edges). The first line cuts off the top-right corner; when
	the count reaches the bottom-left corner exactly, a last line of zero length is drawn there.
*/
QTVELA_EXPORT void drawLinesObliqueLeftToRight(QPainter * painter, const QRectF & rect, double distance);

/*! 45 degree lines rising from lower left to upper right, 'distance' apart across the lines. The
	first line cuts off the top-left corner; a line that would shrink to the bottom-right corner
	ends the drawing.
*/
QTVELA_EXPORT void drawLinesObliqueRightToLeft(QPainter * painter, const QRectF & rect, double distance);

/*! The insulation symbol: a chain of loops alternating between two opposite edges, joined by
	straight lines. The loops run down the left and right edges when the rectangle is at least as
	high as wide or 'rotated' is set, otherwise along the top and bottom edges. A distance below 3
	counts as 3; a higher distance means fewer (vertical) or more (horizontal) loops. When the
	loops would be too big for the other extent of the rectangle, their number is raised until
	they fit (a loop diameter of at most two thirds of that extent). A rectangle without area
	draws nothing.
*/
QTVELA_EXPORT void drawInsulationHatch(QPainter * painter, const QRectF & rect, double distance, bool rotated);

} // namespace QtVela

#endif // QtVela_RectHatchingFunctionsH
