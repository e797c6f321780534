/*
 * Translates a colour map into a newly allocated Qwt map, choosing the class by the map's type.
 * The ends of a linear map are checked first because Qwt takes them as a colour pair without
 * positions, apart from the inner stops.
 */
#include "Chl_ColorMapCreator.h"

#include <QCoreApplication>

#include <qwt_color_map.h>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "Chl_ColorMap.h"

namespace CHL {

QwtColorMap * ColorMapCreator::createColorMap(const ColorMap & colorMap, bool fixedColors) {
	const char * const FUNC_ID = "[ColorMapCreator::createColorMap]";
	switch (colorMap.m_type) {
		case ColorMap::AlphaMap :
			return new QwtAlphaColorMap(colorMap.m_alphaColor);

		case ColorMap::LinearMap : {
			QwtLinearColorMap * map = new QwtLinearColorMap(QwtColorMap::RGB);
			map->setMode(fixedColors ? QwtLinearColorMap::FixedColors : QwtLinearColorMap::ScaledColors);
			const QList<ColorMap::ColorStop> & stops = colorMap.m_linearColorStops;
			if (stops.size() < 2) {
				KOR::KOR_Message(QCoreApplication::translate("CHL::ColorMapCreator", "Not enough color stops in color map.")
									 .toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
				return map;
			}
			const double firstPosition = stops.first().position;
			const double lastPosition = stops.last().position;
			// The negated comparisons also reject a NaN position.
			if (!(firstPosition == 0) || !(lastPosition == 1)) {
				KOR::KOR_Message(KOR::FormatString(QCoreApplication::translate("CHL::ColorMapCreator", "Invalid color map, first "
									 "position must be 0 (got %1), last position must be 1 (got %2).").toStdString())
								 .arg(firstPosition).arg(lastPosition), KOR::MSG_ERROR, FUNC_ID, -1);
				return map;
			}
			// setColorInterval() discards the stops set so far, so it has to come before
			// addColorStop(). The loop below then skips both ends; with two stops it adds nothing.
			map->setColorInterval(stops.first().color, stops.last().color);
			for (int i = 1; i < stops.size() - 1; ++i)
				map->addColorStop(stops[i].position, stops[i].color);
			return map;
		}
	}
	return nullptr;
}

} // namespace CHL
