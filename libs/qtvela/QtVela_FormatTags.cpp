/*
 * Steps caption formats along the scale H1, H2, H3, H4, plain, small and wraps captions in the
 * matching HTML element. The enumerators' numbers do not follow that scale, so the steps are
 * spelled out and not calculated.
 */
#include "QtVela_FormatTags.h"

namespace QtVela {

FormatTags smallerFormatTag(FormatTags tag) {
	switch (tag) {
		case FT_None:	return FT_Small;
		case FT_H1:		return FT_H2;
		case FT_H2:		return FT_H3;
		case FT_H3:		return FT_H4;
		case FT_H4:		return FT_None;
		case FT_Small:	return FT_Small;
	}
	// Reached just for values outside the enumeration, since each enumerator returns above.
	return FT_None;
}


FormatTags biggerFormatTag(FormatTags tag) {
	switch (tag) {
		case FT_None:	return FT_H4;
		case FT_H1:		return FT_H1;
		case FT_H2:		return FT_H1;
		case FT_H3:		return FT_H2;
		case FT_H4:		return FT_H3;
		case FT_Small:	return FT_None;
	}
	return FT_None;
}


QString htmlCaptionFormat(const QString & text, FormatTags tag) {
	switch (tag) {
		case FT_H1:		return QString("<h1>%1</h1>").arg(text);
		case FT_H2:		return QString("<h2>%1</h2>").arg(text);
		case FT_H3:		return QString("<h3>%1</h3>").arg(text);
		case FT_H4:		return QString("<h4>%1</h4>").arg(text);
		case FT_Small:	return QString("<small>%1</small>").arg(text);
		case FT_None:	break;
	}
	return text;
}

} // namespace QtVela
