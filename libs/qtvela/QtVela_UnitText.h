#ifndef QtVela_UnitTextH
#define QtVela_UnitTextH

#include <QString>

#include "QtVela_Export.h"

namespace QtVela {

/*! The text with its units in square brackets kept whole where it wraps: a word joiner (U+2060,
	drawn as nothing) follows each slash inside the brackets, so that a title such as
	"Kurzwellige Strahlung [W/m2]" does not break into "[W/" and "m2]". Text outside the
	brackets stays as it is, and so do the tags of a rich text ("[kg/m<sup>3</sup>]" keeps its
	"</sup>"). For titles of charts and axes and other labels that wrap.
*/
QTVELA_EXPORT QString withWholeUnits(const QString & text);

} // namespace QtVela

#endif // QtVela_UnitTextH
