#ifndef QtVela_FormatTagsH
#define QtVela_FormatTagsH

#include <QString>

#include "QtVela_Export.h"

namespace QtVela {

/*! Caption formats of report tables: plain text, heading levels 1 to 4 and small print. */
enum FormatTags {
	FT_None		= 0,
	FT_H1		= 1,
	FT_H2		= 2,
	FT_H3		= 3,
	FT_H4		= 4,
	FT_Small	= 5
};

/*! One step smaller (H1 -> H2 ... H4 -> plain -> small; small stays small); FT_None for unknown values. */
QTVELA_EXPORT FormatTags smallerFormatTag(FormatTags tag);
/*! One step bigger (small -> plain -> H4 ... H1; H1 stays H1); FT_None for unknown values. */
QTVELA_EXPORT FormatTags biggerFormatTag(FormatTags tag);
/*! The caption inside the HTML element of the tag (the text is not escaped); plain text for
	FT_None and unknown values.
*/
QTVELA_EXPORT QString htmlCaptionFormat(const QString & text, FormatTags tag);

} // namespace QtVela

#endif // QtVela_FormatTagsH
