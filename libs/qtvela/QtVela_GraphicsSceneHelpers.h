#ifndef QtVela_GraphicsSceneHelpersH
#define QtVela_GraphicsSceneHelpersH

#include <QColor>
#include <QRectF>

#include "QtVela_Export.h"

class QTextDocument;

/*! Helpers of the construction drawings. */
namespace QtVela {

/*! 'color' when 'background' is light, otherwise white: every text and line colour of the
	construction drawings goes through it so that they stay readable on a dark background. Light
	means a relative luminance above 0.5, from the red, green and blue fractions each raised to the
	power 2.2 (0.2126 R + 0.7152 G + 0.0722 B); a grey of 187 is light, one of 186 is not.
*/
QTVELA_EXPORT QColor contrastColor(const QColor & background, const QColor & color);

/*! Sets the alignment of the text option of the document's first block layout; nothing happens
	while that block is invalid or its layout has no lines yet.
*/
QTVELA_EXPORT void setAlignment(QTextDocument * doc, Qt::Alignment alignment);

/*! Whether two scene coordinates count as the same when a scene decides to draw again: both
	non-zero and |a - b| x 1e12 <= min(|a|, |b|), or, when one is zero, |a - b| <= 1e-12.
*/
QTVELA_EXPORT bool sameCoordinate(double a, double b);

/*! sameCoordinate() for x, y, width and height. */
QTVELA_EXPORT bool sameRect(const QRectF & a, const QRectF & b);

} // namespace QtVela

#endif // QtVela_GraphicsSceneHelpersH
